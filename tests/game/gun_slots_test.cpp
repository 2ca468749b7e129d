/*
 * Checks which guns a run starts with and how the profile decides it. Tests write slots, upgrade
 * prices and bullet counts into the settings, then either start a battle and compare its gun
 * records, magazines and buttons, or call the arming functions directly. Those three lists run in
 * parallel, with the shotgun at index 0 and active at the start. The settings must be written
 * before the battle starts. Bad values are expected to be logged and replaced, not to stop the
 * run.
 */
#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "engine/media/label_atlas.h"
#include "game/economy/profile_keys.h"
#include "game/economy/run_loadout.h"
#include "game/guns/clip.h"
#include "game/guns/gun.h"
#include "tests/game/battle_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

engine::Settings& store() { return engine::Settings::instance(); }

// The price table is flat, with GUN_LEVEL_COUNT entries per gun, and level counts from 1. The ak47
// is kind 2, so its level 3 is entry 2 * 6 + 3 - 1 = 14. Level must stay within 1 to
// GUN_LEVEL_COUNT: a larger one reads the next gun's prices, and 0 for the shotgun would turn -1
// into a huge index.
int priceOfLevel(GUN_TYPE gun, int level) { return wea_up[static_cast<std::size_t>(gun * GUN_LEVEL_COUNT + level - 1)]; }

// levelIndex counts from 0, while priceOfLevel counts from 1: a gun bought at level 3 is expected
// here with index 2. bullets is the gun's whole supply, and clipCapacity is what one magazine
// holds.
struct CarriedGun {
    GUN_TYPE type;
    int levelIndex;
    int bullets;
    unsigned clipCapacity;
};

// profile holds just the settings the case depends on; a key left out is read as absent, which is
// itself part of some cases. guns is in carrying order, the active gun first.
struct ModeCase {
    const char* name;
    unsigned sceneIdx;
    std::map<std::string, int> profile;
    std::vector<CarriedGun> guns;
};

class GunSlotsTest : public vktest::BattleFixture {
protected:
    // Compares records, magazines and, with two or more guns, buttons, index by index, so the
    // order of expected matters. The size checks come first because the loops index the battle's
    // lists without bounds checks. A failed ASSERT leaves this helper but not the test that called
    // it.
    void expectCarries(const std::vector<CarriedGun>& expected) {
        ASSERT_EQ(view().gunInfos().size(), expected.size());
        ASSERT_EQ(view().clips().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "gun " << i);
            const GUN_INFO& info = view().gunInfos()[i];
            const GUN_LEVEL_INFO& level =
                gunDamageRangeInfos[expected[i].type][static_cast<std::size_t>(expected[i].levelIndex)];
            EXPECT_EQ(info.type, expected[i].type);
            EXPECT_EQ(info.bullets, expected[i].bullets);
            EXPECT_EQ(info.damage, level.damage);
            EXPECT_EQ(info.spread, level.spread);
            EXPECT_FLOAT_EQ(info.fireInterval, level.fireInterval);
            EXPECT_EQ(info.startedEmpty, expected[i].bullets == 0);
            const Clip& clip = *view().clips()[i];
            EXPECT_EQ(clip.getGunType(), expected[i].type);
            EXPECT_EQ(clip.getCapacity(), expected[i].clipCapacity);
            // The total counts the whole supply, not just what is loaded: an ak47 with 100 bullets
            // has a total of 100 and a capacity of 30.
            EXPECT_EQ(clip.getTotal(), static_cast<unsigned>(expected[i].bullets));
            EXPECT_EQ(clip.isVisible(), i == 0) << "only the active gun's magazine shows";
            EXPECT_EQ(clip.position(), CLIP_POS);
        }
        if (expected.size() == 1) {
            EXPECT_TRUE(view().gunButtons().empty());
            return;
        }
        ASSERT_EQ(view().gunButtons().size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            const Gun& button = *view().gunButtons()[k];
            EXPECT_EQ(button.getType(), expected[k].type);
            EXPECT_EQ(button.tag(), static_cast<int>(k));
            EXPECT_EQ(button.position(), Gun::getNextGunPos(static_cast<int>(k)));
            EXPECT_EQ(button.isActive(), k == 0);
            // The shotgun's button carries no bullet number, so its label is expected to be null.
            EXPECT_EQ(button.getNumberLabel() != nullptr, expected[k].type != GUN_SHOTGUN);
        }
        EXPECT_EQ(view().activeGunButton(), view().gunButtons()[0].get());
    }
};

