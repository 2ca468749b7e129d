// Equipment records, the per-level tables of the defences (Data/DefenceEquips.csv) and the row reader both
// equipment tables share; the attack equipment's rows (Data/AttackEquips.csv) are the prop catalogue's
// (prop_catalogue.h). Filled once per process by the AttackEquipPanel loaders; the level row of a table
// is the profile level - 1.
#pragma once

#include "engine/scene/geometry.h"
#include "game/economy/profile_limits.h"

#include <array>

inline constexpr const char* AttackEquipsDataPath = "Data/AttackEquips.csv";
inline constexpr const char* DefenseEquipsDataPath = "Data/DefenceEquips.csv";

enum DROP_ITEM_TYPE : int {
    DROP_BLOOD_PILL = 0,
    DROP_GUN = 1,
    DROP_ATTACK_EQUIP = 2,
    DROP_COINS = 3,
};

// One attack-equipment entry of a loadout or of a drop.
struct ATTACK_EQUIP_ICON_INFO {
    int type = 0;            // prop index
    unsigned count = 0;
    int level = 0;           // level row, 0-based
    bool isEmpty = false;    // count was 0 when the entry was made
};

// One owned defence.
struct DEFENSE_EQUIP_INFO {
    int type = 0;    // defence index
    int level = 0;   // profile level, 1-based
};

// An area-damage level: full damage inside `inner` (its origin stays 0), reduced damage inside `outer`.
struct EQUIP_INFO {
    int damage = 0;
    engine::Rect inner;
    engine::Size outer;
};

inline constexpr int DEFENSE_EQUIP_ROWS = ROCK_LV_CNT + PLATE_LV_CNT + MISSILE_LV_CNT + FENCE_LV_CNT + MINE_LV_CNT;

// Columns of both equipment files (0 name and 1 level are not read): the value, then the inner area
// width and height, then the outer area width and height where a table has them.
inline constexpr int EQUIP_COL_VALUE = 2;
inline constexpr int EQUIP_COL_WIDTH = 3;
inline constexpr int EQUIP_COL_HEIGHT = 4;
inline constexpr int EQUIP_COL_OUTER_WIDTH = 5;
inline constexpr int EQUIP_COL_OUTER_HEIGHT = 6;

extern std::array<int, ROCK_LV_CNT> ROCK_INFO;
extern std::array<int, PLATE_LV_CNT> PLATE_INFO;
extern std::array<EQUIP_INFO, MISSILE_LV_CNT> MISSILE_INFO;
extern std::array<int, FENCE_LV_CNT> FENCE_INFO;             // damage per second
extern std::array<EQUIP_INFO, MINE_LV_CNT> MINE_INFO;

namespace vk {

class TableCheck;

// One level row of an equipment table as the game takes it: the value (column 2, at least 1) and then
// `areaColumns` sizes (0, 2 or 4, each at least 1), each cell checked through `check`.
struct EquipRow {
    int value = 0;
    std::array<int, 4> sizes{};
};
EquipRow readEquipRow(const TableCheck& check, int row, int areaColumns);

}  // namespace vk
