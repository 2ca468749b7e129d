/*
 * Turns the level CSV into the wave settings and monster lists of the campaign, plus the tiered
 * kind list of endless mode. Loading first empties the shared tables, then copies and repairs the
 * rows, and finally builds the endless list from the raw cells. The lookup methods read the tables
 * filled this way, so loading has to come before them. The endless tier, by contrast, is derived
 * from the player's saved progress and does not depend on the CSV.
 */
#include "game/monsters/level_table.h"

#include "engine/base/log.h"
#include "game/economy/profile.h"
#include "game/monsters/monster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

// Both arrays share one index, the zero-based campaign level, which is the CSV row minus one.
std::array<LEVEL_WAVE_INFO, CAMPAIGN_LEVEL_COUNT> levelWaveInfo;
std::array<std::vector<MONSTER_TYPE>, CAMPAIGN_LEVEL_COUNT> LevelInfos;
ENDLESS_MONSTER_INFO EndlessMonsters;

namespace {

// The kind a level gets when its row lists none: the wave draws need at least one.
constexpr MONSTER_TYPE FALLBACK_LEVEL_KIND = 0;

// The match is on the exact text, so a cell holding "01" or "yes" does not list the kind.
bool isFlag(const CSVFile& csv, int row, int col) { return std::strcmp(csv.getData(row, col), "1") == 0; }

// A wave generator given fewer than one wave or one monster, or a range upside down, would index
// lanes with -1 or draw modulo zero; such cells are raised to the smallest playable value. Numbers
// above the largest ones are lowered to them.
void keepPlayable(LEVEL_WAVE_INFO& info, int row) {
    if (info.waveCount < 1) {
        engine::log("%s:%d:%d: a level needs at least 1 wave, got %d; using 1", LevelDataPath, row,
                    LEVEL_COL_WAVES, info.waveCount);
        info.waveCount = 1;
    } else if (info.waveCount > LEVEL_MAX_WAVES) {
        engine::log("%s:%d:%d: a level has at most %d waves, got %d; using %d", LevelDataPath, row,
                    LEVEL_COL_WAVES, LEVEL_MAX_WAVES, info.waveCount, LEVEL_MAX_WAVES);
        info.waveCount = LEVEL_MAX_WAVES;
    }
    // The pairs hold pointers into info, so lowering *count changes the level's own setting.
    // Capping both numbers before they are compared means that raising the maximum to the minimum
    // below cannot lift it over the cap again.
    for (const auto& [count, col] : {std::pair{&info.minMonsters, LEVEL_COL_MIN_MONSTERS},
                                     std::pair{&info.maxMonsters, LEVEL_COL_MAX_MONSTERS}}) {
        if (*count > LEVEL_MAX_WAVE_MONSTERS) {
            engine::log("%s:%d:%d: a wave has at most %d monsters, got %d; using %d", LevelDataPath, row, col,
                        LEVEL_MAX_WAVE_MONSTERS, *count, LEVEL_MAX_WAVE_MONSTERS);
            *count = LEVEL_MAX_WAVE_MONSTERS;
        }
    }
    // The minimum is settled before the maximum is compared with it. A row with 0 and 0 becomes 1
    // and 1, and a row with 5 and 3 becomes 5 and 5.
    if (info.minMonsters < 1) {
        engine::log("%s:%d:%d: a wave needs at least 1 monster, got %d; using 1", LevelDataPath, row,
                    LEVEL_COL_MIN_MONSTERS, info.minMonsters);
        info.minMonsters = 1;
    }
    if (info.maxMonsters < info.minMonsters) {
        engine::log("%s:%d:%d: most monsters %d is below the fewest %d; using %d", LevelDataPath, row,
                    LEVEL_COL_MAX_MONSTERS, info.maxMonsters, info.minMonsters, info.minMonsters);
        info.maxMonsters = info.minMonsters;
    }
}

// Endless tier groups: a kind joins the group of the first scene (0 to 2) whose levels list it.
void buildEndlessLists(const CSVFile& csv, int kindColumns) {
    constexpr int groups = ENDLESS_TIER_COUNT;
    std::array<std::vector<MONSTER_TYPE>, groups> group;
    for (MONSTER_TYPE kind = 0; kind < kindColumns; ++kind) {
        const int col = LEVEL_COL_FIRST_KIND + kind;
        for (int g = 0; g < groups; ++g) {
            // Row 0 is the header, so scene g starts at row g * LEVELS_PER_SCENE + 1. Reading the
            // cells rather than LevelInfos keeps the fallback kind of an empty level out of the
            // endless groups.
            const int firstRow = g * LEVELS_PER_SCENE + 1;
            bool found = false;
            for (int row = firstRow; row < firstRow + LEVELS_PER_SCENE && !found; ++row) {
                found = isFlag(csv, row, col);
            }
            if (found) {
                group[static_cast<std::size_t>(g)].push_back(kind);
                // Stopping at the first matching scene puts a kind in one group at most, so the
                // joined list has no duplicates.
                break;
            }
        }
    }
    // Starting from an empty value keeps a second load from appending to the first.
    EndlessMonsters = ENDLESS_MONSTER_INFO{};
    int count = 0;
    for (int g = 0; g < groups; ++g) {
        const std::vector<MONSTER_TYPE>& kinds = group[static_cast<std::size_t>(g)];
        EndlessMonsters.types.insert(EndlessMonsters.types.end(), kinds.begin(), kinds.end());
        count += static_cast<int>(kinds.size());
        // Stored as a running total: groups of 3, 2 and 4 kinds give counts of 3, 5 and 9, and
        // tier 1 then uses the first 5 entries of types.
        EndlessMonsters.counts[static_cast<std::size_t>(g)] = count;
    }
}

}  // namespace