TEST_F(GunSlotsTest, EachModeCarriesItsGuns) {
    // In the slot values the units digit is the gun kind: 12 puts kind 2, the ak47, in the first
    // slot and 24 puts kind 4, the flame gun, in the second, while 0 leaves a slot empty. The
    // shotgun is carried whatever the slots hold. A gun with no stored bullet count gets 6, as the
    // flame gun does in the third case, but a stored 0 is kept as 0, as for the mp5.
    const ModeCase cases[] = {
        {"campaign, shotgun only", 0, {{now_bullet[GUN_SHOTGUN], 8}}, {{GUN_SHOTGUN, 0, 8, 8}}},
        {"campaign, ak47 in the first slot at level 3",
         1,
         {{vk::key::first_line, 12},
          {vk::key::two_line, 0},
          {weapon_up[GUN_AK47], priceOfLevel(GUN_AK47, 3)},
          {now_bullet[GUN_AK47], 100}},
         {{GUN_SHOTGUN, 0, 6, 6}, {GUN_AK47, 2, 100, 30}}},
        {"campaign, both slots armed",
         2,
         {{vk::key::first_line, 11},
          {vk::key::two_line, 24},
          {weapon_up[GUN_SHOTGUN], priceOfLevel(GUN_SHOTGUN, 6)},
          {now_bullet[GUN_SHOTGUN], 12},
          {now_bullet[GUN_MP5], 0}},
         {{GUN_SHOTGUN, 5, 12, 12}, {GUN_MP5, 0, 0, 32}, {GUN_FLAME, 0, 6, 50}}},
        {"campaign, an armed gun never bought carries 6 bullets",
         0,
         {{vk::key::two_line, 25}},
         {{GUN_SHOTGUN, 0, 6, 6}, {GUN_M42, 0, 6, 1000}}},
        {"tutorial, whatever the profile holds",
         TEACH_LEVEL_SCENE_ID,
         {{vk::key::first_line, 12}, {weapon_up[GUN_SHOTGUN], priceOfLevel(GUN_SHOTGUN, 5)}},
         {{GUN_SHOTGUN, 2, 12, 12}, {GUN_FLAME, 0, 300, 50}, {GUN_M42, 0, 1000, 1000}}},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Written before startBattle, since the battle takes its guns from the profile as it
        // starts.
        for (const auto& [key, value] : c.profile) store().setInt(key, value);
        startBattle(c.sceneIdx, 0);
        ASSERT_NE(battle, nullptr);
        expectCarries(c.guns);
        EXPECT_EQ(view().activeGunIndex(), 0);
        EXPECT_EQ(view().activeGunType(), GUN_SHOTGUN);
        // The keys are taken out again so that the next case does not inherit them. This still
        // runs when expectCarries stops early, because its ASSERTs return from the helper alone.
        for (const auto& entry : c.profile) store().remove(entry.first);
    }
}

TEST_F(GunSlotsTest, TwoGunsShowTwoButtonsUpTheColumn) {
    store().setInt(vk::key::first_line, 12);
    startBattle(0, 0);
    ASSERT_EQ(view().gunButtons().size(), 2u);
    EXPECT_EQ(view().gunButtons()[0]->position(), (engine::Vec2{55, 420}));
    EXPECT_EQ(view().gunButtons()[1]->position(), (engine::Vec2{55, 510}));
    // No bullet count is stored for the ak47 here, so the label shows the default of 6.
    EXPECT_EQ(view().gunButtons()[1]->getNumberLabel()->string(), "6");
}

