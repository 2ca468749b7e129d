// The campaign level table (Data/Levels.csv) and the endless kind lists derived from it.
// Filled once per process by Monster::loadLevelDataFromFile; read-only afterwards.
#pragma once

#include "game/common/monster_type.h"

#include <array>
#include <vector>

inline constexpr const char* LevelDataPath = "Data/Levels.csv";

// Levels.csv has five rows per chapter; its chapters are the campaign's, at least the built-in four (the
// code gives their bosses and endless tiers roles), at most CAMPAIGN_CHAPTER_LIMIT.
inline constexpr int BUILT_IN_CHAPTERS = 4;
inline constexpr int CAMPAIGN_CHAPTER_LIMIT = 20;
inline constexpr int LEVELS_PER_SCENE = 5;
inline constexpr int ENDLESS_TIER_COUNT = 3;

// Levels.csv columns: 0 name (not read), 1 waves, 2 fewest and 3 most monsters of a wave, then one
// "0"/"1" flag per monster kind from column 4, each column's kind named by its header: "k9_goblin" is
// kind 9 (the row of Monsters.csv minus one), whatever the column's place.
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

// The campaign's chapters and levels as Levels.csv has them: its rows in fives, at least the built-in
// chapters and at most the limit.
int chaptersForLevelRows(int dataRows);
int campaignChapterCount();
int campaignLevelCount();

// The built-in chapter (from 0) whose pictures a chapter (from 0) wears: its own for the first four, which
// are drawn; a chapter the data adds wears them in turn.
inline constexpr int chapterLook(int scene) { return scene % BUILT_IN_CHAPTERS; }

// One entry per campaign level, campaignLevelCount() of each.
extern std::vector<LEVEL_WAVE_INFO> levelWaveInfo;
extern std::vector<std::vector<MONSTER_TYPE>> LevelInfos;
extern ENDLESS_MONSTER_INFO EndlessMonsters;

// The kind a Levels.csv kind column flags, from its header ("k9_goblin" is kind 9); -1 when the header
// names no kind below MONSTER_KIND_LIMIT.
int kindOfLevelColumn(const char* header);

namespace vk {

class TableCheck;

struct LevelKindColumn {
    int col;
    MONSTER_TYPE kind;
};

// The kind columns of Levels.csv in kind order, from their headers; a header that names no kind, or a
// kind named twice, is reported through `check` and its column left unread.
std::vector<LevelKindColumn> readLevelKindColumns(const TableCheck& check);

// One Levels.csv row as the game takes it, each cell checked through `check` (and so reported once): the
// wave numbers, and in `kinds` the kinds (of `columns`) whose flag is set.
LEVEL_WAVE_INFO readLevelRow(const TableCheck& check, int row, const std::vector<LevelKindColumn>& columns,
                             std::vector<MONSTER_TYPE>& kinds);

// The endless tier the campaign has unlocked (0 to 2), or -1 before the second chapter is reached.
int unlockedEndlessTier();

}  // namespace vk
