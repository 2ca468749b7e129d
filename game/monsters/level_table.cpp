#include "game/monsters/level_table.h"

#include "engine/base/log.h"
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

struct KindColumn {
    int col;
    MONSTER_TYPE kind;
};

// The kind columns in kind order; a header that names no kind, or a kind named twice, is logged and its
// column not read.
std::vector<KindColumn> kindColumnsOf(const CSVFile& csv) {
    std::vector<KindColumn> columns;
    for (int col = LEVEL_COL_FIRST_KIND; col < csv.getMaxColumns(); ++col) {
        const char* header = csv.getData(0, col);
        const int kind = kindOfLevelColumn(header);
        const bool repeated = std::any_of(columns.begin(), columns.end(), [&](const KindColumn& k) { return k.kind == kind; });
        if (kind < 0 || repeated) {
            engine::log("%s:0:%d: the header \"%s\" %s; the column is not read", LevelDataPath, col, header,
                        kind < 0 ? "names no kind (k<kind>_<name>, as k9_goblin)" : "names a kind already listed");
            continue;
        }
        columns.push_back({col, kind});
    }
    std::sort(columns.begin(), columns.end(), [](const KindColumn& a, const KindColumn& b) { return a.kind < b.kind; });
    return columns;
}

// The kind a level gets when its row lists none: the wave draws need at least one.
constexpr MONSTER_TYPE FALLBACK_LEVEL_KIND = 0;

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
    for (const auto& [count, col] : {std::pair{&info.minMonsters, LEVEL_COL_MIN_MONSTERS},
                                     std::pair{&info.maxMonsters, LEVEL_COL_MAX_MONSTERS}}) {
        if (*count > LEVEL_MAX_WAVE_MONSTERS) {
            engine::log("%s:%d:%d: a wave has at most %d monsters, got %d; using %d", LevelDataPath, row, col,
                        LEVEL_MAX_WAVE_MONSTERS, *count, LEVEL_MAX_WAVE_MONSTERS);
            *count = LEVEL_MAX_WAVE_MONSTERS;
        }
    }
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
void buildEndlessLists(const CSVFile& csv, const std::vector<KindColumn>& columns) {
    constexpr int groups = ENDLESS_TIER_COUNT;
    std::array<std::vector<MONSTER_TYPE>, groups> group;
    for (const auto& [col, kind] : columns) {
        for (int g = 0; g < groups; ++g) {
            const int firstRow = g * LEVELS_PER_SCENE + 1;
            bool found = false;
            for (int row = firstRow; row < firstRow + LEVELS_PER_SCENE && !found; ++row) {
                found = isFlag(csv, row, col);
            }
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
    const std::vector<KindColumn> kindColumns = kindColumnsOf(*csv);

    const int readRows = std::min(dataRows, levels);
    for (int level = 0; level < readRows; ++level) {
        const int row = level + 1;
        LEVEL_WAVE_INFO& info = levelWaveInfo[static_cast<std::size_t>(level)];
        info.waveCount = csv->getInt(row, LEVEL_COL_WAVES);
        info.minMonsters = csv->getInt(row, LEVEL_COL_MIN_MONSTERS);
        info.maxMonsters = csv->getInt(row, LEVEL_COL_MAX_MONSTERS);
        for (const auto& [col, kind] : kindColumns) {
            if (isFlag(*csv, row, col)) LevelInfos[static_cast<std::size_t>(level)].push_back(kind);
        }
    }
    if (readRows < levels) {
        engine::log("%s: %d level rows, %d expected (%d chapters of %d); levels %d to %d get one wave of one "
                    "kind-%d monster",
                    LevelDataPath, readRows, levels, chapters, LEVELS_PER_SCENE, readRows + 1, levels,
                    FALLBACK_LEVEL_KIND);
    }
    for (int level = 0; level < levels; ++level) {
        const int row = level + 1;
        if (level < readRows) {
            keepPlayable(levelWaveInfo[static_cast<std::size_t>(level)], row);
        } else {
            levelWaveInfo[static_cast<std::size_t>(level)] = LEVEL_WAVE_INFO{1, 1, 1};
        }
        std::vector<MONSTER_TYPE>& kinds = LevelInfos[static_cast<std::size_t>(level)];
        if (kinds.empty()) {
            if (level < readRows) {
                engine::log("%s:%d: level %d lists no monster kind; using kind %d", LevelDataPath, row, level + 1,
                            FALLBACK_LEVEL_KIND);
            }
            kinds.push_back(FALLBACK_LEVEL_KIND);
        }
    }
    buildEndlessLists(*csv, kindColumns);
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