// Buttons climb 90 units at a time from y 420, and every third one starts a column 100 units to
// the right. Button 4 is the second of the second column: x = 55 + 100, y = 420 + 90.
TEST_F(GunSlotsTest, ButtonPositionsFillAColumnOfThreeThenTheNext) {
    const std::pair<int, engine::Vec2> cases[] = {
        {0, {55, 420}}, {1, {55, 510}}, {2, {55, 600}}, {3, {155, 420}}, {4, {155, 510}}, {5, {155, 600}},
    };
    for (const auto& [k, at] : cases) EXPECT_EQ(Gun::getNextGunPos(k), at) << "button " << k;
}

TEST_F(GunSlotsTest, EndlessCarriesTwoDifferentExtrasWithTheTiersShare) {
    // Rows are tiers and columns are gun kinds. The tiers give a quarter, a half and all of a
    // gun's maximum: 60, 120 and 240 for the ak47. The shotgun's column is 0 and unused, because
    // an extra gun is never the shotgun.
    const int tierBullets[3][GUN_TYPE_COUNT] = {
        {0, 100, 60, 5, 75, 250}, {0, 200, 120, 10, 150, 500}, {0, 400, 240, 20, 300, 1000}};
    std::set<GUN_TYPE> extrasSeen;
    for (int tier = 0; tier < 3; ++tier) {
        for (long seed = 1; seed <= 40; ++seed) {
            // Seeding just before the draw makes it repeatable, so the seed printed on a failure
            // brings back the same guns. Forty seeds in each of three tiers give 120 draws in
            // which every extra kind has to turn up.
            engine::Random::seed(seed);
            std::vector<GUN_INFO> guns;
            Gun::initEndlessGunInfo(tier, vk::RunLoadout::fromProfile(), guns);
            ASSERT_EQ(guns.size(), 3u);
            EXPECT_EQ(guns[0].type, GUN_SHOTGUN);
            EXPECT_EQ(guns[0].bullets, 12);
            EXPECT_NE(guns[1].type, guns[2].type) << "seed " << seed;
            for (std::size_t i = 1; i < 3; ++i) {
                EXPECT_NE(guns[i].type, GUN_SHOTGUN);
                EXPECT_EQ(guns[i].bullets, tierBullets[tier][guns[i].type]) << "tier " << tier;
                extrasSeen.insert(guns[i].type);
            }
        }
    }
    EXPECT_EQ(extrasSeen.size(), OTHER_GUN_TYPES.size()) << "every extra kind can be drawn";
}

TEST_F(GunSlotsTest, EndlessBattleArmsAtThePlayersLevels) {
    // Which two extras are drawn is left to chance, so every candidate is given level 4. The
    // records are then expected at level index 3.
    for (GUN_TYPE gun : OTHER_GUN_TYPES) store().setInt(weapon_up[gun], priceOfLevel(gun, 4));
    startBattle(ENDLESS_LEVEL_SCENE_ID, 0, 1);
    ASSERT_EQ(view().gunInfos().size(), 3u);
    ASSERT_EQ(view().gunButtons().size(), 3u);
    for (std::size_t i = 1; i < 3; ++i) {
        const GUN_INFO& info = view().gunInfos()[i];
        EXPECT_EQ(info.damage, gunDamageRangeInfos[info.type][3].damage);
        // The maximum table leaves out the shotgun and starts at kind 1, hence the minus one. Tier
        // 1 gives half: a crossbow with a maximum of 20 starts with 10.
        EXPECT_EQ(info.bullets, wea_bullet_num_max[info.type - 1] / 2);
    }
}