// Returns the parsed file, and the caller owns it. The tables hold their own copies of the numbers
// and kinds.
std::unique_ptr<CSVFile> Monster::loadLevelDataFromFile() {
    auto csv = std::make_unique<CSVFile>(",");
    csv->openFile(LevelDataPath);
    levelWaveInfo.fill(LEVEL_WAVE_INFO{});
    for (std::vector<MONSTER_TYPE>& kinds : LevelInfos) {
        kinds.clear();
    }

    // One row is the header. A file without rows gives -1 here, which the clamp for readRows turns
    // into 0.
    const int dataRows = csv->getRowCount() - 1;
    if (dataRows > CAMPAIGN_LEVEL_COUNT) {
        engine::log("%s: %d level rows, the table holds %d; rows %d to %d are ignored", LevelDataPath, dataRows,
                    CAMPAIGN_LEVEL_COUNT, CAMPAIGN_LEVEL_COUNT + 1, dataRows);
    }
    // Negative when the file has fewer columns than the fixed ones; the kind loop then does not
    // run and each level ends up with the fallback kind.
    int kindColumns = csv->getMaxColumns() - LEVEL_COL_FIRST_KIND;
    if (kindColumns > MONSTER_TYPE_COUNT) {
        engine::log("%s: %d kind columns, there are %d monster kinds; columns from %d are ignored", LevelDataPath,
                    kindColumns, MONSTER_TYPE_COUNT, LEVEL_COL_FIRST_KIND + MONSTER_TYPE_COUNT);
        kindColumns = MONSTER_TYPE_COUNT;
    }

    const int readRows = std::min(std::max(dataRows, 0), CAMPAIGN_LEVEL_COUNT);
    for (int level = 0; level < readRows; ++level) {
        const int row = level + 1;
        LEVEL_WAVE_INFO& info = levelWaveInfo[static_cast<std::size_t>(level)];
        info.waveCount = csv->getInt(row, LEVEL_COL_WAVES);
        info.minMonsters = csv->getInt(row, LEVEL_COL_MIN_MONSTERS);
        info.maxMonsters = csv->getInt(row, LEVEL_COL_MAX_MONSTERS);
        for (MONSTER_TYPE kind = 0; kind < kindColumns; ++kind) {
            // A kind's number is its column's offset from LEVEL_COL_FIRST_KIND, so reordering the
            // columns in the file changes which monsters a level gets. The lists come out in
            // ascending kind order.
            if (isFlag(*csv, row, LEVEL_COL_FIRST_KIND + kind)) {
                LevelInfos[static_cast<std::size_t>(level)].push_back(kind);
            }
        }
    }
    if (readRows < CAMPAIGN_LEVEL_COUNT) {
        engine::log("%s: %d level rows, %d expected; levels %d to %d get one wave of one kind-%d monster",
                    LevelDataPath, readRows, CAMPAIGN_LEVEL_COUNT, readRows + 1, CAMPAIGN_LEVEL_COUNT,
                    FALLBACK_LEVEL_KIND);
    }
    // This second pass covers the whole table, including levels without a row, so that after
    // loading each level has at least one kind to draw from.
    for (int level = 0; level < CAMPAIGN_LEVEL_COUNT; ++level) {
        const int row = level + 1;
        if (level < readRows) {
            keepPlayable(levelWaveInfo[static_cast<std::size_t>(level)], row);
        } else {
            levelWaveInfo[static_cast<std::size_t>(level)] = LEVEL_WAVE_INFO{1, 1, 1};
        }
        std::vector<MONSTER_TYPE>& kinds = LevelInfos[static_cast<std::size_t>(level)];
        if (kinds.empty()) {
            // Levels without a row were already reported together above, so just the rows that
            // were read are logged one by one.
            if (level < readRows) {
                engine::log("%s:%d: level %d lists no monster kind; using kind %d", LevelDataPath, row, level + 1,
                            FALLBACK_LEVEL_KIND);
            }
            kinds.push_back(FALLBACK_LEVEL_KIND);
        }
    }
    buildEndlessLists(*csv, std::max(kindColumns, 0));
    return csv;
}

