#include "host/common/fixed_step_loop.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/media/load_workers.h"
#include "engine/scene/director.h"

namespace host {

int FixedStepLoop::advance(double wallSeconds) {
    owed_ += std::max(0.0, wallSeconds);
    int ran = 0;
    // A hair of tolerance, so 1/60 s of wall time after 1/60 s of wall time is two steps, not one.
    while (owed_ >= kStepSeconds * (1 - 1e-6) && ran < kMaxCatchUpSteps) {
        owed_ -= kStepSeconds;
        runStep();
        ++ran;
    }
    // What a stall left beyond the catch-up is dropped rather than run later.
    if (ran == kMaxCatchUpSteps) owed_ = std::min(owed_, kStepSeconds);
    owed_ = std::max(owed_, 0.0);
    return ran;
}

void FixedStepLoop::setLoads(Loads loads) {
    loads_ = loads;
    input_.setLoadsHandler(loads == Loads::AsScripted ? StepInput::LoadsHandler([](std::uint64_t count) {
        engine::LoadWorkers::instance().takeFirst(count);
    })
                                                      : StepInput::LoadsHandler());
}

void FixedStepLoop::takeLoads() {
    auto& workers = engine::LoadWorkers::instance();
    switch (loads_) {
        case Loads::BeforeNextStep:
            workers.waitUntilIdle();
            return;
        case Loads::AsFinished:
            if (const std::uint64_t taken = workers.takeFinished(); taken != loadsTaken_) {
                loadsTaken_ = taken;
                input_.recordLoads(steps_, taken);
            }
            return;
        case Loads::AsScripted:
            return;   // with the script's inputs
    }
}

void FixedStepLoop::runStep() {
    if (beforeStep_) beforeStep_();
    takeLoads();
    input_.applyAt(steps_);
    engine::Clock::instance().advance(kStepSeconds);
    engine::Director::instance().frame(kStepSeconds);
    ++steps_;
}

}  // namespace host
