/*
 * Writes made-up Levels.csv texts, has the monster code load them, and checks what lands in the
 * shared tables levelWaveInfo and EndlessMonsters, what the per-level lookups return and which
 * problems are logged. A test lists the kinds of each level, turns the lists into CSV text and
 * loads it; the tables are globals, so each test loads before it reads. Lookups count levels from
 * 0, while the places in log lines count the header as row 0: level index 4 is reported as row 5.
 */
#include "game/monsters/level_table.h"

#include "engine/base/files.h"
#include "game/monsters/monster.h"
#include "tests/game/csv_fixture_files.h"
#include "tests/support/engine_fixture.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// A Levels.csv with `levels` rows; each row is "waves,min,max" plus the kinds given for it.
std::string levelsFile(const std::vector<std::vector<int>>& kindsPerLevel, const std::string& counts = "3,4,6",
                       int kindColumns = MONSTER_TYPE_COUNT) {
    // Four fixed columns come before the kinds, so kind k stands in column 4 + k, counted from 0
    // as in the log lines.
    std::string text = "level,waves,min,max";
    for (int k = 0; k < kindColumns; ++k) text += ",k" + std::to_string(k);
    text += "\n";
    int level = 1;
    for (const std::vector<int>& kinds : kindsPerLevel) {
        text += std::to_string(level++) + "," + counts;
        for (int k = 0; k < kindColumns; ++k) {
            // A kind is marked by its position, so neither order nor repeats in the list reach the
            // file: {5, 0} gives the same row as {0, 5}. A kind at or past kindColumns is left
            // out.
            const bool listed = std::find(kinds.begin(), kinds.end(), k) != kinds.end();
            text += listed ? ",1" : ",0";
        }
        text += "\n";
    }
    return text;
}

// Gives one row per campaign level, all alike; a test then changes single rows. An empty list
// gives rows with no kind marked.
std::vector<std::vector<int>> twentyLevels(std::vector<int> kinds) {
    return std::vector<std::vector<int>>(CAMPAIGN_LEVEL_COUNT, std::move(kinds));
}

class LevelTableTest : public vktest::EngineFixture {
protected:
    void load(const std::string& text) {
        vktest::writeDataFile(dataDir, LevelDataPath, text);
        // The load fills the global tables. When a test loads again, the earlier file object is
        // released only after the new load has returned.
        csv = Monster::loadLevelDataFromFile();
    }
    std::unique_ptr<CSVFile> csv;
};

TEST_F(LevelTableTest, RowListsItsKindsInColumnOrder) {
    std::vector<std::vector<int>> levels = twentyLevels({0});
    levels[2] = {0, 5};
    load(levelsFile(levels));
    EXPECT_EQ(Monster::getLevelMonsterTypeCounts(2), 2);
    EXPECT_EQ(Monster::getLevelMonsterType(2, 0), 0);
    EXPECT_EQ(Monster::getLevelMonsterType(2, 1), 5);
    EXPECT_EQ(levelWaveInfo[2].waveCount, 3);
    EXPECT_EQ(levelWaveInfo[2].minMonsters, 4);
    EXPECT_EQ(levelWaveInfo[2].maxMonsters, 6);
    // The full path in a log line would mean a complaint about this file; a well-formed table must
    // load without one.
    EXPECT_FALSE(log.contains(LevelDataPath));
}

TEST_F(LevelTableTest, EndlessGroupsFollowTheSceneThatFirstListsAKind) {
    std::vector<std::vector<int>> levels = twentyLevels({});
    levels[0] = {0, 6};
    levels[2] = {5, 9};      // kind 9 again in level 8: still group A only
    levels[7] = {3, 9, 14};
    levels[12] = {0};        // nothing new in scene 2
    levels[17] = {21};       // only in scene 3: in no group
    load(levelsFile(levels));
    // With five levels to a scene, rows 0 and 2 give kinds 0, 5, 6 and 9 in kind order, row 7 adds
    // 3 and 14, and row 12 adds none. The counts are running totals into this one list: 4, then 4
    // + 2 = 6, then 6 again, so a later group takes in the earlier ones.
    EXPECT_EQ(EndlessMonsters.types, (std::vector<MONSTER_TYPE>{0, 5, 6, 9, 3, 14}));
    EXPECT_EQ(EndlessMonsters.counts, (std::array<int, 3>{4, 6, 6}));
}

TEST_F(LevelTableTest, ExtraRowsAreLoggedAndIgnored) {
    std::vector<std::vector<int>> levels = twentyLevels({4});
    levels.push_back({7});
    levels.push_back({8});
    load(levelsFile(levels));
    EXPECT_TRUE(log.contains("22 level rows, the table holds 20"));
    // The last real row keeps its kind 4; neither extra row was written over it.
    EXPECT_EQ(Monster::getLevelMonsterType(19, 0), 4);
}

TEST_F(LevelTableTest, LevelWithoutKindsGetsKindZero) {
    std::vector<std::vector<int>> levels = twentyLevels({6});
    levels[4] = {};
    load(levelsFile(levels));
    EXPECT_EQ(Monster::getLevelMonsterTypeCounts(4), 1);
    EXPECT_EQ(Monster::getLevelMonsterType(4, 0), 0);
    EXPECT_TRUE(log.contains("Data/Levels.csv:5:4: the level lists no monster kind; using kind 0"));
}

