/*
 * Runs one held child over and over, a set number of times or without end. Both classes place
 * cycle k at k × length on their own clock, and loop within one step, ending and restarting the
 * child until the time given is used up. A callback of the child may stop or restart the owner, so
 * inside those loops each call into the child is followed by a run check before more state is
 * touched.
 */
#include "engine/scene/actions/action_repeat.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

RepeatAction* RepeatAction::create(FiniteTimeAction* action, unsigned times) {
    return createObject<RepeatAction>(action, times);
}

RepeatAction::RepeatAction(FiniteTimeAction* action, unsigned times) : times_(times) {
    if (action) {
        inner_.emplace(action);
    } else {
        log("Error!!! RepeatAction: no action to repeat");
        times_ = 0;
    }
}

bool RepeatAction::init() {
    // Multiplied in double and narrowed once: 3 cycles of 0.5 s give 1.5 s.
    return initWithDuration(inner_ ? static_cast<float>(inner_->duration * times_) : 0.0f);
}

RepeatAction* RepeatAction::clone() const {
    return create(inner_ ? static_cast<FiniteTimeAction*>(inner_->action->clone()) : nullptr, times_);
}

void RepeatAction::startWithTarget(Node* target) {
    TimelineAction::startWithTarget(target);
    cycle_ = 0;
    // With zero times the child is never started, so stop() has nothing to end.
    cycleStarted_ = inner_ && times_ > 0;
    if (cycleStarted_) inner_->start(target);
}

void RepeatAction::stop() {
    if (target_ && cycleStarted_) {
        // Cleared before the child is stopped, so a callback that calls stop() again does not stop
        // the child twice.
        cycleStarted_ = false;
        inner_->action->stop();
    }
    TimelineAction::stop();
}

void RepeatAction::seekTo(double seconds) {
    if (!inner_) return;
    const unsigned run = runId();
    const double length = inner_->duration;
    // With length 1, 3 times and a seek to 2.25 from the start, cycles 0 and 1 are driven to their
    // full length and stopped, then cycle 2 starts and gets 0.25.
    while (cycle_ < times_) {
        if (!cycleStarted_) {
            // Set before the start, so a callback that stops the owner finds the child running and
            // ends it too.
            cycleStarted_ = true;
            inner_->start(target_);
            if (!stillRunning(run)) return;
        }
        const double cycleStart = cycle_ * length;
        const bool reachesEnd = seconds + kEndTolerance >= cycleStart + length;
        inner_->advanceTo(reachesEnd ? length : since(seconds, cycleStart));
        if (!stillRunning(run) || !reachesEnd) return;
        cycleStarted_ = false;
        inner_->action->stop();
        if (!stillRunning(run)) return;
        ++cycle_;
    }
}

RepeatForeverAction* RepeatForeverAction::create(FiniteTimeAction* action) {
    return createObject<RepeatForeverAction>(action);
}

RepeatForeverAction::RepeatForeverAction(FiniteTimeAction* action) {
    if (action) {
        inner_.emplace(action);
    } else {
        log("Error!!! RepeatForeverAction: no action to repeat");
    }
}

RepeatForeverAction* RepeatForeverAction::clone() const {
    return create(inner_ ? static_cast<FiniteTimeAction*>(inner_->action->clone()) : nullptr);
}

void RepeatForeverAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // This class is not a TimelineAction, so it counts runs itself; a step still on the stack sees
    // the change and gives up.
    ++runId_;
    elapsed_ = 0;
    cycle_ = 0;
    cycleStarted_ = inner_.has_value();
    if (cycleStarted_) inner_->start(target);
}

void RepeatForeverAction::stop() {
    ++runId_;
    if (target_ && cycleStarted_) {
        cycleStarted_ = false;
        inner_->action->stop();
    }
    Action::stop();
}

void RepeatForeverAction::step(float dt) {
    if (!inner_ || !target_) return;
    const unsigned run = runId_;
    elapsed_ += std::max(dt, 0.0f);
    const double length = inner_->duration;
    // A body too short to measure runs once a frame rather than without end.
    const bool instant = length <= IntervalAction::kEndTolerance;
    for (;;) {
        if (!cycleStarted_) {
            cycleStarted_ = true;
            inner_->start(target_);
            if (!stillRunning(run)) return;
        }
        const double cycleStart = static_cast<double>(cycle_) * length;
        // With length 0 each cycle would start and end at 0 and time would never run out, hence
        // the separate case.
        const bool reachesEnd = instant || elapsed_ + IntervalAction::kEndTolerance >= cycleStart + length;
        inner_->advanceTo(reachesEnd ? length : TimelineAction::since(elapsed_, cycleStart));
        if (!stillRunning(run) || !reachesEnd) return;
        cycleStarted_ = false;
        inner_->action->stop();
        if (!stillRunning(run)) return;
        ++cycle_;
        if (instant) return;
    }
}

}  // namespace engine
