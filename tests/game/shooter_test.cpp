// The shooter on a bare layer, with a fake of the battle it fires in: the field rule that starts, pauses
// and resumes a burst, the shotgun's gate against quick taps, the fall back to the shotgun when a gun is
// empty, the shotgun's reload shell by shell, and freezing. Without a hero armature every movement ends
// a frame after it starts, so the rules show without the hero's timing (the battle's own tests keep it).
#include "game/battle/shooter.h"

#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "game/common/app_state.h"
#include "game/guns/clip.h"
#include "game/guns/gun.h"
#include "tests/game/app_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr engine::Vec2 FIELD_POINT = {700, 300};
constexpr engine::Vec2 BARE_CAR = {200, 300};
// Close to the muzzle: a projectile lands within three frames.
constexpr engine::Vec2 NEAR_POINT = {250, 100};

// The battle as the shooter sees it: one monster over the car, coins where the test puts them, and the
// shots that landed.
class FakeField : public ShooterHost {
public:
    engine::Node& shotLayer() override { return *layer; }
    unsigned sceneIndex() const override { return 0; }
    bool pickCoinAt(engine::Vec2 at) override { return coin.containsPoint(at); }
    bool monsterAt(engine::Vec2 at) const override { return monsterOverCar.containsPoint(at); }
    void bulletDetect(engine::Node*, const vk::FiredShot& shot) override { landed.push_back(shot); }
    void arrowDetect(vk::ArrowInFlight&) override {}
    void gunButtonReleased() override {}

    engine::Layer* layer = nullptr;
    engine::Rect monsterOverCar{150, 100, 60, 80};
    engine::Rect coin;
    std::vector<vk::FiredShot> landed;
};

struct Carried {
    GUN_TYPE type;
    int bullets;
    float fireInterval;
};

class ShooterTest : public vktest::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        AppState::_ScreenSize = {1024, 768};
        scene = runEmptyScene();
        startOver();
    }

    void TearDown() override {
        dropShooter();
        AppFixture::TearDown();
    }

    // A new shooter on a new layer; the old layer's timers, which call the old shooter, end with it.
    void startOver() {
        dropShooter();
        field.landed.clear();
        field.coin = {};
        field.layer = engine::Layer::create();
        scene->addChild(field.layer);
        shooter = std::make_unique<Shooter>(field);
        step();
    }

    void dropShooter() {
        if (field.layer) field.layer->removeFromParent();
        field.layer = nullptr;
        shooter.reset();
    }

    // Arms the shooter as a battle does: a magazine and a button per gun, the first one active.
    void arm(const std::vector<Carried>& guns) {
        GunRack& rack = shooter->guns();
        for (const Carried& gun : guns) {
            GUN_INFO info;
            info.type = gun.type;
            info.bullets = gun.bullets;
            info.damage = 100;
            info.fireInterval = gun.fireInterval;
            rack.gunInfos.push_back(info);
        }
        for (GUN_INFO& info : rack.gunInfos) Gun::addOneGun(&rack, info);
        shooter->initActiveGunData();
    }

    Clip& clip(std::size_t i) const { return *shooter->guns().clips.at(i); }
    Clip& activeClip() const { return clip(static_cast<std::size_t>(shooter->activeGunIndex())); }

    void tapAt(engine::Vec2 at) {
        shooter->fingerPressed(at);
        shooter->fingerLifted();
    }

    engine::Scene* scene = nullptr;
    FakeField field;
    std::unique_ptr<Shooter> shooter;
};

TEST_F(ShooterTest, AFingerOnTheFieldFiresOffItPausesAndBackOnItResumes) {
    arm({{GUN_SHOTGUN, 12, 0.5f}, {GUN_MP5, 100, 0.125f}});
    ASSERT_TRUE(shooter->switchActiveGun(shooter->guns().gunButtons[1].get()));
    step(2);
    const unsigned full = activeClip().getRemaining();

    shooter->fingerPressed(FIELD_POINT);
    EXPECT_EQ(shooter->heroState(), HeroState::shooting);
    EXPECT_EQ(activeClip().getRemaining(), full - 1) << "the first shot goes at once";
    shooter->fingerMoved({241, 300});
    EXPECT_EQ(shooter->heroState(), HeroState::shooting) << "right of the car is still the field";
    shooter->fingerMoved({180, 120});
    EXPECT_EQ(shooter->heroState(), HeroState::shooting) << "a monster over the car is the field";
    shooter->fingerMoved({240, 300});
    EXPECT_EQ(shooter->heroState(), HeroState::idle) << "the bare car pauses the burst";
    const unsigned paused = activeClip().getRemaining();
    step(30);
    EXPECT_EQ(activeClip().getRemaining(), paused);
    shooter->fingerMoved(FIELD_POINT);
    EXPECT_EQ(shooter->heroState(), HeroState::shooting);
    EXPECT_EQ(activeClip().getRemaining(), paused - 1) << "sliding back fires again at once";
    shooter->fingerLifted();
    EXPECT_EQ(shooter->heroState(), HeroState::idle);
    step(30);

    // Put down on the bare car, it fires once it slides onto the field; put down on a coin, not at all.
    const unsigned before = activeClip().getRemaining();
    shooter->fingerPressed(BARE_CAR);
    step(10);
    EXPECT_EQ(activeClip().getRemaining(), before);
    shooter->fingerMoved(FIELD_POINT);
    EXPECT_EQ(activeClip().getRemaining(), before - 1);
    shooter->fingerLifted();
    step(30);
    field.coin = {650, 250, 100, 100};
    shooter->fingerPressed(FIELD_POINT);
    EXPECT_EQ(shooter->heroState(), HeroState::idle);
    EXPECT_EQ(activeClip().getRemaining(), before - 1);
    shooter->fingerLifted();
}

