// The battle's own side of the equipment: mines going off one at a time in laying order, the missile
// turret's choice of target and its timings, gas cylinders set off by shots only once they lie on the
// road, stop signs halting the monsters behind them, both checks frozen with the run, and the panel's
// counts and collected guns written back at the end of a campaign level.
#include "engine/media/sprite.h"
#include "game/battle/battle_constants.h"
#include "game/battle/fired_shot.h"
#include "game/battle/run_control.h"
#include "game/battle/shooter.h"
#include "game/battle/shooter_host.h"
#include "game/economy/profile.h"
#include "game/equipment/attack_equip.h"
#include "game/equipment/attack_equip_panel.h"
#include "game/guns/clip.h"
#include "game/guns/gun.h"
#include "tests/game/damage_fixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vktest {
namespace {

// These values must match the kind numbers that setDefenceLevel takes. The defence level file
// tested in equip_table_test.cpp lists rock, plate, missile, fence and mine in that order, which
// gives missile 2 and mine 4 when counted from 0.
constexpr int DEFENCE_MISSILE = 2;
constexpr int DEFENCE_MINE = 4;

class DefencesTest : public DamageFixture {
protected:
    void SetUp() override {
        DamageFixture::SetUp();
        keepCarStanding();
    }

    GameScene* battleWith(int defence, int level) {
        // The level goes into the profile before the battle starts, because the scene takes its
        // turret and mines from the profile. Setting it afterwards would leave the tests without
        // the equipment they assert on.
        vk::profile::setDefenceLevel(defence, level);
        GameScene* scene = startQuietBattle();
        keepCarStanding();
        return scene;
    }

