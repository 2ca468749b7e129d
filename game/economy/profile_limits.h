// The fixed tables the profile's value encodings depend on: the gun upgrade prices that encode a gun's
// level, the shotgun magazine steps, the level counts of the gun, prop and defence tables, and the maxima of
// prop and defence levels and prop counts.
#pragma once

#include "game/common/gun_constants.h"
#include "game/economy/prop_kinds.h"

#include <array>

namespace vk {

inline constexpr int DEFENCE_KIND_COUNT = 5;
inline constexpr int PROP_SLOT_COUNT = 4;
inline constexpr int ARMED_SLOT_COUNT = 2;

inline constexpr int SHOTGUN_MAGAZINE_FIRST = 6;
inline constexpr int SHOTGUN_MAGAZINE_MAX = 12;
// Price of each magazine upgrade in the order they are bought (6 → 8 → 10 → 12).
inline constexpr std::array<int, 3> SHOTGUN_MAGAZINE_PRICES = {500, 2000, 5000};

}  // namespace vk

// Levels of each gun and defence kind: the rows each kind has in its table (a prop kind's are its record's).
inline constexpr int GUN_LEVEL_COUNT = 6;
inline constexpr int ROCK_LV_CNT = 4;
inline constexpr int PLATE_LV_CNT = 4;
inline constexpr int MISSILE_LV_CNT = 4;
inline constexpr int FENCE_LV_CNT = 3;
inline constexpr int MINE_LV_CNT = 3;

// Row g holds the price of gun g's upgrade from level k to k + 1 at position k - 1; the sixth entry is never
// charged and only marks level 6.
inline constexpr std::array<int, GUN_TYPE_COUNT * GUN_LEVEL_COUNT> wea_up = {
    300,  1500, 3000, 5500,  12000, 12001,   // shotgun
    800,  1600, 3000, 6000,  12000, 12001,   // mp5
    1000, 2000, 4500, 8000,  15000, 15001,   // ak47
    1000, 3000, 6000, 10000, 16000, 16001,   // crossbow
    1500, 3000, 6000, 12000, 20000, 20001,   // flame
    2000, 4000, 8000, 14000, 25000, 25001,   // m42
};

// A level's row in the equipment tables is level - 1, so the maxima are those tables' level counts.
inline constexpr std::array<int, vk::PROP_KIND_COUNT> prop_max_up = vk::eachPropKind(&vk::PropKindRecord::levels);
inline constexpr std::array<int, vk::PROP_KIND_COUNT> prop_num_max_n = vk::eachPropKind(&vk::PropKindRecord::mostCount);
inline constexpr std::array<int, vk::DEFENCE_KIND_COUNT> def_max_up = {
    ROCK_LV_CNT, PLATE_LV_CNT, MISSILE_LV_CNT, FENCE_LV_CNT, MINE_LV_CNT,
};
