// The kinds of run and the scene indices that ask for them.
#pragma once

enum GAME_MODE : int {
    GAME_MODE_TEACH = 0,
    GAME_MODE_NORMAL = 1,
    GAME_MODE_ENDLESS = 2,
};

// Scene indices 0 to 3 are the campaign chapters; these two ask for the other runs.
inline constexpr unsigned TEACH_LEVEL_SCENE_ID = 8;
inline constexpr unsigned ENDLESS_LEVEL_SCENE_ID = 9;
