// RepeatAction runs an action n times; RepeatForeverAction until it is stopped. Each cycle ends on its
// exact step and the rest of that step starts the next cycle; cycle k ends at k × duration, counted by
// multiplication rather than by adding steps, so many cycles never drift.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/actions/timeline_action.h"

namespace engine {

class RepeatAction : public TimelineAction {
public:
    // A null action is logged and gives an action that ends at once.
    static RepeatAction* create(FiniteTimeAction* action, unsigned times);

    RepeatAction(FiniteTimeAction* action, unsigned times);
    bool init();

    RepeatAction* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    unsigned times() const { return times_; }

protected:
    void seekTo(double seconds) override;

private:
    std::optional<Child> inner_;
    unsigned times_;
    unsigned cycle_ = 0;          // cycles completed in this run
    bool cycleStarted_ = false;
};

class RepeatForeverAction : public Action {
public:
    // A null action is logged and gives an action that does nothing until it is stopped.
    static RepeatForeverAction* create(FiniteTimeAction* action);

    explicit RepeatForeverAction(FiniteTimeAction* action);
    bool init() { return true; }

    RepeatForeverAction* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    bool stillRunning(unsigned run) const { return run == runId_ && target_ != nullptr; }

    std::optional<TimelineAction::Child> inner_;
    double elapsed_ = 0;           // in this run
    std::uint64_t cycle_ = 0;      // cycles completed in this run
    bool cycleStarted_ = false;
    unsigned runId_ = 0;
};

}  // namespace engine
