// Monster damage: lethal and surviving hits, the shielded boss, burning, summed hit numbers, the wild
// boar's charge, the dragons' heal, a monster killed twice in one frame, blood bars, coins by kind, the
// equipment drop chance and freezing.
#include "engine/base/clock.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/scene/actions/actions.h"
#include "game/equipment/attack_equip_panel.h"
#include "game/equipment/drop_rate_table.h"
#include "game/monsters/monster_damage.h"
#include "tests/game/damage_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each test begins in a quiet battle of scene 0, level 0, with the wave timer off and the field
// empty, so the monsters, kills and coins it counts come from its own place() calls and hits.
class DamageTest : public vktest::DamageFixture {
protected:
    void SetUp() override {
        DamageFixture::SetUp();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test calls
        // place() without a battle layer to put monsters on.
        ASSERT_NE(startQuietBattle(), nullptr);
    }
};

// One hit on a monster whose life is set by hand. killed is what beHitExt must return, and
// lifeAfter never goes below 0.
struct HitCase {
    int life;
    int damage;
    bool killed;
    int lifeAfter;
};

TEST_F(DamageTest, HitTakesLifeAndKillsBelowOne) {
    // The edges around the kill: 30 - 30 leaves 0 and kills, 30 - 29 leaves 1 and does not, and 30
    // - 31 is held at 0 instead of going to -1.
    const HitCase cases[] = {{30, 30, true, 0}, {30, 29, false, 1}, {30, 31, true, 0}, {500, 1, false, 499}};
    for (const HitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "life " << c.life << " hit " << c.damage);
        Monster* zombie = place(MONSTER_ZOMBIE_A, 700, 110);
        ASSERT_NE(zombie, nullptr);
        // Overrides the life from the monster table, so the expected numbers do not change when
        // the table does.
        zombie->life = c.life;
        EXPECT_EQ(zombie->beHitExt(c.damage, false), c.killed);
        EXPECT_EQ(zombie->life, c.lifeAfter);
        EXPECT_EQ(zombie->state, c.killed ? MonsterState::dead : MonsterState::normal);
        // Every case has a fresh zombie, and a monster's first hit has no earlier number to wait
        // for, so nothing is left pending.
        EXPECT_EQ(zombie->pendingHitTotal, 0) << "the hit shows its number at once";
    }
}

TEST_F(DamageTest, ShieldedBossTakesNothingAndShowsNoNumber) {
    Monster* boss = place(MONSTER_DRYAD_BOSS, 700, 110);
    ASSERT_NE(boss, nullptr);
    const int full = boss->life;
    boss->bossShielded = true;
    EXPECT_FALSE(boss->beHitExt(100, false));
    EXPECT_EQ(boss->life, full);
    // The shield holds back the number as well as the damage. The same lookup finds ":100" once
    // the shield is off, which shows that the 0 here does not come from searching for the wrong
    // text.
    EXPECT_EQ(numbersShowing(":100"), 0);

    boss->bossShielded = false;
    EXPECT_FALSE(boss->beHitExt(100, false));
    EXPECT_EQ(boss->life, full - 100);
    EXPECT_EQ(numbersShowing(":100"), 1);
}

TEST_F(DamageTest, FlameHitsBurnOnceForTenTicksFromTheLastHit) {
    Monster* zombie = place(MONSTER_ZOMBIE_A, 700, 110);
    ASSERT_NE(zombie, nullptr);
    // The clock moves only between hits, so they land at 0, 0.2 and 0.4 s, all before the first
    // tick at 0.5 s.
    for (int hit = 0; hit < 3; ++hit) {
        if (hit > 0) advance(0.2);
        zombie->beHitExt(10, true);
    }
    EXPECT_TRUE(zombie->onFire);
    // A hit on a monster already burning must reuse its flame: three hits, one fire armature.
    EXPECT_EQ(armaturesNamed(zombie->armature.get(), FIRE_ARMATURE_NAME), 1);

    // Ticks come every half second from the first flame; the last hit, at 0.4 s, set ten more.
    const int full = monsterInfo[MONSTER_ZOMBIE_A].life;
    advance(5.0);
    // It is now 5.4 s. Ticks at 0.5, 1.0 and so on up to 5.0 s make ten, on top of the three
    // direct hits of 10. If each hit brought its own ten ticks, the loss would be larger.
    EXPECT_EQ(zombie->life, full - 3 * 10 - 10 * FIRE_TICK_DAMAGE);
    // The tenth tick does not put the fire out. That happens on the next beat, at 5.5 s, which
    // deals no damage, so the life checked at 5.9 s is the same.
    EXPECT_TRUE(zombie->onFire);
    advance(0.5);
    EXPECT_FALSE(zombie->onFire);
    EXPECT_EQ(armaturesNamed(zombie->armature.get(), FIRE_ARMATURE_NAME), 0);
    EXPECT_EQ(zombie->life, full - 3 * 10 - 10 * FIRE_TICK_DAMAGE);
}

