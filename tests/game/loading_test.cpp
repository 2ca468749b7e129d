/*
 * Runs the loading screen under the real director and ticks it until another scene takes over,
 * checking its load counts, log lines, tips and the screen it leads to. A test puts a fresh screen
 * on the running scene, starts one loader and waits for its asynchronous loads to complete. The
 * director, caches, file search paths and settings are shared singletons, so tests with several
 * runs reset the director between them. The last tests look up tips and label words directly, with
 * a small dictionary placed ahead of the packaged one.
 */
#include <algorithm>
#include <set>

#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "engine/media/armature_data_cache.h"
#include "engine/media/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/app/app_delegate.h"
#include "game/battle/battle_view.h"
#include "game/common/words.h"
#include "game/economy/profile_keys.h"
#include "game/monsters/level_table.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_constants.h"
#include "game/monsters/monster_table.h"
#include "game/scenes/choose_scene.h"
#include "game/scenes/home_scene.h"
#include "game/scenes/loading.h"
#include "game/scenes/loading_tips.h"
#include "game/scenes/menu_assets.h"
#include "game/scenes/shop_scene.h"
#include "tests/game/app_fixture.h"

namespace {

class LoadingTest : public vktest::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Battle loading asks the level table which kinds to load and monsterInfo for their
        // armature names, so the tables must be filled before a test starts.
        DataTables::loadDataFromFiles();
    }

    // Makes the scene the running one before the loader starts, then returns the screen found in
    // it. The pointer is plain: a test that reads the screen after the scene switch must hold its
    // own reference. The loader is a function pointer, so a lambda passed here cannot capture.
    Loading* startOnNewScene(void (*loader)(Loading&)) {
        engine::Scene* scene = Loading::scene();
        engine::Director::instance().runWithScene(scene);
        Loading* loading = Loading::inScene(scene);
        loader(*loading);
        return loading;
    }
};

// Tells whether a Screen, or a class derived from it, is a direct child of the running scene;
// deeper nodes are not searched. With no running scene the answer is false.
template <class Screen>
bool runs() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return false;
    for (engine::Node* child : scene->children()) {
        if (dynamic_cast<Screen*>(child)) return true;
    }
    return false;
}

// The name must match the loader's name in the log, since the expected completion line is built
// from it, such as "Loading: homeGame complete after 61 loads".
struct MenuLoaderCase {
    const char* name;
    void (*start)(Loading&);
    int target;
    bool cachedFirst;   // some pictures and armatures already cached, so those complete first
    bool (*arrived)();
};

TEST_F(LoadingTest, MenuLoadersSwitchOnceAfterTheirLastCompletion) {
    const MenuLoaderCase cases[] = {
        {"homeGame", [](Loading& l) { l.homeGame(); }, 61, false, runs<HomeScene>},
        {"playGame", [](Loading& l) { l.playGame(false); }, 64, false, runs<ChooseScene>},
        {"playGame", [](Loading& l) { l.playGame(false); }, 64, true, runs<ChooseScene>},
        {"loadShopResAsyn", [](Loading& l) { l.loadShopResAsyn(true); }, 64, true, runs<ShopScene>},
    };
    for (const MenuLoaderCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.cachedFirst ? ", part cached" : ""));
        // Drops the scene of the previous case; the cleared log lets the completion line be
        // counted for each case alone.
        engine::Director::instance().reset();
        log.clear();
        if (c.cachedFirst) {
            engine::TextureCache::instance().addImage(MENU_TEXTURES[60]);
            engine::ArmatureDataCache::instance().addArmatureFile(MENU_ARMATURES[1]);
        }
        Loading* loading = startOnNewScene(c.start);
        engine::Scene* loadingScene = engine::Director::instance().runningScene();
        EXPECT_EQ(loading->target(), c.target);
        // Still 0 with part of the assets cached: a cached picture stays in the target, and its
        // completion is not counted inside the starting call.
        EXPECT_EQ(loading->completed(), 0);
        EXPECT_FLOAT_EQ(loading->barPercentage(), 0);

        ASSERT_TRUE(runUntil([&] { return engine::Director::instance().runningScene() != loadingScene; }));
        EXPECT_TRUE(log.contains(std::string("Loading: ") + c.name + " complete after " + std::to_string(c.target) +
                                 " loads"));
        // A second line would mean that the loader finished, and asked for its switch, twice.
        EXPECT_EQ(log.count("complete after"), 1);
        EXPECT_TRUE(c.arrived());
    }
}

