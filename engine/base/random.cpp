#include "engine/base/random.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/clock.h"

namespace engine {

namespace {
long lastSeedValue = 0;
}

void Random::seed(long seed) {
    lastSeedValue = seed;
    srand48(seed);
}

void Random::seedFromClock() {
    // Kept within 31 bits so the seed a run reports can be given back to --seed as it is.
    seed(static_cast<long>(Clock::instance().nowMicros() & 0x7fffffff));
}

long Random::lastSeed() {
    return lastSeedValue;
}

long Random::draw() {
    return lrand48();
}

int Random::below(int n) {
    if (n <= 0) return 0;
    return static_cast<int>(draw() % n);
}

double Random::real() {
    return std::ldexp(static_cast<double>(draw()), -31);
}

}  // namespace engine
