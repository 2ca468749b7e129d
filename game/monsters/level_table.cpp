#include "game/monsters/level_table.h"

#include "engine/base/log.h"
#include "game/common/table_check.h"
#include "game/economy/profile.h"
#include "game/monsters/monster.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <utility>

std::vector<LEVEL_WAVE_INFO> levelWaveInfo(BUILT_IN_CHAPTERS * LEVELS_PER_SCENE);
std::vector<std::vector<MONSTER_TYPE>> LevelInfos(BUILT_IN_CHAPTERS * LEVELS_PER_SCENE);
ENDLESS_MONSTER_INFO EndlessMonsters;

int campaignLevelCount() { return static_cast<int>(levelWaveInfo.size()); }

int campaignChapterCount() { return campaignLevelCount() / LEVELS_PER_SCENE; }

int chaptersForLevelRows(int dataRows) {
    return std::clamp((std::max(dataRows, 0) + LEVELS_PER_SCENE - 1) / LEVELS_PER_SCENE, BUILT_IN_CHAPTERS,
                      CAMPAIGN_CHAPTER_LIMIT);
}

int kindOfLevelColumn(const char* header) {
    if (header[0] != 'k' || !std::isdigit(static_cast<unsigned char>(header[1]))) return -1;
    char* end = nullptr;
    const long kind = std::strtol(header + 1, &end, 10);
    if (*end != '_' || end[1] == '\0' || kind >= MONSTER_KIND_LIMIT) return -1;
    return static_cast<int>(kind);
}

