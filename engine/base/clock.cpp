/*
 * Answers time queries from either the system's real-time clock or a simulated time, with every
 * reading going through nowMicros(). Simulated time is a start plus an elapsed run: advance()
 * lengthens the run and jump() shifts the start. Both do nothing until useSimulated() has been
 * called.
 */
#include "engine/base/clock.h"

#include <cmath>

#include "engine/base/log.h"

namespace engine {

namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
// Beyond this a single step would overflow the nanosecond count; no caller means it.
constexpr double kLongestStepSeconds = 1e9;

// Rounds toward minus infinity, so times before 1970 split correctly: -1 microsecond becomes
// second -1 and 999999 microseconds.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

Clock& Clock::instance() {
    static Clock clock;
    return clock;
}

void Clock::useSimulated(std::int64_t startUnixSeconds) {
    simulated_ = true;
    startMicros_ = startUnixSeconds * kMicrosPerSecond;
    elapsedNanos_ = 0;
    nanoFraction_ = 0.0;
    simulatedMicros_ = startMicros_;
}

void Clock::useWallClock() {
    simulated_ = false;
}

void Clock::advance(double seconds) {
    if (!simulated_) return;
    // Written as a negated comparison so that NaN is refused too.
    if (!(seconds >= 0.0) || seconds > kLongestStepSeconds) {
        log("Clock: ignored a step of %g s; simulated time only moves forward by a finite step", seconds);
        return;
    }
    // A step of 1/60 s is 16666666.67 ns: 16666666 are counted and the remaining 0.67 carries into
    // the next step. The reading is rounded to 16667 microseconds, but the rounding never feeds
    // back into the count.
    const double nanos = seconds * 1e9 + nanoFraction_;
    const double whole = std::floor(nanos);
    elapsedNanos_ += static_cast<std::int64_t>(whole);
    nanoFraction_ = nanos - whole;
    simulatedMicros_ = startMicros_ + (elapsedNanos_ + 500) / 1000;
}

void Clock::jump(double seconds) {
    if (!simulated_) return;
    if (!(std::fabs(seconds) <= kLongestStepSeconds)) {
        log("Clock: ignored a jump of %g s", seconds);
        return;
    }
    // Only the start moves, so the elapsed run and its owed fraction continue undisturbed.
    startMicros_ += static_cast<std::int64_t>(std::llround(seconds * 1e6));
    simulatedMicros_ = startMicros_ + (elapsedNanos_ + 500) / 1000;
}

std::int64_t Clock::nowMicros() const {
    if (simulated_) return simulatedMicros_;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * kMicrosPerSecond + now.tv_nsec / 1000;
}

timeval Clock::timeOfDay() const {
    const std::int64_t micros = nowMicros();
    timeval tv{};
    tv.tv_sec = static_cast<time_t>(floorDiv(micros, kMicrosPerSecond));
    tv.tv_usec = static_cast<suseconds_t>(micros - floorDiv(micros, kMicrosPerSecond) * kMicrosPerSecond);
    return tv;
}

std::time_t Clock::unixTime() const {
    return static_cast<std::time_t>(floorDiv(nowMicros(), kMicrosPerSecond));
}

std::tm Clock::localTime() const {
    const std::time_t t = unixTime();
    std::tm broken{};
    localtime_r(&t, &broken);
    return broken;
}

}  // namespace engine