TEST_F(DamageTest, QuickHitsAreSummedIntoOneNumber) {
    Monster* zombie = place(MONSTER_ZOMBIE_A, 700, 110);
    ASSERT_NE(zombie, nullptr);
    zombie->beHitExt(10, false);
    advance(0.1);
    zombie->beHitExt(10, false);
    advance(0.2);
    zombie->beHitExt(10, false);
    // The hits at 0.1 and 0.3 s came too soon after the first number to get their own. Their 10 +
    // 10 wait in pendingHitTotal, and only the first ":10" is on the layer.
    EXPECT_EQ(numbersShowing(":10"), 1);
    EXPECT_EQ(zombie->pendingHitTotal, 20);

    advance(0.15);
    // This hit lands 0.45 s after the number shown, late enough to release the sum: 20 pending
    // plus its own 10 gives ":30", and the pending total returns to 0.
    zombie->beHitExt(10, false);
    EXPECT_EQ(numbersShowing(":30"), 1);
    EXPECT_EQ(zombie->pendingHitTotal, 0);
}

// A boar hit at x must end its charge at targetX and play the movement "attack" followed by
// attackKind, which stays -1 when it does not charge.
struct ChargeCase {
    int x;
    int targetX;      // -1: no charge
    int attackKind;
};

TEST_F(DamageTest, WildBoarHitFarOutChargesThenHitsOnceAndDies) {
    // The place of the hit decides the attack: from 800 the boar goes to 780 for attack1, from 600
    // to 590 for attack2, from 470 to 460 for attack3. At 450 it is already too near to charge.
    const ChargeCase cases[] = {{800, 780, 1}, {600, 590, 2}, {470, 460, 3}, {450, -1, -1}};
    // Keeps the field from emptying when a boar's body is gone, so no new wave comes.
    ASSERT_NE(place(MONSTER_ZOMBIE_A, 1000, 150), nullptr);
    for (const ChargeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "boar hit at x " << c.x);
        // The hero's life is static and each charging boar takes some of it, so it is refilled for
        // every case.
        Hero::_life = HERO_TOTAL_LIFE;
        Monster* boar = place(MONSTER_WILD_BOAR, c.x, 110);
        ASSERT_NE(boar, nullptr);
        EXPECT_FALSE(boar->beHitExt(10, false));
        if (c.targetX < 0) {
            EXPECT_EQ(boar->state, MonsterState::normal);
            advance(1);
            EXPECT_EQ(boar->getPosition().x, c.x);
            EXPECT_EQ(boar->boarAttackKind, -1);
            // This boar neither charged nor died, so it is taken off the field by hand before the
            // next case.
            boar->disappear();
            continue;
        }
        EXPECT_EQ(boar->state, MonsterState::charging);
        // Half a second and one more frame must be enough for the boar to reach its target and
        // begin the attack.
        advance(0.5);
        step();
        EXPECT_EQ(boar->getPosition().x, c.targetX);
        EXPECT_EQ(boar->boarAttackKind, c.attackKind);
        EXPECT_TRUE(boar->boarAttacking);
        EXPECT_EQ(boar->armature->currentMovementName(), "attack" + std::to_string(c.attackKind));

        advance(4);
        // The hit of 10 did not kill the boar; its own attack does, which diedAttacking records.
        // The hero has lost the damage of exactly one boar, so the attack did not land twice in
        // these 4 s.
        EXPECT_EQ(boar->state, MonsterState::dead);
        EXPECT_TRUE(boar->diedAttacking);
        EXPECT_EQ(Hero::_life, HERO_TOTAL_LIFE - monsterInfo[MONSTER_WILD_BOAR].damage);
    }
}