TEST_F(LoadingTest, APictureThatNeverLoadsStillCountsAndIsNamed) {
    // One menu picture that is not a picture at all, found before the packaged one.
    auto& files = engine::Files::instance();
    files.addSearchPath(dataDir, true);
    files.writeAll(MENU_TEXTURES[0], "not a picture");
    // Holds the screen beyond the switch, because its counts and failed loads are read after its
    // scene has been replaced.
    engine::RefPtr<Loading> loading(startOnNewScene([](Loading& l) { l.homeGame(); }));
    engine::Scene* loadingScene = engine::Director::instance().runningScene();
    ASSERT_TRUE(runUntil([&] { return engine::Director::instance().runningScene() != loadingScene; }));
    EXPECT_EQ(loading->completed(), Loading::kHomeLoads);
    const auto& failed = loading->failedLoads();
    EXPECT_NE(std::find(failed.begin(), failed.end(), MENU_TEXTURES[0]), failed.end());
    // Both texts must stand in the same line; two separate log checks could be met by two
    // different lines.
    const auto named = std::find_if(log.lines().begin(), log.lines().end(), [](const std::string& line) {
        return line.find("loads failed and show placeholders") != std::string::npos &&
               line.find(MENU_TEXTURES[0]) != std::string::npos;
    });
    EXPECT_NE(named, log.lines().end());
}

// The guard is shared by all loading screens: a second screen is refused while the first is busy,
// and so is a second loader on the first screen itself.
TEST_F(LoadingTest, ASecondLoaderWhileOneIsUnderWayIsRefused) {
    Loading* first = startOnNewScene([](Loading& l) { l.playGame(false); });
    Loading* second = Loading::create();
    engine::Director::instance().runningScene()->addChild(second, 100);
    second->homeGame();
    first->homeGame();
    EXPECT_EQ(log.count("refused"), 2);
    // The refusal comes before any counting is set up, so the second screen's target stays 0.
    EXPECT_EQ(second->target(), 0);
    EXPECT_TRUE(Loading::anyUnderWay());

    engine::Scene* loadingScene = engine::Director::instance().runningScene();
    ASSERT_TRUE(runUntil([&] { return engine::Director::instance().runningScene() != loadingScene; }));
    EXPECT_EQ(log.count("complete after"), 1);
    // Finishing must free the guard, or no later loading screen could start.
    EXPECT_FALSE(Loading::anyUnderWay());
}

// Scene and level are given as chooselevel takes them, counted from 1, with 0, 0 for the tutorial;
// levelRow counts both from 0, so 2, 5 here is levelRow(1, 4).
struct BattleCase {
    const char* name;
    int scene;
    int level;
    int total;
    std::vector<MONSTER_TYPE> kinds;   // must be in the armature cache once loaded
};

TEST_F(LoadingTest, BattleLoadingWaitsForItsEffectsAndTheMonstersThenStartsOnTheSecondTick) {
    const int boss2Kinds = Monster::getLevelMonsterTypeCounts(levelRow(1, 4));
    int boss2Snakes = 0;
    // A snake adds one load beyond the one counted for its kind. With four kinds, one of them a
    // snake, the expected total would be 27 + 1 + 4 + 1 + 2 = 35.
    for (int i = 0; i < boss2Kinds; ++i) boss2Snakes += Monster::getLevelMonsterType(levelRow(1, 4), i) == MONSTER_SNAKE;
    const BattleCase cases[] = {
        {"tutorial", 0, 0, 31, {teachMonsters[0], teachMonsters[1]}},
        {"chapter 2 boss level", 2, 5, 27 + 1 + boss2Kinds + boss2Snakes + 2, {MONSTER_ROCK_MINION, MONSTER_ROCK_BOSS}},
    };
    for (const BattleCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Director::instance().reset();
        // Starts nothing yet: the loader cannot capture the case, so the level is chosen on the
        // returned screen.
        Loading* loading = startOnNewScene([](Loading&) {});
        loading->chooselevel(c.scene, c.level);
        EXPECT_EQ(loading->target(), c.total);
        ASSERT_TRUE(runUntil([&] { return loading->completed() == loading->target(); }));
        EXPECT_FLOAT_EQ(loading->barPercentage(), 100);
        for (MONSTER_TYPE kind : c.kinds) {
            EXPECT_TRUE(engine::ArmatureDataCache::instance().hasArmatureData(monsterInfo[kind].armatureName)) << kind;
        }
        // All loads are done and the bar is full, yet the first tick must not start the battle;
        // the second does.
        advance(1.0);
        EXPECT_FALSE(vk::BattleView::in(engine::Director::instance().runningScene()));
        advance(1.0);
        EXPECT_TRUE(vk::BattleView::in(engine::Director::instance().runningScene()));
    }
}

