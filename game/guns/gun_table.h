// The per-level gun table from Data/Guns.csv: damage, scatter, fire interval and hit areas of each gun
// kind at levels 1 to 6. Filled once per process by Gun::loadGunDataFromFile; read-only afterwards.
#pragma once

#include "engine/scene/geometry.h"
#include "game/common/gun_constants.h"
#include "game/economy/profile_limits.h"

#include <array>

inline constexpr const char* GunDataPath = "Data/Guns.csv";

inline constexpr int GUN_TABLE_ROWS = GUN_TYPE_COUNT * GUN_LEVEL_COUNT;

// Guns.csv columns (0 gun name and 1 level are not read; six rows per kind, in GUN_TYPE order).
inline constexpr int GUN_COL_DAMAGE = 2;
inline constexpr int GUN_COL_SPREAD = 3;
inline constexpr int GUN_COL_SHOTS_PER_MINUTE = 4;
inline constexpr int GUN_COL_INNER_WIDTH = 5;
inline constexpr int GUN_COL_INNER_HEIGHT = 6;
inline constexpr int GUN_COL_OUTER_WIDTH = 7;
inline constexpr int GUN_COL_OUTER_HEIGHT = 8;
inline constexpr int GUN_COLUMN_COUNT = 9;

// Scatter and hit areas reach at most this far, in design pixels: far beyond the screen, and within what
// the integer hit areas hold.
inline constexpr int GUN_LARGEST_REACH = 100000;

// Built in, and used for a shots-per-minute cell that is not above 0: one shot a second.
inline constexpr float GUN_DEFAULT_FIRE_INTERVAL = 1.0f;

// Full damage inside `inner`, reduced damage inside `outer`; a width of 0 takes part in nothing.
struct TWO_CIRCLE_RANDGE {
    engine::Size inner;
    engine::Size outer;
};

struct GUN_LEVEL_INFO {
    int damage = 0;
    int spread = 0;
    float fireInterval = GUN_DEFAULT_FIRE_INTERVAL;   // seconds between shots
    TWO_CIRCLE_RANDGE range;
};

// Indexed [gun kind][level - 1].
extern std::array<std::array<GUN_LEVEL_INFO, GUN_LEVEL_COUNT>, GUN_TYPE_COUNT> gunDamageRangeInfos;

namespace vk {

class TableCheck;

// One Guns.csv row as the game takes it, each cell checked through `check` (and so reported once).
GUN_LEVEL_INFO readGunRow(const TableCheck& check, int row);

}  // namespace vk