// addBlood returns the life really gained, not the amount asked for; added holds that value.
struct HealCase {
    MONSTER_TYPE kind;
    int life;
    int heal;
    int lifeAfter;
    int added;
};

TEST_F(DamageTest, OnlyTheDragonsHealUpToTheirFullLife) {
    const int fireFull = monsterInfo[MONSTER_FIRE_DRAGON].life;
    const int iceFull = monsterInfo[MONSTER_ICE_DRAGON].life;
    // A dragon 60 short of full and healed by 70 gains only 60, one healed by 5 gains all 5, and a
    // full one gains 0. The zombie and the bee are no dragons, so their life stays as set.
    const HealCase cases[] = {
        {MONSTER_FIRE_DRAGON, fireFull - 60, 70, fireFull, 60},
        {MONSTER_ICE_DRAGON, iceFull - 60, 5, iceFull - 55, 5},
        {MONSTER_FIRE_DRAGON, fireFull, 10, fireFull, 0},
        {MONSTER_ZOMBIE_A, 100, 70, 100, 0},
        {MONSTER_BEE, 10, 70, 10, 0},
    };
    for (const HealCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " at " << c.life << " healed by " << c.heal);
        Monster* monster = place(c.kind, 700, 400);
        ASSERT_NE(monster, nullptr);
        monster->life = c.life;
        EXPECT_EQ(monster->addBlood(c.heal), c.added);
        EXPECT_EQ(monster->life, c.lifeAfter);
    }
}

TEST_F(DamageTest, MonsterKilledTwiceInOneFrameDiesOnce) {
    Monster* zombie = place(MONSTER_ZOMBIE_A, 700, 110);
    // The second monster keeps the field from emptying and must be the one left on it at the end.
    Monster* other = place(MONSTER_ZOMBIE_B, 800, 130);
    ASSERT_NE(zombie, nullptr);
    ASSERT_NE(other, nullptr);
    zombie->life = 30;
    EXPECT_TRUE(zombie->beHitExt(50, false));
    // The second blow would also set fire to a living monster. On a dead one it must report no
    // kill, light no flame and leave the kill count at 1.
    EXPECT_FALSE(zombie->beHitExt(50, true));
    EXPECT_FALSE(zombie->onFire);
    EXPECT_EQ(view().kills(), 1);
    EXPECT_EQ(log.count("monster: kind 19 dies"), 1);

    // The death movement plays and fades, then the monster leaves the field once.
    advance(5);
    EXPECT_EQ(view().liveMonsters().size(), 1u);
    EXPECT_EQ(view().liveMonsters()[0].get(), other);
    // The monster and its armature must both be out of the scene tree. The reference in held keeps
    // the zombie alive so that it can still be asked.
    EXPECT_EQ(zombie->parent(), nullptr);
    EXPECT_EQ(zombie->armature->parent(), nullptr);
    EXPECT_EQ(view().kills(), 1);
}

TEST_F(DamageTest, LastMonsterKilledTwiceClearsItsWaveOnce) {
    Monster* zombie = place(MONSTER_ZOMBIE_A, 700, 110);
    ASSERT_NE(zombie, nullptr);
    EXPECT_TRUE(zombie->beHitExt(1000, false));
    // No other monster stands on the field here, so a death handled twice could report the wave as
    // cleared twice.
    EXPECT_FALSE(zombie->beHitExt(1000, false));
    EXPECT_EQ(log.count("cleared"), 0) << "the field empties when the body has faded";
    advance(5);
    EXPECT_EQ(log.count("cleared"), 1);
}

// Sprite stands for the monster's bloodBar, Bone for its boneBloodBar, and None for a hit that
// creates neither.
enum class BarKind { Sprite, Bone, None };

struct BarCase {
    MONSTER_TYPE kind;
    bool boarAttacking;
    BarKind bar;
};

