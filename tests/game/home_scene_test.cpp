// The home screen as a player touches it: the four buttons, the settings panel and its switches, the
// board's language, the exit; and the rate prompt's rule.
#include "engine/base/settings.h"
#include "engine/media/armature.h"
#include "engine/media/sprite.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/button.h"
#include "engine/scene/director.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/scene.h"
#include "game/common/app_state.h"
#include "game/economy/consume_scene.h"
#include "game/economy/profile.h"
#include "game/economy/profile_first_run.h"
#include "game/economy/profile_keys.h"
#include "game/scenes/exit_question.h"
#include "game/scenes/home_scene.h"
#include "game/scenes/loading.h"
#include "game/scenes/rate_layer.h"
#include "tests/game/app_fixture.h"

namespace {

// Drives the home screen through taps and back keys and reads the result from the scene, the
// settings, the host bridge and the director. The language flag, the sound switches and the rate
// prompt's shown flag live outside the scene, so a test that changes them must leave them as the
// next one expects.
class HomeSceneTest : public vktest::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        if_china = false;
        // The first-run profile is written before the sign-in marks below, so nothing it stores
        // can replace them.
        vk::profile::initializeFirstRun();
        // Today's sign-in is taken, so no award dialog covers the screen.
        store().setBool(vk::key::today_time_save, true);
        ConsumeScene::saveToday();
        vk::profile::setSignInDay(1);
    }
    void TearDown() override {
        // The flag is a global that outlives the test. It is cleared here as well as in SetUp so
        // that tests of other fixtures do not start in Chinese.
        if_china = false;
        AppFixture::TearDown();
    }
    // The step lets the director enter the scene before running() is asked for it. The pointer is
    // not owned by the caller and is good while that scene is up, so a test that resets the
    // director has to call open again.
    HomeScene* open() {
        engine::Director::instance().runWithScene(HomeScene::createScene());
        step();
        return HomeScene::running();
    }
    // Goes through the node's own space, so the point stays right when the node or a parent is
    // scaled or moved.
    engine::Vec2 centreOf(const engine::Node* node) const {
        return node->convertToWorldSpace({node->contentSize().width / 2, node->contentSize().height / 2});
    }
    engine::Vec2 centreOf(const engine::Rect& r) const { return {r.midX(), r.midY()}; }
    engine::Settings& store() { return engine::Settings::instance(); }
};

TEST_F(HomeSceneTest, TheFirstEntryWritesTheFirstRunProfileOnceAndLoadsTheSwitches) {
    // SetUp has already written the first-run profile, so the mark is cleared here to make the
    // scene see a profile that was never started.
    store().setBool(vk::key::isONE, false);
    open();
    EXPECT_TRUE(store().getBool(vk::key::isONE));
    EXPECT_EQ(store().getInt("gem"), 3);
    EXPECT_TRUE(AppState::enableBGM);
    EXPECT_TRUE(AppState::enableSoundEffectt);
    // Both values differ from what the first run writes. If the second entry wrote the profile
    // again, the gems would be back at 3 and the music would be on.
    store().setInt("gem", 7);
    store().setBool(vk::key::BGM, false);
    // A fresh scene is needed because the switches are loaded from the settings when the home
    // screen is entered.
    engine::Director::instance().replaceScene(HomeScene::createScene());
    step();
    EXPECT_EQ(store().getInt("gem"), 7);
    EXPECT_FALSE(AppState::enableBGM);
}

TEST_F(HomeSceneTest, AButtonShakesItsBoardEntryAndGrowsOnBeganAndSpringsBackOnCancelled) {
    HomeScene* home = open();
    const char* shakes[] = {"shake1", "shake2", "shake3", "shake4"};
    // The button values serve as indexes into shakes, so PLAY to EXIT must stay consecutive from 0
    // and in the order of the names.
    for (int b = HomeScene::PLAY; b <= HomeScene::EXIT; ++b) {
        SCOPED_TRACE(shakes[b]);
        engine::Button* button = home->menuButton(static_cast<HomeScene::Button>(b));
        const engine::Vec2 at = centreOf(button);
        touchDown(at);
        EXPECT_EQ(home->board(false)->currentMovementName(), shakes[b]);
        advance(0.25);
        EXPECT_FLOAT_EQ(button->scale(), 1.4f);
        // The finger leaves the button before it is lifted, so the touch is cancelled: the button
        // springs back and its action does not run. For the exit button this is what the check
        // after the loop confirms.
        touchMove({at.x, 5});
        touchUp({at.x, 5});   // lifted off the button
        EXPECT_FLOAT_EQ(button->scale(), 1.0f);
    }
    EXPECT_FALSE(engine::Director::instance().isEndRequested());
}

