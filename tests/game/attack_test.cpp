// Monster attacks: melee hits on the car at the attack's pace and the continue offer when the life is
// gone, a roadblock worn down and broken (the others plan their way again), the fence, the eagle's
// timing, the straw attacker's and the wild boars' single hits, fire balls, the ice that freezes the
// hero, stings whose thrower died in flight or whose run ended, and the monkey's bananas.
#include "engine/base/files.h"
#include "engine/media/sprite.h"
#include "game/battle/run_control.h"
#include "game/battle/shooter.h"
#include "game/economy/profile.h"
#include "game/economy/run_loadout.h"
#include "game/equipment/equip_tables.h"
#include "game/monsters/monster_damage.h"
#include "game/equipment/attack_equip_panel.h"
#include "tests/game/csv_fixture_files.h"
#include "tests/game/damage_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Gives each test a running battle and the helpers to put a roadblock in it and wait for an event.
// Tests mostly call a monster's attack or throw directly, so they needn't wait for it to walk in.
class AttackTest : public vktest::DamageFixture {
protected:
    void SetUp() override {
        DamageFixture::SetUp();
        ASSERT_NE(startQuietBattle(), nullptr);
        // The life is static and outlives a test, so it is put back to full here; otherwise a test
        // would start with what the one before had left.
        Hero::_life = HERO_TOTAL_LIFE;
    }

    // A stop sign standing on the road at x with the given hit points.
    engine::Sprite* placeRoadblock(float x, int hitPoints) {
        engine::Sprite* sign = engine::Sprite::create("game/equip/prop/triangle.png");
        sign->setPosition(x, 110);
        layer().addChild(sign);
        // The record is added by hand, which skips the drag and the fall. The sprite is on the
        // layer already, and the list keeps its hit points beside it.
        vk::RoadblockRecord record;
        record.node = sign;
        record.hitPoints = hitPoints;
        services().roadblockList().push_back(record);
        return sign;
    }

    // Steps until the condition holds, at most `seconds`; false when it never did.
    template <class Condition>
    bool stepUntil(Condition condition, double seconds) {
        // Counts 60 steps to the second, so 5 seconds are at most 300 steps. The condition is
        // tried before each step and the loop leaves at once, so the caller sees the state of the
        // very frame in which it came true.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (condition()) return true;
            step();
        }
        // One last look, as the loop's final step has not been checked yet.
        return condition();
    }
};

struct CarHitCase {
    int lifeBefore;
    int lifeAfter;
    bool continueOffered;
};

TEST_F(AttackTest, MeleeHitsTheCarOncePerAttackAndOffersTheContinueWhenLifeIsGone) {
    const int damage = monsterInfo[MONSTER_ZOMBIE_A].damage;
    // Covers a hit with plenty left, one that leaves a single point, one that takes exactly the
    // rest, and one larger than the rest: 15 must end at 0, not below.
    const CarHitCase cases[] = {
        {1000, 1000 - damage, false}, {damage + 1, 1, false}, {damage, 0, true}, {15, 0, true}};
    for (const CarHitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "car life " << c.lifeBefore);
        // A fresh battle for each case, since the one before may have ended with the continue
        // dialog open.
        ASSERT_NE(startQuietBattle(), nullptr);
        Monster* zombie = place(MONSTER_ZOMBIE_A, MONSTER_MIN_X, 110);
        ASSERT_NE(zombie, nullptr);
        ASSERT_GT(zombie->attackInterval, 0);
        Hero::_life = c.lifeBefore;
        zombie->monsterAttackCB();
        EXPECT_EQ(zombie->armature->currentMovementName(), "attack");

        // Stops two steps short of the first hit; the three steps further down end one step past
        // it. The hit is thus pinned to a few frames without relying on exact rounding.
        advance(zombie->attackInterval - 2 * vktest::kStep);
        EXPECT_EQ(Hero::_life, c.lifeBefore) << "the first hit comes after one attack";
        step(3);
        EXPECT_EQ(Hero::_life, c.lifeAfter);
        EXPECT_EQ(static_cast<bool>(view().continueDialog()), c.continueOffered);
        if (!c.continueOffered) {
            advance(zombie->attackInterval);
            // A second hit must come one interval later. From 1 point left the result is 0, as the
            // life is cut off there. Cases that offered the continue are skipped because their run
            // has stopped.
            EXPECT_EQ(Hero::_life, std::max(c.lifeAfter - damage, 0));
        }
    }
}

