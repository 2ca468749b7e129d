// TimelineAction: the base of actions that run other actions on a shared clock (sequence, parallel,
// repeat). It keeps its own time in double-precision seconds and hands each child its local time, so
// boundaries land on the exact step and long repeats never drift. A child's callback may remove the
// node, stop this action or start others: the action manager holds the running action through its
// step and every action holds its children, and a pass goes no further once the action has been
// stopped or restarted under it.
#pragma once

#include <vector>

#include "engine/scene/action.h"
#include "engine/scene/ref.h"

namespace engine {

class TimelineAction : public IntervalAction {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;

    // A child with its local clock: timeline children get seconds, others a fraction.
    struct Child {
        RefPtr<FiniteTimeAction> action;
        TimelineAction* timeline = nullptr;   // the same object when the child is a timeline
        double duration = 0;
        double end = 0;         // where it ends on the parent's clock (sequences)
        bool running = false;   // started and not yet ended in the parent's current run

        explicit Child(FiniteTimeAction* a);
        void start(Node* target) const { action->startWithTarget(target); }
        void advanceTo(double seconds) const;
    };

    // Local time from a start; what lies within the end tolerance of it is the start itself, so a
    // step that ends one action by a rounding error does not nudge the next.
    static double since(double seconds, double start) {
        const double local = seconds - start;
        return local < kEndTolerance ? 0.0 : local;
    }

protected:
    // The children of a list of actions, nulls skipped with a log line naming the owner.
    static std::vector<Child> childrenOf(const std::vector<FiniteTimeAction*>& actions, const char* owner);
    // Fresh copies of the children's actions, for a clone of the whole list.
    static std::vector<FiniteTimeAction*> clonesOf(const std::vector<Child>& children);

    // Applies the state at `seconds` of local time (0..duration); time only moves forward within a run.
    virtual void seekTo(double seconds) = 0;

    // Count of starts and stops: a pass that sees it change knows a callback ended or restarted it.
    unsigned runId() const { return runId_; }
    bool stillRunning(unsigned run) const { return run == runId_ && target_ != nullptr; }

private:
    unsigned runId_ = 0;
};

}  // namespace engine
