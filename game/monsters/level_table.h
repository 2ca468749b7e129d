// The campaign level table (Data/Levels.csv) and the endless kind lists derived from it.
// Filled once per process by Monster::loadLevelDataFromFile; read-only afterwards.
#pragma once

#include "game/common/monster_type.h"

#include <array>
#include <vector>

inline constexpr const char* LevelDataPath = "Data/Levels.csv";

inline constexpr int CAMPAIGN_SCENE_COUNT = 4;
inline constexpr int LEVELS_PER_SCENE = 5;
inline constexpr int CAMPAIGN_LEVEL_COUNT = CAMPAIGN_SCENE_COUNT * LEVELS_PER_SCENE;
inline constexpr int ENDLESS_TIER_COUNT = 3;

// Levels.csv columns: 0 name (not read), 1 waves, 2 fewest and 3 most monsters of a wave, then one
// "0"/"1" flag per monster kind from column 4.
inline constexpr int LEVEL_COL_WAVES = 1;
inline constexpr int LEVEL_COL_MIN_MONSTERS = 2;
inline constexpr int LEVEL_COL_MAX_MONSTERS = 3;
inline constexpr int LEVEL_COL_FIRST_KIND = 4;

// Far above any designed level. A larger number is a typing slip, and drawing that many waves or monsters
// when the battle starts would stall it or run out of memory.
inline constexpr int LEVEL_MAX_WAVES = 100;
inline constexpr int LEVEL_MAX_WAVE_MONSTERS = 1000;

struct LEVEL_WAVE_INFO {
    int waveCount = 0;
    int minMonsters = 0;   // both bounds inclusive
    int maxMonsters = 0;
};

// Endless tier t draws from the first counts[t] entries of types.
struct ENDLESS_MONSTER_INFO {
    std::array<int, ENDLESS_TIER_COUNT> counts{};
    std::vector<MONSTER_TYPE> types;
};

// Row of a campaign level in the level tables.
inline constexpr int levelRow(int scene, int level) { return scene * LEVELS_PER_SCENE + level; }

extern std::array<LEVEL_WAVE_INFO, CAMPAIGN_LEVEL_COUNT> levelWaveInfo;
extern std::array<std::vector<MONSTER_TYPE>, CAMPAIGN_LEVEL_COUNT> LevelInfos;
extern ENDLESS_MONSTER_INFO EndlessMonsters;

namespace vk {

class TableCheck;

// One Levels.csv row as the game takes it, each cell checked through `check` (and so reported once): the
// wave numbers, and in `kinds` the kinds whose flag is set.
LEVEL_WAVE_INFO readLevelRow(const TableCheck& check, int row, std::vector<MONSTER_TYPE>& kinds);

// The endless tier the campaign has unlocked (0 to 2), or -1 before the second chapter is reached.
int unlockedEndlessTier();

}  // namespace vk
