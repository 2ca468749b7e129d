// GameSession: the game as both hosts run it — the launcher with the host's bridge, and the quick start
// into a battle that --level, --tutorial and --endless ask for.
#pragma once

#include <functional>
#include <memory>

#include "game/app/game_launcher.h"
#include "host/common/host_options.h"

namespace vk {
class HostBridge;
}

namespace host {

// Launches the game, writes the options' profile values (after the first-run values) and starts the
// quick start, if any. `launched` runs between the launch and the profile values: the profile there is
// the one a recording starts from. Null when the game could not start.
std::unique_ptr<vk::GameLauncher> startGame(const HostOptions& options, vk::HostBridge* bridge,
                                            const std::function<void()>& launched = {});

}  // namespace host
