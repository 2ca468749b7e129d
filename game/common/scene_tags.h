// Tags by which the big screens are found in a running scene.
#pragma once

// The loading layer inside a loading scene.
inline constexpr int LOAD_LAYER_TAG = 1234;
// The scene of the home screen; the cross-promotion panel shows its button only there.
inline constexpr int HOME_SCENE_TAG = 1234;
