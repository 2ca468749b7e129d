// The run ledger as a value: the score, the settlement's once-only payment, and what it writes back.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "game/battle/run_ledger.h"
#include "game/economy/profile.h"
#include "game/guns/clip.h"
#include "game/guns/gun.h"
#include "tests/game/app_fixture.h"

namespace vktest {

// Adds nothing to AppFixture, but gives the parameterised suites below a common base.
class RunLedgerTest : public AppFixture {};

TEST_F(RunLedgerTest, TheScoreGrowsUpToTheLargestValueAndRefusesLessThanNothing) {
    vk::RunLedger ledger;
    EXPECT_TRUE(ledger.addScore(40));
    EXPECT_FALSE(ledger.addScore(-5));
    EXPECT_EQ(ledger.score(), 40);
    EXPECT_EQ(log.count("a score of -5 is not added"), 1);
    // 40 plus INT_MAX would overflow; the score stops at the top, and the addition still counts as
    // accepted.
    EXPECT_TRUE(ledger.addScore(INT_MAX));
    EXPECT_EQ(ledger.score(), INT_MAX);
}

TEST_F(RunLedgerTest, TheSettlementPaysOnceWithTheFlyingCoinsAndReportsTheResult) {
    vk::profile::setGold(10);
    vk::RunLedger ledger;
    ledger.addScore(100);
    ledger.countKill();
    ledger.countKill();
    EXPECT_EQ(ledger.goldSoFar(), 200) << "what the score would pay now";

    int stored = 0;
    // The 23 flying coins join the score before it is doubled: 100 + 23 = 123, which pays 246. The
    // second call must change nothing: it returns false, adds none of its 50 and does not run the
    // callback.
    EXPECT_TRUE(ledger.settle(23, [&] { ++stored; }));
    EXPECT_FALSE(ledger.settle(50, [&] { ++stored; }));
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(ledger.score(), 123);
    EXPECT_EQ(ledger.goldEarned(), 246);
    EXPECT_EQ(vk::profile::gold(), 10 + 246);
    EXPECT_EQ(log.count("battle: settled, score 123, 246 gold earned"), 1);

    ledger.addScore(1000);   // the battle stops adding after its end; the gold is paid once anyway
    // After settlement this is the amount paid, no longer double the current score.
    EXPECT_EQ(ledger.goldSoFar(), 246);
    // Life and wave are passed in by the caller; kills and gold come from the ledger itself.
    const vk::RunResult result = ledger.result(vk::RunResult::Outcome::won, 700, 3);
    EXPECT_EQ(result.outcome, vk::RunResult::Outcome::won);
    EXPECT_EQ(result.kills, 2);
    EXPECT_EQ(result.gold, 246);
    EXPECT_EQ(result.life, 700);
    EXPECT_EQ(result.wave, 3);
}

TEST_F(RunLedgerTest, CountsGoBackFromACampaignLevelOnlyAndOnce) {
    constexpr int MOLOTOV = 1;
    // The prop needs a level above 0, since counts of a locked kind are not written back.
    vk::profile::setPropLevel(MOLOTOV, 1);
    vk::profile::setPropCount(MOLOTOV, 5);
    for (const GAME_MODE mode : {GAME_MODE_TEACH, GAME_MODE_ENDLESS}) {
        // A new ledger for each mode shows that the mode blocks the write, not the once-per-run
        // rule.
        vk::RunLedger().storeCounts(mode, {{MOLOTOV, 2, false}}, {}, {});
        EXPECT_EQ(vk::profile::propCount(MOLOTOV), 5) << mode;
    }
    vk::RunLedger campaign;
    campaign.storeCounts(GAME_MODE_NORMAL, {{MOLOTOV, 2, false}}, {}, {});
    EXPECT_EQ(vk::profile::propCount(MOLOTOV), 2);
    // The same ledger has already stored its counts, so the 1 is ignored.
    campaign.storeCounts(GAME_MODE_NORMAL, {{MOLOTOV, 1, false}}, {}, {});
    EXPECT_EQ(vk::profile::propCount(MOLOTOV), 2) << "once per run";
}

struct PayCase {
    int score;
    int paid;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const PayCase& c, std::ostream* out) { *out << "{" << "score=" << c.score << ", paid=" << c.paid << "}"; }

class GoldSettlementTest : public RunLedgerTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(GoldSettlementTest, TheScoreIsPaidDoubled) {
    const PayCase c = GetParam();
    vk::profile::setGold(1000);
    EXPECT_EQ(vk::RunLedger::goldSettlement(c.score), c.paid);
    // Compares by subtraction because 1000 + c.paid would itself overflow for the INT_MAX case.
    EXPECT_EQ(vk::profile::gold(), c.paid > INT_MAX - 1000 ? INT_MAX : 1000 + c.paid);
}

// A negative score pays nothing, and doubling INT_MAX is capped at INT_MAX.
INSTANTIATE_TEST_SUITE_P(Scores, GoldSettlementTest,
                         ::testing::Values(PayCase{123, 246}, PayCase{0, 0}, PayCase{-5, 0}, PayCase{1, 2},
                                           PayCase{INT_MAX, INT_MAX}));

struct EquipCase {
    const char* name;
    int level;
    int stored;
    // For a loadout item this is the new total; for a dropped one (isNew) it is added to the
    // stored count.
    int left;
    bool isNew;
    int expected;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const EquipCase& c, std::ostream* out) { *out << c.name; }

class EquipCountTest : public RunLedgerTest, public ::testing::WithParamInterface<EquipCase> {};

TEST_P(EquipCountTest, ADroppedItemAddsItsCountAndALoadoutItemReplacesIt) {
    const EquipCase c = GetParam();
    constexpr int MOLOTOV = 1;
    // The level is set before the count because it decides whether the kind is locked and so
    // whether storeEquipCounts may change it.
    vk::profile::setPropLevel(MOLOTOV, c.level);
    vk::profile::setPropCount(MOLOTOV, c.stored);
    vk::storeEquipCounts({{MOLOTOV, c.left, c.isNew}});
    EXPECT_EQ(vk::profile::propCount(MOLOTOV), c.expected);
}

// A dropped item gives 5 + 3 = 8, while 19 + 5 = 24 is cut to the cap of 20. At level 0 the stored
// 5 stays in both cases. The names become part of the test names, so they must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Items, EquipCountTest,
    ::testing::Values(EquipCase{"loadout", 1, 5, 3, false, 3}, EquipCase{"loadoutUsedUp", 2, 5, 0, false, 0},
                      EquipCase{"dropped", 1, 5, 3, true, 8}, EquipCase{"droppedBeyondTheCap", 1, 19, 5, true, 20},
                      EquipCase{"lockedKind", 0, 5, 3, false, 5}, EquipCase{"lockedDropped", 0, 5, 3, true, 5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace vktest
