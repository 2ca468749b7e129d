// The level selection as a player taps it: cards, levels, the stamina price, the mode button and popups.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/base/settings.h"
#include "engine/media/sprite.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/battle/battle_view.h"
#include "game/common/utils.h"
#include "game/economy/consume_scene.h"
#include "game/economy/profile.h"
#include "game/economy/profile_first_run.h"
#include "game/economy/profile_keys.h"
#include "game/scenes/choose_scene.h"
#include "tests/game/battle_fixture.h"

namespace {

// Each test begins on a first-run profile and calls open() to put a level selection on screen. The
// helpers look up the running scene anew on each call, so they follow the change from the
// selection to a battle.
class ChooseSceneTest : public vktest::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        vk::profile::initializeFirstRun();
        // Today's sign-in is taken, so no award dialog covers the screen.
        engine::Settings::instance().setBool(vk::key::today_time_save, true);
        ConsumeScene::saveToday();
        vk::profile::setSignInDay(1);
        // These two flags are cleared here, and _Shadow again in TearDown, so a value left behind
        // by one test does not reach the next.
        _Shadow = false;
        onSign = false;
    }
    void TearDown() override {
        _Shadow = false;
        BattleFixture::TearDown();
    }

    // A level selection on a profile that finished the tutorial and reached `chapter`-`level`.
    ChooseScene* open(int chapter, int level, bool tutorialDone = true,
                      ChooseScene::Opening opening = ChooseScene::Opening::dealCards) {
        // Progress and the tutorial flag are stored before the scene is created, so the scene is
        // built from them. The teach_level key has the opposite sense to the parameter: true means
        // that the tutorial is still to play.
        vk::profile::setFurthestLevel({chapter, level});
        store().setBool(vk::key::teach_level, !tutorialDone);
        engine::Director::instance().replaceScene(ChooseScene::createScene(opening));
        step();
        advance(1.0);   // the entry animation
        return selection();
    }
    ChooseScene* selection() const { return engine::findFirstOfType<ChooseScene>(engine::Director::instance().runningScene()); }
    std::optional<vk::BattleView> battleRunning() const { return vk::BattleView::in(engine::Director::instance().runningScene()); }
    // A battle starts through the loading screen: its loads, then two one-second ticks.
    std::optional<vk::BattleView> waitForBattle() {
        // The limit of 600 ends the wait if no battle ever starts. The battle is then looked up
        // once more, so the caller gets an empty optional and has to check it.
        runUntil([this] { return battleRunning().has_value(); }, 600);
        return battleRunning();
    }
    // Card and level centres are in the selection's own coordinates, while tap() takes a world
    // point.
    void tapIn(ChooseScene* s, engine::Vec2 local) { tap(s->convertToWorldSpace(local)); }
    // Taps the card and gives it 1.5 seconds to turn. It does not check that the card opened,
    // which lets tests use it on a card that must stay closed.
    void openCard(ChooseScene* s, int card) {
        tapIn(s, s->cardCentre(card));
        advance(1.5);
    }
    engine::Settings& store() { return engine::Settings::instance(); }
};

TEST_F(ChooseSceneTest, TheUnlockRuleOpensEveryLevelUpToTheFurthest) {
    // "level_big" 2, "level_little" 3.
    for (int scene = 1; scene <= 4; ++scene) {
        for (int level = 1; level <= 5; ++level) {
            // With 2-3 as the furthest level, the chapter is compared first and the level only
            // within that chapter. So 1-5 is open although 5 is above 3, 2-4 is closed, and 3-1 is
            // closed although 1 is below 3.
            const bool open = scene == 1 || (scene == 2 && level <= 3);
            EXPECT_EQ(ChooseScene::isLevelUnlocked(scene, level, 2, 3), open) << scene << "-" << level;
        }
    }
    // The endless mode depends on the furthest chapter alone and opens with the second one.
    EXPECT_TRUE(ChooseScene::isEndlessUnlocked(2));
    EXPECT_FALSE(ChooseScene::isEndlessUnlocked(1));
}

