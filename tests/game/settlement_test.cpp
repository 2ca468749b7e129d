#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "game/battle/settlement.h"
#include "game/economy/profile.h"
#include "game/guns/clip.h"
#include "tests/game/battle_fixture.h"

namespace vktest {

class SettlementTest : public BattleFixture {};

struct SettlementEndCase {
    const char* name;
    unsigned sceneIdx;
    bool writesBullets;
    int ends;   // how often the end is reached: GameOver, its timer form, and the settlement again
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const SettlementEndCase& c, std::ostream* out) { *out << c.name; }


class SettlementEndTest : public SettlementTest, public ::testing::WithParamInterface<SettlementEndCase> {};

// Gold is paid in every mode; the magazines are written back only from a campaign level.
TEST_P(SettlementEndTest, EachCountIsWrittenOnceHoweverOftenTheEndIsReached) {
    const SettlementEndCase c = GetParam();
    vk::profile::setGold(10);
    vk::profile::setArmedSlotGun(0, GUN_MP5);
    vk::profile::setSpareBullets(GUN_MP5, 150);
    startBattle(c.sceneIdx, 0);
    ASSERT_NE(battle, nullptr);

    battle->updateScore(123);
    for (const engine::RefPtr<Clip>& clip : view().clips()) {
        for (int shot = 0; shot < 3; ++shot) clip->updateMagazine(true);
    }
    // Each gun's bullets left in the run, and what the profile held before.
    std::vector<std::tuple<GUN_TYPE, int, int>> guns;
    for (const engine::RefPtr<Clip>& clip : view().clips()) {
        if (clip->getGunType() == GUN_SHOTGUN) continue;
        guns.emplace_back(clip->getGunType(), static_cast<int>(clip->getTotal()),
                          vk::profile::spareBullets(clip->getGunType()));
    }

    battle->GameOver();
    if (c.ends > 1) battle->GameOver(0);
    if (c.ends > 2) battle->settleRun();
    if (c.ends > 3) battle->updateGunsAndEquipsData();

    EXPECT_EQ(vk::profile::gold(), 10 + 246);
    EXPECT_EQ(view().goldEarned(), 246);
    EXPECT_EQ(log.count("battle: settled"), 1);
    for (const auto& [gun, total, before] : guns) {
        EXPECT_EQ(vk::profile::spareBullets(gun), c.writesBullets ? total : before) << gun;
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, SettlementEndTest,
                         ::testing::Values(SettlementEndCase{"campaign", 0, true, 1}, SettlementEndCase{"campaignTwice", 0, true, 4},
                                           SettlementEndCase{"tutorial", TEACH_LEVEL_SCENE_ID, false, 4},
                                           SettlementEndCase{"endless", ENDLESS_LEVEL_SCENE_ID, false, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettlementTest, ACampaignRunCarriesTheArmedGunsMagazineIntoTheProfile) {
    vk::profile::setArmedSlotGun(0, GUN_MP5);
    vk::profile::setSpareBullets(GUN_MP5, 150);
    startBattle(0, 0);
    ASSERT_EQ(view().clips().size(), 2u);
    view().clips()[1]->updateMagazine(true);
    const int left = static_cast<int>(view().clips()[1]->getTotal());
    ASSERT_LT(left, 150);
    battle->GameOver();
    EXPECT_EQ(vk::profile::spareBullets(GUN_MP5), left);
}

TEST_F(SettlementTest, TheRunResultIsTheRunAsItStandsThenAsItEnded) {
    startBattle(0, 0);
    ASSERT_NE(battle, nullptr);
    battle->updateScore(123);
    const vk::RunResult running = view().result();
    EXPECT_EQ(running.outcome, vk::RunResult::Outcome::running);
    EXPECT_EQ(running.score, 123);
    EXPECT_EQ(running.gold, battle->goldSoFar());
    EXPECT_EQ(running.wave, view().waves().waveIndex() + 1);
    EXPECT_EQ(running.life, view().carLifeLeft());

    battle->GameOver();   // the first wave of several: lost
    const vk::RunResult ended = view().result();
    EXPECT_EQ(ended.outcome, vk::RunResult::Outcome::lost);
    EXPECT_EQ(ended.gold, view().goldEarned());
    EXPECT_EQ(ended.kills, view().kills());
}

struct PayCase {
    int score;
    int paid;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const PayCase& c, std::ostream* out) { *out << "{" << "score=" << c.score << ", paid=" << c.paid << "}"; }


class GoldSettlementTest : public SettlementTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(GoldSettlementTest, TheScoreIsPaidDoubled) {
    const PayCase c = GetParam();
    vk::profile::setGold(1000);
    EXPECT_EQ(GameScene::goldSettlement(c.score), c.paid);
    EXPECT_EQ(vk::profile::gold(), c.paid > INT_MAX - 1000 ? INT_MAX : 1000 + c.paid);
}

INSTANTIATE_TEST_SUITE_P(Scores, GoldSettlementTest,
                         ::testing::Values(PayCase{123, 246}, PayCase{0, 0}, PayCase{-5, 0}, PayCase{1, 2},
                                           PayCase{INT_MAX, INT_MAX}));

struct EquipCase {
    const char* name;
    int level;
    int stored;
    int left;
    bool isNew;
    int expected;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const EquipCase& c, std::ostream* out) { *out << c.name; }


class EquipCountTest : public SettlementTest, public ::testing::WithParamInterface<EquipCase> {};

TEST_P(EquipCountTest, ADroppedItemAddsItsCountAndALoadoutItemReplacesIt) {
    const EquipCase c = GetParam();
    constexpr int MOLOTOV = 1;
    vk::profile::setPropLevel(MOLOTOV, c.level);
    vk::profile::setPropCount(MOLOTOV, c.stored);
    vk::storeEquipCounts({{MOLOTOV, c.left, c.isNew}});
    EXPECT_EQ(vk::profile::propCount(MOLOTOV), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Items, EquipCountTest,
    ::testing::Values(EquipCase{"loadout", 1, 5, 3, false, 3}, EquipCase{"loadoutUsedUp", 2, 5, 0, false, 0},
                      EquipCase{"dropped", 1, 5, 3, true, 8}, EquipCase{"droppedBeyondTheCap", 1, 19, 5, true, 20},
                      EquipCase{"lockedKind", 0, 5, 3, false, 5}, EquipCase{"lockedDropped", 0, 5, 3, true, 5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace vktest