namespace {

// The kind a level gets when its row lists none: the wave draws need at least one.
constexpr MONSTER_TYPE FALLBACK_LEVEL_KIND = 0;

// Endless tier groups: a kind joins the group of the first scene (0 to 2) whose levels list it. Built
// from the kinds as written, before an empty level gets its stand-in.
void buildEndlessLists(const std::vector<vk::LevelKindColumn>& columns) {
    constexpr int groups = ENDLESS_TIER_COUNT;
    std::array<std::vector<MONSTER_TYPE>, groups> group;
    for (const vk::LevelKindColumn& column : columns) {
        const MONSTER_TYPE kind = column.kind;
        for (int g = 0; g < groups; ++g) {
            const auto first = LevelInfos.begin() + g * LEVELS_PER_SCENE;
            const bool found = std::any_of(first, first + LEVELS_PER_SCENE, [&](const std::vector<MONSTER_TYPE>& kinds) {
                return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
            });
            if (found) {
                group[static_cast<std::size_t>(g)].push_back(kind);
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
        EndlessMonsters.counts[static_cast<std::size_t>(g)] = count;
    }
}

}  // namespace

std::unique_ptr<CSVFile> Monster::loadLevelDataFromFile() {
    auto csv = std::make_unique<CSVFile>(",");
    csv->openFile(LevelDataPath);
    const int dataRows = std::max(csv->getRowCount() - 1, 0);
    const int chapters = chaptersForLevelRows(dataRows);
    const int levels = chapters * LEVELS_PER_SCENE;
    levelWaveInfo.assign(static_cast<std::size_t>(levels), LEVEL_WAVE_INFO{});
    LevelInfos.assign(static_cast<std::size_t>(levels), {});
    if (dataRows > levels) {
        engine::log("%s: %d level rows, the table holds %d chapters of %d; rows %d to %d are ignored", LevelDataPath,
                    dataRows, CAMPAIGN_CHAPTER_LIMIT, LEVELS_PER_SCENE, levels + 1, dataRows);
    }
    const vk::TableCheck check(*csv, LevelDataPath);
    const std::vector<vk::LevelKindColumn> columns = vk::readLevelKindColumns(check);
    const int readRows = std::min(dataRows, levels);
    for (int level = 0; level < readRows; ++level) {
        levelWaveInfo[static_cast<std::size_t>(level)] =
            vk::readLevelRow(check, level + 1, columns, LevelInfos[static_cast<std::size_t>(level)]);
    }
    buildEndlessLists(columns);
    if (readRows < levels) {
        engine::log("%s: %d level rows, %d expected (%d chapters of %d); levels %d to %d get one wave of one "
                    "kind-%d monster",
                    LevelDataPath, readRows, levels, chapters, LEVELS_PER_SCENE, readRows + 1, levels,
                    FALLBACK_LEVEL_KIND);
    }
    for (int level = 0; level < levels; ++level) {
        const int row = level + 1;
        if (level >= readRows) levelWaveInfo[static_cast<std::size_t>(level)] = LEVEL_WAVE_INFO{1, 1, 1};
        std::vector<MONSTER_TYPE>& kinds = LevelInfos[static_cast<std::size_t>(level)];
        if (kinds.empty()) {
            if (level < readRows) {
                engine::log("%s:%d:%d: the level lists no monster kind; using kind %d", LevelDataPath, row,
                            LEVEL_COL_FIRST_KIND, FALLBACK_LEVEL_KIND);
            }
            kinds.push_back(FALLBACK_LEVEL_KIND);
        }
    }
    return csv;
}

int Monster::getLevelMonsterTypeCounts(unsigned level) {
    if (level >= static_cast<unsigned>(campaignLevelCount())) {
        engine::log("Monster::getLevelMonsterTypeCounts: level %u is outside the %d campaign levels", level,
                    campaignLevelCount());
        return 0;
    }
    return static_cast<int>(LevelInfos[level].size());
}

MONSTER_TYPE Monster::getLevelMonsterType(unsigned level, unsigned i) {
    if (level >= static_cast<unsigned>(campaignLevelCount())) {
        engine::log("Monster::getLevelMonsterType: level %u is outside the %d campaign levels; using kind %d",
                    level, campaignLevelCount(), FALLBACK_LEVEL_KIND);
        return FALLBACK_LEVEL_KIND;
    }
    const std::vector<MONSTER_TYPE>& kinds = LevelInfos[level];
    if (i >= kinds.size()) {
        const MONSTER_TYPE fallback = kinds.empty() ? FALLBACK_LEVEL_KIND : kinds.front();
        engine::log("Monster::getLevelMonsterType: level %u lists %zu kinds, asked for entry %u; using kind %d",
                    level, kinds.size(), i, fallback);
        return fallback;
    }
    return kinds[i];
}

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
std::vector<LevelKindColumn> readLevelKindColumns(const TableCheck& check) {
    std::vector<LevelKindColumn> columns;
    for (int col = LEVEL_COL_FIRST_KIND; col < check.csv().getColumnCount(0); ++col) {
        const std::string header = check.csv().getData(0, col);
        const int kind = kindOfLevelColumn(header.c_str());
        const bool repeated =
            std::any_of(columns.begin(), columns.end(), [&](const LevelKindColumn& k) { return k.kind == kind; });
        if (kind < 0) {
            check.problem(0, col, "the header " + engine::quotedData(header) +
                                      " names no monster kind: k<kind>_<name>, as k9_goblin; the column is not read");
        } else if (repeated) {
            check.problem(0, col, "the header " + engine::quotedData(header) + " names kind " + std::to_string(kind) +
                                      " a second time; the column is not read");
        } else {
            columns.push_back({col, kind});
        }
    }
    std::sort(columns.begin(), columns.end(), [](const LevelKindColumn& a, const LevelKindColumn& b) { return a.kind < b.kind; });
    return columns;
}

LEVEL_WAVE_INFO readLevelRow(const TableCheck& check, int row, const std::vector<LevelKindColumn>& columns,
                             std::vector<MONSTER_TYPE>& kinds) {
    check.expectColumns(row, check.csv().getColumnCount(0));
    LEVEL_WAVE_INFO info;
    info.waveCount = check.intCell(row, LEVEL_COL_WAVES, 1, LEVEL_MAX_WAVES).value;
    info.minMonsters = check.intCell(row, LEVEL_COL_MIN_MONSTERS, 1, LEVEL_MAX_WAVE_MONSTERS).value;
    info.maxMonsters = check.intCell(row, LEVEL_COL_MAX_MONSTERS, 1, LEVEL_MAX_WAVE_MONSTERS).value;
    if (info.maxMonsters < info.minMonsters) {
        check.problem(row, LEVEL_COL_MAX_MONSTERS,
                      "most monsters of a wave is below the fewest; using " + std::to_string(info.minMonsters));
        info.maxMonsters = info.minMonsters;
    }
    kinds.clear();
    for (const LevelKindColumn& column : columns) {
        if (check.flagCell(row, column.col).value) kinds.push_back(column.kind);
    }
    return info;
}

}  // namespace vk
