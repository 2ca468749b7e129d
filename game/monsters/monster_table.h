// The monster kind tables: Data/Monsters.csv (life, damage, speed, flags, armatures, score) and
// Data/MonstersPositions.csv (offsets of labels and effects). Filled once per process by the Monster
// loaders; the records point into the text of the CSVFile the loader returned, which the caller keeps.
#pragma once

#include "engine/scene/geometry.h"
#include "game/common/monster_type.h"

#include <array>

inline constexpr const char* MonsterDataPath = "Data/Monsters.csv";
inline constexpr const char* MonsterPositionDataPath = "Data/MonstersPositions.csv";

// Monsters.csv columns (0 id and 1 designer's name are not read).
inline constexpr int MONSTER_COL_LIFE = 2;
inline constexpr int MONSTER_COL_DAMAGE = 3;
inline constexpr int MONSTER_COL_WALK_TIME = 4;
inline constexpr int MONSTER_COL_IS_BOSS = 5;
inline constexpr int MONSTER_COL_ARMATURE = 6;
inline constexpr int MONSTER_COL_DEATH_ARMATURE = 7;
inline constexpr int MONSTER_COL_IS_FLYING = 8;
inline constexpr int MONSTER_COL_SCORE = 9;
inline constexpr int MONSTER_COL_FIRE_ANIM = 10;
inline constexpr int MONSTER_COLUMN_COUNT = 11;

// MonstersPositions.csv: columns 2 to 9 hold four x, y offsets (0 id and 1 name are not read).
inline constexpr int MONSTER_POS_COL_FIRST = 2;
inline constexpr int MONSTER_POS_COLUMN_COUNT = 10;

// Offsets reach at most this far, in design pixels, either way: farther is off the screen, and the
// positions they make must stay within what the game's integer positions hold.
inline constexpr int MONSTER_LARGEST_OFFSET = 2000;

// A death-armature cell holding this text means the kind has none.
inline constexpr const char* NO_DEATH_ARMATURE = "0";
// The death armatures the loading screen preloads; any other would be missing when a monster dies.
inline constexpr std::array<const char*, 3> PRELOADED_DEATH_ARMATURES = {"die_zombie", "die_water", "die_ghost"};

// fireAnimKind value that always picks the small burning effect.
inline constexpr int FIRE_ANIM_ALWAYS_SMALL = 1;

struct MONSTER_INFO {
    MONSTER_TYPE type = 0;
    int life = 0;
    int damage = 0;
    int walkTime = 0;   // seconds for the whole road of MONSTER_X_RANGE pixels
    bool isBoss = false;
    const char* armatureName = "";
    const char* deathArmatureName = nullptr;
    bool isFlying = false;
    int score = 0;
    int fireAnimKind = 0;
};

// Offsets in design pixels from a monster's reference points.
struct MONSTER_POS_INFO {
    engine::Vec2 scoreOffset;    // flying score label and blood bar
    engine::Vec2 deathOffset;    // death animation and drops
    engine::Vec2 bulletOffset;   // where its projectiles start
    engine::Vec2 fireOffset;     // burning effect inside the armature
};

extern std::array<MONSTER_INFO, MONSTER_TYPE_COUNT> monsterInfo;
extern std::array<MONSTER_POS_INFO, MONSTER_TYPE_COUNT> monsterPosInfo;

namespace vk {

class TableCheck;

// One Monsters.csv row as the game takes it, each cell checked through `check` (and so reported once).
// The names point into the table's text. `flagsValid`: the boss and flying cells were written right.
struct MonsterRow {
    MONSTER_INFO info;
    bool flagsValid = false;
};
MonsterRow readMonsterRow(const TableCheck& check, MONSTER_TYPE kind);

// One MonstersPositions.csv row, checked the same way.
MONSTER_POS_INFO readMonsterPositionRow(const TableCheck& check, int row);

// Points the records' animation names away from the table text, before that text is freed.
void forgetMonsterTableText();

// Seconds a monster of this kind needs for `distance` design pixels. The integer division is the
// game's rule, so short distances round down to whole seconds.
float walkTimeFor(MONSTER_TYPE kind, int distance);

}  // namespace vk
