// The equipment panel: the loadout of each run mode (a profile naming a kind twice or a kind outside the
// table), its slots, and what a dying monster drops: the blood pill and its cool-down, equipment only
// while the panel holds some, guns only while a gun after the shotgun came with bullets.
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "game/economy/profile.h"
#include "game/economy/profile_keys.h"
#include "game/economy/run_loadout.h"
#include "game/equipment/drop_rate_table.h"
#include "game/equipment/equip_button.h"
#include "tests/game/equipment_fixture.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

namespace vktest {
namespace {

class EquipPanelTest : public EquipmentFixture {
protected:
    template <class T>
    int onField() const {
        // Counts direct children of the battle layer by their dynamic type. Objects nested deeper
        // are missed, and a class derived from T counts as a T.
        return static_cast<int>(std::count_if(battle.layer->children().begin(), battle.layer->children().end(),
                                              [](const engine::Node* n) { return dynamic_cast<const T*>(n); }));
    }
};

TEST_F(EquipPanelTest, TheCampaignLoadoutTakesTheProfilesSlotsInOrderEachKindOnce) {
    vk::profile::setPropSlot(0, 2);
    vk::profile::setPropSlot(1, 0);
    vk::profile::setPropSlot(2, 2);   // the same kind a second time
    // Written through the raw settings key, so that a profile with a damaged slot can be imitated.
    engine::Settings::instance().setInt(prop_num_menu_string[3], 42);   // no such kind
    vk::profile::setPropCount(2, 7);
    vk::profile::setPropLevel(2, 3);
    vk::profile::setPropCount(0, 0);
    std::vector<ATTACK_EQUIP_ICON_INFO> loadout;
    AttackEquipPanel::initNormalAttackEquipInfo(vk::RunLoadout::fromProfile(), loadout);
    // Four slots give two entries: the repeated kind 2 and the unknown kind 42 are left out, and
    // the rest keep their slot order.
    ASSERT_EQ(loadout.size(), 2u);
    EXPECT_EQ(loadout[0].type, 2);
    EXPECT_EQ(loadout[0].count, 7u);
    // Profile levels count from 1 and loadout levels from 0, so level 3 becomes 2. Kind 0 has no
    // level set here and still reads 0, not -1.
    EXPECT_EQ(loadout[0].level, 2);
    EXPECT_FALSE(loadout[0].isEmpty);
    EXPECT_EQ(loadout[1].type, 0);
    EXPECT_EQ(loadout[1].level, 0);
    // A kind with no stock keeps its place in the panel and is marked empty, not dropped from the
    // loadout.
    EXPECT_TRUE(loadout[1].isEmpty);
    EXPECT_EQ(log.count("names kind 2 a second time"), 1);
}

TEST_F(EquipPanelTest, AnEasyEndlessLoadoutHoldsFourOfSixKindsWithAQuarterOfTheirMost) {
    // The kinds are drawn at random, so several fixed seeds try different draws while keeping each
    // run repeatable.
    for (long seed : {1L, 2L, 3L, 4L}) {
        engine::Random::seed(seed);
        std::vector<ATTACK_EQUIP_ICON_INFO> loadout;
        AttackEquipPanel::initEndlessAttackEquipInfo(0, vk::RunLoadout::fromProfile(), loadout);
        ASSERT_EQ(loadout.size(), 4u);
        for (const ATTACK_EQUIP_ICON_INFO& entry : loadout) {
            EXPECT_NE(entry.type, EQUIP_STOP_SIGN);
            // The quarter differs by kind because their maximums do: 1 for lightning, 2 for arrow
            // rain and 5 for the others. The stop sign is the one kind kept out of the draw.
            const unsigned expected = entry.type == EQUIP_LIGHTNING ? 1 : entry.type == EQUIP_ARROW_RAIN ? 2 : 5;
            EXPECT_EQ(entry.count, expected) << entry.type;
        }
        EXPECT_TRUE(std::is_sorted(loadout.begin(), loadout.end(),
                                   [](const auto& a, const auto& b) { return a.type < b.type; }));
    }
    std::vector<ATTACK_EQUIP_ICON_INFO> hard;
    AttackEquipPanel::initEndlessAttackEquipInfo(2, vk::RunLoadout::fromProfile(), hard);
    for (const ATTACK_EQUIP_ICON_INFO& entry : hard) {
        // At difficulty 2 a lightning entry holds 2, against 1 at difficulty 0.
        if (entry.type == EQUIP_LIGHTNING) {
            EXPECT_EQ(entry.count, 2u);
        }
    }
}

TEST_F(EquipPanelTest, SlotsFillFourToARowFromTheRightThenTheRowBelow) {
    const struct {
        int n;
        // The positions follow x = 900 - 100 * (n % 4) and y = 630 - 85 * (n / 4). Slot 9 is in
        // column 1 of row 2, so it lies at 800 and 630 - 170 = 460.
        engine::Vec2 at;
    } slots[] = {{0, {900, 630}}, {1, {800, 630}}, {3, {600, 630}}, {4, {900, 545}}, {9, {800, 460}}};
    for (const auto& slot : slots) EXPECT_EQ(AttackEquipPanel::slotPosition(slot.n), slot.at) << slot.n;
    makePanel({{0, 1, 0, false}, {1, 1, 0, false}, {2, 1, 0, false}, {3, 1, 0, false}, {4, 1, 0, false}});
    EXPECT_EQ(battle.panel->getItems()[4]->position(), engine::Vec2(900, 545));
    // Five items fill slots 0 to 4, so the next free place is slot 5: column 1 of row 1.
    EXPECT_EQ(battle.panel->getNextEquipPos(), engine::Vec2(800, 545));
}

// One battle setup and what may fall in it. The last three numbers serve as yes or no: the test
// compares whether each is above 0, not how many items fell.
struct DropCase {
    const char* name;
    bool panelHoldsSome;
    bool gunCarried;
    bool bonus;
    int equipment;   // items on the field after the drop
    int guns;
    int coins;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const DropCase& c, std::ostream* out) { *out << c.name; }


class DropTest : public EquipPanelTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, ADropComesOnlyOfWhatTheRunCanUse) {
    const DropCase c = GetParam();
    // An item that has run out is given both a count of 0 and the empty flag, as the campaign
    // loadout does.
    makePanel({{EQUIP_MOLOTOV, c.panelHoldsSome ? 3u : 0u, 0, !c.panelHoldsSome}});
    if (c.gunCarried) battle.guns = {GUN_AK47};
    // Counted after the panel is made, so that items already on the layer are not taken for drops.
    const int before = onField<AttackEquip>();
    // A single death may yield one kind of drop out of several, so ten give each permitted kind a
    // chance to appear.
    for (int death = 0; death < 10; ++death) {
        if (c.bonus) {
            AttackEquipPanel::dropEquip4BonusMonster({500, 300}, 6, battle, false);
        } else {
            AttackEquipPanel::dropEquip4NormalMonster({500, 300}, 6, battle, false);
        }
    }
    EXPECT_EQ(onField<AttackEquip>() - before > 0, c.equipment > 0);
    EXPECT_EQ(!battle.droppedGuns.empty(), c.guns > 0);
    EXPECT_EQ(!battle.coins.empty(), c.coins > 0);
    for (GUN_TYPE gun : battle.droppedGuns) EXPECT_EQ(gun, GUN_AK47);
    // The car's life is left as the fixture sets it, so no blood pill is due and none may take the
    // place of another drop.
    EXPECT_EQ(onField<EquipButton>(), 0);
}

// A bonus monster gives coins in both its cases and no equipment, even when the panel holds some.
// The function at the end turns each case's name into the test's name, so the names must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Drops, DropTest,
    ::testing::Values(DropCase{"nothingToUse", false, false, false, 0, 0, 0},
                      DropCase{"onlyEquipment", true, false, false, 1, 0, 0},
                      DropCase{"onlyAGun", false, true, false, 0, 1, 0},
                      DropCase{"both", true, true, false, 1, 1, 0},
                      DropCase{"bonusWithNothing", false, false, true, 0, 0, 1},
                      DropCase{"bonusWithAGun", true, true, true, 0, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EquipPanelTest, ALowCarGetsABloodPillAtMostOncePerCoolDown) {
    makePanel({{EQUIP_MOLOTOV, 3, 0, false}});
    battle.life = 300;
    AttackEquipPanel::dropEquip4NormalMonster({500, 300}, 6, battle, false);
    EXPECT_EQ(onField<EquipButton>(), 1);
    advance(10);
    // The second death comes 10 seconds after the first pill, within the cool-down. The car is
    // still low, yet the drop must be equipment, which raises this count by one.
    const int items = onField<AttackEquip>();
    AttackEquipPanel::dropEquip4NormalMonster({500, 300}, 6, battle, false);
    EXPECT_EQ(onField<AttackEquip>(), items + 1);
    // With the 10 seconds above, more time has passed than the cool-down asks for, so the third
    // death gives a pill again. One button on the field means that the first pill is gone by then.
    advance(BLOOD_PILL_COOL_DOWN_TIME);
    AttackEquipPanel::dropEquip4NormalMonster({500, 300}, 6, battle, false);
    EXPECT_EQ(onField<EquipButton>(), 1);
    // The equipment dropped between the two pills has timed out meanwhile.
    EXPECT_EQ(onField<AttackEquip>(), items);
}

TEST_F(EquipPanelTest, ATappedBloodPillFliesToTheLifeBarAndGivesBackThirtyPercent) {
    makePanel({});
    battle.life = 200;
    // Asks for the pill directly, so neither chance nor the cool-down plays a part.
    AttackEquipPanel::dropEquipHandler(DROP_BLOOD_PILL, {500, 120}, 6, battle, false);
    advance(1);
    const auto it = std::find_if(battle.layer->children().begin(), battle.layer->children().end(),
                                 [](const engine::Node* n) { return dynamic_cast<const EquipButton*>(n); });
    ASSERT_NE(it, battle.layer->children().end());
    const engine::Node* pill = *it;
    // The tap takes world coordinates, so the middle of the pill's own content is converted first.
    // Using its position would aim at the anchor point in the layer's space.
    tap(pill->convertToWorldSpace({pill->contentSize().width / 2, pill->contentSize().height / 2}));
    advance(1);
    // The pill adds 300, which is thirty percent of a full life of 1000, not of the 200 that were
    // left.
    EXPECT_EQ(battle.life, 500);
    EXPECT_EQ(onField<EquipButton>(), 0);
}

TEST_F(EquipPanelTest, ATeachingRunDropsNothing) {
    makePanel({{EQUIP_MOLOTOV, 3, 0, false}});
    // Everything else favours a drop: the panel holds equipment, a gun is carried and the car is
    // low. The mode alone must therefore stop pills, equipment, guns and coins.
    battle.mode = GAME_MODE_TEACH;
    battle.guns = {GUN_MP5};
    battle.life = 100;
    for (int death = 0; death < 10; ++death) {
        AttackEquipPanel::dropEquip4NormalMonster({500, 300}, 6, battle, false);
        AttackEquipPanel::dropEquip4BonusMonster({500, 300}, 6, battle, false);
    }
    EXPECT_TRUE(battle.coins.empty());
    EXPECT_TRUE(battle.droppedGuns.empty());
    EXPECT_EQ(onField<EquipButton>() + onField<AttackEquip>(), 0);
}

}  // namespace
}  // namespace vktest
