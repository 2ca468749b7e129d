// The pause, continue and result dialogs over a real battle, answered with taps on their buttons.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include <functional>
#include <string>

#include "engine/base/settings.h"
#include "engine/media/label.h"
#include "engine/media/sprite.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/director.h"
#include "engine/scene/notification_center.h"
#include "engine/scene/scene.h"
#include "game/battle/battle_view.h"
#include "game/battle/hero.h"
#include "game/battle/run_control.h"
#include "game/common/language.h"
#include "game/common/run_over_flag.h"
#include "game/common/utils.h"
#include "game/common/vk_menu_item_image.h"
#include "game/economy/consume_scene.h"
#include "game/economy/profile.h"
#include "game/economy/profile_first_run.h"
#include "game/economy/profile_keys.h"
#include "game/equipment/battle_services.h"
#include "game/scenes/back_key.h"
#include "game/scenes/choose_scene.h"
#include "game/scenes/continue_scene.h"
#include "game/scenes/dialog_parts.h"
#include "game/scenes/game_over_scene.h"
#include "game/scenes/pause_scene.h"
#include "game/scenes/shop_scene.h"
#include "tests/game/battle_fixture.h"

namespace {

// Shared ground for the dialog tests: a battle fixture whose profile is set up as on a first run,
// with helpers that find a dialog's widgets by name and tap them. Some helpers search the running
// scene and others take a root, because a test may follow a button out of the battle into another
// scene.
class BetweenRunsTest : public vktest::BattleFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first and the first-run values are laid down after it, so
        // each test starts from the same gems, stamina and levels and changes just what it needs.
        BattleFixture::SetUp();
        vk::profile::initializeFirstRun();
        _Shadow = false;
    }
    void TearDown() override {
        // Cleared on the way out as well as on the way in, so a test neither inherits the flag nor
        // leaves it set for the next one.
        _Shadow = false;
        BattleFixture::TearDown();
    }

    // Taps the middle of the widget `name` under root, as a finger would.
    // A player's tap on a dialog's button, once the dialog has been up long enough to take it.
    void tapWidget(engine::Node* root, const char* name) {
        // The delay is kept in microseconds and advance takes seconds, hence the factor. The wait
        // is real game time: a countdown that is running goes on during it, which tests that read
        // secondsLeft must allow for.
        advance(static_cast<double>(vk::dialogs::DIALOG_TAP_DELAY_MICROS) * 1e-6);
        tapAtOnce(root, name);
    }
    // Taps with no wait first. Used for a press that comes too early and for the second press of a
    // double tap.
    void tapAtOnce(engine::Node* root, const char* name) { tap(centreOf(root, name)); }
    static engine::Vec2 centreOf(engine::Node* root, const char* name) {
        engine::Node* widget = engine::findByName(root, name);
        // A missing widget is recorded as a failure with its name, but the helper returns a value
        // and so cannot use ASSERT. It gives back the origin, and the caller's tap then goes there
        // instead of through a null pointer.
        EXPECT_NE(widget, nullptr) << name;
        if (!widget) return {};
        // Half the content size is the middle in the widget's own space; converting it to world
        // space takes in the position of the nodes above, so the tap still lands after the dialog
        // has moved.
        return widget->convertToWorldSpace({widget->contentSize().width / 2, widget->contentSize().height / 2});
    }
    engine::Scene* running() const { return engine::Director::instance().runningScene(); }
    // The layer of the battle on the running scene, or none.
    const engine::Node* runningBattle() const {
        // Looked up afresh on each call, so after a restart this gives the new battle's layer.
        // Tests compare it with the address they kept to tell whether the battle was replaced.
        const std::optional<vk::BattleView> shown = vk::BattleView::in(running());
        return shown ? &shown->layer() : nullptr;
    }
    template <class T>
    T* find() const {
        // Searches the whole running scene, so it also finds what comes up after a scene change,
        // when the battle's layer is no longer the place to look.
        return engine::findFirstOfType<T>(running());
    }
    // Sends an answer straight through the notification center, past the buttons and their tap
    // delay.
    void post(const char* message, const char* payload) {
        engine::NotificationCenter::instance().post(message, engine::TextObject::create(payload));
    }
    engine::Settings& store() { return engine::Settings::instance(); }
};

