/*
 * Switches between carried guns by tapping their buttons, and checks the active gun, the visible
 * magazine, the sounds, the reload and the damage. Most tests use the tutorial battle because it
 * carries three guns with bullets whatever the profile holds. A switch also starts a reload when
 * the new gun's magazine is not full, so a tap changes magazine state as well as the active index.
 * Time moves in fixed steps, and tapButton itself uses one of them.
 */
#include "engine/base/settings.h"
#include "engine/media/armature.h"
#include "engine/media/audio_backend_recording.h"
#include "engine/media/label.h"
#include "engine/media/label_atlas.h"
#include "engine/media/sprite.h"
#include "engine/scene/director.h"
#include "game/app/app_delegate.h"
#include "game/battle/wave_scheduler.h"
#include "game/common/language.h"
#include "game/economy/profile_keys.h"
#include "game/guns/clip.h"
#include "game/guns/gun.h"
#include "tests/game/battle_fixture.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* SWITCH_SOUND = "sfx/04_Guns/switchweapon.mp3";
constexpr const char* UNAVAILABLE_SOUND = "sfx/05_AttackEquips/unavailable.mp3";

class GunSwitchTest : public vktest::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The tests count effects that reach the recording audio, so the switch is set here and
        // not left to the profile or an earlier test.
        AppState::enableSoundEffectt = true;
    }

    // at() checks the index before the unchecked accesses that follow. The step after the tap lets
    // the battle take it in, and tests that count steps have to allow for it.
    void tapButton(std::size_t k) {
        tap(view().gunButtons().at(k)->convertToWorldSpace(
            {view().gunButtons()[k]->contentSize().width / 2, view().gunButtons()[k]->contentSize().height / 2}));
        step();
    }

    // The count adds up over the whole test, so a second successful switch is expected to read 2,
    // not 1.
    int played(const char* path) const { return audio->count(engine::AudioOp::playEffect, path); }

    Clip& clip(std::size_t i) const { return *view().clips().at(i); }
};

TEST_F(GunSwitchTest, TappingAButtonMakesItsGunActive) {
    startBattle(TEACH_LEVEL_SCENE_ID, 0);
    ASSERT_EQ(view().gunButtons().size(), 3u);
    tapButton(1);
    EXPECT_EQ(view().activeGunIndex(), 1);
    EXPECT_EQ(view().activeGunType(), GUN_FLAME);
    EXPECT_EQ(view().activeGunButton(), view().gunButtons()[1].get());
    EXPECT_TRUE(view().gunButtons()[1]->isActive());
    EXPECT_FALSE(view().gunButtons()[0]->isActive());
    EXPECT_FALSE(clip(0).isVisible());
    EXPECT_TRUE(clip(1).isVisible());
    EXPECT_EQ(view().hitDamage(), view().gunInfos()[1].damage);   // a 1024-wide screen scales by 1
    EXPECT_EQ(played(SWITCH_SOUND), 1);

    // A tap on the active gun counts as refused: it plays the unavailable sound and leaves the
    // index alone.
    tapButton(1);   // already active
    EXPECT_EQ(played(UNAVAILABLE_SOUND), 1);
    EXPECT_EQ(view().activeGunIndex(), 1);

    tapButton(0);   // the shotgun is always allowed
    EXPECT_EQ(view().activeGunIndex(), 0);
    EXPECT_TRUE(clip(0).isVisible());
    EXPECT_FALSE(clip(1).isVisible());
    EXPECT_EQ(played(SWITCH_SOUND), 2);
}

TEST_F(GunSwitchTest, AGunWithoutBulletsIsRefused) {
    engine::Settings::instance().setInt(vk::key::first_line, 13);
    // A stored 0 keeps the gun in its slot with no bullets, so its button exists and can be
    // tapped. Leaving the key out would give it 6 bullets and the switch would succeed.
    engine::Settings::instance().setInt(now_bullet[GUN_CROSSBOW], 0);
    startBattle(0, 0);
    ASSERT_EQ(view().gunButtons().size(), 2u);
    tapButton(1);
    EXPECT_EQ(view().activeGunIndex(), 0);
    EXPECT_TRUE(view().gunButtons()[0]->isActive());
    EXPECT_FALSE(view().gunButtons()[1]->isActive());
    EXPECT_EQ(played(UNAVAILABLE_SOUND), 1);
    EXPECT_EQ(played(SWITCH_SOUND), 0);
    // It says why, and where bullets are bought, in the profile's language.
    for (const bool chinese : {false, true}) {
        // The language is read when the notice is made. The second tap comes while the first
        // notice may still be up, and the lookup by name must then find the text in the new
        // language.
        if_china = chinese;
        tapButton(1);
        const auto* notice = dynamic_cast<const engine::Label*>(layer().getChildByName(EMPTY_GUN_NOTICE_NAME));
        ASSERT_NE(notice, nullptr);
        EXPECT_NE(notice->string().find(chinese ? "商店" : "shop"), std::string::npos) << notice->string();
        EXPECT_TRUE(notice->isVisible());
    }
    if_china = false;
    // The notice removes itself with time, so the lookup by name has to come back empty without
    // another tap.
    advance(3.5);
    EXPECT_EQ(layer().getChildByName(EMPTY_GUN_NOTICE_NAME), nullptr) << "it goes after a moment";
}

