#include "engine/scene/actions/action_parallel.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

ParallelAction* ParallelAction::create(const std::vector<FiniteTimeAction*>& actions) {
    return createObject<ParallelAction>(actions);
}

ParallelAction::ParallelAction(const std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            log("Error!!! ParallelAction: a null action in the list was skipped");
            continue;
        }
        children_.emplace_back(action);
    }
    running_.assign(children_.size(), 0);
}

bool ParallelAction::init() {
    double longest = 0;
    for (const Child& child : children_) longest = std::max(longest, child.duration);
    return initWithDuration(static_cast<float>(longest));
}

ParallelAction* ParallelAction::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(children_.size());
    for (const Child& child : children_) copies.push_back(static_cast<FiniteTimeAction*>(child.action->clone()));
    return create(copies);
}

void ParallelAction::startWithTarget(Node* target) {
    TimelineAction::startWithTarget(target);
    const unsigned run = runId();
    std::fill(running_.begin(), running_.end(), 0);
    for (std::size_t i = 0; i < children_.size(); ++i) {
        running_[i] = 1;
        children_[i].start(target);
        if (!stillRunning(run)) return;
    }
}

void ParallelAction::stop() {
    if (target_) {
        for (std::size_t i = 0; i < children_.size(); ++i) {
            if (!running_[i]) continue;
            running_[i] = 0;
            children_[i].action->stop();
        }
    }
    TimelineAction::stop();
}

void ParallelAction::seekTo(double seconds) {
    const unsigned run = runId();
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (!running_[i]) continue;
        const Child& child = children_[i];
        const bool reachesEnd = seconds + kEndTolerance >= child.duration;
        child.advanceTo(reachesEnd ? child.duration : seconds);
        if (!stillRunning(run)) return;
        if (!reachesEnd) continue;
        running_[i] = 0;
        child.action->stop();
        if (!stillRunning(run)) return;
    }
}

}  // namespace engine
