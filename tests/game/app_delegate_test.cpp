/*
 * Takes the whole application through launch, background, foreground and exit, and checks what
 * each stage leaves behind. The effects are read from recorders (host bridge, audio, analytics,
 * log) and from the game's global state. Settings, seeds and the frame size have to be in place
 * before launch, because start-up is what reads them. Tests that launch in a loop call exitApp at
 * the end of each round, and the data tables are process-wide, so their state can carry over from
 * one test to another.
 */
#include <cstdlib>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "engine/scene/director.h"
#include "engine/scene/notification_center.h"
#include "engine/scene/scene.h"
#include "game/common/utils.h"
#include "game/economy/profile_keys.h"
#include "game/monsters/monster_table.h"
#include "game/scenes/home_scene.h"
#include "tests/game/app_fixture.h"

namespace {

using engine::AudioOp;

class AppDelegateTest : public vktest::AppFixture {};

struct ScreenCase {
    engine::Size frame;
    engine::Size expected;
};

TEST_F(AppDelegateTest, ScreenSizeKeepsTheDesignHeightAndFollowsTheAspectRatio) {
    // With the height held at 768, 800x480 has a scale of 480 / 768 = 0.625 and a width of 800 /
    // 0.625 = 1280. 2048x1536 has a scale of 2 and ends at the plain design size.
    for (const ScreenCase& c : {ScreenCase{{1920, 1080}, {1365.333f, 768}}, ScreenCase{{1024, 768}, {1024, 768}},
                                ScreenCase{{2048, 1536}, {1024, 768}}, ScreenCase{{800, 480}, {1280, 768}}}) {
        SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height);
        // The director is one shared instance, so it is reset before each round to keep the
        // previous launch out of the result.
        engine::Director::instance().reset();
        engine::Director::instance().setFrameSize(c.frame);
        launch();
        EXPECT_NEAR(AppState::_ScreenSize.width, c.expected.width, 0.01);
        EXPECT_FLOAT_EQ(AppState::_ScreenSize.height, c.expected.height);
        exitApp();
    }
}

TEST_F(AppDelegateTest, StartUpRunsTheFirstSceneAndConnectsTheGame) {
    Utils::setFixedRandomSeed(42);
    AppDelegate& delegate = launch();
    auto& director = engine::Director::instance();

    EXPECT_EQ(bridge.calls(), (std::vector<vk::RecordingHostBridge::Call>{{"createView", "Vormak Game"}}));
    EXPECT_DOUBLE_EQ(director.animationInterval(), 1.0 / 60.0);
    EXPECT_EQ(director.designResolution(), (engine::Size{1024, 768}));
    EXPECT_EQ(director.resolutionPolicy(), engine::ResolutionPolicy::FixedHeight);
    // Still the seed set before launch, which shows that start-up did not replace it with one
    // taken from the clock.
    EXPECT_EQ(engine::Random::lastSeed(), 42);
    ASSERT_NE(director.runningScene(), nullptr);
    EXPECT_TRUE(log.contains("Loading: homeGame"));
    EXPECT_TRUE(engine::NotificationCenter::instance().hasObserver(&delegate, "UPDATE_ICON"));
    EXPECT_EQ(engine::Files::instance().searchPaths().front(), dataDir);
    EXPECT_EQ(analyticsTypes(), std::vector<std::string>{"start"});
    EXPECT_EQ(analyticsLines().at(0).value("channel", ""), "GooglePlay");
}

TEST_F(AppDelegateTest, HostThatHasItsViewIsNotAskedForOne) {
    vk::RecordingHostBridge window(true);
    // Must be installed before launch, because the view is requested during start-up.
    vk::setHostBridge(&window);
    launch();
    EXPECT_EQ(window.count("createView"), 0);
}

TEST_F(AppDelegateTest, ClockSeedCombinesTheTimeOfDayWithTheNextDraw) {
    engine::Random::seed(7);
    const long next = engine::Random::draw();
    // Seeding with 7 again rewinds the generator, so initRandomSeed draws the same number that was
    // just read into next. The clock then moves by 0.25 s, which is the 250 in the expected
    // milliseconds.
    engine::Random::seed(7);
    engine::Clock::instance().advance(0.25);
    Utils::initRandomSeed();
    EXPECT_EQ(engine::Random::lastSeed(), (vktest::kStartUnixTime * 1000 + 250) + next);
}

TEST_F(AppDelegateTest, FirstEntryWritesTheProfileAndLoadsTheSwitches) {
    launch();
    // Runs frames until the home scene is up. The ASSERT ends the test if it never appears, since
    // the checks below depend on that entry.
    ASSERT_TRUE(runUntil([] { return HomeScene::running() != nullptr; }));
    const auto& store = engine::Settings::instance();
    EXPECT_TRUE(store.getBool(vk::key::isONE));
    EXPECT_TRUE(AppState::enableBGM);
    EXPECT_TRUE(AppState::enableSoundEffectt);
}