TEST_F(AttackTest, RoadblockIsWornDownThenBrokenAndTheMonsterWalksOn) {
    // A stop sign of the first level has 100 hit points.
    std::string table = engine::Files::instance().readAll(AttackEquipsDataPath).value_or("");
    // The row is replaced as text up to its line end, so the new one may be longer or shorter. If
    // the row is not found, replace throws and the test fails here. The table and the placed sign
    // must both say 100.
    const std::size_t row = table.find("stop_sign,1,");
    table.replace(row, table.find('\n', row) - row, "stop_sign,1,100");
    vktest::writeDataFile(dataDir, AttackEquipsDataPath, table);
    const auto rows = AttackEquipPanel::loadAttackEquipsFromFile();
    engine::Sprite* sign = placeRoadblock(400, 100);
    // Keeps the sign alive after the battle drops it, so that its parent can still be asked for at
    // the end.
    const engine::RefPtr<engine::Sprite> keepSign(sign);
    Monster* zombie = place(MONSTER_ZOMBIE_A, 600, 110);
    Monster* monkey = place(MONSTER_MONKEY, 800, 130);
    ASSERT_NE(zombie, nullptr);
    ASSERT_NE(monkey, nullptr);
    // Two of the zombie's hits leave the sign standing, the third breaks it.
    const int damage = monsterInfo[MONSTER_ZOMBIE_A].damage;
    // Leaves a damage of 34 to 49. Two hits then take at most 98 and three at least 102. It also
    // puts the half-way mark between the hits: 51 to 66 points are left after the first, 2 to 32
    // after the second.
    ASSERT_TRUE(damage > 100 / 3 && damage < 50);
    zombie->enter();
    ASSERT_TRUE(zombie->blockedByRoadblock);

    const int expected[] = {100 - damage, 100 - 2 * damage};
    for (int hit = 0; hit < 2; ++hit) {
        SCOPED_TRACE(testing::Message() << "hit " << hit + 1);
        // Waits for the hit points to fall below their last value, 100 at first and then 100 -
        // damage, so each pass of the loop catches exactly one new hit.
        ASSERT_TRUE(stepUntil([&] { return view().roadblocks()[0].hitPoints < (hit == 0 ? 100 : expected[hit - 1]); },
                              20));
        EXPECT_EQ(view().roadblocks()[0].hitPoints, expected[hit]);
        // The zombie holds its place 60 to the right of the sign at 400 for as long as the sign
        // stands.
        EXPECT_EQ(zombie->getPosition().x, 460);
        ASSERT_TRUE(view().roadblocks()[0].bloodBar);
        EXPECT_EQ(view().roadblocks()[0].bloodBar->parent()->parent(), sign);
        // Half its hit points gone, the sign shows its damage.
        EXPECT_EQ(sign->texture() == engine::Sprite::create(DAMAGED_ROADBLOCK_PATH)->texture(), hit >= 1);
    }
    EXPECT_EQ(Hero::_life, HERO_TOTAL_LIFE);

    ASSERT_TRUE(stepUntil([&] { return view().roadblocks().empty(); }, 5));
    EXPECT_EQ(sign->parent(), nullptr);
    EXPECT_FALSE(zombie->blockedByRoadblock);
    // The index pointed into the roadblock list, whose entry is gone, so it has to be reset along
    // with the flag.
    EXPECT_EQ(zombie->roadblockIndex, -1);
    // The monkey, which never walks, does not jump in again.
    EXPECT_EQ(monkey->getPosition().x, 800);
    EXPECT_NE(monkey->armature->currentMovementName(), "down");
    advance(1);
    EXPECT_LT(zombie->getPosition().x, 460);
    EXPECT_EQ(Hero::_life, HERO_TOTAL_LIFE);
}

struct FenceCase {
    int fenceLevel;
    bool atRoadblock;
    int lossPerSecond;
};

