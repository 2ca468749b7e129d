// Quick start: how a host goes straight into a battle, without the menus, once the game has launched.
#pragma once

#include "game/common/game_mode.h"

namespace engine {
class Scene;
}

namespace vk {

// Campaign: chapter 1–4 and level 1–5. Tutorial: both ignored. Endless: `level` is the tier 1–3, played
// whatever the profile has unlocked. Out-of-range numbers are logged and the first level or tier is
// played. Loads the data tables if nothing has yet and writes the first-run profile, as the home screen
// would, then replaces the running scene at the frame's end.
// False, with one log line saying why, when the tables cannot make that battle playable; nothing starts.
bool quickStartBattle(GAME_MODE mode, int chapter, int level);
// The same battle's scene (null when it cannot be played), for a host that starts the game with it
// instead of the menus.
engine::Scene* quickStartScene(GAME_MODE mode, int chapter, int level);
// The shop's scene, for a host that opens the game on it.
engine::Scene* quickStartShop();

}  // namespace vk
