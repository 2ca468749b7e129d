/*
 * Ends battles and checks what the finished run leaves in the profile: gold earned from the score
 * and the spare bullets left in each gun's clip. The profile is filled first, because the battle
 * arms itself from it; then points are scored or rounds used, and only then is the end called. One
 * test repeats the end in several scenes to show that nothing is paid twice. The others follow a
 * single gun's bullets, and the run's result before and after the end.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <tuple>
#include <vector>

#include "game/battle/battle_run.h"
#include "game/battle/run_control.h"
#include "game/battle/run_ledger.h"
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

    run().updateScore(123);
    // Three rounds leave each clip so that its total differs from the profile's count. Without
    // that, a missing write and a correct one would look alike.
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

    // The calls add up: with ends at 1 only the first is made, with 4 all four are.
    run().GameOver();
    if (c.ends > 1) run().GameOver(0);
    if (c.ends > 2) run().settleRun();
    if (c.ends > 3) battleRun().updateGunsAndEquipsData();

    // 123 points pay 246 gold on top of the 10 already held, so 256. A second payout would show as
    // 502.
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
    // The shotgun's clip comes first and the armed gun's after it, so index 1 below needs both.
    ASSERT_EQ(view().clips().size(), 2u);
    view().clips()[1]->updateMagazine(true);
    const int left = static_cast<int>(view().clips()[1]->getTotal());
    // Had no round been used, the last check would pass even without a write.
    ASSERT_LT(left, 150);
    run().GameOver();
    EXPECT_EQ(vk::profile::spareBullets(GUN_MP5), left);
}

TEST_F(SettlementTest, TheRunResultIsTheRunAsItStandsThenAsItEnded) {
    startBattle(0, 0);
    ASSERT_NE(battle, nullptr);
    run().updateScore(123);
    const vk::RunResult running = view().result();
    EXPECT_EQ(running.outcome, vk::RunResult::Outcome::running);
    EXPECT_EQ(running.score, 123);
    EXPECT_EQ(running.gold, vk::RunLedger::goldForScore(123));
    // The wave index counts from 0 and the result from 1, so the first wave reads 0 + 1 = 1.
    EXPECT_EQ(running.wave, view().waves().waveIndex() + 1);
    EXPECT_EQ(running.life, view().carLifeLeft());

    run().GameOver();   // the first wave of several: lost
    const vk::RunResult ended = view().result();
    EXPECT_EQ(ended.outcome, vk::RunResult::Outcome::lost);
    EXPECT_EQ(ended.gold, view().goldEarned());
    EXPECT_EQ(ended.kills, view().kills());
}

}  // namespace vktest
