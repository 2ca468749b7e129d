// Random: the game's one random stream, the C library's lrand48, seeded once per process (or per test).
// A uniform choice among n is a draw modulo n; a uniform real is a draw times 2^-31.
// Drawing (rendering) never consumes a number, so screenshots cannot change a run.
#pragma once

namespace engine {

class Random {
public:
    static void seed(long seed);        // srand48
    static void seedFromClock();        // from Clock::instance(), once at start-up
    static long lastSeed();
    static long draw();                 // lrand48: [0, 2^31)
    static int below(int n);            // draw() % n; 0 when n <= 0
    static double real();               // draw() * 2^-31, in [0, 1)
};

}  // namespace engine