TEST_F(ShooterTest, QuickTapsFireTheShotgunOnlyOnceAnIntervalHasPassed) {
    struct Case {
        GUN_TYPE gun;
        unsigned expectedShots;   // for a tap every 0.1 s over 2 s
    };
    for (const Case c : {Case{GUN_SHOTGUN, 4}, Case{GUN_MP5, 20}}) {
        startOver();
        arm({{GUN_SHOTGUN, 30, 0.45f}, {GUN_MP5, 100, 0.45f}});
        if (c.gun != GUN_SHOTGUN) {
            ASSERT_TRUE(shooter->switchActiveGun(shooter->guns().gunButtons[1].get()));
        }
        step(2);
        for (int t = 0; t < 20; ++t) {
            tapAt(NEAR_POINT);
            step(6);
        }
        step(30);
        EXPECT_EQ(field.landed.size(), c.expectedShots) << "gun " << c.gun;
    }
}

TEST_F(ShooterTest, AnEmptyGunGivesWayToTheShotgunWhichFiresOnUnderAHeldFinger) {
    for (const bool held : {false, true}) {
        startOver();
        arm({{GUN_SHOTGUN, 12, 0.5f}, {GUN_MP5, 3, 0.125f}});
        ASSERT_TRUE(shooter->switchActiveGun(shooter->guns().gunButtons[1].get()));
        step(2);
        if (held) {
            shooter->fingerPressed(NEAR_POINT);
            step(16);   // three shots 0.125 s apart
        } else {
            for (int shot = 0; shot < 3; ++shot) {
                EXPECT_EQ(shooter->activeGunType(), GUN_MP5);
                tapAt(NEAR_POINT);
                step(10);
            }
        }
        EXPECT_EQ(clip(1).getTotal(), 0u);
        step(30);
        EXPECT_EQ(shooter->activeGunIndex(), 0) << "held " << held;
        EXPECT_EQ(shooter->guns().activeGunButton, shooter->guns().gunButtons[0].get());
        EXPECT_EQ(clip(0).getRemaining() < 12, held) << "the held finger fires on with the shotgun";
        shooter->fingerLifted();
    }
}

TEST_F(ShooterTest, TheShotgunReloadsShellByShellUntilAFingerOnTheFieldFiresInstead) {
    arm({{GUN_SHOTGUN, 6, 0.5f}});
    Clip& shells = clip(0);
    for (int i = 0; i < 3; ++i) shells.updateMagazine(true);
    shooter->reloadMagazine(0);
    EXPECT_EQ(shells.getRemaining(), 4u) << "the first shell at once";
    step();
    EXPECT_EQ(shells.getRemaining(), 5u) << "the next when the reload movement ends";
    step(5);
    EXPECT_EQ(shells.getRemaining(), 6u) << "and no more once full";

    for (int i = 0; i < 3; ++i) shells.updateMagazine(true);
    shooter->reloadMagazine(0);
    shooter->fingerPressed(BARE_CAR);
    step();
    EXPECT_EQ(shells.getRemaining(), 5u) << "a finger held off the field lets the reload go on";
    shooter->fingerMoved(FIELD_POINT);
    EXPECT_EQ(shells.getRemaining(), 4u) << "on the field it fires";
    step(5);
    EXPECT_EQ(shells.getRemaining(), 4u) << "and loads no shell while held";
    shooter->fingerLifted();
    advance(1.2);
    EXPECT_TRUE(shells.isFull()) << "lifted, the reload starts again a moment later";
}

TEST_F(ShooterTest, AFrozenHeroNeitherShootsNorReloadsUntilThawed) {
    arm({{GUN_SHOTGUN, 12, 0.5f}, {GUN_MP5, 100, 0.125f}});
    for (int i = 0; i < 10; ++i) clip(1).updateMagazine(true);
    shooter->freezeHero(0.5f);
    tapAt(FIELD_POINT);
    EXPECT_EQ(clip(0).getRemaining(), 12u);
    // A switch to a short magazine reloads it; frozen, the reload waits a second.
    ASSERT_TRUE(shooter->switchActiveGun(shooter->guns().gunButtons[1].get()));
    const unsigned partly = clip(1).getRemaining();
    advance(0.9);
    EXPECT_FALSE(shooter->isHeroFrozen());
    EXPECT_EQ(clip(1).getRemaining(), partly);
    advance(0.1);
    EXPECT_TRUE(clip(1).isFull());
    tapAt(FIELD_POINT);
    EXPECT_EQ(clip(1).getRemaining(), clip(1).getCapacity() - 1);
}

}  // namespace