TEST_F(HomeSceneTest, EndedButtonsOpenTheLoadingTheSettingsAndTheExit) {
    struct Case {
        HomeScene::Button button;
        int loads;   // of the loading layer put on the home screen; 0 for none
        bool panel;
        bool ends;
    };
    for (const Case c : {Case{HomeScene::PLAY, Loading::kMenuLoads, false, false},
                         Case{HomeScene::SHOP, Loading::kMenuLoads, false, false},
                         Case{HomeScene::SETTINGS, 0, true, false}, Case{HomeScene::EXIT, 0, false, true}}) {
        SCOPED_TRACE(c.button);
        // Drops the scene and any end request left by the previous case, so that each button is
        // judged from a fresh home screen.
        engine::Director::instance().reset();
        HomeScene* home = open();
        tap(centreOf(home->menuButton(c.button)));
        const Loading* loading = engine::findFirstOfType<Loading>(home);
        // With no loading layer on the screen the result is 0, which is the value the settings and
        // exit cases list.
        EXPECT_EQ(loading ? loading->target() : 0, c.loads);
        EXPECT_EQ(home->isPanelOpen(), c.panel);
        EXPECT_EQ(engine::Director::instance().isEndRequested(), c.ends);
    }
}

TEST_F(HomeSceneTest, PanelSwitchesAreStoredAtOnceAndOnlyAChangeActs) {
    struct Case {
        HomeScene::Area area;
        const char* key;
        bool stored;
    };
    HomeScene* home = open();
    // The boxes belong to the panel, so it has to be open before they can be tapped.
    tap(centreOf(home->menuButton(HomeScene::SETTINGS)));
    ASSERT_TRUE(home->isPanelOpen());
    EXPECT_TRUE(home->checkMark(HomeScene::SOUND_ON)->isVisible());
    // The cases build on each other. The repeated ones tap a switch that already has that value,
    // and the setting, the mark and the open panel must come out the same. The last sound and
    // language cases decide the two flags checked after the loop.
    for (const Case c : {Case{HomeScene::SOUND_OFF, vk::key::Sound, false}, Case{HomeScene::SOUND_OFF, vk::key::Sound, false},
                         Case{HomeScene::SOUND_ON, vk::key::Sound, true}, Case{HomeScene::MUSIC_OFF, vk::key::BGM, false},
                         Case{HomeScene::MUSIC_ON, vk::key::BGM, true}, Case{HomeScene::CHINESE, vk::key::china, true},
                         Case{HomeScene::CHINESE, vk::key::china, true}}) {
        SCOPED_TRACE(c.area);
        tap(centreOf(home->checkBox(c.area)));   // where the player sees the box
        EXPECT_EQ(store().getBool(c.key), c.stored);
        EXPECT_TRUE(home->isPanelOpen());
        EXPECT_TRUE(home->checkMark(c.area)->isVisible());
    }
    EXPECT_TRUE(AppState::enableSoundEffectt);
    EXPECT_TRUE(if_china);
    // Inside the panel but on no switch: nothing; outside it: closed.
    const engine::Rect panel = home->touchArea(HomeScene::WHOLE_PANEL);
    // The corner plus 4 units lies on the panel but clear of the switches. The second tap is 20
    // units left of the panel and 30 above it.
    tap({panel.minX() + 4, panel.minY() + 4});
    EXPECT_TRUE(home->isPanelOpen());
    tap({panel.minX() - 20, panel.maxY() + 30});
    EXPECT_FALSE(home->isPanelOpen());
}

