// GameLauncher: how a host starts the game. It puts the engine services in the order the start-up needs
// (writable directory, search paths, settings store, the fixed seed and the host bridge), then creates
// and launches the application object. The host keeps driving frames, reports background and foreground
// through it, and shuts it down (or lets it go out of scope) at exit.
// It does not choose the clock or make the window: those stay with the host.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

class AppDelegate;

namespace engine {
class Scene;
}

namespace vk {

class HostBridge;

struct LaunchOptions {
    std::optional<long> seed;       // the host's --seed wins over the clock
    std::string dataDir;            // writable directory; empty keeps the one the engine has
    std::string assetsDir;          // packaged assets; empty keeps the search paths the engine has
    HostBridge* bridge = nullptr;   // owned by the host; null: host calls are logged and do nothing
};

class GameLauncher {
public:
    explicit GameLauncher(LaunchOptions options);
    ~GameLauncher();
    GameLauncher(const GameLauncher&) = delete;
    GameLauncher& operator=(const GameLauncher&) = delete;

    // False when the writable directory cannot be used; the game is then not started.
    bool launch();
    // The scene the next launch starts with instead of the loading screen heading for home (a quick
    // start straight into a battle, which then draws no random number for the menus).
    void setFirstScene(std::function<engine::Scene*()> make) { firstScene_ = std::move(make); }
    void enterBackground();
    void enterForeground();
    // The exit path (counts the run, frees the tables, reports the exit); later calls do nothing.
    void shutdown();

    AppDelegate* app() const { return app_.get(); }

private:
    LaunchOptions options_;
    std::function<engine::Scene*()> firstScene_;
    std::unique_ptr<AppDelegate> app_;
};

}  // namespace vk
