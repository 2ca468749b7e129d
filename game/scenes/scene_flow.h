// The scene flow: where the exits of the screens lead. The screens below this subsystem (the shop,
// the level selection) only hold hooks; this connects them to the loading layer and the home screen.
#pragma once

namespace vk {

// Idempotent; the start-up runs it before the first scene.
void connectSceneFlow();

// Puts a new loading layer on the running scene (z 100) heading for the level selection or the shop.
// Nothing, with a log line, while another loading is under way.
void loadLevelSelectionOverRunningScene(bool freeCaches);
void loadShopOverRunningScene(bool freeCaches);

}  // namespace vk