    // Steps until the condition holds, at most `seconds`; the seconds it took, or -1.
    template <class Condition>
    double secondsUntil(Condition condition, double seconds) {
        // The condition is tried before the first step, so one that already holds gives 0. The
        // division by 60 relies on step() moving the game by one sixtieth of a second. The -1 on a
        // timeout lies outside every range the callers accept, so it fails their ASSERT_GE or
        // EXPECT_NEAR.
        for (int frame = 0; frame <= static_cast<int>(seconds * 60); ++frame) {
            if (condition()) return frame / 60.0;
            step();
        }
        return -1;
    }
};

// Each secondsUntil call counts from its own start. The 1.88 seconds therefore run from the
// trigger to the blast, and the 3.0 from that blast to the second trigger.
TEST_F(DefencesTest, MinesGoOffOneAtATimeInLayingOrderAndTheNextWaitsThreeSecondsAfterABlast) {
    ASSERT_NE(battleWith(DEFENCE_MINE, 2), nullptr);
    ASSERT_EQ(view().laidMineCount(), 2u);
    // Flying monsters pass over the mines.
    place(MONSTER_BEE, 300, 120)->life = 1 << 30;
    advance(1);
    EXPECT_FALSE(view().landMinePending());
    // One zombie has reached both mines: the first laid goes off.
    place(MONSTER_ZOMBIE_A, 350, 120)->life = 1 << 30;
    // A pending mine is one that has been set off but has not blasted yet. The zombie's life of 1
    // << 30 keeps it alive through the first blast, so it is still there to set off the second
    // mine.
    const double triggered = secondsUntil([&] { return view().landMinePending(); }, 1);
    ASSERT_GE(triggered, 0);
    EXPECT_EQ(log.count("a mine at (459, 122) is set off"), 1);
    const double blast = secondsUntil([&] { return view().laidMineCount() == 1; }, 3);
    EXPECT_NEAR(blast, 1.88, 0.05);
    const double next = secondsUntil([&] { return log.count("a mine at (376, 168) is set off") == 1; }, 5);
    EXPECT_NEAR(next, 3.0, 0.25);
    // Five seconds outlast the second mine's 1.88 second fuse. With no mine left, the check must
    // also have removed its own timer.
    advance(5);
    EXPECT_EQ(view().laidMineCount(), 0u);
    EXPECT_FALSE(layer().isScheduled(LAND_MINE_TIMER_KEY));
}

TEST_F(DefencesTest, AWildBoarPassesOverAMineButItsBlastHurtsTheBoar) {
    ASSERT_NE(battleWith(DEFENCE_MINE, 1), nullptr);
    Monster* boar = place(MONSTER_WILD_BOAR, 440, 120);
    // The chained assignment stores the same number in the monster and in boarLife, so the final
    // comparison detects any loss of life at all.
    const int boarLife = boar->life = 1 << 20;
    advance(1);
    EXPECT_FALSE(view().landMinePending());
    place(MONSTER_ZOMBIE_A, 440, 120)->life = 1 << 30;
    // The zombie gets up to a second to be noticed, as in the test above, and the fuse takes 1.88
    // more, so the blast falls within these three seconds.
    advance(3);
    EXPECT_EQ(log.count("a mine blasts"), 1);
    EXPECT_LT(boar->life, boarLife);
}

TEST_F(DefencesTest, TheTurretFiresAtTheFlyingMonsterNearestTheCarOnceOneIsWithin800) {
    ASSERT_NE(battleWith(DEFENCE_MISSILE, 1), nullptr);
    ASSERT_TRUE(view().missileTurret());
    Monster* far = place(MONSTER_BEE, 850, 450);
    far->life = 1 << 30;
    // The bee at 850 is beyond the 800 limit, so over two seconds must pass without a launch. This
    // also shows that the later launch is caused by the second bee.
    advance(2.1);
    EXPECT_EQ(log.count("a missile is launched"), 0);
    Monster* near = place(MONSTER_BEE, 700, 450);
    near->life = 1 << 30;
    place(MONSTER_ZOMBIE_A, 400, 120)->life = 1 << 30;   // nearer, but on the ground
    advance(2);
    EXPECT_EQ(log.count("a missile is launched at kind"), 1);
    // Together with the total of one above, this proves that the single missile went to the bee at
    // 700, not to the one at 850 or the zombie at 400. The searched text stops after the x, so the
    // height is left open.
    EXPECT_EQ(log.count("a missile is launched at kind 0 at (700,"), 1);
    EXPECT_EQ(view().missileTurret()->currentMovementName(), "attack2");
}

// One target distance with the turret movement and launch delay it should lead to. The delay is in
// seconds, written as fifteenths: 8/15 is about 0.533 and 7/15 about 0.467.
struct FlightCase {
    float targetX;
    const char* movement;
    float delay;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const FlightCase& c, std::ostream* out) { *out << "{" << "targetX=" << c.targetX << ", movement=" << c.movement << ", delay=" << c.delay << "}"; }


class MissileFlightTest : public DefencesTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(MissileFlightTest, AMissileWaitsItsLaunchDelayThenFliesForAShareOfTheWayTo800) {
    const FlightCase c = GetParam();
    ASSERT_NE(battleWith(DEFENCE_MISSILE, 1), nullptr);
    Monster* target = place(MONSTER_BEE, static_cast<int>(c.targetX), 450);
    target->life = 1 << 30;
    const double launched = secondsUntil([&] { return log.count("a missile is launched") == 1; }, 2.5);
    ASSERT_GE(launched, 0);
    EXPECT_EQ(view().missileTurret()->currentMovementName(), c.movement);
    const engine::Armature* turret = view().missileTurret();
    // The turret's position is relative to its parent, while monsters are placed in the layer.
    // Going through world space puts both x values in the same coordinates, without which the
    // distance below would be meaningless.
    const float turretX = layer().convertToNodeSpace(turret->parent()->convertToWorldSpace(turret->position())).x;
    // Flight time grows in proportion to distance and reaches 0.3 seconds for a target at 800. If
    // the turret stood at x 100, a target at 700 would take 600 * 0.3 / 700, about 0.257 seconds,
    // and one at 500 about 0.171.
    const double flight = (c.targetX - turretX) * 0.3 / (800 - turretX);
    const double burst = secondsUntil([&] { return log.count("a missile bursts") == 1; }, 3);
    // The time runs from the launch line in the log, so it holds the launch delay, a fixed 0.1 and
    // the flight. With the turret at x 100 and the target at 700 that is 0.533 + 0.1 + 0.257,
    // about 0.89 seconds.
    EXPECT_NEAR(burst, c.delay + 0.1 + flight, 0.05);
}

// One target for each of the two attack movements: the farther one calls for attack2 with the
// longer delay, the nearer one for attack1.
INSTANTIATE_TEST_SUITE_P(Targets, MissileFlightTest,
                         ::testing::Values(FlightCase{700, "attack2", 8.0f / 15}, FlightCase{500, "attack1", 7.0f / 15}));

TEST_F(DefencesTest, AGasCylinderIsSetOffByAShotOnlyOnceItLiesOnTheRoad) {
    ASSERT_NE(startQuietBattle(), nullptr);
    // The braces give the kind, the count, the level counted from 0 and the empty flag.
    AttackEquip* item = AttackEquip::create({EQUIP_GAS_CYLINDER, 2, 0, false}, &services(), true);
    services().equipPanel()->addOneEquip(item);
    // Puts a cylinder straight into the item's list of ground cylinders, with no throw or fall to
    // wait for. The anchor at the bottom centre makes the position the cylinder's foot, which is
    // what decides whether it lies on the road.
    auto lay = [&](engine::Vec2 at) {
        engine::Sprite* cylinder = engine::Sprite::create(AttackEquip::propPath(EQUIP_GAS_CYLINDER));
        cylinder->setAnchorPoint({0.5f, 0});
        cylinder->setPosition(at);
        layer().addChild(cylinder, 6);
        item->groundCylinders().emplace_back(cylinder);
        return cylinder;
    };
    lay({600, 300});   // still falling
    lay({400, 120});
    Monster* zombie = place(MONSTER_ZOMBIE_A, 420, 120);
    // The zombie stands 20 from the cylinder on the road, and its large life lets it survive the
    // blast so that the loss can be read.
    zombie->life = 1 << 20;
    // A spent shot (no damage of its own) with a 20 x 20 reach lands at `at`.
    auto land = [&](engine::Vec2 at) {
        engine::Node* shot = engine::Node::create();
        shot->setPosition(at);
        vk::FiredShot spent;
        spent.outer = {20, 20};
        shooterHost().bulletDetect(shot, spent);
    };
    // The shot lands 10 above the foot of the cylinder at height 300, close enough to touch it, so
    // only the cylinder's height can explain that nothing happens.
    land({600, 310});
    EXPECT_EQ(item->groundCylinders().size(), 2u);
    EXPECT_EQ(zombie->life, 1 << 20);
    // This shot reaches the cylinder lying at 120. As the shot carries no damage, the zombie's
    // loss of life must come from the cylinder's blast.
    land({400, 140});
    EXPECT_EQ(item->groundCylinders().size(), 1u);
    EXPECT_LT(zombie->life, 1 << 20);
    EXPECT_EQ(log.count("a gas cylinder blows up at (400, 120)"), 1);
}

TEST_F(DefencesTest, AStopSignHaltsTheGroundMonstersBehindItButNotThosePastIt) {
    ASSERT_NE(startQuietBattle(), nullptr);
    // Monsters come from the right, so with the sign at x 500 the zombie at 800 is still behind it
    // and the one at 300 has already passed. The bee shares the first zombie's x, which leaves
    // flying as the reason it is not halted.
    Monster* behind = place(MONSTER_ZOMBIE_A, 800, 120);
    Monster* past = place(MONSTER_ZOMBIE_A, 300, 120);
    Monster* flying = place(MONSTER_BEE, 800, 450);
    engine::Sprite* sign = engine::Sprite::create(AttackEquip::propPath(EQUIP_STOP_SIGN));
    sign->setPosition(500, 160);
    layer().addChild(sign, 5);
    EXPECT_TRUE(services().placeRoadblock(sign, 300, nullptr));
    EXPECT_TRUE(behind->blockedByRoadblock);
    // The first roadblock placed has index 0, and the halted monster records which one stopped it.
    EXPECT_EQ(behind->roadblockIndex, 0);
    EXPECT_FALSE(past->blockedByRoadblock);
    EXPECT_FALSE(flying->blockedByRoadblock);
}

TEST_F(DefencesTest, TheChecksStopWhileTheRunIsFrozenAndStartAgainOnAContinue) {
    // battleWith sets one defence, so the turret's level is stored beforehand to have both timers
    // in the same battle.
    vk::profile::setDefenceLevel(DEFENCE_MISSILE, 1);
    ASSERT_NE(battleWith(DEFENCE_MINE, 1), nullptr);
    // Without this check, the expectation that the timer is gone during the dialog could pass for
    // a timer that had never started.
    ASSERT_TRUE(layer().isScheduled(LAND_MINE_TIMER_KEY));
    run().showContinueDialog();   // the car is gone: everything stops while the continue is offered
    EXPECT_FALSE(layer().isScheduled(LAND_MINE_TIMER_KEY));
    EXPECT_FALSE(layer().isScheduled(MISSILE_TIMER_KEY));
    run().continueGame();
    EXPECT_TRUE(layer().isScheduled(LAND_MINE_TIMER_KEY));
    EXPECT_TRUE(layer().isScheduled(MISSILE_TIMER_KEY));
}

TEST_F(DefencesTest, ACampaignRunWritesThePanelAndAddsWhatWasCollected) {
    vk::profile::setPropLevel(EQUIP_EXPLODER, 1);
    vk::profile::setPropLevel(EQUIP_ICE, 1);
    // The exploder is put in a slot while ice is merely owned, so the panel starts with one item
    // and the two kinds take different paths back to the profile.
    vk::profile::setPropSlot(0, EQUIP_EXPLODER);
    vk::profile::setPropCount(EQUIP_EXPLODER, 6);
    vk::profile::setPropCount(EQUIP_ICE, 4);
    vk::profile::setSpareBullets(GUN_AK47, 40);
    ASSERT_NE(startQuietBattle(), nullptr);
    AttackEquipPanel* panel = services().equipPanel();
    ASSERT_EQ(panel->getItems().size(), 1u);
    // Leaves 2 of the 6 exploders. For a kind brought into the run, the panel's count replaces the
    // stored one, so the profile must end at 2.
    panel->getItems()[0]->updateNum(2);
    AttackEquip* collected = AttackEquip::create({EQUIP_ICE, 3, 0, false}, &services(), true);
    // The mark makes the ice count as collected during the run, so its 3 are added to the 4
    // already owned, giving 7.
    collected->markNew();
    panel->addOneEquip(collected);
    GUN_INFO picked;
    Gun::initOneGunInfo(picked, GUN_AK47, 1, 30);
    // The flag must be set before push_back, which stores a copy. The clip is then built from the
    // rack's own entry, not from this local one.
    picked.collectedInRun = true;
    GunRack& rack = shooter().guns();
    rack.gunInfos.push_back(picked);
    Gun::addOneClip(&rack, rack.gunInfos.back(), rack.clips);
    // The bullets are read before the run ends, because GameOver moves them to the profile, where
    // they join the 40 spares.
    const int left = static_cast<int>(view().clips().back()->getTotal());
    run().GameOver();
    EXPECT_EQ(vk::profile::propCount(EQUIP_EXPLODER), 2);
    EXPECT_EQ(vk::profile::propCount(EQUIP_ICE), 7);
    EXPECT_EQ(vk::profile::spareBullets(GUN_AK47), 40 + left);
}

}  // namespace
}  // namespace vktest