TEST_F(HomeSceneTest, ClosingAfterALanguageChangeSwapsTheBoardAndWithoutOneLeavesItStill) {
    for (const bool change : {true, false}) {
        SCOPED_TRACE(change ? "changed" : "unchanged");
        engine::Director::instance().reset();
        if_china = false;
        // The setting is cleared together with the flag, since a language tap in the previous
        // round stored it and a new scene would read it back.
        store().setBool(vk::key::china, false);
        HomeScene* home = open();
        EXPECT_TRUE(home->isShaking());
        tap(centreOf(home->menuButton(HomeScene::SETTINGS)));
        // Opening the panel stops the board's shaking. This is the state the unchanged round is
        // expected to stay in after closing.
        EXPECT_FALSE(home->isShaking());
        if (change) tap(centreOf(home->checkBox(HomeScene::CHINESE)));
        home->clearSetting();
        // One board exists for each language and both are built, so the checks make sure that
        // exactly one of them is shown.
        EXPECT_EQ(home->board(true)->isVisible(), change);
        EXPECT_EQ(home->board(false)->isVisible(), !change);
        if (change) {
            EXPECT_EQ(home->board(true)->currentMovementName(), "appear");
        }
        // The shaking starts again only when the board was swapped; closing without a change
        // leaves the board at rest.
        EXPECT_EQ(home->isShaking(), change);
        EXPECT_FLOAT_EQ(home->menuButton(HomeScene::SETTINGS)->scale(), 1.0f);
    }
}

TEST_F(HomeSceneTest, FeedbackAndRateGoToTheHost) {
    HomeScene* home = open();
    // Both buttons sit on the settings panel, so it is opened first. One tap each must send one
    // message to the host, not several.
    tap(centreOf(home->menuButton(HomeScene::SETTINGS)));
    tap(centreOf(home->feedbackButton()));
    tap(centreOf(home->rateButton()));
    EXPECT_EQ(bridge.count("sendShowFeedbackMsg"), 1);
    EXPECT_EQ(bridge.count("sendViewInMarketMsg"), 1);
}

TEST_F(HomeSceneTest, TheBackKeyClosesThePanelThenAsksBeforeTheGameEnds) {
    HomeScene* home = open();
    auto& director = engine::Director::instance();
    tap(centreOf(home->menuButton(HomeScene::SETTINGS)));
    EXPECT_TRUE(director.dispatchBackKey());
    EXPECT_FALSE(home->isPanelOpen());
    // With the panel closed, the same key now opens the exit question. A back key therefore undoes
    // the topmost thing and asks about leaving only when nothing else is open.
    director.dispatchBackKey();
    ExitQuestion* question = engine::findFirstOfType<ExitQuestion>(home);
    ASSERT_NE(question, nullptr);
    director.dispatchBackKey();   // again: the question closes
    // The question is looked up after a step, once its removal has taken effect.
    step();
    EXPECT_EQ(engine::findFirstOfType<ExitQuestion>(home), nullptr);
    // Asked a second time to show that closing the question does not use it up; this time the yes
    // answer ends the game.
    director.dispatchBackKey();
    question = engine::findFirstOfType<ExitQuestion>(home);
    ASSERT_NE(question, nullptr);
    tap(question->yesPosition());
    EXPECT_TRUE(director.isEndRequested());
}

TEST_F(HomeSceneTest, TheBackKeyNeverAsksOverAnotherDialog) {
    HomeScene* home = open();
    auto& director = engine::Director::instance();
    // SetUp marked today's sign-in as taken, so the award dialog does not come by itself and is
    // opened by hand.
    home->consume()->signInAwardUI();
    // The key counts as handled although nothing closes: the dialog holds it back, and it does not
    // fall through to the exit question.
    EXPECT_TRUE(director.dispatchBackKey());
    EXPECT_EQ(engine::findFirstOfType<ExitQuestion>(home), nullptr);   // the sign-in waits for its chest
    EXPECT_NE(home->consume()->signInDialog(), nullptr);

    // The sign-in dialog does not give way to the back key, so the second half starts on a new
    // home screen with a dialog that does.
    engine::Director::instance().reset();
    home = open();
    home->consume()->tiredUI();
    ASSERT_NE(home->consume()->dialog(), nullptr);
    director.dispatchBackKey();
    EXPECT_EQ(home->consume()->dialog(), nullptr);
    EXPECT_EQ(engine::findFirstOfType<ExitQuestion>(home), nullptr);
    // The press that closed the dialog did not also ask to leave; a further one is needed.
    director.dispatchBackKey();
    EXPECT_NE(engine::findFirstOfType<ExitQuestion>(home), nullptr);
}