TEST_F(AppDelegateTest, TablesAreReadOnceAcrossTwoEntries) {
    // Tables are loaded once per process, and this binary may already have loaded them in another test.
    const bool loadedBefore = DataTables::tablesLoaded();
    const std::size_t tablesBefore = DataTables::_csvFiles.size();
    launch();
    engine::Director::instance().replaceScene(HomeScene::createScene());
    step();

    EXPECT_TRUE(DataTables::tablesLoaded());
    // The home scene is entered twice, yet at most one load may be logged, and none if an earlier
    // test left the tables in memory.
    EXPECT_EQ(log.count("loadDataFromFiles"), loadedBefore ? 0 : 1);
    EXPECT_EQ(DataTables::_csvFiles.size(), loadedBefore ? tablesBefore : 7u);
    for (const auto& table : DataTables::_csvFiles) EXPECT_GT(table->getRowCount(), 0);
}

TEST_F(AppDelegateTest, BackgroundPostsPauseAndForegroundRestartsTheLoop) {
    launch();
    std::vector<std::string> payloads;
    // The cast is unchecked, so whatever is posted under this name must carry a TextObject.
    engine::NotificationCenter::instance().addObserver(this, "PAUSE_Game", [&](engine::Ref* payload) {
        payloads.push_back(static_cast<engine::TextObject*>(payload)->text());
    });
    auto& director = engine::Director::instance();

    app->applicationDidEnterBackground();
    EXPECT_FALSE(director.isAnimating());
    EXPECT_EQ(payloads, std::vector<std::string>{"YES"});
    EXPECT_EQ(analyticsTypes(), (std::vector<std::string>{"start", "background"}));

    app->applicationWillEnterForeground();
    EXPECT_TRUE(director.isAnimating());
    // Still one payload: coming back to the foreground posts nothing more under this name.
    EXPECT_EQ(payloads.size(), 1u);
    EXPECT_EQ(analyticsTypes(), (std::vector<std::string>{"start", "background", "foreground"}));
}

TEST_F(AppDelegateTest, MusicPausesInTheBackgroundOnlyWhileItIsOn) {
    for (const bool music : {true, false}) {
        SCOPED_TRACE(music ? "music on" : "music off");
        launch();
        // Set after launch, so that nothing start-up does to the switch can override the case
        // under test.
        AppState::enableBGM = music;
        // Drops what start-up recorded, so the counts cover only the trip to the background and
        // back.
        audio->clear();
        app->applicationDidEnterBackground();
        app->applicationWillEnterForeground();
        EXPECT_EQ(audio->count(AudioOp::pauseMusic, ""), music ? 1 : 0);
        EXPECT_EQ(audio->count(AudioOp::resumeMusic, ""), music ? 1 : 0);
        exitApp();
    }
}

TEST_F(AppDelegateTest, ExitCountsTheRunUnlessTheRatePromptWasAccepted) {
    struct Case {
        int before;
        int after;
    };
    // A count goes up by one for each run, 4 to 5 for example, while -1 marks an accepted prompt
    // and must stay as it is instead of becoming 0.
    for (const Case c : {Case{0, 1}, Case{4, 5}, Case{-1, -1}}) {
        SCOPED_TRACE(c.before);
        engine::Settings::instance().setInt(APP_START_TIMES, c.before);
        launch();
        app->exitAppHandler();
        exitApp();
        // Reopened before the read, so the check sees what was stored and not just a value held in
        // memory.
        reopenSettings();
        EXPECT_EQ(engine::Settings::instance().getInt(APP_START_TIMES), c.after);
    }
}

TEST_F(AppDelegateTest, ExitFreesTheTablesAndReportsIt) {
    launch();
    exitApp();
    EXPECT_TRUE(DataTables::_csvFiles.empty());
    EXPECT_EQ(analyticsTypes().back(), "exit");
    // The records pointed into the freed text: they no longer do, and the next load reads the tables again.
    EXPECT_STREQ(monsterInfo[0].armatureName, "");
    EXPECT_EQ(monsterInfo[0].deathArmatureName, nullptr);
    EXPECT_FALSE(DataTables::tablesLoaded());
    // The launch above may have logged a load of its own; clearing makes the count of 1 stand for
    // the reload alone.
    log.clear();
    DataTables::loadDataFromFiles();
    EXPECT_EQ(log.count("loadDataFromFiles"), 1);
    EXPECT_EQ(DataTables::_csvFiles.size(), 7u);
    EXPECT_STRNE(monsterInfo[0].armatureName, "");
}

}  // namespace
