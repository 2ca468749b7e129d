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
    for (Child& child : children_) child.running = false;
    for (Child& child : children_) {
        child.running = true;
        child.start(target);
        if (!stillRunning(run)) return;
    }
}

void ParallelAction::stop() {
    if (target_) {
        for (Child& child : children_) {
            if (!child.running) continue;
            child.running = false;
            child.action->stop();
        }
    }
    TimelineAction::stop();
}

void ParallelAction::seekTo(double seconds) {
    const unsigned run = runId();
    for (Child& child : children_) {
        if (!child.running) continue;
        const bool reachesEnd = seconds + kEndTolerance >= child.duration;
        child.advanceTo(reachesEnd ? child.duration : seconds);
        if (!stillRunning(run)) return;
        if (!reachesEnd) continue;
        child.running = false;
        child.action->stop();
        if (!stillRunning(run)) return;
    }
}

}  // namespace engine