// The profile stores the price paid, not a level, and the level is found by looking that price up
// among the gun's own entries. A missing price, or one belonging to another gun, gives level 1.
TEST_F(GunSlotsTest, TheRunsGunLevelIsThePositionOfTheStoredPrice) {
    for (int level = 1; level <= GUN_LEVEL_COUNT; ++level) {
        store().setInt(weapon_up[GUN_AK47], priceOfLevel(GUN_AK47, level));
        EXPECT_EQ(vk::RunLoadout::fromProfile().gunLevel(GUN_AK47), level);
    }
    store().remove(weapon_up[GUN_AK47]);
    EXPECT_EQ(vk::RunLoadout::fromProfile().gunLevel(GUN_AK47), 1);
    store().setInt(weapon_up[GUN_AK47], priceOfLevel(GUN_MP5, 2));   // another gun's price
    EXPECT_EQ(vk::RunLoadout::fromProfile().gunLevel(GUN_AK47), 1);
}

TEST_F(GunSlotsTest, BadProfileValuesLogAndFallBack) {
    store().setInt(vk::key::first_line, 99);
    // This slot value is valid and has to stay so: the crossbow must be carried for its bad price
    // and bullet count to be seen in the result. The bad first slot is simply treated as empty.
    store().setInt(vk::key::two_line, 23);
    store().setInt(weapon_up[GUN_CROSSBOW], 7);
    store().setInt(now_bullet[GUN_CROSSBOW], 500);
    store().setInt(now_bullet[GUN_SHOTGUN], 40);
    startBattle(0, 0);
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(log.contains("\"first_line\" holds 99"));
    EXPECT_TRUE(log.contains("\"weapon_up_crossbow\" holds 7"));
    EXPECT_TRUE(log.contains("\"now_bullet_crossbow\" holds 500"));
    EXPECT_TRUE(log.contains("\"now_bullet_shotgun\" holds 40"));
    // The bad price falls back to level index 0. The bullet counts are lowered to each gun's
    // maximum instead: 500 becomes 20 for the crossbow and 40 becomes 12 for the shotgun.
    expectCarries({{GUN_SHOTGUN, 0, 12, 12}, {GUN_CROSSBOW, 0, 20, 20}});
}

TEST_F(GunSlotsTest, BadRecordArgumentsLogAndFallBack) {
    GUN_INFO info;
    Gun::initOneGunInfo(info, static_cast<GUN_TYPE>(9), 2, 10);
    EXPECT_TRUE(log.contains("kind 9 is outside 0..5; carrying the shotgun"));
    EXPECT_EQ(info.type, GUN_SHOTGUN);

    // A level index past the end is lowered to the last level, and the -1 further down is raised
    // to the first. The bad number is corrected and the kind asked for is kept.
    Gun::initOneGunInfo(info, GUN_MP5, 8, 10);
    EXPECT_TRUE(log.contains("level index 8 of kind 1 is outside 0..5; using 5"));
    EXPECT_EQ(info.damage, gunDamageRangeInfos[GUN_MP5][5].damage);

    Gun::initOneGunInfo(info, GUN_MP5, -1, -3);
    EXPECT_TRUE(log.contains("given -3 bullets"));
    EXPECT_EQ(info.bullets, 0);
    EXPECT_TRUE(info.startedEmpty);
    EXPECT_EQ(info.damage, gunDamageRangeInfos[GUN_MP5][0].damage);

    std::vector<GUN_INFO> guns;
    Gun::initEndlessGunInfo(5, vk::RunLoadout::fromProfile(), guns);
    EXPECT_TRUE(log.contains("endless tier 5 is outside 0..2; arming for tier 2"));
    // Tier 2 gives the full maximum, which shows that tier 5 was lowered to it and not refused.
    // at() is used so that an empty list throws instead of being read out of bounds.
    EXPECT_EQ(guns.at(1).bullets, wea_bullet_num_max[guns[1].type - 1]);
}

}  // namespace
