// Stamina, the day change, the sign-in chests and the one-gem refill of ConsumeScene, driven through the
// engine clock in UTC so the day boundaries are the same on every machine.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/settings.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/notification_center.h"
#include "engine/scene/scene.h"
#include "game/economy/consume_scene.h"
#include "game/economy/profile.h"
#include "game/economy/profile_first_run.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_mirrors.h"
#include "tests/support/engine_fixture.h"

namespace {

// Unix time of a UTC calendar moment.
std::time_t at(int year, int month, int day, int hour, int minute, int second) {
    // std::tm counts years from 1900 and months from 0, so January 2026 is stored as 126 and 0.
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // timegm reads the fields as UTC whatever TZ says. The day cases below need that, since their
    // times are computed when the suite is registered, before SetUp has set TZ.
    return timegm(&t);
}

std::tm utc(std::time_t t) {
    std::tm broken{};
    gmtime_r(&t, &broken);
    return broken;
}

// Gives each test a ConsumeScene in a running scene, a first-run profile and the UTC time zone.
// `onSign` and `_Shadow` are globals that outlive a scene, so they are cleared on both sides of a
// test to keep an open dialog from leaking into the next one.
class ConsumeSceneTest : public vktest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* tz = std::getenv("TZ");
        // Copied into a string because the setenv below may invalidate the pointer getenv
        // returned. `hadTz` keeps an unset TZ apart from an empty one, so TearDown can restore
        // either.
        savedTz = tz ? tz : "";
        hadTz = tz != nullptr;
        setenv("TZ", "UTC", 1);
        tzset();
        // The profile is filled before the scene is created, so the scene starts from first-run
        // values.
        vk::profile::initializeFirstRun();
        onSign = false;
        _Shadow = false;
        consume = ConsumeScene::create();
        // The running scene keeps the layer alive; `consume` is a plain pointer and must not be
        // used once that scene has been replaced.
        runEmptyScene()->addChild(consume);
    }
    void TearDown() override {
        if (hadTz) {
            setenv("TZ", savedTz.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        onSign = false;
        _Shadow = false;
        EngineFixture::TearDown();
    }

    void setClock(std::time_t t) { engine::Clock::instance().useSimulated(t); }
    // Both stamps as a run at `t` left them: stamina counted up to t, the day stamped on t's day.
    void stampAt(std::time_t t) {
        setClock(t);
        vk::profile::writeStamp(hold_time, utc(t));
        std::tm day = utc(t);
        // The day stamp marks the last second of the day, not the moment of the run, so a later
        // time is compared with the end of the stamped day.
        day.tm_hour = 23;
        day.tm_min = 59;
        day.tm_sec = 59;
        vk::profile::writeStamp(today_time, day);
        // Marks the day stamp as written. Without this flag the next tick would count as the first
        // one ever.
        store().setBool(vk::key::today_time_save, true);
    }
    engine::Settings& store() { return engine::Settings::instance(); }

    ConsumeScene* consume = nullptr;
    std::string savedTz;
    bool hadTz = false;
};

// `tired` is the stamina in points and `chip` the seconds already gathered towards the next one;
// `elapsed` is how far the clock moves, negative when it is set back.
struct StaminaCase {
    const char* name;
    int tired, chip;
    double elapsed;
    int tiredAfter, chipAfter;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const StaminaCase& c, std::ostream* out) { *out << c.name; }


class StaminaRefill : public ConsumeSceneTest, public ::testing::WithParamInterface<StaminaCase> {};

TEST_P(StaminaRefill, FollowsTheTimeSinceTheStamp) {
    const StaminaCase c = GetParam();
    const std::time_t start = at(2026, 1, 5, 12, 0, 0);
    stampAt(start);
    vk::profile::setStamina(c.tired);
    vk::profile::setStaminaChip(c.chip);
    // The cast drops fractions, so an `elapsed` of 0.5 leaves the clock on the second of the
    // stamp.
    setClock(start + static_cast<std::time_t>(c.elapsed));
    consume->judgeTime(0);
    // TIRED and TIRED_CHIP are copies of the stored values, and the tick must leave both sides
    // equal.
    EXPECT_EQ(TIRED, c.tiredAfter);
    EXPECT_EQ(vk::profile::stamina(), c.tiredAfter);
    EXPECT_EQ(vk::profile::staminaChip(), c.chipAfter);
    EXPECT_EQ(TIRED_CHIP, c.chipAfter);
}

// A point takes 600 seconds. From 3 points, 1500 seconds give two more and leave 300 as chip; 599
// + 1 completes a point and leaves 0. At six points the refill stops and the chip is 0, so 1 + 10
// points still reads 6.
INSTANTIATE_TEST_SUITE_P(Cases, StaminaRefill,
                         ::testing::Values(StaminaCase{"twoPointsAndAHalf", 3, 0, 1500, 5, 300},
                                           StaminaCase{"fullKeepsNoChip", 6, 0, 5000, 6, 0},
                                           StaminaCase{"chipCarriesOver", 0, 599, 1, 1, 0},
                                           StaminaCase{"capAtSix", 1, 0, 6000, 6, 0},
                                           StaminaCase{"underASecondCountsNothing", 2, 100, 0.5, 2, 100},
                                           StaminaCase{"clockSetBackGivesNothing", 2, 100, -3000, 2, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// A clock time with the sign-in day before and after the tick. `endlessAfter` is 2 when the day
// did not change and 5 when the runs were refilled.
struct DayCase {
    const char* name;
    std::time_t now;
    int signBefore;
    int signAfter;
    int endlessAfter;
    bool dialogOpens;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const DayCase& c, std::ostream* out) { *out << c.name; }


class DayChange : public ConsumeSceneTest, public ::testing::WithParamInterface<DayCase> {};

// The day stamp is 2026-01-05 23:59:59; two endless runs are left.
TEST_P(DayChange, AdvancesTheSignInCycleAndRefillsTheEndlessRuns) {
    const DayCase c = GetParam();
    stampAt(at(2026, 1, 5, 20, 0, 0));
    store().setInt(vk::key::sign_num, c.signBefore);
    vk::profile::setEndlessRunsLeft(2);
    setClock(c.now);
    consume->judgeTime(0);
    EXPECT_EQ(store().getInt(vk::key::sign_num), c.signAfter);
    EXPECT_EQ(vk::profile::endlessRunsLeft(), c.endlessAfter);
    EXPECT_EQ(consume->signInDialog() != nullptr, c.dialogOpens);
}

// One second past the stamp, at 00:00:00, is still the old day; the new one begins at 00:00:01.
// The next day moves 2 to 3 and wraps 5 to 1, while a skipped day always restarts at 1. A stored 9
// is read as 5 and so wraps to 1 as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, DayChange,
    ::testing::Values(DayCase{"midnightIsStillTheStampedDay", at(2026, 1, 6, 0, 0, 0), 2, 2, 2, false},
                      DayCase{"oneSecondLaterIsTheNextDay", at(2026, 1, 6, 0, 0, 1), 2, 3, 5, true},
                      DayCase{"dayFiveStartsTheCycleAgain", at(2026, 1, 6, 9, 0, 0), 5, 1, 5, true},
                      DayCase{"aSkippedDayStartsAtDayOne", at(2026, 1, 7, 9, 0, 0), 3, 1, 5, true},
                      DayCase{"aDamagedDayReadsAsTheNearestOne", at(2026, 1, 6, 9, 0, 0), 9, 1, 5, true},
                      DayCase{"aClockSetBackChangesNoDay", at(2026, 1, 3, 9, 0, 0), 3, 3, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsumeSceneTest, AClockSetBackMoreThanADayMovesTheDayStampBackAndGivesNoAward) {
    stampAt(at(2026, 1, 5, 20, 0, 0));
    setClock(at(2026, 1, 3, 9, 0, 0));
    consume->judgeTime(0);
    // The stamp follows the clock back to the 3rd. If it stayed on the 5th, returning to the real
    // date would look like the same day.
    EXPECT_EQ(vk::profile::readStamp(today_time).tm_mday, 3);
    EXPECT_EQ(consume->signInDialog(), nullptr);
    // Back on the real date, the stamp of the 3rd makes it a skipped day: a new award at day 1.
    setClock(at(2026, 1, 5, 20, 0, 10));
    consume->judgeTime(0);
    EXPECT_NE(consume->signInDialog(), nullptr);
    EXPECT_EQ(vk::profile::signInDay(), 1);
}

TEST_F(ConsumeSceneTest, TheFirstEverTickStampsTheDayAndOffersDayOne) {
    // stampAt is not called here, so no day stamp has been saved when the tick runs.
    setClock(at(2026, 1, 5, 12, 0, 0));
    consume->judgeTime(0);
    EXPECT_TRUE(store().getBool(vk::key::today_time_save));
    EXPECT_EQ(vk::profile::signInDay(), 1);
    EXPECT_NE(consume->signInDialog(), nullptr);
    // Hour 23 shows that the stamp was set to the end of the day rather than to the noon of the
    // tick.
    EXPECT_EQ(vk::profile::readStamp(today_time).tm_hour, 23);
    // The same day again: no second dialog, stamina stays full.
    consume->removesignUI(0);
    setClock(at(2026, 1, 5, 18, 0, 0));
    consume->judgeTime(0);
    EXPECT_EQ(consume->signInDialog(), nullptr);
    EXPECT_EQ(TIRED, 6);
}

TEST_F(ConsumeSceneTest, AScreenReplacedUnderItsDialogsLeavesTheNextOneFree) {
    setClock(at(2026, 1, 5, 12, 0, 0));
    consume->judgeTime(0);
    // Opens the stamina dialog over the sign-in dialog, so both global flags are set when the
    // screen goes.
    consume->tiredUIExt(false);
    ASSERT_TRUE(onSign);
    ASSERT_TRUE(_Shadow);
    runEmptyScene();
    // Replacing the scene takes effect on the next step; only then is the old layer destroyed and
    // the flags released. `consume` is dangling from here on.
    step();   // the old screen, its layer and both dialogs are gone
    EXPECT_FALSE(onSign);
    EXPECT_FALSE(_Shadow);
}

TEST_F(ConsumeSceneTest, StoredValuesOutOfTheirMeaningReadAsTheNearestSaneOne) {
    // A settings key, a value outside its range, the profile function that reads it and the result
    // expected after clamping.
    struct Case {
        const char* key;
        int stored;
        int (*read)();
        int expected;
    };
    const Case cases[] = {
        {vk::key::tired, -3, vk::profile::stamina, 0},
        {vk::key::tired, 99, vk::profile::stamina, 6},
        {vk::key::endless_tired, 40, vk::profile::endlessRunsLeft, 5},
        {vk::key::sign_num, 0, vk::profile::signInDay, 1},
        {vk::key::sign_num, 9, vk::profile::signInDay, 5},
        {GEM_DATA_NAME, -1, vk::profile::gems, 0},
    };
    for (const Case& c : cases) {
        store().setInt(c.key, c.stored);
        // Cleared for each case so that the key found in the log comes from this read and not from
        // an earlier case with the same key.
        log.clear();
        EXPECT_EQ(c.read(), c.expected) << c.key << " " << c.stored;
        EXPECT_TRUE(log.contains(c.key)) << c.key;
    }
    stampAt(at(2026, 1, 5, 12, 0, 0));
    // The second key of a stamp holds its month, counted from 0, so 13 is pulled down to 11,
    // December.
    store().setInt(hold_time[1], 13);
    EXPECT_EQ(vk::profile::readStamp(hold_time).tm_mon, 11);
}

TEST_F(ConsumeSceneTest, OnlyTheBigChestOfDayFivePaysTwelveHundredAndOneChestOpensPerDialog) {
    for (int day = 1; day <= 5; ++day) {
        store().setInt(vk::key::sign_num, day);
        vk::profile::setGold(0);
        consume->signInAwardUI();
        // The big chest is tried first. On days 1 to 4 it pays nothing and does not use up the
        // dialog's one opening, so a small chest can still pay. On day 5 it pays 1200 and the
        // small chests that follow add 0.
        consume->openChest(ConsumeScene::SIGN_IN_DAYS);
        EXPECT_EQ(vk::profile::gold(), day == 5 ? 1200 : 0) << "day " << day;
        consume->openChest(1);
        consume->openChest(2);
        const int paid = vk::profile::gold() - (day == 5 ? 1200 : 0);
        if (day == 5) {
            EXPECT_EQ(paid, 0);
        } else {
            EXPECT_TRUE(paid == 400 || paid == 500 || paid == 600 || paid == 800) << paid;
        }
        // Closes the dialog so that the next day in the loop opens one of its own.
        consume->removesignUI(0);
    }
}

TEST_F(ConsumeSceneTest, TheRefillIsOfferedAtZeroStaminaOnlyAndCostsOneGem) {
    vk::profile::setStamina(3);
    consume->tiredUIExt(false);
    EXPECT_EQ(engine::findByName(consume->dialog(), "refill"), nullptr);
    consume->cancelTiredLayer();
    EXPECT_FALSE(_Shadow);

    vk::profile::setStamina(0);
    vk::profile::setGems(0);
    int restarts = 0;
    // The observer holds `restarts` by reference, so it has to be removed before this function
    // returns.
    engine::NotificationCenter::instance().addObserver(this, "RESTART", [&](engine::Ref*) { ++restarts; });
    consume->tiredUIExt(false);
    ASSERT_NE(engine::findByName(consume->dialog(), "refill"), nullptr);
    // With no gem the purchase is refused: stamina stays at 0, no RESTART is sent and the dialog
    // stays open for another try.
    consume->consumeGem();
    EXPECT_EQ(vk::profile::stamina(), 0);
    EXPECT_EQ(restarts, 0);
    EXPECT_NE(consume->dialog(), nullptr);

    vk::profile::setGems(2);
    // The same dialog, now with gems: one is taken, stamina goes straight to 6, RESTART is sent
    // once, and the dialog closes and clears `_Shadow`.
    consume->consumeGem();
    EXPECT_EQ(vk::profile::stamina(), 6);
    EXPECT_EQ(vk::profile::gems(), 1);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(consume->dialog(), nullptr);
    EXPECT_FALSE(_Shadow);
    engine::NotificationCenter::instance().removeAllObservers(this);
}

}  // namespace
