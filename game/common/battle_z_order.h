// Drawing orders of the battle layer's children, back to front.
#pragma once

// Fixes the stacking of the battle layer's children through plain integers that rise from ambient
// scenery to the topmost layer. Several names share 4 and two share 5, so these values alone do
// not rank those against each other.
inline constexpr int Z_ORDER_GAME_AMBIENT = 2;
inline constexpr int Z_ORDER_GAME_MONSTER_MIN = 4;
inline constexpr int Z_ORDER_GAME_GUN_ICON = 4;
inline constexpr int Z_ORDER_GAME_WAVE_BAR_BG = 4;
inline constexpr int Z_ORDER_GAME_BONUS_MONSTER = 5;
inline constexpr int Z_ORDER_GAME_WAVE_BAR = 5;
inline constexpr int Z_ORDER_GAME_UI = 20;
inline constexpr int Z_ORDER_GAME_TIPS = 21;
inline constexpr int Z_ORDER_GAME_BULLET = 30;
inline constexpr int Z_ORDER_GAME_FLAME = 31;
inline constexpr int Z_ORDER_GAME_LEVEL_BANNER = 40;
inline constexpr int Z_ORDER_GAME_FOREGROUND = 100;
inline constexpr int Z_ORDER_GAME_PAUSE_LAYER = 101;
inline constexpr int Z_ORDER_GAME_TIERD_LAYER = 102;
