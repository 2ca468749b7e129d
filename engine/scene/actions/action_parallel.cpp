/*
 * Starts the children together, then seekTo() brings each running child to the same second and
 * stops it at its own duration. Calls into a child can end the run, so startWithTarget and seekTo
 * note the run id first and return as soon as stillRunning() rejects it.
 */
#include "engine/scene/actions/action_parallel.h"

#include <algorithm>

namespace engine {

ParallelAction* ParallelAction::create(const std::vector<FiniteTimeAction*>& actions) {
    return createObject<ParallelAction>(actions);
}

ParallelAction::ParallelAction(const std::vector<FiniteTimeAction*>& actions)
    : children_(childrenOf(actions, "ParallelAction")) {}

bool ParallelAction::init() {
    double longest = 0;
    for (const Child& child : children_) longest = std::max(longest, child.duration);
    return initWithDuration(static_cast<float>(longest));
}

ParallelAction* ParallelAction::clone() const { return create(clonesOf(children_)); }

void ParallelAction::startWithTarget(Node* target) {
    TimelineAction::startWithTarget(target);
    const unsigned run = runId();
    // All flags are cleared before the first start, so a stop during it does not reach children
    // not yet started.
    for (Child& child : children_) child.running = false;
    for (Child& child : children_) {
        // Set before start(), so a stop from inside it includes this child.
        child.running = true;
        child.start(target);
        if (!stillRunning(run)) return;
    }
}

void ParallelAction::stop() {
    if (target_) {
        for (Child& child : children_) {
            if (!child.running) continue;
            // Cleared first, so a nested stop() does not stop this child twice.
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
        // With children of 1 s and 3 s, a seek to 1.2 brings the first to exactly 1 and the second
        // to 1.2.
        child.advanceTo(reachesEnd ? child.duration : seconds);
        if (!stillRunning(run)) return;
        if (!reachesEnd) continue;
        child.running = false;
        child.action->stop();
        if (!stillRunning(run)) return;
    }
}

}  // namespace engine