TEST_F(LevelTableTest, OutOfRangeLookupsLogAndGiveAKind) {
    std::vector<std::vector<int>> levels = twentyLevels({6});
    levels[1] = {3, 7};
    load(levelsFile(levels));
    // Row 1 has two kinds, so index 2 is one past the end and gives the row's first kind, 3. A
    // level past the table gives kind 0, which no row here lists, and a count of 0.
    EXPECT_EQ(Monster::getLevelMonsterType(1, 2), 3);
    EXPECT_EQ(Monster::getLevelMonsterType(20, 0), 0);
    EXPECT_EQ(Monster::getLevelMonsterTypeCounts(20), 0);
    // This text is also the beginning of the name getLevelMonsterTypeCounts, so all three lookups
    // above are counted.
    EXPECT_EQ(log.count("Monster::getLevelMonsterType"), 3);
}

TEST_F(LevelTableTest, KindColumnsBeyondTheLastKindAreIgnored) {
    // Two surplus columns are both marked, so a loader that read them would report three kinds per
    // level instead of one.
    load(levelsFile(twentyLevels({2, MONSTER_TYPE_COUNT, MONSTER_TYPE_COUNT + 1}), "3,4,6", MONSTER_TYPE_COUNT + 2));
    EXPECT_EQ(Monster::getLevelMonsterTypeCounts(0), 1);
    EXPECT_EQ(EndlessMonsters.types, (std::vector<MONSTER_TYPE>{2}));
    EXPECT_TRUE(log.contains("Data/Levels.csv:1:30: 30 columns expected, found 32"));
}

TEST_F(LevelTableTest, UnplayableWaveNumbersAreRaisedOrLowered) {
    // Waves are kept within 1 to 100 and monsters within 1 to 1000, and a maximum below the
    // minimum is lifted to it: 6,4 becomes 6,6. Text that is no number becomes 1.
    const struct {
        const char* counts;
        LEVEL_WAVE_INFO expected;
        const char* logged;
    } cases[] = {
        {"0,4,6", {1, 4, 6}, "Data/Levels.csv:1:1:"},
        {"3,0,0", {3, 1, 1}, "Data/Levels.csv:1:2:"},
        {"3,6,4", {3, 6, 6}, "Data/Levels.csv:1:3:"},
        {"x,,", {1, 1, 1}, "Data/Levels.csv:1:1: an integer expected, found \"x\"; using 1"},
        {"99999999,4,6", {LEVEL_MAX_WAVES, 4, 6}, "Data/Levels.csv:1:1: value 99999999 is out of range (1 to 100); using 100"},
        {"3,4,99999999", {3, 4, LEVEL_MAX_WAVE_MONSTERS}, "Data/Levels.csv:1:3: value 99999999 is out of range (1 to 1000)"},
        {"3,5000,4000", {3, LEVEL_MAX_WAVE_MONSTERS, LEVEL_MAX_WAVE_MONSTERS}, "Data/Levels.csv:1:2: value 5000 is out of range (1 to 1000)"},
    };
    for (const auto& c : cases) {
        // Without this, a line logged for an earlier case could satisfy the check of a later one.
        log.clear();
        load(levelsFile(twentyLevels({1}), c.counts));
        EXPECT_EQ(levelWaveInfo[0].waveCount, c.expected.waveCount) << c.counts;
        EXPECT_EQ(levelWaveInfo[0].minMonsters, c.expected.minMonsters) << c.counts;
        EXPECT_EQ(levelWaveInfo[0].maxMonsters, c.expected.maxMonsters) << c.counts;
        EXPECT_TRUE(log.contains(c.logged)) << c.counts;
    }
}

TEST_F(LevelTableTest, MissingFileGivesPlayableDefaultsAndALogLine) {
    // Leaves only the test's own folder to search, so the packaged table cannot be found in place
    // of the missing one.
    engine::Files::instance().setSearchPaths({dataDir});
    csv = Monster::loadLevelDataFromFile();
    EXPECT_TRUE(log.contains("CSVFile::openFile cannot read data file: Data/Levels.csv"));
    for (unsigned level = 0; level < CAMPAIGN_LEVEL_COUNT; ++level) {
        EXPECT_EQ(Monster::getLevelMonsterTypeCounts(level), 1);
        EXPECT_EQ(levelWaveInfo[level].waveCount, 1);
        EXPECT_EQ(levelWaveInfo[level].minMonsters, 1);
    }
    // Each level reports one kind, yet that default does not count as listed, so the endless
    // groups stay empty.
    EXPECT_TRUE(EndlessMonsters.types.empty());
}

TEST_F(LevelTableTest, ShippedLevelsLoadQuietlyAndFeedEveryEndlessTier) {
    csv = Monster::loadLevelDataFromFile();
    EXPECT_FALSE(log.contains("Data/Levels.csv")) << (log.lines().empty() ? "" : log.lines().front());
    EXPECT_GT(EndlessMonsters.counts[0], 0);
    // The counts are running totals, so a strict rise means that each tier adds at least one kind.
    EXPECT_GT(EndlessMonsters.counts[1], EndlessMonsters.counts[0]);
    EXPECT_GT(EndlessMonsters.counts[2], EndlessMonsters.counts[1]);
    // Chapters 1 to 3 open bigger each time; chapter 4 brings fewer, tougher monsters.
    for (int scene = 1; scene < CAMPAIGN_SCENE_COUNT - 1; ++scene) {
        const LEVEL_WAVE_INFO& first = levelWaveInfo[static_cast<std::size_t>(levelRow(scene, 0))];
        const LEVEL_WAVE_INFO& earlier = levelWaveInfo[static_cast<std::size_t>(levelRow(scene - 1, 0))];
        // Compares the most monsters the opening levels can bring, waves times the maximum per
        // wave: 3 waves of up to 6 make 18. The loop stops before the last scene.
        EXPECT_GE(first.waveCount * first.maxMonsters, earlier.waveCount * earlier.maxMonsters) << scene;
    }
}

}  // namespace