// The indices passed in count from 0, while the profile's chapters and levels count from 1:
// sceneIdx 1 with levelIdx 3 is level 2-4.
struct UnlockCase {
    const char* name;
    unsigned sceneIdx, levelIdx;
    int chapterBefore, levelBefore;
    int chapterAfter, levelAfter;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const UnlockCase& c, std::ostream* out) { *out << c.name; }


class LevelLocks : public BetweenRunsTest, public ::testing::WithParamInterface<UnlockCase> {};

// Sets the furthest open level, reports a win at the given indices and reads the furthest level
// back. Progress must move when the level won is the furthest one, and stay put when it lies
// behind.
TEST_P(LevelLocks, AWinOpensTheNextLevelOnlyFromTheFurthestOne) {
    const UnlockCase c = GetParam();
    vk::profile::setFurthestLevel({c.chapterBefore, c.levelBefore});
    GameOverScene::updateLeveLockStatus(c.sceneIdx, c.levelIdx);
    const vk::profile::CampaignProgress after = vk::profile::furthestLevel();
    EXPECT_EQ(after.chapter, c.chapterAfter);
    EXPECT_EQ(after.level, c.levelAfter);
}

// Level 5 closes a scene: a win at {0, 4} with 1-5 furthest opens 2-1. The third scene's last win
// leaves 3-5 as it is, and so does the last level's at 4-5. A win at {0, 1}, which is 1-2, changes
// nothing while 2-3 is already open.
INSTANTIATE_TEST_SUITE_P(Cases, LevelLocks,
                         ::testing::Values(UnlockCase{"nextInTheScene", 0, 0, 1, 1, 1, 2},
                                           UnlockCase{"fourthToFifth", 1, 3, 2, 4, 2, 5},
                                           UnlockCase{"fifthOpensTheNextScene", 0, 4, 1, 5, 2, 1},
                                           UnlockCase{"secondSceneOpensTheThird", 1, 4, 2, 5, 3, 1},
                                           UnlockCase{"thirdSceneOpensNoFourth", 2, 4, 3, 5, 3, 5},
                                           UnlockCase{"lastLevel", 3, 4, 4, 5, 4, 5},
                                           UnlockCase{"notTheFurthest", 0, 1, 2, 3, 2, 3},
                                           UnlockCase{"endlessChangesNothing", ENDLESS_LEVEL_SCENE_ID, 0, 2, 1, 2, 1},
                                           UnlockCase{"tutorialOpensEverything", TEACH_LEVEL_SCENE_ID, 0, 1, 1, 4, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tutorial opens every level, so what is won is kept apart from what is open: the level selection's
// stars follow the wins alone, and the last level's win counts too.
TEST_F(BetweenRunsTest, AWinIsRecordedForItsLevelAloneAndTheTutorialRecordsNone) {
    // This call opens all levels up to 4-5, yet it must leave the record of wins empty.
    GameOverScene::updateLeveLockStatus(TEACH_LEVEL_SCENE_ID, 0);
    EXPECT_FALSE(vk::profile::levelWon({1, 1}));
    EXPECT_FALSE(vk::profile::levelWon({4, 4}));
    // Indices {1, 2} are level 2-3 and {3, 4} are 4-5. The first win is reported twice to show
    // that a repeat adds no second entry, and the endless win adds none at all.
    GameOverScene::updateLeveLockStatus(1, 2);
    GameOverScene::updateLeveLockStatus(3, 4);
    GameOverScene::updateLeveLockStatus(1, 2);
    GameOverScene::updateLeveLockStatus(ENDLESS_LEVEL_SCENE_ID, 0);
    EXPECT_TRUE(vk::profile::levelWon({2, 3}));
    EXPECT_TRUE(vk::profile::levelWon({4, 5}));
    EXPECT_FALSE(vk::profile::levelWon({2, 2}));
    // The stored form is pinned too: chapter and level joined by a dash, entries parted by a
    // space. A change of this format would make wins already saved unreadable to the new code.
    EXPECT_EQ(store().getString(vk::key::levels_won), "2-3 4-5");
}

TEST_F(BetweenRunsTest, WinningALevelInBattleOpensTheNextAndTheTutorialsWinClearsItsMark) {
    startBattle(0, 0);
    // The run is brought to its last wave before it is ended, so that ending it counts as a win
    // and opens level 2.
    waves().skipToLastWave();
    run().GameOver();
    ASSERT_NE(engine::findFirstOfType<GameOverScene>(&layer()), nullptr);
    EXPECT_EQ(vk::profile::furthestLevel().level, 2);

    // Here no wave is skipped: ending the tutorial clears its mark and opens the levels up to
    // chapter 4 all the same.
    startBattle(TEACH_LEVEL_SCENE_ID, 0);
    run().GameOver();
    EXPECT_FALSE(store().getBool(vk::key::teach_level));
    EXPECT_EQ(vk::profile::furthestLevel().chapter, 4);
    // Its result shows only "go", which leads to the shop.
    GameOverScene* result = engine::findFirstOfType<GameOverScene>(&layer());
    ASSERT_NE(result, nullptr);
    // The two kinds of missing button differ: reloadbtn is not in the tree at all, while homebtn
    // and settingbtn are there but hidden, so they can be looked up and asked.
    EXPECT_EQ(engine::findByName(result, "reloadbtn"), nullptr);
    EXPECT_FALSE(engine::findByName(result, "homebtn")->isVisible());
    EXPECT_FALSE(engine::findByName(result, "settingbtn")->isVisible());
    tapWidget(result, "gobtn");
    runUntil([this] { return find<ShopScene>() != nullptr; });   // through the loading screen
    EXPECT_NE(find<ShopScene>(), nullptr);
}

TEST_F(BetweenRunsTest, TheContinueCountsDownFiveToZeroAndDeclinesAtTheSixthSecond) {
    startBattle(0, 0);
    run().showContinueDialog();
    // The view hands the offer out as a plain node; the cast is needed to read its count.
    auto* offer = dynamic_cast<ContinueScene*>(view().continueDialog());
    ASSERT_NE(offer, nullptr);
    // Six numbers are shown for one second each, 5 down to 0. The checks come before each advance,
    // so 0 is still an open offer, and the sixth second is what declines it and ends the run.
    for (int shown = 5; shown >= 0; --shown) {
        EXPECT_EQ(offer->secondsLeft(), shown);
        EXPECT_FALSE(view().ended());
        advance(1.0);
    }
    EXPECT_TRUE(view().ended());
    EXPECT_FALSE(view().continueDialog());
}

TEST_F(BetweenRunsTest, AContinueCostsOneGemClearsTheRoadAndIsAnsweredOnce) {
    startBattle(0, 0);
    advance(6.1);
    run().showContinueDialog();
    engine::Node* offer = view().continueDialog();
    ASSERT_NE(offer, nullptr);

    // Without a gem the tap on Continue is refused: the offer stays up and its count goes on. The
    // tap delay and the two seconds together bring it from 5 to 3.
    vk::profile::setGems(0);
    tapWidget(offer, "Button_1");
    advance(2.0);
    EXPECT_TRUE(view().continueDialog());
    EXPECT_EQ(dynamic_cast<ContinueScene*>(offer)->secondsLeft(), 3);

    vk::profile::setGems(2);
    engine::Node* sign = engine::Node::create();
    layer().addChild(sign);
    // The sign is put both on the layer and in the roadblock list, so clearing the road has to
    // empty the list and also take the node off its parent.
    services().roadblockList().push_back({sign, nullptr, 10, nullptr});
    tapWidget(offer, "Button_1");
    // The second tap follows at once on the same button. With 2 gems to spend, a second charge
    // would show as 0 instead of 1.
    tapAtOnce(offer, "Button_1");
    EXPECT_EQ(vk::profile::gems(), 1);
    EXPECT_FALSE(view().continueDialog());
    EXPECT_TRUE(view().roadblocks().empty());
    EXPECT_EQ(sign->parent(), nullptr);
    EXPECT_FALSE(view().ended());
}

TEST_F(BetweenRunsTest, ADialogsButtonsTakeNoPressInItsFirstMoment) {
    startBattle(0, 0);
    run().pauseGame();
    PauseScene* pause = engine::findFirstOfType<PauseScene>(&layer());
    ASSERT_NE(pause, nullptr);
    // The dialog has just come up, so this tap falls inside the delay and must leave the battle
    // paused.
    tapAtOnce(pause, "gobtn");
    EXPECT_TRUE(view().paused()) << "a tap meant for the battle";
    // The same button works once the delay has passed. The delay runs on although the battle is
    // paused; otherwise the dialog could not be left.
    tapWidget(pause, "gobtn");
    EXPECT_FALSE(view().paused());

    // The countdown runs out under a late tap on Continue: the result that comes takes none of it.
    vk::profile::setGems(0);
    run().showContinueDialog();
    // The place is worked out while the offer still exists, because by the time of the tap the
    // dialog is gone and has no button to ask.
    const engine::Vec2 continueAt = centreOf(view().continueDialog(), "Button_1");
    // Six seconds use up the countdown, which declines the offer and brings up the result.
    advance(6.0);
    GameOverScene* result = engine::findFirstOfType<GameOverScene>(&layer());
    ASSERT_NE(result, nullptr);
    tap(continueAt);
    // Each button is tried inside the delay. A home or reload that got through would replace the
    // battle, so the checks after the step look for the same layer, the same result and no
    // settings panel.
    for (const char* name : {"homebtn", "reloadbtn", "gobtn"}) tapAtOnce(result, name);
    step();
    EXPECT_EQ(runningBattle(), &layer());
    EXPECT_EQ(engine::findFirstOfType<GameOverScene>(&layer()), result);
    EXPECT_EQ(result->getChildByName("settingsPanel"), nullptr);
    // Proves that the result's buttons were merely held back: the same home button leads away
    // after the wait.
    tapWidget(result, "homebtn");
    runUntil([this] { return find<ChooseScene>() != nullptr; });
    EXPECT_NE(find<ChooseScene>(), nullptr);
}

// The pause dialog's body names only what it offers: the tutorial's keeps its play-on button alone.
TEST_F(BetweenRunsTest, ThePauseDialogsBodyNamesOnlyTheButtonsItShows) {
    struct Case {
        unsigned sceneIdx;
        bool chinese;
        const char* restartWord;
        const char* homeWord;
    };
    // The same two words are looked for in the tutorial as in the campaign; whether they must be
    // there is decided from the buttons found, not from the table.
    const Case cases[] = {{0, false, "start again", "home"},
                          {0, true, "重来", "主页"},
                          {TEACH_LEVEL_SCENE_ID, false, "start again", "home"},
                          {TEACH_LEVEL_SCENE_ID, true, "重来", "主页"}};
    for (const Case& c : cases) {
        // Set before the battle starts, so that the dialog is built with its text in the wanted
        // language.
        if_china = c.chinese;
        startBattle(c.sceneIdx, 0);
        run().pauseGame();
        PauseScene* pause = engine::findFirstOfType<PauseScene>(&layer());
        ASSERT_NE(pause, nullptr);
        const auto* body = dynamic_cast<const engine::Label*>(engine::findByName(pause, "body"));
        ASSERT_NE(body, nullptr);
        const engine::Node* home = engine::findByName(pause, "homebtn");
        // homebtn counts as offered when it exists and is visible, since it may be present but
        // hidden. reloadbtn is judged by its presence alone.
        const bool offersHome = home && home->isVisible();
        const bool offersRestart = engine::findByName(pause, "reloadbtn") != nullptr;
        EXPECT_EQ(offersHome, c.sceneIdx != TEACH_LEVEL_SCENE_ID);
        // Checked both ways: the word must be in the body when the button is offered and absent
        // when it is not. A text naming a button the player cannot see fails as well.
        EXPECT_EQ(body->string().find(c.homeWord) != std::string::npos, offersHome) << body->string();
        EXPECT_EQ(body->string().find(c.restartWord) != std::string::npos, offersRestart) << body->string();
    }
    // The flag is shared beyond this test, so it is put back once the cases are through.
    if_china = false;
}

// The result's body says how the run ended: the tutorial and the endless mode show the finished title even
// when the car fell, and their body then says the run is over, not that the line held.
TEST_F(BetweenRunsTest, TheResultsBodySaysHowTheRunEnded) {
    struct Case {
        bool won;
        unsigned sceneIdx;
        const char* english;
        const char* chinese;
    };
    // A lost campaign run is told that the enemy broke through, while the same loss in the
    // tutorial or the endless mode reads as a run that is over. Both languages are tried for each
    // case.
    const Case cases[] = {{true, 0, "held the line", "守住了"},
                          {false, 0, "broke through", "冲过来了"},
                          {true, TEACH_LEVEL_SCENE_ID, "held the line", "守住了"},
                          {false, TEACH_LEVEL_SCENE_ID, "run is over", "本局结束"},
                          {false, ENDLESS_LEVEL_SCENE_ID, "run is over", "本局结束"}};
    for (const Case& c : cases) {
        for (const bool chinese : {false, true}) {
            if_china = chinese;
            GameOverScene* result = GameOverScene::create(c.won, 10, c.sceneIdx, 0);
            ASSERT_NE(result, nullptr);
            // The dialog is built directly and shown on an empty scene, as its body depends on the
            // arguments given to create and needs no battle behind it.
            runEmptyScene()->addChild(result);
            const auto* body = dynamic_cast<const engine::Label*>(engine::findByName(result->root(), "body"));
            ASSERT_NE(body, nullptr);
            EXPECT_NE(body->string().find(chinese ? c.chinese : c.english), std::string::npos)
                << c.sceneIdx << (c.won ? " won: " : " lost: ") << body->string();
        }
    }
    if_china = false;
}

// A dialog's body is written inside its box: text taller than the box spills onto the board's frame (the
// continue offer's two lines did, under its buttons).
TEST_F(BetweenRunsTest, EachDialogsBodyFitsItsBox) {
    for (const bool chinese : {false, true}) {
        if_china = chinese;
        startBattle(0, 1);
        run().pauseGame();
        const engine::Node* pause = engine::findFirstOfType<PauseScene>(&layer());
        // The offer is opened over the pause dialog without closing it, so both can be measured
        // from a single battle.
        run().showContinueDialog();
        const engine::Node* offer = view().continueDialog();
        // The result is not added to a scene: its label can give its text picture without being
        // shown.
        const engine::Node* result = GameOverScene::create(false, 10, 0, 1);
        for (const engine::Node* dialog : {pause, offer, result}) {
            ASSERT_NE(dialog, nullptr);
            // findByName takes a node it may change, so const is cast away here for the lookup;
            // the test itself only measures the body.
            auto* body = dynamic_cast<engine::Label*>(engine::findByName(const_cast<engine::Node*>(dialog), "body"));
            ASSERT_NE(body, nullptr);
            engine::Texture* text = body->textTexture();
            ASSERT_NE(text, nullptr);
            // The rendered text is compared with the box the label was given, in height and then
            // in width. A longer wording or a bigger font fails here before it shows on the board.
            EXPECT_LE(static_cast<float>(text->pixelsHigh()), body->dimensions().height) << body->string();
            EXPECT_LE(static_cast<float>(text->pixelsWide()), body->dimensions().width) << body->string();
        }
    }
    if_china = false;
}

// The battle's settings panel is wider than the home screen's; its rows stand in its middle, not with their
// names on its left frame.
TEST_F(BetweenRunsTest, TheDialogsSettingsRowsStandInTheMiddleOfTheirPanel) {
    for (const bool chinese : {false, true}) {
        if_china = chinese;
        // The language is put into the stored setting as well as the flag, so the two agree when
        // the settings panel opens.
        store().setBool(vk::key::china, chinese);
        startBattle(0, 0);
        run().pauseGame();
        PauseScene* pause = engine::findFirstOfType<PauseScene>(&layer());
        ASSERT_NE(pause, nullptr);
        tapWidget(pause, "settingbtn");
        engine::Node* panel = pause->getChildByName("settingsPanel");
        ASSERT_NE(panel, nullptr);
        // Both bounds start beyond the opposite side, so the first row found replaces them and
        // later rows can only widen the span.
        float left = 1e9f, right = -1e9f;
        // Kept in a std::function so that it can call itself. It visits the children below the
        // panel but not the panel, whose own width would otherwise swallow the rows'.
        const std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            for (engine::Node* child : node->children()) {
                const bool row = dynamic_cast<engine::Label*>(child) || dynamic_cast<VkMenuItemImage*>(child);
                // The close button is of the same type as the rows' buttons but is not one of
                // them; counting it would pull the measured middle aside.
                if (row && child->name() != "close") {
                    const engine::Rect r = Utils::worldRect(child);
                    left = std::min(left, r.minX());
                    right = std::max(right, r.maxX());
                }
                walk(child);
            }
        };
        walk(panel);
        const engine::Rect face = Utils::worldRect(panel);
        // The middle of the rows' whole span may be 12 off the panel's middle. The next check adds
        // that the leftmost row starts at least 60 inside the panel's left edge.
        EXPECT_NEAR((left + right) / 2, face.midX(), 12) << (chinese ? "zh" : "en");
        EXPECT_GE(left - face.minX(), 60) << "a row's name stands on the panel's frame";
    }
    if_china = false;
}

TEST_F(BetweenRunsTest, AYesAfterANoRevivesNothing) {
    startBattle(0, 0);
    run().showContinueDialog();
    // The answers are posted one after the other, as when a decline and a late Continue cross. The
    // NO ends the run, and the YES behind it must find nothing to revive.
    post("continueGame", "NO");
    post("continueGame", "YES");
    EXPECT_TRUE(view().ended());
    EXPECT_TRUE(if_game_over);
}

// One press of restart: what the player has before it, and what must be left after. The last two
// flags name what a refused restart opens, and either one means that a dialog is up.
struct RestartCase {
    const char* name;
    unsigned sceneIdx;
    int stamina, endlessRuns;
    bool restarts;
    int staminaAfter, runsAfter;
    bool staminaDialog, endlessNotice;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const RestartCase& c, std::ostream* out) { *out << c.name; }


class RestartRule : public BetweenRunsTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartRule, ARestartCostsStaminaOrOpensWhatIsMissing) {
    const RestartCase c = GetParam();
    vk::profile::setFurthestLevel({2, 1});
    startBattle(c.sceneIdx, 0);
    // Set after the battle has started, so the counts are the case's own whatever the start itself
    // may have taken.
    vk::profile::setStamina(c.stamina);
    vk::profile::setEndlessRunsLeft(c.endlessRuns);
    run().pauseGame();
    PauseScene* pause = engine::findFirstOfType<PauseScene>(&layer());
    ASSERT_NE(pause, nullptr);
    const engine::Node* before = &layer();
    tapWidget(pause, "reloadbtn");
    step();
    const engine::Node* now = runningBattle();
    // A restart builds a new battle, so a changed layer address means it happened and an unchanged
    // one that it was refused.
    EXPECT_EQ(now != before, c.restarts);
    EXPECT_EQ(vk::profile::stamina(), c.staminaAfter);
    EXPECT_EQ(vk::profile::endlessRunsLeft(), c.runsAfter);
    if (!c.restarts) {
        ConsumeScene* consume = pause->consumeWindow();
        ASSERT_NE(consume, nullptr);
        EXPECT_EQ(consume->dialog() != nullptr, c.staminaDialog || c.endlessNotice);
        // A refused restart leaves the game paused under the window; a successful one must lift
        // the pause, or the new battle would stand still.
        EXPECT_TRUE(engine::Director::instance().isPaused());
    }
    EXPECT_EQ(engine::Director::instance().isPaused(), !c.restarts);
}

// A campaign restart takes one stamina and leaves the endless runs: 3 and 5 become 2 and 5. An
// endless one takes one of both: 3 and 2 become 2 and 1. If either is missing nothing is taken, so
// 6 stamina without runs stays 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestartRule,
    ::testing::Values(RestartCase{"campaign", 0, 3, 5, true, 2, 5, false, false},
                      RestartCase{"campaignWithoutStamina", 0, 0, 5, false, 0, 5, true, false},
                      RestartCase{"endless", ENDLESS_LEVEL_SCENE_ID, 3, 2, true, 2, 1, false, false},
                      RestartCase{"endlessWithoutRuns", ENDLESS_LEVEL_SCENE_ID, 6, 0, false, 6, 0, false, true},
                      RestartCase{"endlessWithoutStamina", ENDLESS_LEVEL_SCENE_ID, 0, 3, false, 0, 3, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BetweenRunsTest, AGemRefillInThePauseDialogRestartsTheLevel) {
    startBattle(0, 0);
    vk::profile::setStamina(0);
    const engine::Node* started = &layer();
    run().pauseGame();
    PauseScene* pause = engine::findFirstOfType<PauseScene>(&layer());
    tapWidget(pause, "reloadbtn");
    ASSERT_NE(pause->consumeWindow()->dialog(), nullptr);
    // The refill alone brings the restart: reloadbtn is not pressed again, yet a different battle
    // is running afterwards.
    tapWidget(pause->consumeWindow()->dialog(), "refill");
    step();
    EXPECT_NE(runningBattle(), started);
    EXPECT_EQ(vk::profile::gems(), 2);
    EXPECT_EQ(vk::profile::stamina(), 5);
}

TEST_F(BetweenRunsTest, HomeInThePauseAndResultDialogsLeadsToTheLevelSelection) {
    for (const bool fromResult : {false, true}) {
        startBattle(0, 1);
        engine::Node* dialog = nullptr;
        if (fromResult) {
            run().GameOver();
            dialog = engine::findFirstOfType<GameOverScene>(&layer());
        } else {
            run().pauseGame();
            dialog = engine::findFirstOfType<PauseScene>(&layer());
        }
        ASSERT_NE(dialog, nullptr);
        tapWidget(dialog, "homebtn");
        // A second tap at once on the same button must not disturb the change of scene already
        // under way.
        tapAtOnce(dialog, "homebtn");
        runUntil([this] { return find<ChooseScene>() != nullptr; });   // through the loading screen
        EXPECT_NE(find<ChooseScene>(), nullptr) << (fromResult ? "result" : "pause");
        // Both dialogs are opened over a battle, and the director's pause must not outlive it, or
        // the next scene would stand still.
        EXPECT_FALSE(engine::Director::instance().isPaused());
    }
}

TEST_F(BetweenRunsTest, TheBackKeyPausesABattleAndClosesWhatIsOnTopFirst) {
    startBattle(0, 0);
    vk::backKeyPressed();
    PauseScene* pause = engine::findFirstOfType<PauseScene>(&layer());
    ASSERT_NE(pause, nullptr);
    // Shown when it and every node above it are.
    const auto shown = [](const engine::Node* node) {
        // A node keeps its own visible flag when a parent is hidden, so the whole chain up to the
        // root is asked.
        for (; node; node = node->parent()) {
            if (!node->isVisible()) return false;
        }
        return true;
    };
    engine::Node* board = engine::findByName(pause, "board");
    ASSERT_NE(board, nullptr);
    tapWidget(pause, "settingbtn");
    ASSERT_NE(pause->getChildByName("settingsPanel"), nullptr);
    EXPECT_FALSE(shown(board)) << "the dialog under the settings panel does not show through it";
    // One press closes one layer: the settings panel goes and the battle stays paused under its
    // dialog. The next press closes that dialog and resumes the battle.
    vk::backKeyPressed();
    EXPECT_EQ(pause->getChildByName("settingsPanel"), nullptr);
    EXPECT_TRUE(shown(board)) << "and is back once the panel goes";
    EXPECT_TRUE(view().paused());
    vk::backKeyPressed();
    EXPECT_FALSE(view().paused());
    EXPECT_FALSE(engine::Director::instance().isPaused());

    run().showContinueDialog();
    // On the continue offer the key does nothing: it neither opens a pause dialog nor answers the
    // offer.
    vk::backKeyPressed();
    EXPECT_FALSE(view().paused());
    EXPECT_TRUE(view().continueDialog());
}

TEST_F(BetweenRunsTest, DialogsCoverAndCentreOnTheVisibleAreaAfterAResize) {
    startBattle(0, 0);
    run().pauseGame();
    PauseScene* pause = engine::findFirstOfType<PauseScene>(&layer());
    auto& director = engine::Director::instance();
    // The dialog is already open when the frame changes, so it has to follow: 1366 wide, with its
    // root at half of that, 683. The tap afterwards shows that its button is still hit where it is
    // drawn.
    director.setFrameSize({1366, 768});
    EXPECT_FLOAT_EQ(pause->contentSize().width, 1366);
    EXPECT_FLOAT_EQ(pause->root()->positionX(), 683);
    tapWidget(pause, "gobtn");
    EXPECT_FALSE(view().paused());

    run().GameOver();
    GameOverScene* result = engine::findFirstOfType<GameOverScene>(&layer());
    director.setFrameSize({2048, 1152});
    // The expected width is read from the director, since the visible area need not equal the
    // frame's size in pixels.
    EXPECT_FLOAT_EQ(result->contentSize().width, director.visibleSize().width);
    EXPECT_FLOAT_EQ(result->root()->positionX(), director.visibleSize().width / 2);
    // The director is shared by the tests, so the frame size is put back for those that follow.
    director.setFrameSize({1024, 768});
}

}  // namespace
