/*
 * Tests the director's scheduler: interval timers, per-frame updates, and callbacks that change
 * the schedule while it runs. Both kinds are registered under a target's address, timers also
 * under a text key, and the callbacks record what ran in local variables. Time moves only by the
 * steps a test passes in, which is why firings can be checked against exact frame numbers.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Scheduler;

class SchedulerTest : public vktest::EngineFixture {
protected:
    Scheduler& scheduler = engine::Director::instance().scheduler();
    int owner = 0;   // any address serves as a target
};

struct TimerCase {
    float interval;
    unsigned repeat;
    float delay;
    int frames;
    std::vector<int> fireFrames;   // 1-based frames (of 1/60 s) on which the timer fires
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const TimerCase& c, std::ostream* out) { *out << "{" << "interval=" << c.interval << ", repeat=" << c.repeat << ", delay=" << c.delay << ", frames=" << c.frames << "}"; }


class SchedulerTimingTest : public SchedulerTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(SchedulerTimingTest, FiresOnExactFrames) {
    const TimerCase c = GetParam();
    std::vector<int> fired;
    // Declared outside the loop because the callback holds it by reference and must read the
    // number of the frame being run.
    int frame = 0;
    scheduler.schedule(&owner, "t", [&](float) { fired.push_back(frame); }, c.interval, c.repeat, c.delay);
    for (frame = 1; frame <= c.frames; ++frame) engine::Director::instance().frame(vktest::kStep);
    EXPECT_EQ(fired, c.fireFrames);
}

// 0.2f and 0.3f are stored slightly above 0.2 and 0.3, so a plain comparison with the summed steps
// could fire a frame late; the lists demand frames 12 and 18. Rows with a finite repeat run on
// past the last firing to show that the timer has ended.
INSTANTIATE_TEST_SUITE_P(
    Cases, SchedulerTimingTest,
    ::testing::Values(TimerCase{1.0f, Scheduler::kRepeatForever, 0, 180, {60, 120, 180}},
                      TimerCase{0.2f, Scheduler::kRepeatForever, 0, 36, {12, 24, 36}},
                      TimerCase{0.3f, 1, 0, 90, {18, 36}},                    // repeat 1 runs twice
                      TimerCase{0.5f, 0, 0, 90, {30}},                        // a one-shot
                      TimerCase{1.0f, 2, 0.5f, 240, {30, 90, 150}},           // delay, then the interval
                      TimerCase{0, 2, 0, 10, {1, 2, 3}},                      // every frame, three times
                      TimerCase{0, 0, 4.3f, 300, {258}},                      // the game-over delay
                      TimerCase{2.0f, Scheduler::kRepeatForever, 0, 600, {120, 240, 360, 480, 600}}));

TEST_F(SchedulerTest, OneSecondTimerStaysOnItsFrameForAnHour) {
    int fires = 0;
    int wrongFrames = 0;
    int frame = 0;
    scheduler.schedule(&owner, "clock", [&](float) {
        ++fires;
        if (frame % 60 != 0) ++wrongFrames;
    }, 1.0f);
    // 216000 steps let small rounding errors add up. Both counts are needed, since a timer could
    // fire 3600 times and still be off the 60-frame grid.
    for (frame = 1; frame <= 60 * 3600; ++frame) scheduler.update(vktest::kStep);
    EXPECT_EQ(fires, 3600);
    EXPECT_EQ(wrongFrames, 0);
}

TEST_F(SchedulerTest, LongStepFiresOncePerElapsedIntervalUpToTheBound) {
    int fires = 0;
    scheduler.schedule(&owner, "t", [&](float dt) {
        ++fires;
        EXPECT_FLOAT_EQ(dt, 0.1f);
    }, 0.1f);
    // 0.35 s holds three intervals and leaves 0.05 s, which the next step completes to a fourth.
    // The callback is given the interval as dt, not the length of the step.
    scheduler.update(0.35);
    EXPECT_EQ(fires, 3);
    scheduler.update(0.05);
    EXPECT_EQ(fires, 4) << "the remainder carries over";
    fires = 0;
    // This step spans about 10000 intervals, so the bound decides the count.
    scheduler.update(1000.0);
    EXPECT_EQ(fires, Scheduler::kMaxFiresPerStep);
    fires = 0;
    scheduler.update(0.1);
    EXPECT_EQ(fires, 1) << "the backlog beyond the bound is dropped";
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleAndRescheduleAnything) {
    std::vector<std::string> calls;
    int other = 0;
    scheduler.schedule(&owner, "self", [&](float) {
        calls.push_back("self");
        scheduler.unschedule(&owner, "self");
        scheduler.unscheduleAllForTarget(&other);
        scheduler.scheduleOnce(&owner, "later", [&](float) { calls.push_back("later"); }, 0.1f);
    }, 0.1f);
    // Falls due on the same frame as "self", which was scheduled earlier, runs first and removes
    // it; a timer removed in mid-pass must not fire any more.
    scheduler.schedule(&other, "victim", [&](float) { calls.push_back("victim"); }, 0.1f);
    scheduler.scheduleUpdate(&owner, 0, [&](float) {
        calls.push_back("update");
        scheduler.unscheduleUpdate(&owner);
    });
    for (int i = 0; i < 30; ++i) scheduler.update(vktest::kStep);
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "self", "later"}));
    EXPECT_EQ(scheduler.timerCount(), 0u);
}

TEST_F(SchedulerTest, ReschedulingAKeyStartsItOver) {
    int first = 0;
    int second = 0;
    scheduler.schedule(&owner, "reload", [&](float) { ++first; }, 1.0f);
    for (int i = 0; i < 30; ++i) scheduler.update(vktest::kStep);
    scheduler.scheduleOnce(&owner, "reload", [&](float) { ++second; }, 1.0f);
    // If the 30 frames already spent under this key still counted, the new timer would fire
    // halfway through this loop. It has to wait for its own 60th frame.
    for (int i = 0; i < 59; ++i) scheduler.update(vktest::kStep);
    EXPECT_EQ(second, 0);
    scheduler.update(vktest::kStep);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(scheduler.isScheduled(&owner, "reload"));
}

TEST_F(SchedulerTest, UpdatesRunByPriorityAndPausedTargetsWait) {
    std::string order;
    int a = 0, b = 0, c = 0;
    scheduler.scheduleUpdate(&a, 5, [&](float) { order += "a"; });
    scheduler.scheduleUpdate(&b, -5, [&](float) { order += "b"; });
    scheduler.scheduleUpdate(&c, 5, [&](float) { order += "c"; });
    scheduler.schedule(&c, "t", [&](float) { order += "T"; }, 0);
    scheduler.update(vktest::kStep);
    // The lower priority runs first, equal ones run in the order they were scheduled, and the
    // interval timer follows the updates.
    EXPECT_EQ(order, "bacT");

    order.clear();
    scheduler.pauseTarget(&c);
    scheduler.update(vktest::kStep);
    EXPECT_EQ(order, "ba");
    scheduler.resumeTarget(&c);
    scheduler.update(vktest::kStep);
    // The string was not cleared, so it is the earlier "ba" plus "bacT": pausing silenced both the
    // update and the timer of c, and resuming gives each its old place back.
    EXPECT_EQ(order, "babacT");
}

// Updates scheduled after the first frame (between frames, by a callback, or again for a target that
// had one) take their place by priority and, within one, after the older ones; a callback's starts next frame.
TEST_F(SchedulerTest, LaterUpdatesTakeTheirPlaceByPriority) {
    std::string order;
    int a = 0, b = 0, c = 0, d = 0, e = 0;
    scheduler.scheduleUpdate(&a, 0, [&](float) { order += "a"; });
    scheduler.scheduleUpdate(&b, 10, [&](float) {
        order += "b";
        // e serves as target address and as flag: the post-increment lets only the first run of b
        // schedule it.
        if (!e++) scheduler.scheduleUpdate(&e, -10, [&](float) { order += "e"; });
    });
    scheduler.update(vktest::kStep);
    EXPECT_EQ(order, "ab");
    scheduler.scheduleUpdate(&c, 0, [&](float) { order += "c"; });
    scheduler.scheduleUpdate(&d, 5, [&](float) { order += "d"; });
    scheduler.scheduleUpdate(&a, 10, [&](float) { order += "A"; });
    order.clear();
    scheduler.update(vktest::kStep);
    // The priorities run -10, 0, 5, 10, 10. The capital A without a small one shows that
    // scheduling a again replaced its old callback and priority, and it now comes after b, which
    // had 10 first.
    EXPECT_EQ(order, "ecdbA");
}

}  // namespace
