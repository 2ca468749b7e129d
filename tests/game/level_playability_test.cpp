// A battle the tables cannot make playable is refused up front: every monster kind it can bring needs a
// row with its life, or its monsters could never be killed and the battle would never end.
#include "game/monsters/level_playability.h"

#include "game/app/quick_start.h"
#include "game/monsters/data_tables.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_constants.h"
#include "tests/game/csv_fixture_files.h"
#include "tests/game/monster_test_tables.h"
#include "tests/support/engine_fixture.h"

#include <memory>
#include <string>

namespace {

// Walker rows for the first `rows` kinds only.
std::string monstersWithRows(int rows) {
    std::string text = "id,name,life,damage,walk,boss,armature,death,flying,score,fire\n";
    for (int k = 0; k < rows; ++k) text += std::to_string(k) + ",walker,100,10,20,0,Walker,0,0,5,1\n";
    return text;
}

class LevelPlayabilityTest : public vktest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        vktest::reloadMonsterTables();
    }
    void TearDown() override {
        // A quick start read every table, this test's monster file among them.
        DataTables::freeLoadedDataFromFiles();
        vktest::reloadMonsterTables();
        EngineFixture::TearDown();
    }
    void loadMonsters(int rows) {
        vktest::writeDataFile(dataDir, MonsterDataPath, monstersWithRows(rows));
        csv = Monster::loadMonsterDataFromFile();
    }
    std::unique_ptr<CSVFile> csv;
};

TEST_F(LevelPlayabilityTest, EveryKindABattleCanBringNeedsItsRow) {
    struct Case {
        int rows;
        GAME_MODE mode;
        unsigned scene;
        unsigned level;
        bool playable;
    };
    const Case cases[] = {
        {MONSTER_TYPE_COUNT, GAME_MODE_NORMAL, 0, 0, true},
        {MONSTER_TYPE_COUNT, GAME_MODE_ENDLESS, 2, 0, true},
        {0, GAME_MODE_NORMAL, 0, 0, false},
        {0, GAME_MODE_TEACH, 0, 0, false},
        // The dryad boss (kind 11) and its minion have no row: the level without them can be played.
        {MONSTER_DRYAD_BOSS, GAME_MODE_NORMAL, 0, 0, true},
        {MONSTER_DRYAD_BOSS, GAME_MODE_NORMAL, 0, 4, false},
        {MONSTER_DRYAD_BOSS, GAME_MODE_ENDLESS, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, mode " << c.mode << ", " << c.scene << "-" << c.level);
        loadMonsters(c.rows);
        EXPECT_EQ(vk::unplayableBattleReason(c.mode, c.scene, c.level).empty(), c.playable);
    }
}

TEST_F(LevelPlayabilityTest, AQuickStartIntoAnUnplayableBattleSaysWhyAndStartsNothing) {
    loadMonsters(0);
    EXPECT_FALSE(vk::quickStartBattle(GAME_MODE_NORMAL, 1, 1));
    EXPECT_TRUE(log.contains("quick start: the battle cannot be played: monster kind "));
}

}  // namespace
