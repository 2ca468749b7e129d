// FixedStepLoop: the window's game time. The wall time that passed between two frames becomes whole
// 1/60 s steps of simulated time, the same steps the headless host runs, so a run played in the window
// replays headless step for step. A late frame catches up with several steps (at most
// kMaxCatchUpSteps, so a stall does not run the game ahead in one burst); the inputs that arrived are
// applied at each step's boundary.
#pragma once

#include <cstdint>
#include <functional>

#include "host/common/step_input.h"

namespace host {

class FixedStepLoop {
public:
    static constexpr int kMaxCatchUpSteps = 15;

    // How the asynchronous loads asked for in one step reach the game (engine/media/load_workers.h).
    // BeforeNextStep: all of them before the next step, so a run is the same on any machine (the
    // headless host). AsFinished: each step takes what has finished decoding, so the window's loading
    // screen moves while the rest decode; a recorder gets a "loaded" line whenever that count grows.
    // AsScripted: what the script's "loaded" lines say (a replay of such a recording). The last two need
    // the workers held (LoadWorkers::setHeld) from before the game asks for its first load.
    enum class Loads { BeforeNextStep, AsFinished, AsScripted };

    explicit FixedStepLoop(StepInput& input) : input_(input) {}

    // Runs the steps that `wallSeconds` more of real time make due; returns how many ran.
    int advance(double wallSeconds);
    // One step: what the host does before it (the autoplay), the inputs due at its boundary, then the
    // clock and the director.
    void runStep();
    void setBeforeStep(std::function<void()> beforeStep) { beforeStep_ = std::move(beforeStep); }
    void setLoads(Loads loads);
    long steps() const { return steps_; }
    double simulatedSeconds() const { return static_cast<double>(steps_) * kStepSeconds; }

private:
    StepInput& input_;
    void takeLoads();

    std::function<void()> beforeStep_;
    Loads loads_ = Loads::BeforeNextStep;
    std::uint64_t loadsTaken_ = 0;
    long steps_ = 0;
    double owed_ = 0;   // wall seconds not yet stepped
};

}  // namespace host
