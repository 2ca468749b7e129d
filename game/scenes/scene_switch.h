// Where the screens lead. Every switch between the big screens goes through here and, from here,
// through the loading layer, which preloads the next screen; only the shop goes home directly.
// While a loading is under way another switch is refused with a log line, so none runs twice.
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

// The level selection through a loading layer put on the running screen (the shop's way there): it opens
// on the card of the furthest scene.
void loadLevelSelectionOverRunningScene(bool freeCaches);
// The home screen without a loading screen (the shop's way back: the menu pictures are all loaded).
void goHomeDirectly();

}  // namespace vk::scenes
