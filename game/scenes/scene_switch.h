// Where the screens lead. Every switch between the big screens goes through here, so the loading layer
// (and the screens still to come: home, shop) can take them over in one place.
// Until the home screen exists "home" opens the level selection.
#pragma once

namespace vk::scenes {

// The level selection; freeCaches empties the picture and armature caches first (leaving a battle).
void goToLevelSelection(bool freeCaches);
void goToShop(bool freeCaches);
void goHome();
// A battle as the level selection asks for it: a campaign level (chapter 1..4, level 1..5), the endless
// mode (tier + 1, -1) or the tutorial (0, 0).
void startBattle(int scene, int level);
// A new battle of the run just played, without the loading screen (restart from a dialog).
void restartBattle(unsigned sceneIdx);

}  // namespace vk::scenes
