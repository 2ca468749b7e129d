// FixedStepLoop: the window's game time. The wall time that passed between two frames becomes whole
// 1/60 s steps of simulated time, the same steps the headless host runs, so a run played in the window
// replays headless step for step. A late frame catches up with several steps (at most
// kMaxCatchUpSteps, so a stall does not run the game ahead in one burst); the inputs that arrived are
// applied at each step's boundary.
#pragma once

#include <functional>

#include "host/common/step_input.h"

namespace host {

class FixedStepLoop {
public:
    static constexpr int kMaxCatchUpSteps = 15;

    explicit FixedStepLoop(StepInput& input) : input_(input) {}

    // Runs the steps that `wallSeconds` more of real time make due; returns how many ran.
    int advance(double wallSeconds);
    // One step: what the host does before it (the autoplay), the inputs due at its boundary, then the
    // clock and the director.
    void runStep();
    void setBeforeStep(std::function<void()> beforeStep) { beforeStep_ = std::move(beforeStep); }
    long steps() const { return steps_; }
    double simulatedSeconds() const { return static_cast<double>(steps_) * kStepSeconds; }

private:
    StepInput& input_;
    std::function<void()> beforeStep_;
    long steps_ = 0;
    double owed_ = 0;   // wall seconds not yet stepped
};

}  // namespace host
