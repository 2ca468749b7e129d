/*
 * Starts the game through its launcher instead of the fixture's launch, and checks the services it
 * sets up, the calls it passes on and how it ends. The launcher holds its own application object,
 * which app() exposes and shutdown releases.
 */
#include <fstream>

#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "engine/scene/director.h"
#include "game/app/game_launcher.h"
#include "game/economy/profile_keys.h"
#include "tests/game/app_fixture.h"

namespace {

class GameLauncherTest : public vktest::AppFixture {};

TEST_F(GameLauncherTest, SetsTheServicesUpThenStartsTheGame) {
    const std::string profileDir = dataDir + "/player";
    {
        // The enclosing block ends the launcher's life before the last two checks, so they see
        // what its destruction does: the host bridge is withdrawn and the run is counted.
        vk::GameLauncher game({5, profileDir, vktest::assetsDir(), &bridge});
        ASSERT_TRUE(game.launch());
        EXPECT_EQ(engine::Settings::instance().path(), profileDir + "/settings.sqlite");
        // The order matters: the profile directory is searched before the assets.
        EXPECT_EQ(engine::Files::instance().searchPaths(),
                  (std::vector<std::string>{profileDir, vktest::assetsDir()}));
        EXPECT_EQ(engine::Random::lastSeed(), 5);
        EXPECT_EQ(bridge.count("createView"), 1);
        EXPECT_EQ(vk::hostBridge(), &bridge);
        step();
        EXPECT_TRUE(engine::Settings::instance().getBool(vk::key::isONE));
    }
    EXPECT_EQ(vk::hostBridge(), nullptr);
    EXPECT_EQ(engine::Settings::instance().getInt(APP_START_TIMES), 1);
}

TEST_F(GameLauncherTest, BackgroundAndForegroundReachTheApplication) {
    vk::GameLauncher game({1, {}, {}, nullptr});
    ASSERT_TRUE(game.launch());
    game.enterBackground();
    EXPECT_FALSE(engine::Director::instance().isAnimating());
    game.enterForeground();
    EXPECT_TRUE(engine::Director::instance().isAnimating());
    game.shutdown();
    // A repeated shutdown must change nothing, so the run is still counted once.
    game.shutdown();
    EXPECT_EQ(game.app(), nullptr);
    EXPECT_EQ(engine::Settings::instance().getInt(APP_START_TIMES), 1);
}

TEST_F(GameLauncherTest, UnusableWritableDirectoryStartsNothing) {
    const std::string blocker = dataDir + "/not-a-dir";
    // An ordinary file where a parent directory is needed makes the path below it impossible to
    // create, whatever the permissions.
    std::ofstream(blocker) << "x";
    vk::GameLauncher game({1, blocker + "/profile", {}, &bridge});
    EXPECT_FALSE(game.launch());
    EXPECT_EQ(game.app(), nullptr);
    // The directory is checked before the host is involved, so no view is requested for a game
    // that cannot start.
    EXPECT_TRUE(bridge.calls().empty());
    EXPECT_TRUE(log.contains("GameLauncher: cannot use the writable directory"));
}

}  // namespace