TEST_F(DamageTest, HitShowsTheKindsBloodBarAndTheSpriteBarFadesAfterTheLastHit) {
    // The wild boar is listed twice because its bar depends on boarAttacking: none while it walks,
    // the bone bar during its attack.
    const BarCase cases[] = {{MONSTER_ZOMBIE_A, false, BarKind::Sprite}, {MONSTER_EAGLE, false, BarKind::Bone},
                             {MONSTER_WILD_BOAR, false, BarKind::None}, {MONSTER_WILD_BOAR, true, BarKind::Bone}};
    for (const BarCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.boarAttacking ? " attacking" : ""));
        // Out of a wild boar's charging range, so the hit leaves it where it is.
        Monster* monster = place(c.kind, 400, c.kind == MONSTER_EAGLE ? 400 : 110);
        ASSERT_NE(monster, nullptr);
        monster->boarAttacking = c.boarAttacking;
        const int full = monster->life;
        monster->beHitExt(full / 4, false);
        EXPECT_EQ(static_cast<bool>(monster->bloodBar), c.bar == BarKind::Sprite);
        EXPECT_EQ(static_cast<bool>(monster->boneBloodBar), c.bar == BarKind::Bone);
        engine::Sprite* bar = c.bar == BarKind::Sprite ? monster->bloodBar.get() : monster->boneBloodBar.get();
        if (!bar) continue;
        const float fullWidth = static_cast<float>(bar->texture()->pixelsWide());
        // The width follows the life left, cut to whole pixels: with a texture 50 wide, three
        // quarters is 37.5 and the bar is 37. The full width is read from the texture because the
        // content size shrinks with each hit.
        EXPECT_EQ(bar->contentSize().width, std::trunc(0.75f * fullWidth));
        if (c.bar != BarKind::Sprite) continue;

        advance(2);
        // This hit must start the wait again. At 2.4 s after it the bar is still opaque, although
        // 4.4 s have passed since the first hit, and by 4.1 s after it the bar has faded out.
        monster->beHitExt(full / 4, false);
        EXPECT_EQ(bar->contentSize().width, std::trunc(0.5f * fullWidth));
        EXPECT_EQ(monster->bloodBar.get(), bar) << "one bar for all hits";
        advance(2.4);
        EXPECT_EQ(bar->opacity(), 255);
        advance(1.7);
        EXPECT_EQ(bar->opacity(), 0);
    }
}

TEST_F(DamageTest, OnlyGroundMonstersDropCoinsWorthTheirScore) {
    // Bees come first, while the coin list is still empty, so the check after them can ask for no
    // coins at all.
    for (int i = 0; i < 30; ++i) {
        Monster* bee = place(MONSTER_BEE, 700, 400);
        ASSERT_NE(bee, nullptr);
        bee->beHitExt(1000, false);
    }
    EXPECT_TRUE(view().coins().empty());

    // A drop is a matter of chance, so one death proves nothing; at one in ten, thirty deaths give
    // about three coins.
    for (int i = 0; i < 30; ++i) {
        Monster* zombie = place(MONSTER_ZOMBIE_A, 700, 110);
        ASSERT_NE(zombie, nullptr);
        zombie->beHitExt(1000, false);
    }
    ASSERT_FALSE(view().coins().empty()) << "a tenth of ground deaths drop a coin";
    for (const vk::FieldCoin& coin : view().coins()) EXPECT_EQ(coin.value, monsterInfo[MONSTER_ZOMBIE_A].score);
}

struct DropCase {
    unsigned sceneIdx;   // 9: endless
    unsigned levelIdx;
    long secondsIntoRun;
    float chance;
};

TEST_F(DamageTest, EquipmentDropChanceByModeLevelAndEndlessTime) {
    // The expected chances belong to the built-in rates, so these replace whatever was loaded from
    // the file. The rates outlive the test, which is why the file is loaded again at the end.
    vk::restoreBuiltInDropRates();
    // In the campaign the chance depends on scene and level: scene 0 gives 2 * 0.07 at level 0 and
    // 2 * 0.1 at level 4. In endless mode it falls with time, from 2 * 0.1 at the start to 2 *
    // 0.06 after 420 s and 2 * 0.04 after 900 s, and an hour in it is still 2 * 0.04.
    const DropCase cases[] = {
        {0, 0, 0, 2 * 0.07f},  {1, 2, 0, 2 * 0.09f},  {2, 1, 0, 2 * 0.1f},    {3, 0, 0, 2 * 0.1f},
        {0, 4, 0, 2 * 0.1f},   {9, 0, 0, 2 * 0.1f},   {9, 0, 420, 2 * 0.06f}, {9, 0, 900, 2 * 0.04f},
        {9, 0, 3600, 2 * 0.04f},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << c.sceneIdx << " level " << c.levelIdx << " after "
                                        << c.secondsIntoRun << " s");
        ASSERT_NE(startQuietBattle(c.sceneIdx, c.levelIdx), nullptr);
        engine::Clock::instance().jump(c.secondsIntoRun);   // the run has gone on that long
        EXPECT_NEAR(vk::equipDropChance(services()), c.chance, 1e-5);
    }
    AttackEquipPanel::loadDropRateFromFile();
}

