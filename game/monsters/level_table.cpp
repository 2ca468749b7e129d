/*
 * Turns the level file into wave numbers and kind lists per campaign level, and derives the
 * endless lists from them. The loader clears the shared arrays, reads the rows there are, builds
 * the endless lists from what was written, and then fills the gaps so that each level has a kind
 * to draw. The lookups further down answer from those arrays and cope with a level or entry out of
 * range.
 */
#include "game/monsters/level_table.h"

#include "engine/base/log.h"
#include "game/common/table_check.h"
#include "game/economy/profile.h"
#include "game/monsters/monster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

std::array<LEVEL_WAVE_INFO, CAMPAIGN_LEVEL_COUNT> levelWaveInfo;
std::array<std::vector<MONSTER_TYPE>, CAMPAIGN_LEVEL_COUNT> LevelInfos;
ENDLESS_MONSTER_INFO EndlessMonsters;

namespace {

// The kind a level gets when its row lists none: the wave draws need at least one.
constexpr MONSTER_TYPE FALLBACK_LEVEL_KIND = 0;

// Endless tier groups: a kind joins the group of the first scene (0 to 2) whose levels list it. Built
// from the kinds as written, before an empty level gets its stand-in.
void buildEndlessLists() {
    constexpr int groups = ENDLESS_TIER_COUNT;
    std::array<std::vector<MONSTER_TYPE>, groups> group;
    for (MONSTER_TYPE kind = 0; kind < MONSTER_TYPE_COUNT; ++kind) {
        for (int g = 0; g < groups; ++g) {
            // Levels lie scene after scene, five to each, so group 1 searches rows 5 to 9. A kind
            // that appears in the fourth scene alone joins no group.
            const auto first = LevelInfos.begin() + g * LEVELS_PER_SCENE;
            const bool found = std::any_of(first, first + LEVELS_PER_SCENE, [&](const std::vector<MONSTER_TYPE>& kinds) {
                return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
            });
            if (found) {
                group[static_cast<std::size_t>(g)].push_back(kind);
                // Stopping at the first scene keeps a kind from being entered twice in the
                // combined list.
                break;
            }
        }
    }
    EndlessMonsters = ENDLESS_MONSTER_INFO{};
    int count = 0;
    for (int g = 0; g < groups; ++g) {
        const std::vector<MONSTER_TYPE>& kinds = group[static_cast<std::size_t>(g)];
        EndlessMonsters.types.insert(EndlessMonsters.types.end(), kinds.begin(), kinds.end());
        count += static_cast<int>(kinds.size());
        // Stores the running total and not the group's own size. Groups of 4, 3 and 2 kinds give
        // counts 4, 7 and 9, so a higher tier also draws the kinds of the lower ones.
        EndlessMonsters.counts[static_cast<std::size_t>(g)] = count;
    }
}

}  // namespace

std::unique_ptr<CSVFile> Monster::loadLevelDataFromFile() {
    auto csv = std::make_unique<CSVFile>(",");
    csv->openFile(LevelDataPath);
    // Both arrays are emptied first, so that loading again after a free leaves nothing of the
    // previous content.
    levelWaveInfo.fill(LEVEL_WAVE_INFO{});
    for (std::vector<MONSTER_TYPE>& kinds : LevelInfos) {
        kinds.clear();
    }

    // The first row is the heading. A file without rows gives -1 here, which the clamp below turns
    // into 0.
    const int dataRows = csv->getRowCount() - 1;
    if (dataRows > CAMPAIGN_LEVEL_COUNT) {
        engine::log("%s: %d level rows, the table holds %d; rows %d to %d are ignored", LevelDataPath, dataRows,
                    CAMPAIGN_LEVEL_COUNT, CAMPAIGN_LEVEL_COUNT + 1, dataRows);
    }
    const vk::TableCheck check(*csv, LevelDataPath);
    const int readRows = std::min(std::max(dataRows, 0), CAMPAIGN_LEVEL_COUNT);
    for (int level = 0; level < readRows; ++level) {
        // Row 0 of the file is the heading, so level index 0 comes from row 1.
        levelWaveInfo[static_cast<std::size_t>(level)] =
            vk::readLevelRow(check, level + 1, LevelInfos[static_cast<std::size_t>(level)]);
    }
    buildEndlessLists();
    if (readRows < CAMPAIGN_LEVEL_COUNT) {
        engine::log("%s: %d level rows, %d expected; levels %d to %d get one wave of one kind-%d monster",
                    LevelDataPath, readRows, CAMPAIGN_LEVEL_COUNT, readRows + 1, CAMPAIGN_LEVEL_COUNT,
                    FALLBACK_LEVEL_KIND);
    }
    for (int level = 0; level < CAMPAIGN_LEVEL_COUNT; ++level) {
        const int row = level + 1;
        // Levels the file does not reach would keep zero waves and zero monsters, which the wave
        // draws cannot work with.
        if (level >= readRows) levelWaveInfo[static_cast<std::size_t>(level)] = LEVEL_WAVE_INFO{1, 1, 1};
        std::vector<MONSTER_TYPE>& kinds = LevelInfos[static_cast<std::size_t>(level)];
        if (kinds.empty()) {
            // Levels beyond the last row read were already reported together above, so a message
            // here is for a row that exists but has no flag set.
            if (level < readRows) {
                engine::log("%s:%d:%d: the level lists no monster kind; using kind %d", LevelDataPath, row,
                            LEVEL_COL_FIRST_KIND, FALLBACK_LEVEL_KIND);
            }
            kinds.push_back(FALLBACK_LEVEL_KIND);
        }
    }
    return csv;
}

