/*
 * Turns the launch options into engine settings, then owns the AppDelegate until shutdown. A
 * non-null app_ marks the game as started: launch() does nothing more once it is set, background
 * and foreground calls pass through only while it is, and clearing it runs the delegate's exit
 * path.
 */
#include "game/app/game_launcher.h"

#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "game/app/app_delegate.h"
#include "game/app/startup_hooks.h"
#include "game/common/utils.h"
#include "game/economy/profile_store.h"
#include "game/platform/host_bridge.h"

namespace vk {

GameLauncher::GameLauncher(LaunchOptions options) : options_(std::move(options)) {}

GameLauncher::~GameLauncher() { shutdown(); }

bool GameLauncher::launch() {
    if (app_) return true;
    auto& files = engine::Files::instance();
    if (!options_.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options_.dataDir, ec);
        // The error from creating the directory is not tested; this check decides instead.
        if (!std::filesystem::is_directory(options_.dataDir, ec)) {
            engine::log("GameLauncher: cannot use the writable directory \"%s\"", options_.dataDir.c_str());
            return false;
        }
        files.setWritableDir(options_.dataDir);
        vk::profileStore().useFile(options_.dataDir + "/settings.sqlite");
    }
    if (!options_.assetsDir.empty()) files.setSearchPaths({options_.assetsDir});
    // Set before the delegate starts, because its start-up calls Utils::initRandomSeed().
    Utils::setFixedRandomSeed(options_.seed);
    setHostBridge(options_.bridge);

    app_ = std::make_unique<AppDelegate>();
    startup::setFirstScene(firstScene_);
    const bool launched = app_->applicationDidFinishLaunching();
    // The hook is shared by the whole process, so it is emptied once this start-up has used it.
    startup::setFirstScene({});
    return launched;
}

void GameLauncher::enterBackground() {
    if (app_) app_->applicationDidEnterBackground();
}

void GameLauncher::enterForeground() {
    if (app_) app_->applicationWillEnterForeground();
}

void GameLauncher::shutdown() {
    if (!app_) return;
    app_.reset();
    // The exit path has run with the bridge still set. A different bridge installed since launch
    // is left in place.
    if (hostBridge() == options_.bridge) setHostBridge(nullptr);
}

}  // namespace vk
