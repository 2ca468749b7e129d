#include "engine/scene/actions/action_sequence.h"

#include "engine/base/log.h"

namespace engine {

SequenceAction* SequenceAction::create(const std::vector<FiniteTimeAction*>& actions) {
    return createObject<SequenceAction>(actions);
}

SequenceAction::SequenceAction(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            log("Error!!! SequenceAction: a null action in the list was skipped");
            continue;
        }
        children_.emplace_back(action);
        total += children_.back().duration;
        ends_.push_back(total);
    }
}

bool SequenceAction::init() {
    return initWithDuration(ends_.empty() ? 0.0f : static_cast<float>(ends_.back()));
}

SequenceAction* SequenceAction::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(children_.size());
    for (const Child& child : children_) copies.push_back(static_cast<FiniteTimeAction*>(child.action->clone()));
    return create(copies);
}

void SequenceAction::startWithTarget(Node* target) {
    TimelineAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = !children_.empty();
    if (currentStarted_) children_[0].start(target);
}

void SequenceAction::stop() {
    if (target_ && currentStarted_ && current_ < children_.size()) {
        currentStarted_ = false;
        children_[current_].action->stop();
    }
    TimelineAction::stop();
}

void SequenceAction::seekTo(double seconds) {
    const unsigned run = runId();
    while (current_ < children_.size()) {
        const Child& child = children_[current_];
        if (!currentStarted_) {
            currentStarted_ = true;
            child.start(target_);
        }
        const double end = ends_[current_];
        const bool reachesEnd = seconds + kEndTolerance >= end;
        child.advanceTo(reachesEnd ? child.duration : since(seconds, end - child.duration));
        if (!stillRunning(run) || !reachesEnd) return;
        currentStarted_ = false;
        child.action->stop();
        if (!stillRunning(run)) return;
        ++current_;
    }
}

}  // namespace engine