TEST_F(ChooseSceneTest, EveryCardsTouchAreasAndLevelSlotsSitOnItsPictureAtEveryWidthAndWonLevelsShowAStar) {
    auto& director = engine::Director::instance();
    for (const engine::Size frame : {engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}}) {
        SCOPED_TRACE(frame.width);
        // The frame and the resolution are set before open(), so that each selection is laid out
        // at the new width. The height stays at 768 and the width follows the shape of the frame.
        director.setFrameSize(frame);
        director.setDesignResolution({1024, 768}, engine::ResolutionPolicy::FixedHeight);
        // Levels are stored as won in one text, separated by spaces. All of chapter 1 and the
        // first two levels of chapter 2 are in it; 2-3 is reached but not won, so it must show no
        // star.
        store().setString(vk::key::levels_won, "1-1 1-2 1-3 1-4 1-5 2-1 2-2");
        ChooseScene* s = open(2, 3);
        for (int card = 1; card <= 4; ++card) {
            const engine::Rect face = Utils::worldRect(s->cardPicture(card));
            EXPECT_TRUE(face.containsPoint(s->convertToWorldSpace(s->cardCentre(card)))) << card;
            for (int level = 1; level <= 5; ++level) {
                // The slot's picture and the point where a tap counts come from different methods
                // of the scene, so both are taken to world space and compared there, with one unit
                // of tolerance.
                const engine::Rect slot = Utils::worldRect(s->levelSlot(card, level));
                const engine::Vec2 tapped = s->convertToWorldSpace(s->levelCentre(card, level));
                EXPECT_NEAR(tapped.x, slot.midX(), 1.0f) << card << "-" << level;
                EXPECT_NEAR(tapped.y, slot.midY(), 1.0f) << card << "-" << level;
                EXPECT_GE(slot.minX(), face.minX()) << card << "-" << level;
                EXPECT_LE(slot.maxX(), face.maxX()) << card << "-" << level;
                EXPECT_EQ(s->wonStar(card, level)->isVisible(), card == 1 || (card == 2 && level < 3));
            }
        }
    }
    // The director outlives the test, so the usual 4:3 screen is put back for the tests that
    // follow.
    director.setFrameSize({1024, 768});
    director.setDesignResolution({1024, 768}, engine::ResolutionPolicy::FixedHeight);
}

TEST_F(ChooseSceneTest, FromTheShopTheFurthestCardIsOpenUnlessTheTutorialIsStillToPlay) {
    // Each open() replaces the scene, so a pointer from an earlier call must not be used after the
    // next one. That is why the checks follow each call directly.
    ChooseScene* fromShop = open(3, 2, true, ChooseScene::Opening::furthestCardOpen);
    EXPECT_TRUE(fromShop->isCardOpen(3));
    EXPECT_FALSE(fromShop->isCardOpen(1));
    // Progress and opening are the same as before and only the tutorial flag differs, so the flag
    // alone keeps card 3 closed.
    ChooseScene* beforeTutorial = open(3, 2, false, ChooseScene::Opening::furthestCardOpen);
    EXPECT_FALSE(beforeTutorial->isCardOpen(3));
    ChooseScene* dealt = open(3, 2);
    EXPECT_FALSE(dealt->isCardOpen(3));
}

TEST_F(ChooseSceneTest, AnOpenLevelStartsForOneStaminaAndALockedOneOnlyClosesTheCard) {
    // Marks the endless notice as already shown. Without this the first visit with chapter 2 would
    // open a popup, and the first tap would close that popup instead of opening the card.
    store().setBool(vk::key::Endless, true);
    ChooseScene* s = open(2, 3);
    openCard(s, 2);
    ASSERT_TRUE(s->isCardOpen(2));
    // 2-4 is one past the furthest level, 2-3. The tap closes the card, and the stamina stays at
    // the 6 the profile started with.
    tapIn(s, s->levelCentre(2, 4));
    advance(1.5);
    EXPECT_FALSE(battleRunning());
    EXPECT_FALSE(s->isCardOpen(2));
    EXPECT_EQ(vk::profile::stamina(), 6);

    // The tap on the locked level closed the card, so it has to be opened again before a level on
    // it can be tapped.
    openCard(s, 2);
    tapIn(s, s->levelCentre(2, 3));
    const std::optional<vk::BattleView> started = waitForBattle();
    ASSERT_TRUE(started);
    // The battle counts scenes and levels from 0 while the selection counts from 1, so 2-3 becomes
    // scene 1, level 2.
    EXPECT_EQ(started->sceneIndex(), 1u);
    EXPECT_EQ(started->levelIndex(), 2u);
    EXPECT_EQ(vk::profile::stamina(), 5);
}