TEST_F(AttackTest, FenceHurtsMonstersAttackingTheCarEverySecond) {
    // The loss for level n is FENCE_INFO[n - 1], and level 0 means no fence. In the last case the
    // fence exists but the monster is busy with a roadblock, so it loses nothing.
    const FenceCase cases[] = {
        {0, false, 0}, {1, false, FENCE_INFO[0]}, {3, false, FENCE_INFO[2]}, {1, true, 0}};
    for (const FenceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "fence level " << c.fenceLevel << (c.atRoadblock ? " at a roadblock" : ""));
        // The battle takes the fence's level as it starts.
        vk::profile::setDefenceLevel(DEFENCE_INDEX_FENCE, c.fenceLevel);
        ASSERT_NE(startQuietBattle(), nullptr);
        Monster* zombie = place(MONSTER_ZOMBIE_A, MONSTER_MIN_X, 110);
        ASSERT_NE(zombie, nullptr);
        // Set by hand with no sign on the road: the zombie stands in the same place as in the
        // other cases, and the flag alone makes the difference.
        zombie->blockedByRoadblock = c.atRoadblock;
        const int full = zombie->life;
        zombie->monsterAttackCB();
        // Three seconds make three losses. The extra step lets the third one through if the summed
        // steps fall just short of the full time.
        advance(3);
        step();
        EXPECT_EQ(zombie->life, full - 3 * c.lossPerSecond);
        zombie->disappear();
    }
}

TEST_F(AttackTest, TheFenceKeepsTheLevelTheRunStartedWith) {
    vk::profile::setDefenceLevel(DEFENCE_INDEX_FENCE, 1);
    ASSERT_NE(startQuietBattle(), nullptr);
    // Bought up while the run goes on (another screen of the game): the battle still has what it took.
    vk::profile::setDefenceLevel(DEFENCE_INDEX_FENCE, 3);
    EXPECT_EQ(services().loadout().defenceLevel(DEFENCE_INDEX_FENCE), 1);
    Monster* zombie = place(MONSTER_ZOMBIE_A, MONSTER_MIN_X, 110);
    ASSERT_NE(zombie, nullptr);
    const int full = zombie->life;
    // At the level the run started with, three seconds cost 3 * FENCE_INFO[0]. Had the battle read
    // the profile again, it would be 3 * FENCE_INFO[2].
    zombie->monsterAttackCB();
    advance(3);
    step();
    EXPECT_EQ(zombie->life, full - 3 * FENCE_INFO[0]);
}

TEST_F(AttackTest, EagleHitsJustAfterArrivingThenEveryAttack) {
    Monster* eagle = place(MONSTER_EAGLE, 370, 380);
    ASSERT_NE(eagle, nullptr);
    const int damage = monsterInfo[MONSTER_EAGLE].damage;
    eagle->monsterAttackCB();
    // The eagle doesn't wait a whole interval for its first hit: nothing has happened after half a
    // second, and the hit falls within the next three steps. Later ones follow at the interval.
    advance(0.5);
    EXPECT_EQ(Hero::_life, HERO_TOTAL_LIFE);
    step(3);
    EXPECT_EQ(Hero::_life, HERO_TOTAL_LIFE - damage);
    advance(eagle->attackInterval);
    EXPECT_EQ(Hero::_life, HERO_TOTAL_LIFE - 2 * damage);
}

TEST_F(AttackTest, StrawAttackerHitsOnceAndDiesByIt) {
    Monster* straw = place(MONSTER_STRAW_ATTACKER, MONSTER_MIN_X, 110);
    ASSERT_NE(straw, nullptr);
    // Another monster stays on the field, so the straw attacker's death doesn't leave it empty. It
    // stands far off, because any hit of its own would upset the exact life checks.
    ASSERT_NE(place(MONSTER_ZOMBIE_A, 1000, 150), nullptr);
    straw->monsterAttackCB();
    EXPECT_EQ(straw->armature->currentMovementName(), "attack");
    ASSERT_TRUE(stepUntil([&] { return straw->state == MonsterState::dead; }, 5));
    EXPECT_TRUE(straw->diedAttacking);
    EXPECT_EQ(Hero::_life, HERO_TOTAL_LIFE - monsterInfo[MONSTER_STRAW_ATTACKER].damage);
    EXPECT_EQ(view().kills(), 0) << "its own attack is no kill of the player's";
    EXPECT_FALSE(straw->beHitExt(1000, false)) << "dead with life left, it cannot be killed again";

    // A repeating attack would strike again in this time; the life must still be down by a single
    // hit.
    advance(10);
    EXPECT_EQ(Hero::_life, HERO_TOTAL_LIFE - monsterInfo[MONSTER_STRAW_ATTACKER].damage);
}

