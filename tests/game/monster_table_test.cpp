/*
 * Checks how the monster data files are turned into the monsterInfo and monsterPosInfo records,
 * and what is logged when a cell or the number of rows is wrong. Most tests build a CSV text,
 * write it under the path the loader reads, run the loader and then look at the records and the
 * log. The records are global and outlast a test, so each test loads its own data before reading
 * them. The reader a loader returns must stay alive as long as the names in the records are read.
 */
#include "game/monsters/monster_table.h"

#include "engine/base/files.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_constants.h"
#include "tests/game/csv_fixture_files.h"
#include "tests/support/engine_fixture.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

const char* kHeader = "id,name,life,damage,walk,boss,armature,death,flying,score,fire\n";

// 26 plain walker rows, with `special` put in place of the row of kind `at`.
std::string monstersFile(int at = -1, const std::string& special = "", int rows = MONSTER_TYPE_COUNT) {
    std::string text = kHeader;
    // The row number is the kind, so the special row must carry the id of the kind it replaces.
    // With at = -1 no row matches and all stay plain; a different number of rows makes a file that
    // is too long or too short.
    for (int k = 0; k < rows; ++k) {
        text += k == at ? special : std::to_string(k) + ",walker,100,10,20,0,Walker" + std::to_string(k) + ",0,0,5,1";
        text += "\n";
    }
    return text;
}

class MonsterTableTest : public vktest::EngineFixture {
protected:
    // The new file is read before the assignment drops the previous reader, so the records already
    // have their new names when the old text goes.
    void loadMonsters(const std::string& text) {
        vktest::writeDataFile(dataDir, MonsterDataPath, text);
        csv = Monster::loadMonsterDataFromFile();
    }
    std::unique_ptr<CSVFile> csv;
};

// The cells go into the record in the order of the header. Kind 6 beside it shows that a 0 in the
// death cell gives a null name and that the special row leaves its neighbours alone.
TEST_F(MonsterTableTest, RowFillsItsKindsRecord) {
    loadMonsters(monstersFile(7, "7,eagle,260,22,8,0,Eagle,die_ghost,1,18,2"));
    const MONSTER_INFO& eagle = monsterInfo[7];
    EXPECT_EQ(eagle.type, 7);
    EXPECT_EQ(eagle.life, 260);
    EXPECT_EQ(eagle.damage, 22);
    EXPECT_EQ(eagle.walkTime, 8);
    EXPECT_FALSE(eagle.isBoss);
    EXPECT_STREQ(eagle.armatureName, "Eagle");
    EXPECT_STREQ(eagle.deathArmatureName, "die_ghost");
    EXPECT_TRUE(eagle.isFlying);
    EXPECT_EQ(eagle.score, 18);
    EXPECT_EQ(eagle.fireAnimKind, 2);
    EXPECT_EQ(monsterInfo[6].deathArmatureName, nullptr);
    EXPECT_FALSE(monsterInfo[6].isFlying);
    EXPECT_STREQ(monsterInfo[6].armatureName, "Walker6");
    EXPECT_EQ(monsterInfo[25].type, 25);
}

TEST_F(MonsterTableTest, CellsReadByTheGamesConversions) {
    // Numbers are read up to the first character that does not fit, so 12hp gives 12 and abc gives
    // 0, which is then raised to 1. The boss cell must be exactly 1: neither yes nor a 1 after a
    // space makes a boss.
    const struct {
        const char* row;
        bool boss;
        bool hasDeath;
        int life;
        int fire;
    } cases[] = {
        {"0,x,abc,1,1,1,A,,0,1,1", true, false, 1, 1},        // an empty death cell names none; no life reads 1
        {"0,x,12hp,1,1,yes,A,0,0,1,1\r", false, false, 12, 1},  // CR LF line end
        {"0,x,5,1,1, 1,A,0,0,1", false, false, 5, 0},           // short row: missing cell reads 0
    };
    for (const auto& c : cases) {
        loadMonsters(monstersFile(0, c.row));
        EXPECT_EQ(monsterInfo[0].isBoss, c.boss) << c.row;
        EXPECT_EQ(monsterInfo[0].deathArmatureName != nullptr, c.hasDeath) << c.row;
        EXPECT_EQ(monsterInfo[0].life, c.life) << c.row;
        EXPECT_EQ(monsterInfo[0].fireAnimKind, c.fire) << c.row;
    }
}

TEST_F(MonsterTableTest, ARowWithoutLifeIsLoggedAndReadAsOne) {
    loadMonsters(monstersFile(4, "4,x,0,1,1,0,A,0,0,1,1"));
    EXPECT_EQ(monsterInfo[4].life, 1);
    // The message counts row and column from 0 with the header as row 0, so 5:2 is the row of kind
    // 4 and its life cell.
    EXPECT_TRUE(log.contains("Data/Monsters.csv:5:2: value 0 is out of range (1 to 1000000000); using 1"));
}

TEST_F(MonsterTableTest, RowCountOtherThanTheKindCountIsLogged) {
    loadMonsters(monstersFile(-1, "", MONSTER_TYPE_COUNT + 2));
    EXPECT_TRUE(log.contains("28 kind rows, the table holds 26"));
    log.clear();
    loadMonsters(monstersFile(-1, "", 20));
    EXPECT_TRUE(log.contains("20 kind rows, 26 expected"));
    // Kinds 20 to 25 have no row in this file. Their records must come out cleared and not keep
    // what the longer file before had put there.
    EXPECT_EQ(monsterInfo[21].life, 0);
    EXPECT_STREQ(monsterInfo[21].armatureName, "");
}

