/*
 * Seeds the shared random generator, from a fixed value if one was set before initRandomSeed runs,
 * otherwise from the clock.
 */
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/common/utils.h"

namespace {

std::optional<long> fixedSeed;

}  // namespace

void Utils::setFixedRandomSeed(std::optional<long> seed) { fixedSeed = seed; }

void Utils::initRandomSeed() {
    long seed = 0;
    if (fixedSeed) {
        seed = *fixedSeed;
    } else {
        const timeval now = engine::Clock::instance().timeOfDay();
        // Milliseconds plus a draw: 5 s and 250000 us give 5250 before the draw.
        seed = static_cast<long>(now.tv_sec) * 1000 + static_cast<long>(now.tv_usec) / 1000 + engine::Random::draw();
    }
    engine::Random::seed(seed);
    engine::log("random seed %ld", seed);
}