TEST_F(DamageTest, FrozenGroundMonsterStandsUntilThawedAndFlyersIgnoreIce) {
    Monster* zombie = place(MONSTER_ZOMBIE_A, 900, 110);
    Monster* bee = place(MONSTER_BEE, 900, 400);
    ASSERT_NE(zombie, nullptr);
    ASSERT_NE(bee, nullptr);
    // place() leaves monsters standing. They must be walking before the freeze, or standing still
    // would prove nothing about the ice.
    zombie->enter();
    bee->enter();
    advance(1);
    const float frozenAt = zombie->getPosition().x;
    const engine::Vec2 beeBefore = bee->getPosition();
    zombie->freeze(3);
    bee->freeze(3);
    EXPECT_EQ(armaturesNamed(zombie->armature.get(), SNOW_EFFECT_ARMATURE_NAME), 1);
    EXPECT_EQ(armaturesNamed(bee->armature.get(), SNOW_EFFECT_ARMATURE_NAME), 0);

    // Just short of the 3 s freeze. The next advance ends at 3.9 s, past the thaw, when the zombie
    // must be walking towards smaller x again.
    advance(2.9);
    EXPECT_EQ(zombie->getPosition().x, frozenAt);
    EXPECT_TRUE(zombie->armature->isAnimationPaused());
    EXPECT_NE(bee->getPosition(), beeBefore);

    advance(1);
    EXPECT_LT(zombie->getPosition().x, frozenAt);
    EXPECT_EQ(zombie->armature->currentMovementName(), "walk");
}

TEST_F(DamageTest, AFrozenMonsterStaysPutWhateverHappensUntilTheThaw) {
    // during runs once, right after the freeze, and does something that would set an unfrozen
    // monster moving. The lambdas capture nothing, so they convert to plain function pointers.
    struct Case {
        const char* name;
        MONSTER_TYPE kind;
        void (*during)(vk::BattleServices&, Monster&);
    };
    const Case cases[] = {
        {"a wolf whose howl falls in the freeze", MONSTER_WOLF, [](vk::BattleServices&, Monster&) {}},
        {"a roadblock broken by another monster", MONSTER_ZOMBIE_A,
         [](vk::BattleServices& b, Monster&) { b.unblockLandMonsters(0); }},
        {"a wild boar hit far out", MONSTER_WILD_BOAR, [](vk::BattleServices&, Monster& m) { m.beHitExt(1, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(startQuietBattle(), nullptr);
        // The boar sets off from 900, well inside the range where a hit makes it charge, so only
        // the ice can hold it back.
        Monster* monster = place(c.kind, 900, 110);
        ASSERT_NE(monster, nullptr);
        monster->enter();
        advance(0.5);
        monster->freeze(14);   // past the wolf's howl, due 7 to 12 s after it set off
        const engine::Vec2 frozenAt = monster->getPosition();
        c.during(services(), *monster);
        // With the half second before the freeze, this is 14.4 s after the monster set off, past
        // the latest howl at 12 s and 0.1 s before the thaw.
        advance(13.9);
        EXPECT_EQ(monster->getPosition(), frozenAt);
        EXPECT_TRUE(monster->armature->isAnimationPaused());
        // A boar that had answered the hit would be in the charging state by now.
        EXPECT_EQ(monster->state, MonsterState::normal);
        advance(3);
        EXPECT_LT(monster->getPosition().x, frozenAt.x) << "the thaw sets it going again";
    }
}

}  // namespace