TEST_F(AttackTest, WildBoarAtItsStopChargesTheCarOrTheRoadblockAndDies) {
    ASSERT_NE(place(MONSTER_ZOMBIE_A, 1000, 150), nullptr);
    for (const bool roadblock : {false, true}) {
        SCOPED_TRACE(roadblock ? "a roadblock in front" : "nothing in front");
        // Both passes share one battle, so the roadblocks and the life are reset by hand.
        services().roadblockList().clear();
        if (roadblock) placeRoadblock(400, 1000);
        Hero::_life = HERO_TOTAL_LIFE;
        // At 460 the boar is just where a monster stops before a sign at 400. The sign changes
        // which movement it plays, while the expected loss of life is the same in both passes.
        Monster* boar = place(MONSTER_WILD_BOAR, 460, 110);
        ASSERT_NE(boar, nullptr);
        boar->monsterAttackCB();
        EXPECT_EQ(boar->armature->currentMovementName(), roadblock ? "attack4" : "attack3");
        ASSERT_TRUE(stepUntil([&] { return boar->state == MonsterState::dead; }, 5));
        EXPECT_TRUE(boar->diedAttacking);
        EXPECT_EQ(Hero::_life, HERO_TOTAL_LIFE - monsterInfo[MONSTER_WILD_BOAR].damage);
    }
}

TEST_F(AttackTest, FireBallFromHalfwayFliesForHalfTheTimeAndBurstsAwayAfterItsHit) {
    const float width = AppState::_ScreenSize.width;
    Monster* dragon = place(MONSTER_FIRE_DRAGON, 0, 0);
    ASSERT_NE(dragon, nullptr);
    // Flying monsters choose their own height: this one is put level with the car.
    dragon->armature->setPosition((width + vk::CAR_POS.x) / 2, vk::CAR_POS.y);
    dragon->flyBulletHandler(0);
    ASSERT_EQ(dragon->flyBullets.size(), 1u);
    EXPECT_EQ(armaturesNamed(&layer(), FIRE_BALL_ARMATURE_NAME), 1);

    advance(0.38);
    EXPECT_EQ(Hero::_life, HERO_TOTAL_LIFE);
    advance(0.05);
    EXPECT_EQ(Hero::_life, HERO_TOTAL_LIFE - monsterInfo[MONSTER_FIRE_DRAGON].damage);

    // Time for the burst to play out and be removed. The life is read again to show that the burst
    // itself does no further damage.
    advance(1);
    EXPECT_TRUE(dragon->flyBullets.empty());
    EXPECT_EQ(armaturesNamed(&layer(), FIRE_BALL_ARMATURE_NAME), 0);
    EXPECT_EQ(Hero::_life, HERO_TOTAL_LIFE - monsterInfo[MONSTER_FIRE_DRAGON].damage);
}

TEST_F(AttackTest, IceFreezesTheHeroForTwoSeconds) {
    Monster* dragon = place(MONSTER_ICE_DRAGON, 700, 400);
    ASSERT_NE(dragon, nullptr);
    dragon->flyBulletHandler(0);
    // The bullet leaves the list when it hits, so the wait ends as the freeze begins and the times
    // below count from there: still frozen at 1.9 seconds, free at 2.1.
    ASSERT_TRUE(stepUntil([&] { return dragon->flyBullets.empty(); }, 2));
    EXPECT_TRUE(shooter().isHeroFrozen());
    EXPECT_EQ(Hero::_life, HERO_TOTAL_LIFE - monsterInfo[MONSTER_ICE_DRAGON].damage);
    EXPECT_EQ(armaturesNamed(&layer(), SNOW_EFFECT_ARMATURE_NAME), 1);
    EXPECT_EQ(armaturesNamed(&layer(), ICE_BULLET_ARMATURE_NAME), 0);

    advance(1.9);
    EXPECT_TRUE(shooter().isHeroFrozen());
    advance(0.2);
    EXPECT_FALSE(shooter().isHeroFrozen());
    EXPECT_EQ(armaturesNamed(&layer(), SNOW_EFFECT_ARMATURE_NAME), 0);
}

