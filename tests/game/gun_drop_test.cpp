/*
 * Drops guns into a running battle and follows them until they time out or are collected. A test
 * first stores a profile, then starts the battle, drops a gun through the shooter's gun field and
 * moves time forward with advance. Collected guns are checked in the run's gun records, magazines
 * and buttons, which share one index per gun. Dropped guns are mostly held by weak reference,
 * because the battle removes them while the test still needs to ask whether they exist.
 */
#include "engine/base/settings.h"
#include "engine/media/label_atlas.h"
#include "game/battle/shooter.h"
#include "game/economy/profile_keys.h"
#include "game/guns/clip.h"
#include "game/guns/drop_motion.h"
#include "game/guns/gun.h"
#include "tests/game/battle_fixture.h"

#include <gtest/gtest.h>

namespace {

// Three bounces, the wait and the fade of a dropped thing that lands where it was dropped.
constexpr float BOUNCE_AND_FADE_TIME =
    vk::COIN_JUMP_TIME1 + vk::COIN_JUMP_TIME2 + vk::COIN_JUMP_TIME3 + vk::COIN_FADE_OUT_TIME +
    vk::COIN_AUTO_PICKUP_TIMEOUT + 0.1f + vk::COIN_FADE_OUT_TIME;

class GunDropTest : public vktest::BattleFixture {
protected:
    // The settings have to be stored before startBattle, which arms the run from the profile. The
    // value 12 puts the ak47 in the first slot, so the run carries the shotgun at index 0 and the
    // ak47 at index 1. The final check stops this helper alone if it fails, not the calling test.
    void startWithAk47(int bullets, unsigned chapter = 0) {
        engine::Settings::instance().setInt(vk::key::first_line, 12);
        engine::Settings::instance().setInt(now_bullet[GUN_AK47], bullets);
        startBattle(chapter, 0);
        ASSERT_EQ(view().gunInfos().size(), 2u);
    }

    Gun* drop(GUN_TYPE type, int bullets, engine::Vec2 at) {
        // A null result is reported with EXPECT because googletest's ASSERT macros cannot be used
        // in a function that returns a value. The caller still receives the null pointer.
        Gun* gun = Gun::addOneDroppedGunBtn(&shooter().guns(), type, bullets, at);
        EXPECT_NE(gun, nullptr);
        return gun;
    }