// Walking time × distance / 754, cut to whole seconds: 20 × 377 gives 10, 20 × 40 = 800 gives 1
// and 20 × 37 = 740 gives 0. A kind outside the table takes 0 instead of reading past its end.
TEST_F(MonsterTableTest, WalkingTimeTruncatesToWholeSeconds) {
    loadMonsters(monstersFile(3, "3,x,1,1,20,0,A,0,0,1,1"));
    const struct {
        int distance;
        float seconds;
    } cases[] = {{377, 10.0f}, {40, 1.0f}, {MONSTER_X_RANGE, 20.0f}, {37, 0.0f}, {0, 0.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(vk::walkTimeFor(3, c.distance), c.seconds) << c.distance;
    }
    EXPECT_FLOAT_EQ(vk::walkTimeFor(MONSTER_TYPE_COUNT, 100), 0.0f);

    loadMonsters(monstersFile(3, "3,x,1,1,1000000000,0,A,0,0,1,1"));
    // 1000000000 × 754 is far beyond a 32-bit int, so the product has to be formed in a wider type
    // before the division.
    EXPECT_FLOAT_EQ(vk::walkTimeFor(3, MONSTER_X_RANGE), 1000000000.0f) << "no overflow on a huge walking time";
}

TEST_F(MonsterTableTest, PositionsGiveFourOffsets) {
    std::string text = "id,name,sx,sy,dx,dy,bx,by,fx,fy\n";
    for (int k = 0; k < MONSTER_TYPE_COUNT; ++k) {
        text += std::to_string(k) + ",m,1,2,3,4,-5,6,7,8.9\n";
    }
    vktest::writeDataFile(dataDir, MonsterPositionDataPath, text);
    csv = Monster::loadMonsterPositonsFromFile();
    const MONSTER_POS_INFO& pos = monsterPosInfo[25];
    EXPECT_EQ(pos.scoreOffset, engine::Vec2(1, 2));
    EXPECT_EQ(pos.deathOffset, engine::Vec2(3, 4));
    EXPECT_EQ(pos.bulletOffset, engine::Vec2(-5, 6));
    // 8.9 reads as 8: offsets are whole numbers and the fraction is dropped.
    EXPECT_EQ(pos.fireOffset, engine::Vec2(7, 8));
}

// Both ends of the range and its edge: -2001 is raised to -2000, while 2000 itself passes
// unchanged. The columns 5 and 7 in the messages are dy and by, counted from 0.
TEST_F(MonsterTableTest, AnOffsetBeyondTheLargestIsLoggedAndReadsTheLargest) {
    std::string text = "id,name,sx,sy,dx,dy,bx,by,fx,fy\n";
    for (int k = 0; k < MONSTER_TYPE_COUNT; ++k) text += std::to_string(k) + ",m,1,2,3,2147483647,-5,-2001,7,2000\n";
    vktest::writeDataFile(dataDir, MonsterPositionDataPath, text);
    csv = Monster::loadMonsterPositonsFromFile();
    const MONSTER_POS_INFO& pos = monsterPosInfo[4];
    EXPECT_EQ(pos.deathOffset, engine::Vec2(3, 2000));
    EXPECT_EQ(pos.bulletOffset, engine::Vec2(-5, -2000));
    EXPECT_EQ(pos.fireOffset, engine::Vec2(7, 2000));
    EXPECT_TRUE(log.contains("Data/MonstersPositions.csv:5:5: value 2147483647 is out of range (-2000 to 2000); using 2000"));
    EXPECT_TRUE(log.contains("Data/MonstersPositions.csv:5:7:"));
}

TEST_F(MonsterTableTest, ShippedKindsFitTheRolesTheCodeGivesThem) {
    csv = Monster::loadMonsterDataFromFile();
    auto positions = Monster::loadMonsterPositonsFromFile();
    // The text is the common beginning of both table paths, so a complaint about either file fails
    // here and its first log line is shown.
    EXPECT_FALSE(log.contains("Data/Monsters")) << (log.lines().empty() ? "" : log.lines().front());
    for (MONSTER_TYPE kind = 0; kind < MONSTER_TYPE_COUNT; ++kind) {
        const MONSTER_INFO& info = monsterInfo[static_cast<std::size_t>(kind)];
        EXPECT_GT(info.life, 0) << kind;
        EXPECT_GT(info.walkTime, 0) << kind;
        EXPECT_GT(std::strlen(info.armatureName), 0u) << kind;
        // The boss flag in the data and the code's list of minions must agree in both directions:
        // a boss without minions fails, and so does a summoner not marked as boss.
        EXPECT_EQ(info.isBoss, minionOfBoss(kind) >= 0) << kind;
    }
    for (MONSTER_TYPE flyer : {MONSTER_BEE, MONSTER_FIRE_DRAGON, MONSTER_ICE_DRAGON, MONSTER_EAGLE}) {
        EXPECT_TRUE(monsterInfo[static_cast<std::size_t>(flyer)].isFlying) << flyer;
    }
}

}  // namespace