// runs is the stored start count, last the count at which the prompt was last shown, and
// shownBefore the flag kept for the life of the process.
struct RateCase {
    const char* name;
    int runs, last;
    bool shownBefore;
    bool shows;
};

TEST_F(HomeSceneTest, TheRatePromptComesAfterFiveRunsOncePerProcessAndNeverAfterOk) {
    // The prompt needs at least five runs since the last one: 10 - 5 = 5 shows it, 9 - 5 = 4 does
    // not. The shown flag overrides this, as in the third case, where nine runs would be plenty. A
    // count of -1, the accepted case, can never reach five.
    const RateCase cases[] = {
        {"fifthRun", 5, 0, false, true},      {"fourthRun", 4, 0, false, false},
        {"alreadyShown", 9, 0, true, false},  {"fiveSinceTheLast", 10, 5, false, true},
        {"fourSinceTheLast", 9, 5, false, false}, {"accepted", -1, 0, false, false},
    };
    engine::Scene* scene = runEmptyScene();
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        store().setInt(APP_START_TIMES, c.runs);
        store().setInt(LAST_RATE_SHOW_TIME, c.last);
        // Set for each case, because a prompt shown earlier in the loop turns the flag on and
        // would block the ones after it.
        RateLayer::sRateLayerShowed = c.shownBefore;
        RateLayer* prompt = RateLayer::showRateLayerIfNeeded(scene, 10);
        EXPECT_EQ(prompt != nullptr, c.shows);
        if (prompt) {
            // Showing the prompt stores the present count as the new starting point for the next
            // five runs.
            EXPECT_EQ(store().getInt(LAST_RATE_SHOW_TIME), c.runs);
            EXPECT_EQ(RateLayer::showRateLayerIfNeeded(scene, 10), nullptr);   // once per process
            // Dismisses the prompt so that it is not left on the scene shared by the remaining
            // cases.
            prompt->laterCallback();
        }
    }
    RateLayer::sRateLayerShowed = false;
}

// The prompt comes over a won result a player may still be tapping: a tap on an answer at once does
// nothing, the same tap a moment later answers.
TEST_F(HomeSceneTest, TheRatePromptsAnswersTakeATapOnlyAfterAMoment) {
    engine::Scene* scene = runEmptyScene();
    store().setInt(APP_START_TIMES, 5);
    RateLayer* prompt = RateLayer::showRateLayerIfNeeded(scene, 10);
    ASSERT_NE(prompt, nullptr);
    step();
    // Measured after a step, when the prompt has been through a frame on the scene. The same point
    // is used for both taps, so time is the one thing that differs between them.
    const engine::Rect later = prompt->laterButton()->worldBoundingBox();
    const engine::Vec2 centre{later.midX(), later.midY()};
    tap(centre);
    step();
    // The early tap must be swallowed, so the prompt is still there. After a further 0.6 s the
    // same tap counts as the answer.
    EXPECT_NE(engine::findFirstOfType<RateLayer>(scene), nullptr);
    advance(0.6);
    tap(centre);
    step();
    EXPECT_EQ(engine::findFirstOfType<RateLayer>(scene), nullptr);
    RateLayer::sRateLayerShowed = false;
}

TEST_F(HomeSceneTest, OkOnTheRatePromptOpensTheStoreAndStopsCounting) {
    engine::Scene* scene = runEmptyScene();
    store().setInt(APP_START_TIMES, 5);
    RateLayer* prompt = RateLayer::showRateLayerIfNeeded(scene, 10);
    ASSERT_NE(prompt, nullptr);
    // Calls the answer directly and so does not go through the short wait that taps are subject
    // to.
    prompt->okCallback();
    step();
    EXPECT_EQ(bridge.count("sendViewInMarketMsg"), 1);
    // The run count itself is overwritten with a marker, and that is what keeps later starts from
    // bringing the prompt back.
    EXPECT_EQ(store().getInt(APP_START_TIMES), RATE_PROMPT_ACCEPTED);
    EXPECT_EQ(engine::findFirstOfType<RateLayer>(scene), nullptr);
    // The flag is static and lasts for the whole process; left on, it would keep the prompt from
    // showing in tests that run later.
    RateLayer::sRateLayerShowed = false;
}

}  // namespace
