/*
 * Checks the engine clock in simulated and wall-clock mode: exact accumulation of steps,
 * conversion to calendar time and the refusal of unusable steps. The clock is one shared instance,
 * so each test first calls useSimulated(kStart), which also discards the time earlier tests or
 * cases added.
 */
#include "engine/base/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/log.h"

namespace {

constexpr std::int64_t kStart = 1'700'000'000;

struct StepCase {
    double step;
    long steps;
    std::int64_t expectedMicros;
};

// A 1/60 s step is 16666.67 microseconds; rounding each one to 16667 would give 1,000,020 after 60
// steps instead of 1,000,000. Likewise a 1e-7 s step is 0.1 microsecond and would vanish if
// rounded alone.
TEST(ClockTest, RepeatedStepsAddUpExactly) {
    const StepCase cases[] = {
        {1.0 / 60.0, 60, 1'000'000},
        {1.0 / 60.0, 60 * 60 * 60, 3'600'000'000},   // an hour of frames
        {1.0 / 30.0, 30, 1'000'000},
        {1.0 / 144.0, 144, 1'000'000},
        {0.1, 10, 1'000'000},
        {1e-7, 100'000, 10'000},                       // steps shorter than a microsecond still count
    };
    engine::Clock& clock = engine::Clock::instance();
    for (const StepCase& c : cases) {
        clock.useSimulated(kStart);
        for (long i = 0; i < c.steps; ++i) clock.advance(c.step);
        EXPECT_EQ(clock.nowMicros() - kStart * 1'000'000, c.expectedMicros) << c.step << " x " << c.steps;
    }
}

TEST(ClockTest, SimulatedTimeMovesOnlyWithAdvance) {
    engine::Clock& clock = engine::Clock::instance();
    clock.useSimulated(kStart);
    EXPECT_TRUE(clock.isSimulated());
    EXPECT_EQ(clock.unixTime(), kStart);
    clock.advance(1.5);
    const timeval tv = clock.timeOfDay();
    EXPECT_EQ(tv.tv_sec, kStart + 1);
    EXPECT_EQ(tv.tv_usec, 500'000);
    EXPECT_EQ(clock.unixTime(), kStart + 1);
}

// 25 hours and 61 seconds moves the day, hour, minute and second at once. The reference comes from
// localtime_r, so the test does not depend on the machine's time zone.
TEST(ClockTest, LocalTimeFollowsSimulatedTime) {
    engine::Clock& clock = engine::Clock::instance();
    clock.useSimulated(kStart);
    clock.advance(25 * 3600 + 61);
    const std::time_t expected = kStart + 25 * 3600 + 61;
    std::tm reference{};
    localtime_r(&expected, &reference);
    std::tm local = clock.localTime();
    EXPECT_EQ(local.tm_year, reference.tm_year);
    EXPECT_EQ(local.tm_yday, reference.tm_yday);
    EXPECT_EQ(local.tm_hour, reference.tm_hour);
    EXPECT_EQ(local.tm_min, reference.tm_min);
    EXPECT_EQ(local.tm_sec, reference.tm_sec);
    EXPECT_EQ(std::mktime(&local), expected);
}

TEST(ClockTest, BackwardOrNonFiniteStepsAreIgnoredWithALogLine) {
    engine::Clock& clock = engine::Clock::instance();
    clock.useSimulated(kStart);
    engine::LogCapture capture;
    // NaN needs its own case because it compares false with everything, so a plain check for
    // negative steps would let it through.
    for (double step : {-1.0, std::nan(""), std::numeric_limits<double>::infinity()}) clock.advance(step);
    EXPECT_EQ(clock.nowMicros(), kStart * 1'000'000);
    EXPECT_EQ(capture.count("Clock: ignored a step"), 3);
}

TEST(ClockTest, WallClockFollowsTheSystemClock) {
    engine::Clock& clock = engine::Clock::instance();
    clock.useSimulated(kStart);
    clock.useWallClock();
    EXPECT_FALSE(clock.isSimulated());
    // The second may turn over between the two reads, hence the tolerance of 1.
    EXPECT_LE(std::llabs(static_cast<long long>(clock.unixTime() - std::time(nullptr))), 1);
    clock.useSimulated(kStart);
}

}  // namespace
