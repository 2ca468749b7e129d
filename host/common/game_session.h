// GameSession: the game as both hosts run it — the launcher with the host's bridge, and the quick start
// into a battle that --level, --tutorial and --endless ask for.
#pragma once

#include <memory>

#include "game/app/game_launcher.h"
#include "host/common/host_options.h"

namespace vk {
class HostBridge;
}

namespace host {

// Launches the game (and its quick start, if any). Null when the game could not start.
std::unique_ptr<vk::GameLauncher> startGame(const HostOptions& options, vk::HostBridge* bridge);

}  // namespace host