TEST_F(ChooseSceneTest, WithoutStaminaALevelOpensTheStaminaDialogAndCostsNothing) {
    ChooseScene* s = open(1, 3);
    vk::profile::setStamina(0);
    openCard(s, 1);
    // 1-2 lies below the furthest level, 1-3, so the missing stamina is the only reason left to
    // refuse it.
    tapIn(s, s->levelCentre(1, 2));
    step();
    EXPECT_FALSE(battleRunning());
    EXPECT_NE(s->consume()->dialog(), nullptr);
    EXPECT_EQ(vk::profile::stamina(), 0);
    // Any tap closes the popup before anything else happens.
    tapIn(s, s->levelCentre(1, 1));
    EXPECT_EQ(s->consume()->dialog(), nullptr);
    EXPECT_FALSE(battleRunning());
}

TEST_F(ChooseSceneTest, ANewProfileCanOnlyStartTheTutorialAndItCostsNoStamina) {
    ChooseScene* s = open(1, 1, false);
    // The tap lands on the card as usual, but with the tutorial still to play the card must stay
    // closed, even though 1-1 is within reach.
    openCard(s, 1);
    EXPECT_FALSE(s->isCardOpen(1));
    engine::Node* tutorial = engine::findByName(s, "tutorial");
    ASSERT_NE(tutorial, nullptr);
    tap(tutorial->convertToWorldSpace({tutorial->contentSize().width / 2, tutorial->contentSize().height / 2}));
    ASSERT_TRUE(waitForBattle());
    EXPECT_EQ(battleRunning()->mode(), GAME_MODE_TEACH);
    EXPECT_EQ(vk::profile::stamina(), 6);
}

TEST_F(ChooseSceneTest, TheEndlessButtonAsksForRunsLeftStaminaAndAnOpenMode) {
    // One press of the endless button: the progress and supplies before it, and what must follow.
    // The popup and staminaDialog columns are compared only for cases that do not start a battle.
    struct Case {
        const char* name;
        int chapter, stamina, runs;
        bool starts, popup, staminaDialog;
    };
    const Case cases[] = {
        {"locked", 1, 6, 5, false, true, false},
        {"noRunsEvenWithFullStamina", 2, 6, 0, false, true, false},
        {"noStamina", 2, 0, 5, false, false, true},
        {"starts", 2, 6, 5, true, false, false},
    };
    for (const Case& c : cases) {
        // This key records that the notice was shown, not that the mode is open: the "locked" case
        // sets it too and is still refused. Setting it keeps the notice from being mistaken for
        // the popup a case expects.
        store().setBool(vk::key::Endless, true);
        ChooseScene* s = open(c.chapter, 1);
        // Stamina and runs are set after the selection is open, so the button has to read them
        // from the profile when it is pressed.
        vk::profile::setStamina(c.stamina);
        vk::profile::setEndlessRunsLeft(c.runs);
        s->endCloseCallback();
        if (c.starts) {
            waitForBattle();
        } else {
            step();
        }
        EXPECT_EQ(battleRunning().has_value(), c.starts) << c.name;
        if (c.starts) {
            EXPECT_EQ(battleRunning()->mode(), GAME_MODE_ENDLESS);
            // A start takes one stamina and one run together: 6 and 5 become 5 and 4.
            EXPECT_EQ(vk::profile::stamina(), c.stamina - 1);
            EXPECT_EQ(vk::profile::endlessRunsLeft(), c.runs - 1);
            continue;
        }
        EXPECT_EQ(s->popup() != nullptr, c.popup) << c.name;
        EXPECT_EQ(s->consume()->dialog() != nullptr, c.staminaDialog) << c.name;
        // A refusal must not use up a run. In "noStamina" all 5 runs are still there after the
        // stamina dialog opens.
        EXPECT_EQ(vk::profile::endlessRunsLeft(), c.runs) << c.name;
    }
}

TEST_F(ChooseSceneTest, TheEndlessUnlockedNoticeShowsOnceOnTheFirstVisitWithTheSecondScene) {
    ChooseScene* s = open(2, 1);
    EXPECT_NE(s->popup(), nullptr);
    EXPECT_TRUE(store().getBool(vk::key::Endless));
    // The first visit stored the Endless key, so the same progress opens the selection without a
    // popup this time.
    s = open(2, 1);
    EXPECT_EQ(s->popup(), nullptr);
}

TEST_F(ChooseSceneTest, ACardBeyondTheFurthestSceneClosesByItselfAfterThreeSeconds) {
    ChooseScene* s = open(1, 5);
    // Card 3 can be opened although the furthest level is 1-5. It is still open after the 1.5
    // seconds in openCard(); the 2.5 below make 4 seconds since the tap, enough for the turn and
    // the three seconds of waiting.
    openCard(s, 3);
    EXPECT_TRUE(s->isCardOpen(3));
    advance(2.5);
    EXPECT_FALSE(s->isCardOpen(3));
}

}  // namespace
