// Whether the loaded tables can make a battle playable: every monster kind the battle can bring needs
// its own row in the monster table, or its monsters come with no life and no shot ends them.
#pragma once

#include "game/common/game_mode.h"

#include <string>

namespace vk {

// Empty when the battle can be played; otherwise one line saying which kind lacks its row. Campaign:
// the chapter's scene and level indices; endless: `sceneIdx` is the tier (0–2); tutorial: both ignored.
std::string unplayableBattleReason(GAME_MODE mode, unsigned sceneIdx, unsigned levelIdx);

// The same for a battle as the level selection names it: scene 0 and level 0 the tutorial, level -1 the
// endless tier `scene` (1–3), otherwise campaign level `scene`-`level` (both from 1).
std::string unplayableChoiceReason(int scene, int level);

}  // namespace vk
