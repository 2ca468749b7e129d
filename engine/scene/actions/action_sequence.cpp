/*
 * Plays its children back to back on one clock. The constructor gives each child an end time, and
 * seekTo walks forward from the current child, ending and starting as many as the time covers.
 */
#include "engine/scene/actions/action_sequence.h"

namespace engine {

SequenceAction* SequenceAction::create(const std::vector<FiniteTimeAction*>& actions) {
    return createObject<SequenceAction>(actions);
}

SequenceAction::SequenceAction(const std::vector<FiniteTimeAction*>& actions)
    : children_(childrenOf(actions, "SequenceAction")) {
    double total = 0;
    for (Child& child : children_) {
        total += child.duration;
        // Durations 1, 0.5 and 2 give ends 1, 1.5 and 3.5; the last is the length of the whole
        // sequence.
        child.end = total;
    }
}

bool SequenceAction::init() {
    return initWithDuration(children_.empty() ? 0.0f : static_cast<float>(children_.back().end));
}

SequenceAction* SequenceAction::clone() const { return create(clonesOf(children_)); }

void SequenceAction::startWithTarget(Node* target) {
    TimelineAction::startWithTarget(target);
    current_ = 0;
    for (Child& child : children_) child.running = false;
    if (children_.empty()) return;
    children_[0].running = true;
    children_[0].start(target);
}

void SequenceAction::stop() {
    if (target_ && current_ < children_.size() && children_[current_].running) {
        children_[current_].running = false;
        children_[current_].action->stop();
    }
    TimelineAction::stop();
}

void SequenceAction::seekTo(double seconds) {
    const unsigned run = runId();
    while (current_ < children_.size()) {
        Child& child = children_[current_];
        if (!child.running) {
            // Marked before the start, so a callback that stops the sequence ends this child too.
            child.running = true;
            child.start(target_);
            if (!stillRunning(run)) return;
        }
        const bool reachesEnd = seconds + kEndTolerance >= child.end;
        // With those ends, a seek to 1.7 finishes the first two children and puts the third at
        // 0.2.
        child.advanceTo(reachesEnd ? child.duration : since(seconds, child.end - child.duration));
        if (!stillRunning(run) || !reachesEnd) return;
        child.running = false;
        child.action->stop();
        // Checked before current_ moves: a restart from inside stop() has set it to 0, and adding
        // one would skip the first child.
        if (!stillRunning(run)) return;
        ++current_;
    }
}

}  // namespace engine