// `level` is the row index from levelRow(), 0 to 19, and not the level's number within its scene.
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
        // An entry past the end gives the level's first kind, so the caller still gets one that
        // belongs there. The constant serves if the list is empty, as it is before the table has
        // been loaded.
        const MONSTER_TYPE fallback = kinds.empty() ? FALLBACK_LEVEL_KIND : kinds.front();
        engine::log("Monster::getLevelMonsterType: level %u lists %zu kinds, asked for entry %u; using kind %d",
                    level, kinds.size(), i, fallback);
        return fallback;
    }
    return kinds[i];
}

// Chapter 2 opens tier 0 and chapter 3 opens tier 1. Tier 2 follows within chapter 3, once the
// furthest level is above 4: 3-4 still gives 1, while 3-5 gives 2. Later chapters stay at 2.
int vk::unlockedEndlessTier() {
    const vk::profile::CampaignProgress furthest = vk::profile::furthestLevel();
    if (furthest.chapter < 2) return -1;
    if (furthest.chapter == 2) return 0;
    if (furthest.chapter == 3) return furthest.level > 4 ? 2 : 1;
    return 2;
}

namespace vk {

// A wave generator given fewer than one wave or one monster, or a range upside down, would index lanes
// with -1 or draw modulo zero; numbers above the largest would stall the battle's start.
LEVEL_WAVE_INFO readLevelRow(const TableCheck& check, int row, std::vector<MONSTER_TYPE>& kinds) {
    check.expectColumns(row, LEVEL_COL_FIRST_KIND + MONSTER_TYPE_COUNT);
    LEVEL_WAVE_INFO info;
    info.waveCount = check.intCell(row, LEVEL_COL_WAVES, 1, LEVEL_MAX_WAVES).value;
    info.minMonsters = check.intCell(row, LEVEL_COL_MIN_MONSTERS, 1, LEVEL_MAX_WAVE_MONSTERS).value;
    info.maxMonsters = check.intCell(row, LEVEL_COL_MAX_MONSTERS, 1, LEVEL_MAX_WAVE_MONSTERS).value;
    // Each number may be within its limits and the pair still be reversed. With a fewest of 5 and
    // a most of 3, the most is raised to 5, so waves have exactly 5 monsters.
    if (info.maxMonsters < info.minMonsters) {
        check.problem(row, LEVEL_COL_MAX_MONSTERS,
                      "most monsters of a wave is below the fewest; using " + std::to_string(info.minMonsters));
        info.maxMonsters = info.minMonsters;
    }
    // The caller's list is replaced and not added to. Kinds are entered in ascending order, and
    // the list stays empty if no flag is set; the loader deals with that.
    kinds.clear();
    for (MONSTER_TYPE kind = 0; kind < MONSTER_TYPE_COUNT; ++kind) {
        if (check.flagCell(row, LEVEL_COL_FIRST_KIND + kind).value) kinds.push_back(kind);
    }
    return info;
}

}  // namespace vk
