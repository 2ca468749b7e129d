// Fixed tuning that goes with the level and monster tables: bosses and their minions, dragon counts,
// endless wave sizes, the lanes and the monster road. These never come from data files.
#pragma once

#include "game/common/monster_type.h"
#include "game/monsters/level_table.h"

#include <array>

// Kinds the code gives behaviour of their own.
inline constexpr MONSTER_TYPE MONSTER_BEE = 0;
inline constexpr MONSTER_TYPE MONSTER_FIRE_DRAGON = 1;
inline constexpr MONSTER_TYPE MONSTER_ICE_DRAGON = 2;
inline constexpr MONSTER_TYPE MONSTER_MONKEY = 3;
inline constexpr MONSTER_TYPE MONSTER_DRYAD_MINION = 4;
inline constexpr MONSTER_TYPE MONSTER_WOLF = 5;
inline constexpr MONSTER_TYPE MONSTER_TEACH_WOLF = 6;
inline constexpr MONSTER_TYPE MONSTER_EAGLE = 7;
inline constexpr MONSTER_TYPE MONSTER_STRAW_ATTACKER = 8;
inline constexpr MONSTER_TYPE MONSTER_WILD_BOAR = 10;
inline constexpr MONSTER_TYPE MONSTER_DRYAD_BOSS = 11;
inline constexpr MONSTER_TYPE MONSTER_SNAKE = 14;
inline constexpr MONSTER_TYPE MONSTER_ROCK_MINION = 15;
inline constexpr MONSTER_TYPE MONSTER_ROCK_BOSS = 18;
inline constexpr MONSTER_TYPE MONSTER_ZOMBIE_A = 19;
inline constexpr MONSTER_TYPE MONSTER_ZOMBIE_B = 20;
inline constexpr MONSTER_TYPE MONSTER_ZOMBIE_C = 21;
inline constexpr MONSTER_TYPE MONSTER_WILD_BOAR_2 = 23;
inline constexpr MONSTER_TYPE MONSTER_ZOMBIE_MINION = 24;
inline constexpr MONSTER_TYPE MONSTER_ZOMBIE_BOSS = 25;

// Boss of campaign scenes 0, 1, 2 (scene 3 has none); the endless mode draws from the same list.
inline constexpr std::array<MONSTER_TYPE, 3> BOSS_ARRAY = {MONSTER_DRYAD_BOSS, MONSTER_ROCK_BOSS,
                                                           MONSTER_ZOMBIE_BOSS};

struct BOSS_MINION_PAIR {
    MONSTER_TYPE boss;
    MONSTER_TYPE minion;
};
inline constexpr std::array<BOSS_MINION_PAIR, 3> BOSS_MINIONS = {{
    {MONSTER_DRYAD_BOSS, MONSTER_DRYAD_MINION},
    {MONSTER_ROCK_BOSS, MONSTER_ROCK_MINION},
    {MONSTER_ZOMBIE_BOSS, MONSTER_ZOMBIE_MINION},
}};

// The kind a boss summons, or -1 for a kind that is no boss.
inline constexpr MONSTER_TYPE minionOfBoss(MONSTER_TYPE boss) {
    for (const BOSS_MINION_PAIR& pair : BOSS_MINIONS) {
        if (pair.boss == boss) {
            return pair.minion;
        }
    }
    return -1;
}

// Per scene: fewest and most fire (and, separately, ice) dragons of an ordinary level, then of the
// scene's boss level.
inline constexpr std::array<std::array<int, 4>, CAMPAIGN_SCENE_COUNT> dragonRange = {{
    {1, 3, 2, 4},
    {2, 4, 3, 5},
    {3, 5, 4, 6},
    {4, 6, 5, 7},
}};

// Per endless tier: fewest and most monsters of one wave.
inline constexpr std::array<std::array<int, 2>, ENDLESS_TIER_COUNT> endlessWaveNum = {{
    {8, 15},
    {10, 18},
    {13, 20},
}};

// Ground lanes (y of the feet), back to front; drawing order follows the lane index.
inline constexpr std::array<int, 5> MONSTER_Y_ARRAY = {150, 130, 110, 90, 70};
// Lanes of a group of 1 to 5 monsters entering together.
inline constexpr std::array<int, 1> MONSTER_Y_1 = {110};
inline constexpr std::array<int, 2> MONSTER_Y_2 = {130, 90};
inline constexpr std::array<int, 3> MONSTER_Y_3 = {150, 110, 70};
inline constexpr std::array<int, 4> MONSTER_Y_4 = {150, 130, 110, 90};
inline constexpr std::array<int, 5> MONSTER_Y_5 = {150, 130, 110, 90, 70};
// Lanes of summoned minions, used in turn.
inline constexpr std::array<int, 5> SUMMONED_MONSTER_Y_ARRAY = {110, 150, 70, 130, 90};
inline constexpr int BOSS_Y = 110;

inline constexpr int MONSTER_MIN_X = 270;    // the car's front: the goal line
inline constexpr int MONSTER_MAX_X = 1024;   // the design width
inline constexpr int MONSTER_X_RANGE = MONSTER_MAX_X - MONSTER_MIN_X;

inline constexpr std::array<MONSTER_TYPE, 2> teachMonsters = {MONSTER_BEE, MONSTER_TEACH_WOLF};
inline constexpr int TEACH_MONSTER_TYPES = static_cast<int>(teachMonsters.size());

inline constexpr const char* BLACK_SNAKE_ARMATURE_NAME = "SnakeBlack";

// Height above its lane at which a wild boar that died attacking lies, for attack kinds 1 to 4.
inline constexpr std::array<int, 4> WILDBOAR_DEATH_Y_OFFSET = {110, 110, 50, 50};