    void tapGun(Gun* gun) {
        tap(gun->convertToWorldSpace({gun->contentSize().width / 2, gun->contentSize().height / 2}));
    }
};

TEST_F(GunDropTest, AnUncollectedGunBouncesThenTimesOut) {
    startWithAk47(50);
    // The weak reference turns false once the gun is destroyed; a raw pointer would dangle at the
    // last checks.
    engine::WeakRef<Gun> gun = drop(GUN_MP5, 30, {700, 120});
    ASSERT_EQ(view().droppedGuns().size(), 1u);
    EXPECT_TRUE(gun->isDropped());
    EXPECT_FALSE(gun->isActive());
    EXPECT_EQ(gun->localZOrder(), 4);
    // Stops 0.1 s short of the full time, and the next advance of 0.2 s ends 0.1 s past it, so the
    // removal is pinned to that narrow window.
    advance(BOUNCE_AND_FADE_TIME - 0.1);
    ASSERT_TRUE(gun);
    EXPECT_EQ(gun->position(), (engine::Vec2{700, 120}));
    advance(0.2);
    EXPECT_FALSE(gun) << "timed out and removed";
    EXPECT_TRUE(view().droppedGuns().empty());
}

TEST_F(GunDropTest, AGunDroppedAboveTheBackLaneFallsToTheGroundFirst) {
    startWithAk47(50);
    engine::WeakRef<Gun> gun = drop(GUN_MP5, 30, {500, 600});
    advance(0.8);   // the fall from 600 takes under 0.8 s on a 768-high screen
    ASSERT_TRUE(gun);
    EXPECT_GE(gun->positionY(), vk::LAND_MIN_Y);
    EXPECT_LE(gun->positionY(), vk::LAND_MAX_Y + 80);
    EXPECT_FLOAT_EQ(gun->positionX(), 500);
    // The bounce and fade time starts to count only after the fall, so a gun dropped high lives
    // longer than one dropped on the ground. The 0.8 s already spent covers the fall.
    advance(BOUNCE_AND_FADE_TIME + 0.1);
    EXPECT_FALSE(gun);
}

TEST_F(GunDropTest, CollectingACarriedKindFillsItsMagazine) {
    startWithAk47(200);
    engine::WeakRef<Gun> gun = drop(GUN_AK47, 50, {600, 120});
    tapGun(gun.get());
    advance(GUN_FLY_TO_PANEL_TIME + 0.05);
    EXPECT_FALSE(gun);
    EXPECT_TRUE(view().droppedGuns().empty());
    // 200 carried plus 50 dropped would be 250, so 10 bullets are lost to the cap of 240.
    EXPECT_EQ(view().clips()[1]->getTotal(), 240u) << "capped at the ak47's maximum";
    EXPECT_EQ(view().gunButtons()[1]->getBullets(), 240);
    EXPECT_EQ(view().gunButtons()[1]->getNumberLabel()->string(), "240");
    EXPECT_EQ(view().gunInfos().size(), 2u);
}

TEST_F(GunDropTest, CollectingANewKindAddsAGunToTheRun) {
    startWithAk47(50, 1);
    engine::WeakRef<Gun> gun = drop(GUN_CROSSBOW, 3, {600, 120});
    tapGun(gun.get());
    // Half the flight leaves the gun alive but already collected. tapGun works out the position
    // anew, so the second press lands on the gun where it is now.
    advance(GUN_FLY_TO_PANEL_TIME / 2);
    ASSERT_TRUE(gun);
    tapGun(gun.get());   // a second press during the flight collects nothing more
    advance(GUN_FLY_TO_PANEL_TIME);
    EXPECT_FALSE(gun);
    ASSERT_EQ(view().gunInfos().size(), 3u);
    const GUN_INFO& info = view().gunInfos()[2];
    EXPECT_EQ(info.type, GUN_CROSSBOW);
    EXPECT_EQ(info.bullets, 3);
    // Index 3 is the fourth level, although this test stores no crossbow upgrade: the damage of a
    // collected new gun is not simply that of level one.
    EXPECT_EQ(info.damage, gunDamageRangeInfos[GUN_CROSSBOW][3].damage);
    ASSERT_EQ(view().clips().size(), 3u);
    // All three bullets fit in the magazine at once. The new magazine stays hidden because
    // collecting a gun does not make it the active one.
    EXPECT_EQ(view().clips()[2]->getRemaining(), 3u);
    EXPECT_FALSE(view().clips()[2]->isVisible());
    ASSERT_EQ(view().gunButtons().size(), 3u);
    EXPECT_EQ(view().gunButtons()[2]->tag(), 2);
    EXPECT_EQ(view().gunButtons()[2]->position(), Gun::getNextGunPos(2));
    EXPECT_FALSE(view().gunButtons()[2]->isActive());
}

TEST_F(GunDropTest, TheOnlyGunGetsAButtonWhenASecondIsCollected) {
    startBattle(0, 0);
    // A run with a single gun shows no buttons. Collecting a second therefore has to create two:
    // one for the shotgun already carried, marked active, and one for the new gun.
    ASSERT_TRUE(view().gunButtons().empty());
    engine::WeakRef<Gun> gun = drop(GUN_MP5, 30, {600, 120});
    tapGun(gun.get());
    advance(GUN_FLY_TO_PANEL_TIME + 0.05);
    ASSERT_EQ(view().gunButtons().size(), 2u);
    EXPECT_EQ(view().gunButtons()[0]->getType(), GUN_SHOTGUN);
    EXPECT_TRUE(view().gunButtons()[0]->isActive());
    EXPECT_EQ(view().activeGunButton(), view().gunButtons()[0].get());
    EXPECT_EQ(view().gunButtons()[1]->getType(), GUN_MP5);
    EXPECT_EQ(view().gunButtons()[1]->tag(), 1);
    EXPECT_TRUE(shooter().switchActiveGun(view().gunButtons()[1].get()));
    EXPECT_EQ(view().activeGunType(), GUN_MP5);
}

TEST_F(GunDropTest, ABadKindDropsNothing) {
    startWithAk47(50);
    engine::Vec2 at{600, 120};
    // 6 is the first value past the last kind. The call is made directly because the drop helper
    // would report the expected null as a failure.
    EXPECT_EQ(Gun::addOneDroppedGunBtn(&shooter().guns(), static_cast<GUN_TYPE>(6), 10, at), nullptr);
    EXPECT_TRUE(log.contains("kind 6 is outside 0..5; no gun button made"));
    EXPECT_TRUE(view().droppedGuns().empty());
}

}  // namespace
