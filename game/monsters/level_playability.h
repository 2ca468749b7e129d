// Whether the loaded tables can make a battle playable: every monster kind the battle can bring needs
// its own row in the monster table, or its monsters come with no life and no shot ends them.
#pragma once

#include "game/common/game_mode.h"

#include <string>

namespace vk {

// Empty when the battle can be played; otherwise one line saying which kind lacks its row. Campaign:
// the chapter's scene and level indices; endless: `sceneIdx` is the tier (0–2); tutorial: both ignored.
std::string unplayableBattleReason(GAME_MODE mode, unsigned sceneIdx, unsigned levelIdx);

}  // namespace vk