// The level is the zero-based table index. A negative number converted to unsigned becomes huge
// and is caught by the same test. The result can be 0, so check it before using it as a divisor.
int Monster::getLevelMonsterTypeCounts(unsigned level) {
    if (level >= static_cast<unsigned>(CAMPAIGN_LEVEL_COUNT)) {
        engine::log("Monster::getLevelMonsterTypeCounts: level %u is outside the %d campaign levels", level,
                    CAMPAIGN_LEVEL_COUNT);
        return 0;
    }
    return static_cast<int>(LevelInfos[level].size());
}

MONSTER_TYPE Monster::getLevelMonsterType(unsigned level, unsigned i) {
    if (level >= static_cast<unsigned>(CAMPAIGN_LEVEL_COUNT)) {
        engine::log("Monster::getLevelMonsterType: level %u is outside the %d campaign levels; using kind %d",
                    level, CAMPAIGN_LEVEL_COUNT, FALLBACK_LEVEL_KIND);
        return FALLBACK_LEVEL_KIND;
    }
    const std::vector<MONSTER_TYPE>& kinds = LevelInfos[level];
    if (i >= kinds.size()) {
        // An entry past the end yields the level's first kind, which keeps the monster within that
        // level's own list. The list is empty if nothing has been loaded yet, and front() would
        // then be undefined.
        const MONSTER_TYPE fallback = kinds.empty() ? FALLBACK_LEVEL_KIND : kinds.front();
        engine::log("Monster::getLevelMonsterType: level %u lists %zu kinds, asked for entry %u; using kind %d",
                    level, kinds.size(), i, fallback);
        return fallback;
    }
    return kinds[i];
}

// Returns -1 while endless mode is locked, otherwise the highest open tier. Chapter 2 gives 0,
// chapter 3 gives 1 up to level 4 and 2 from level 5, and later chapters stay at 2. The threshold
// of 2 matches ChooseScene::isEndlessUnlocked, so change them together.
int vk::unlockedEndlessTier() {
    const vk::profile::CampaignProgress furthest = vk::profile::furthestLevel();
    if (furthest.chapter < 2) return -1;
    if (furthest.chapter == 2) return 0;
    if (furthest.chapter == 3) return furthest.level > 4 ? 2 : 1;
    return 2;
}
