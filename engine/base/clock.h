// Clock: the one source of time for the engine and the game.
// The desktop host follows the wall clock; the headless host and tests use simulated time that only moves
// when advance() is called, so a run is exact and repeatable. Depends on nothing else in the engine.
#pragma once

#include <cstdint>
#include <ctime>
#include <sys/time.h>

namespace engine {

class Clock {
public:
    static Clock& instance();

    // Simulated mode starts at the given Unix time (seconds) and moves only with advance().
    void useSimulated(std::int64_t startUnixSeconds);
    void useWallClock();
    bool isSimulated() const { return simulated_; }
    void advance(double seconds);
    // Simulated mode: the wall clock is set forward (or, with a negative step, back) at once, as a player
    // changing the device's clock would; durations already measured are not replayed.
    void jump(double seconds);

    std::int64_t nowMicros() const;     // microseconds since the Unix epoch
    timeval timeOfDay() const;          // like gettimeofday
    std::time_t unixTime() const;       // like time(nullptr)
    std::tm localTime() const;          // like localtime of unixTime()

private:
    bool simulated_ = false;
    std::int64_t simulatedMicros_ = 0;      // current simulated time, rounded to the microsecond
    // Exact run of simulated time since useSimulated(): whole nanoseconds plus the part of one still
    // owed, so sixty 1/60 s steps make exactly one second however long the run.
    std::int64_t startMicros_ = 0;
    std::int64_t elapsedNanos_ = 0;
    double nanoFraction_ = 0.0;
};

}  // namespace engine