TEST_F(GunSwitchTest, PressScalesTheButtonAndReleaseScalesItBack) {
    startBattle(TEACH_LEVEL_SCENE_ID, 0);
    Gun& button = *view().gunButtons()[2];
    const engine::Vec2 at = button.convertToWorldSpace({button.contentSize().width / 2, button.contentSize().height / 2});
    touchDown(at);
    advance(0.1);
    EXPECT_FLOAT_EQ(button.scale(), 1.2f);
    // The release is at the same point as the press, so besides shrinking the button it counts as
    // a tap and selects the gun.
    touchUp(at);
    advance(0.1);
    EXPECT_FLOAT_EQ(button.scale(), 1.0f);
    EXPECT_EQ(view().activeGunType(), GUN_M42);
}

TEST_F(GunSwitchTest, SwitchingToAPartlyEmptyMagazineReloadsIt) {
    startBattle(TEACH_LEVEL_SCENE_ID, 0);
    // Thirty shots leave 20 of the 50 loaded and 270 of 300 in all. The switch fills the magazine
    // from the supply without changing the total. 270 bullets make 5.4 magazines, and the label
    // shows 6, so a part-filled one counts as one.
    for (int i = 0; i < 30; ++i) clip(1).updateMagazine(true);
    tapButton(1);
    EXPECT_TRUE(clip(1).isFull());
    EXPECT_EQ(clip(1).getTotal(), 270u);
    EXPECT_EQ(clip(1).getCountLabel()->string(), "6");
}

TEST_F(GunSwitchTest, ShotgunReloadsShellByShellInTheReloadMovementsTime) {
    startBattle(TEACH_LEVEL_SCENE_ID, 0);
    ASSERT_NE(view().heroArmature(), nullptr);
    const engine::MovementData* reload = view().heroArmature()->movementData("gun1reload");
    ASSERT_NE(reload, nullptr);
    // Adding 0.5 rounds to the nearest whole step. Without it, a quotient such as 29.999 from
    // floating-point division would be cut to 29 and every later check would be a step off.
    const int shellSteps = static_cast<int>(reload->duration / vktest::kStep + 0.5);
    // The shells are taken from the shotgun while another gun is active, so that switching back to
    // it is what starts the reload. Five of the 12 are used, leaving 7.
    tapButton(1);
    for (int i = 0; i < 5; ++i) clip(0).updateMagazine(true);
    ASSERT_EQ(clip(0).getRemaining(), 7u);

    tapButton(0);   // the switch loads the first shell at once
    EXPECT_EQ(clip(0).getRemaining(), 8u);
    // With the step inside tapButton this comes to shellSteps - 1, one step before the next shell
    // is due. The loop then checks the count on both sides of that single step, and its last step
    // call goes back to one step before the following shell.
    step(shellSteps - 2);   // tapButton stepped once already
    for (unsigned shells = 9; shells <= 12; ++shells) {
        EXPECT_EQ(clip(0).getRemaining(), shells - 1);
        step(1);
        EXPECT_EQ(clip(0).getRemaining(), shells) << "a shell every " << shellSteps << " steps";
        step(shellSteps - 1);
    }
    // Two more intervals show that loading stops at the capacity of 12 and that the hero has gone
    // back to the waiting movement.
    step(shellSteps * 2);
    EXPECT_EQ(clip(0).getRemaining(), 12u);
    EXPECT_EQ(view().heroArmature()->currentMovementName(), "gun1wait");
}

TEST_F(GunSwitchTest, ReleasingAButtonHidesTheTutorialTipDuringTheThirdWave) {
    startBattle(TEACH_LEVEL_SCENE_ID, 0);
    waveField().showWaveTip(0);
    ASSERT_NE(view().tipsSprite(), nullptr);
    // Tip indexes count from 0, so 1 is the second wave, where a tap on a gun button must leave
    // the tip up, and 2 is the third, where it hides the tip.
    waveField().showWaveTip(1);
    tapButton(1);
    EXPECT_TRUE(view().tipsSprite()->isVisible()) << "only the third wave's tip is about the gun buttons";
    waveField().showWaveTip(2);
    tapButton(2);
    EXPECT_FALSE(view().tipsSprite()->isVisible());
}

TEST_F(GunSwitchTest, HitDamageIsScaledToTheVisibleWidth) {
    engine::Director::instance().setFrameSize({1366, 768});
    // Fixed height keeps 768 units and widens the view with the frame. Both calls come before
    // startBattle so that the battle starts with the wide view.
    engine::Director::instance().setDesignResolution({1024, 768}, engine::ResolutionPolicy::FixedHeight);
    startBattle(TEACH_LEVEL_SCENE_ID, 0);
    const float width = engine::Director::instance().visibleSize().width;
    const int damage = view().gunInfos()[0].damage;
    // Damage shrinks as the view widens: on a width of 1366, 100 becomes 100 * 1024 / 1366 =
    // 74.96, and adding 0.5 before the cast rounds it to 75. The LT check below fails if the view
    // did not in fact get wider than 1024, where both sides would agree with no scaling at all.
    EXPECT_EQ(view().hitDamage(), static_cast<int>(static_cast<float>(damage) * 1024 / width + 0.5f));
    EXPECT_LT(view().hitDamage(), damage);
    tapButton(1);
    EXPECT_EQ(view().hitDamage(), static_cast<int>(static_cast<float>(view().gunInfos()[1].damage) * 1024 / width + 0.5f));
}

}  // namespace
