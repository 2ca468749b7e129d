/*
 * Drives child actions from one clock in seconds. step() adds frame time and update() turns a
 * fraction into seconds; both lead to seekTo, where the derived class moves its children through
 * Child::advanceTo.
 */
#include "engine/scene/actions/timeline_action.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

// The action must not be null, as its duration is read here.
TimelineAction::Child::Child(FiniteTimeAction* a)
    : action(a), timeline(dynamic_cast<TimelineAction*>(a)), duration(a->duration()) {}

void TimelineAction::Child::advanceTo(double seconds) const {
    if (timeline) {
        // Seconds stay in double all the way down nested timelines, without passing through a
        // float fraction.
        timeline->seekTo(std::clamp(seconds, 0.0, duration));
        return;
    }
    // A child of zero length goes straight to its end state, with no division by zero.
    const double t = duration > 0 ? seconds / duration : 1.0;
    action->update(static_cast<float>(std::clamp(t, 0.0, 1.0)));
}

std::vector<TimelineAction::Child> TimelineAction::childrenOf(const std::vector<FiniteTimeAction*>& actions,
                                                              const char* owner) {
    std::vector<Child> children;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            log("Error!!! %s: a null action in the list was skipped", owner);
            continue;
        }
        children.emplace_back(action);
    }
    return children;
}

std::vector<FiniteTimeAction*> TimelineAction::clonesOf(const std::vector<Child>& children) {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(children.size());
    for (const Child& child : children) copies.push_back(static_cast<FiniteTimeAction*>(child.action->clone()));
    return copies;
}

void TimelineAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    ++runId_;
}

void TimelineAction::stop() {
    ++runId_;
    IntervalAction::stop();
}

void TimelineAction::step(float dt) {
    if (done_) return;
    // A negative or NaN step adds nothing.
    elapsed_ += dt > 0 ? dt : 0;
    double at = elapsed_;
    if (elapsed_ + kEndTolerance >= duration_) {
        // Set before seekTo, because a callback in there may restart the action, and setting it
        // afterwards could mark the new run as finished.
        done_ = true;
        at = duration_;
    }
    seekTo(at);
}

void TimelineAction::update(float t) {
    seekTo(static_cast<double>(t) * duration_);
}

}  // namespace engine