TEST_F(LoadingTest, TipsComeInTheProfilesLanguage) {
    // Set before the screen is made, since the tip is read as soon as its loader has started.
    engine::Settings::instance().setBool(vk::key::china, false);
    const std::set<std::string> english(ENGLISH_LOADING_TIPS.begin(), ENGLISH_LOADING_TIPS.end());
    // Looks for the tip in the whole set, so the check does not depend on which one was picked.
    EXPECT_EQ(english.count(startOnNewScene([](Loading& l) { l.homeGame(); })->tip()), 1u);

    engine::Director::instance().reset();
    engine::Settings::instance().setBool(vk::key::china, true);
    const std::string chinese = startOnNewScene([](Loading& l) { l.homeGame(); })->tip();
    // An English tip here would mean that the dictionary lookup had fallen back.
    EXPECT_EQ(english.count(chinese), 0u);
    EXPECT_EQ(chinese.rfind("小提示", 0), 0u) << chinese;
}

TEST_F(LoadingTest, EveryChineseTipIsInTheDictionaryAndAMissingOneFallsBackToEnglish) {
    // A missing entry falls back to the English tip of the same index, so a difference shows that
    // the entry was found. This runs before the dictionary is replaced below.
    for (int i = 0; i < LOADING_TIP_COUNT; ++i) {
        const std::string tip = loadingTip(true, i);
        EXPECT_NE(tip, ENGLISH_LOADING_TIPS[static_cast<std::size_t>(i)]) << i;
        EXPECT_FALSE(tip.empty());
    }
    EXPECT_FALSE(log.contains("no tip"));

    auto& files = engine::Files::instance();
    files.addSearchPath(dataDir, true);
    files.writeAll("fonts/strings.xml", "<plist><dict><key>chinese1</key><string>一</string></dict></plist>");
    EXPECT_EQ(loadingTip(true, 0), "一");
    // Keys count from 1 and indexes from 0: index 4 asks for "chinese5", which the small
    // dictionary lacks. The lookup must notice the new file, though the packaged one was read just
    // before.
    EXPECT_EQ(loadingTip(true, 4), ENGLISH_LOADING_TIPS[4]);
    EXPECT_TRUE(log.contains("Loading: no tip \"chinese5\" in fonts/strings.xml"));
}

}  // namespace

namespace {

TEST_F(LoadingTest, LabelWordsComeFromTheDictionaryInChineseWithNumbersFilledInAndEnglishWhenMissing) {
    auto& files = engine::Files::instance();
    files.addSearchPath(dataDir, true);
    files.writeAll("fonts/strings.xml",
                   "<plist><dict><key>day</key><string>第 {n} 天，共 {n} 天</string><key>blank</key><string></string>"
                   "</dict></plist>");
    struct Case {
        bool chinese;
        const char* key;
        const char* english;
        const char* shown;
    };
    // The number replaces each {n}, not just the first: "第 {n} 天，共 {n} 天" with 3 becomes "第 3 天，共
    // 3 天". The first case has a Chinese entry but must show English, as the language is off.
    for (const Case c : {Case{false, "day", "DAY {n}", "DAY 3"}, Case{true, "day", "DAY {n}", "第 3 天，共 3 天"},
                         Case{true, "missing", "Day {n}", "Day 3"}, Case{true, "blank", "Day {n}", "Day 3"}}) {
        SCOPED_TRACE(c.key);
        // The words follow this global flag, so the test sets it directly instead of going through
        // the stored setting.
        if_china = c.chinese;
        EXPECT_EQ(vk::say(c.key, c.english, 3), c.shown);
    }
    // The flag outlives the loop, so it is put back to English for whatever runs next.
    if_china = false;
    EXPECT_TRUE(log.contains("words: no Chinese text \"missing\" in fonts/strings.xml"));
}

}  // namespace