TEST_F(AttackTest, StingWhoseThrowerDiedInFlightStillHitsOnceAndIsGone) {
    Monster* bee = place(MONSTER_BEE, 700, 400);
    ASSERT_NE(place(MONSTER_ZOMBIE_A, 1000, 150), nullptr);
    ASSERT_NE(bee, nullptr);
    bee->flyBulletHandler(0);
    ASSERT_EQ(bee->flyBullets.size(), 1u);
    // A weak reference doesn't keep the sting alive. Once it is over, the sting may be destroyed
    // or just off the layer, and the check below accepts either.
    const engine::WeakRef<engine::Node> sting = bee->flyBullets[0];
    // Kills the bee while its sting is in the air. The sting must go on by itself, hit with the
    // bee's damage and still clear itself from the dead bee's list.
    EXPECT_TRUE(bee->beHitExt(1000, false));

    advance(1);
    EXPECT_EQ(Hero::_life, HERO_TOTAL_LIFE - monsterInfo[MONSTER_BEE].damage);
    EXPECT_TRUE(bee->flyBullets.empty());
    EXPECT_TRUE(!sting || sting->parent() == nullptr);
    advance(10);
    EXPECT_EQ(Hero::_life, HERO_TOTAL_LIFE - monsterInfo[MONSTER_BEE].damage);
}

TEST_F(AttackTest, StingInFlightWhenTheRunStopsNeverHitsAndGoesWithAContinue) {
    Monster* bee = place(MONSTER_BEE, 700, 400);
    ASSERT_NE(bee, nullptr);
    bee->flyBulletHandler(0);
    const engine::WeakRef<engine::Node> sting = bee->flyBullets[0];
    // With one point left, any hit during the stop would show. The dialog is opened by hand, so
    // the life is not yet zero when the run stops.
    Hero::_life = 1;
    run().showContinueDialog();
    ASSERT_TRUE(view().continueDialog());
    advance(2);
    EXPECT_EQ(Hero::_life, 1);
    ASSERT_TRUE(sting);
    // While the dialog is open, the sting stays where it is on the layer; it is the continue that
    // clears it away and fills the life up again.
    EXPECT_EQ(sting->parent(), &layer());

    run().continueGame();
    step();
    EXPECT_TRUE(!sting || sting->parent() == nullptr);
    EXPECT_EQ(Hero::_life, HERO_TOTAL_LIFE);
}

TEST_F(AttackTest, MonkeyThrowsABananaIntoEachAttack) {
    Monster* monkey = place(MONSTER_MONKEY, 700, 110);
    ASSERT_NE(monkey, nullptr);
    const int damage = monsterInfo[MONSTER_MONKEY].damage;
    monkey->monsterAttackCB();
    // The banana leaves the hand partway through the attack movement, just after 0.65 seconds; the
    // two steps that follow must bring it out.
    advance(0.65);
    EXPECT_TRUE(monkey->flyBullets.empty());
    step(2);
    ASSERT_EQ(monkey->flyBullets.size(), 1u);

    ASSERT_TRUE(stepUntil([&] { return monkey->flyBullets.empty(); }, 2));
    EXPECT_EQ(Hero::_life, HERO_TOTAL_LIFE - damage);
    EXPECT_EQ(armaturesNamed(&layer(), BANANA_SPLAT_ARMATURE_NAME), 1);

    // The next throw comes 3 to 5 s after the attack movement ends.
    ASSERT_TRUE(stepUntil([&] { return !monkey->flyBullets.empty(); }, 6));
    ASSERT_TRUE(stepUntil([&] { return monkey->flyBullets.empty(); }, 2));
    EXPECT_EQ(Hero::_life, HERO_TOTAL_LIFE - 2 * damage);
}

}  // namespace
