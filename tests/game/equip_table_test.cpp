#include "game/equipment/drop_rate_table.h"
#include "game/equipment/equip_tables.h"

#include "engine/base/files.h"
#include "game/equipment/attack_equip.h"
#include "game/equipment/attack_equip_panel.h"
#include "game/equipment/prop_catalogue.h"
#include "game/equipment/prop_effect.h"
#include "tests/game/csv_fixture_files.h"
#include "tests/support/engine_fixture.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class EquipTableTest : public vktest::EngineFixture {
protected:
    void SetUp() override {
        vktest::EngineFixture::SetUp();
        vk::restoreBuiltInDropRates();
    }
    void TearDown() override {
        // Restored here as well as in SetUp, so that tests outside this fixture do not inherit
        // rates from a file loaded here.
        vk::restoreBuiltInDropRates();
        vktest::EngineFixture::TearDown();
    }
    // Keeps the most recently loaded file alive until the test ends or another load replaces it.
    std::unique_ptr<CSVFile> csv;
};

// The size cells of each row, block by block, as the tables lay them out.
std::vector<int> layout(const std::vector<std::pair<int, int>>& blocks) {
    std::vector<int> sizes;
    // Repeats each block's column count once per row: {2, 0} followed by {1, 4} becomes 0, 0, 4.
    for (const auto& [rows, columns] : blocks) sizes.insert(sizes.end(), static_cast<std::size_t>(rows), columns);
    return sizes;
}
// The block order must match the order in which the loader fills its tables, since defence rows
// are told apart by position alone. The blocks have 4, 4, 4, 3 and 3 rows, so the missile rows are
// 9 to 12 and the mine rows 16 to 18.
const std::vector<int> kDefenceLayout = layout({{ROCK_LV_CNT, 0}, {PLATE_LV_CNT, 0}, {MISSILE_LV_CNT, 4},
                                                {FENCE_LV_CNT, 0}, {MINE_LV_CNT, 4}});

// Row i of a level file: value 100 + i, then as many of inner 10 + i by 20 + i, outer 30 + i by 40 + i as
// the row has size cells; `rows` of them.
std::string levelFile(const std::vector<int>& sizes, std::size_t rows) {
    std::string text = "equip,level,value,w,h,ow,oh\n";
    // Asking for fewer rows than the layout has cuts the file short; asking for more has no
    // effect.
    for (std::size_t r = 0; r < rows && r < sizes.size(); ++r) {
        const int i = static_cast<int>(r) + 1;
        text += "e,1," + std::to_string(100 + i);
        // Row 9, the first missile level, comes out as e,1,109,19,29,39,49. Adding the row number
        // to 10, 20, 30 and 40 makes a swapped column or a shifted row show in the result.
        for (int c = 0; c < sizes[r]; ++c) text += "," + std::to_string(10 * (c + 1) + i);
        text += "\n";
    }
    return text;
}
std::string levelFile(const std::vector<int>& sizes) { return levelFile(sizes, sizes.size()); }

// Every prop kind's level rows under its name, kind after kind, each row as levelFile() writes them; the
// rows of the kinds in `last` come after all the others.
std::string propFile(const std::vector<int>& last = {}) {
    std::vector<std::string> rows, after;
    int i = 0;
    for (int kind = 0; kind < vk::propCatalogue().count(); ++kind) {
        const vk::PropKind& k = *vk::propCatalogue().kind(kind);
        for (int level = 1; level <= k.record->levels; ++level) {
            // The number follows the catalogue order even for a row that is moved to the end. A
            // kind's expected values therefore stay the same wherever its rows stand.
            ++i;
            std::string row = std::string(k.record->name) + "," + std::to_string(level) + "," + std::to_string(100 + i);
            // The effect decides how many size cells a kind has: four for the exploder, two for
            // the molotov.
            for (int c = 0; c < k.effect->areaColumns(); ++c) row += "," + std::to_string(10 * (c + 1) + i);
            (std::count(last.begin(), last.end(), kind) ? after : rows).push_back(row + "\n");
        }
    }
    std::string text = "equip,level,value,w,h,ow,oh\n";
    for (const auto& row : rows) text += row;
    for (const auto& row : after) text += row;
    return text;
}

TEST_F(EquipTableTest, EachPropKindTakesTheRowsOfItsNameWhereverTheyStand) {
    // The first pass keeps the catalogue order; the second moves the exploder and ice rows behind
    // all the others. Both must give the same tables, which a loader going by position would not
    // manage.
    for (const std::vector<int>& last : {std::vector<int>{}, {EQUIP_EXPLODER, EQUIP_ICE}}) {
        vktest::writeDataFile(dataDir, AttackEquipsDataPath, propFile(last));
        csv = AttackEquipPanel::loadAttackEquipsFromFile();
        const vk::PropCatalogue& kinds = vk::propCatalogue();
        EXPECT_EQ(kinds.row(EQUIP_EXPLODER, 0).value, 101);
        // Row index 4 is the exploder's fifth level and the fifth row generated, hence 10 + 5, 20
        // + 5, 30 + 5 and 40 + 5.
        EXPECT_EQ(kinds.row(EQUIP_EXPLODER, 4).sizes, (std::array<int, 4>{15, 25, 35, 45}));
        EXPECT_EQ(kinds.row(EQUIP_MOLOTOV, 0).value, 106);
        // The molotov has two size cells, and the two it lacks read 0.
        EXPECT_EQ(kinds.row(EQUIP_MOLOTOV, 0).sizes, (std::array<int, 4>{16, 26, 0, 0}));
        EXPECT_EQ(kinds.row(EQUIP_ICE, 3).value, 114);
        EXPECT_EQ(kinds.row(EQUIP_GAS_CYLINDER, 0).value, 115);
        EXPECT_EQ(kinds.row(EQUIP_ARROW_RAIN, 1).value, 121);
        EXPECT_EQ(kinds.row(EQUIP_STOP_SIGN, 0).value, 122);
        // rowOfLevel counts levels from 1 while row counts from 0, so level 3 is the stop sign's
        // third row: 122, 123, 124.
        EXPECT_EQ(kinds.rowOfLevel(EQUIP_STOP_SIGN, 3).value, 124);
        // A level beyond the rows reads the last one.
        EXPECT_EQ(kinds.rowOfLevel(EQUIP_LIGHTNING, 2).value, 125);
        EXPECT_FALSE(log.contains(AttackEquipsDataPath));
    }
}

TEST_F(EquipTableTest, PropRowsOfNoKindOrBeyondAKindsLevelsAreIgnoredAndMissingLevelsReadZero) {
    std::string text = propFile();
    // The new name has the same length, so the row's other cells stay as they were. It is the 14th
    // row after the heading, after 5 exploder, 5 molotov and 3 ice rows, which is the line number
    // the log must give.
    text.replace(text.find("ice,4,"), 6, "icy,4,");                 // ice loses its level 4
    // The generated file has 25 rows, so the appended one is number 26.
    text += "lightning,2,999\n";                                    // lightning has one level
    vktest::writeDataFile(dataDir, AttackEquipsDataPath, text);
    csv = AttackEquipPanel::loadAttackEquipsFromFile();
    EXPECT_TRUE(log.contains("Data/AttackEquips.csv:14:0: no prop kind is named \"icy\"; the row is ignored"));
    EXPECT_TRUE(log.contains("Data/AttackEquips.csv:26:0: lightning: a row beyond its 1 levels; ignored"));
    EXPECT_TRUE(log.contains("ice: 3 level rows, 4 expected; the missing levels read 0"));
    EXPECT_EQ(vk::propCatalogue().row(EQUIP_ICE, 3).value, 0);
    // The surplus row must not overwrite the one real lightning level, so the value stays 125 and
    // does not become 999.
    EXPECT_EQ(vk::propCatalogue().row(EQUIP_LIGHTNING, 0).value, 125);
}

TEST_F(EquipTableTest, DefenceRowsFillTheirTablesInOrder) {
    vktest::writeDataFile(dataDir, DefenseEquipsDataPath, levelFile(kDefenceLayout));
    csv = AttackEquipPanel::loadDefenseEquipsFromFile();
    EXPECT_EQ(ROCK_INFO[0], 101);
    // Four rock rows come first, so the fourth plate level is row 8 and reads 108.
    EXPECT_EQ(PLATE_INFO[3], 108);
    EXPECT_EQ(MISSILE_INFO[0].damage, 109);
    // The first pair of size cells becomes a rectangle at the origin, the second pair a plain
    // size. Row 9 gives 19 by 29 and 39 by 49.
    EXPECT_EQ(MISSILE_INFO[0].inner, engine::Rect(0, 0, 19, 29));
    EXPECT_EQ(MISSILE_INFO[0].outer, engine::Size(39, 49));
    EXPECT_EQ(FENCE_INFO[2], 115);
    EXPECT_EQ(MINE_INFO[2].damage, 118);
    EXPECT_FALSE(log.contains(DefenseEquipsDataPath));
}

TEST_F(EquipTableTest, ShortLevelFileLogsAndMissingLevelsReadZero) {
    // Ten rows cover the 8 rock and plate levels and the first two missile levels, so the file
    // ends in the middle of a table.
    vktest::writeDataFile(dataDir, DefenseEquipsDataPath, levelFile(kDefenceLayout, 10));
    csv = AttackEquipPanel::loadDefenseEquipsFromFile();
    EXPECT_TRUE(log.contains("Data/DefenceEquips.csv: 10 level rows, 18 expected"));
    EXPECT_EQ(MISSILE_INFO[1].damage, 110);
    // Levels without a row are set to 0, both in the table that was cut off and in those the file
    // never reached.
    EXPECT_EQ(MISSILE_INFO[2].damage, 0);
    EXPECT_EQ(MINE_INFO[0].damage, 0);
}

TEST_F(EquipTableTest, ValuesBelowOneAreLoggedAndReadOne) {
    std::string text = levelFile(kDefenceLayout);
    // Fence rows have no size cells, so the value is followed directly by the line end. The lowest
    // 32-bit integer tests that an extreme number is still read and then raised to 1.
    text.replace(text.find(",115\n"), 5, ",-2147483648\n");   // fence level 3
    text.replace(text.find(",109,"), 5, ",-9,");            // missile level 1
    vktest::writeDataFile(dataDir, DefenseEquipsDataPath, text);
    csv = AttackEquipPanel::loadDefenseEquipsFromFile();
    EXPECT_EQ(FENCE_INFO[2], 1);
    EXPECT_EQ(MISSILE_INFO[0].damage, 1);
    // Correcting the damage leaves the size cells of the same row untouched.
    EXPECT_EQ(MISSILE_INFO[0].inner, engine::Rect(0, 0, 19, 29));
    EXPECT_TRUE(log.contains("Data/DefenceEquips.csv:15:2: value -2147483648 is out of range (1 to 1000000000); using 1"));
    EXPECT_TRUE(log.contains("Data/DefenceEquips.csv:9:2:"));
}

// These are the values in force when no file has been read. The tests below for an absent file and
// for a rejected cell expect to fall back to them.
TEST_F(EquipTableTest, DropRatesHoldBuiltInValuesBeforeLoading) {
    EXPECT_EQ(BONUS_MONSTER_CNT, 3);
    EXPECT_EQ(DROP_COIN_COUNT, (std::array<int, 3>{100, 200, 300}));
    EXPECT_FLOAT_EQ(NORMAL_DROP_GUN_RATE[0], 0.25f);
    EXPECT_FLOAT_EQ(ENDLESS_DROP_GUN_RATE[4], 0.25f);
    EXPECT_FLOAT_EQ(NORMAL_DROP_EQUIP_RATE[6], 0.1f);
    EXPECT_FLOAT_EQ(ENDLESS_DROP_EQUIP_RATE[5], 0.0f);
    EXPECT_EQ(EQUIP_DROP_MAX_NUM, (std::array<int, 7>{3, 3, 3, 3, 2, 3, 1}));
    EXPECT_FLOAT_EQ(EQUIPS_DROP_PERCENT[1], 0.09f);
    EXPECT_FLOAT_EQ(EQUIPS_DROP_PERCENT_BOSS_LEVEL, 0.1f);
    EXPECT_FLOAT_EQ(EQUIPS_DROP_PERCENT_ENDLESS_MIN, 0.04f);
    EXPECT_EQ(ENDLESS_EQUIPS_PERCENT_CHANGE_STEP_TIME, 180);
    EXPECT_FLOAT_EQ(EQUIPS_DROP_PERCENT_ENDLESS_STEP, 0.02f);
    EXPECT_FLOAT_EQ(DROP_BLOOD_RATIO, 0.3f);
    EXPECT_EQ(BLOOD_PILL_COOL_DOWN_TIME, 360);
}

// Every read cell of the file differs from its built-in value.
const char* kDropFile =
    "h\n"
    "bonus,,5\n"
    "coins,10,20,30\n"
    "h\n"
    "mp5,0.5,0.1\ng,0.1,0.1\ng,0.1,0.1\ng,0.1,0.1\nm42,0.2,0.6\n"
    "h\n"
    "e,0.3,0.4,4\ne,0.1,0.1,1\ne,0.1,0.1,1\ne,0.1,0.1,1\ne,0.1,0.1,1\ne,0.1,0.1,1\nl,0.05,0.5,2\n"
    "h\n"
    "c,0.01,0.02,0.03,0.04\n"
    "h\n"
    "e,0.2,0.05,60,0.03\n"
    "h\n"
    "b,0.5,0.25,100\n";

TEST_F(EquipTableTest, DropRateFileOverwritesEveryValue) {
    vktest::writeDataFile(dataDir, DropRatePath, kDropFile);
    csv = AttackEquipPanel::loadDropRateFromFile();
    // The bonus row's second cell is left blank in the file, and the count comes from the third.
    EXPECT_EQ(BONUS_MONSTER_CNT, 5);
    EXPECT_EQ(DROP_COIN_COUNT, (std::array<int, 3>{10, 20, 30}));
    EXPECT_FLOAT_EQ(NORMAL_DROP_GUN_RATE[0], 0.5f);
    // A gun row holds the normal rate and then the endless one, so this 0.6 is the last cell of
    // the fifth row. Equipment rows add a third cell, the most that may drop.
    EXPECT_FLOAT_EQ(ENDLESS_DROP_GUN_RATE[4], 0.6f);
    EXPECT_FLOAT_EQ(NORMAL_DROP_EQUIP_RATE[0], 0.3f);
    EXPECT_FLOAT_EQ(ENDLESS_DROP_EQUIP_RATE[6], 0.5f);
    EXPECT_EQ(EQUIP_DROP_MAX_NUM[0], 4);
    EXPECT_EQ(EQUIP_DROP_MAX_NUM[6], 2);
    EXPECT_FLOAT_EQ(EQUIPS_DROP_PERCENT[2], 0.03f);
    // The row of chances ends with the boss level's: 0.01, 0.02 and 0.03 fill the array and 0.04
    // goes here.
    EXPECT_FLOAT_EQ(EQUIPS_DROP_PERCENT_BOSS_LEVEL, 0.04f);
    // The endless row gives, in order, the starting chance, the lowest chance, the seconds per
    // step and the change per step.
    EXPECT_FLOAT_EQ(EQUIPS_DROP_PERCENT_ENDLESS_ORIGIN, 0.2f);
    EXPECT_FLOAT_EQ(EQUIPS_DROP_PERCENT_ENDLESS_MIN, 0.05f);
    EXPECT_EQ(ENDLESS_EQUIPS_PERCENT_CHANGE_STEP_TIME, 60);
    EXPECT_FLOAT_EQ(EQUIPS_DROP_PERCENT_ENDLESS_STEP, 0.03f);
    EXPECT_FLOAT_EQ(DROP_BLOOD_RATIO, 0.5f);
    EXPECT_FLOAT_EQ(BLOOD_PILL_RESTROR_RATE, 0.25f);
    EXPECT_EQ(BLOOD_PILL_COOL_DOWN_TIME, 100);
    EXPECT_FALSE(log.contains(DropRatePath));
}

TEST_F(EquipTableTest, MissingDropRatesKeepBuiltInValues) {
    // Limits the search to the test's own directory, where no drop file has been written.
    // Otherwise the game's own data file could be found and the load would succeed.
    engine::Files::instance().setSearchPaths({dataDir});
    csv = AttackEquipPanel::loadDropRateFromFile();
    EXPECT_TRUE(log.contains("CSVFile::openFile cannot read data file: Data/probability.csv"));
    EXPECT_EQ(BONUS_MONSTER_CNT, 3);
    EXPECT_FLOAT_EQ(EQUIPS_DROP_PERCENT[0], 0.07f);
    EXPECT_EQ(BLOOD_PILL_COOL_DOWN_TIME, 360);
}

TEST_F(EquipTableTest, EndlessStepTimeBelowOneSecondKeepsTheBuiltInStep) {
    std::string text = kDropFile;
    text.replace(text.find(",60,"), 4, ",0,");
    vktest::writeDataFile(dataDir, DropRatePath, text);
    csv = AttackEquipPanel::loadDropRateFromFile();
    // A step time of 0 is rejected and the built-in 180 kept, unlike a level value below 1, which
    // is raised to 1.
    EXPECT_EQ(ENDLESS_EQUIPS_PERCENT_CHANGE_STEP_TIME, 180);
    EXPECT_TRUE(log.contains("Data/probability.csv:20:3:"));
    // One rejected cell does not discard its row: the step beside it still comes from the file,
    // 0.03 in place of the built-in 0.02.
    EXPECT_FLOAT_EQ(EQUIPS_DROP_PERCENT_ENDLESS_STEP, 0.03f);
}

// No file is written here, so the loaders read the data that comes with the game. Limits are
// checked in place of exact numbers, which leaves room to tune the balance.
TEST_F(EquipTableTest, ShippedDropsAreRareButPresent) {
    csv = AttackEquipPanel::loadDropRateFromFile();
    auto attack = AttackEquipPanel::loadAttackEquipsFromFile();
    auto defence = AttackEquipPanel::loadDefenseEquipsFromFile();
    // Any warning from the three loaders fails the test. The message is built only on failure, so
    // front() is not called on an empty log.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    for (float chance : EQUIPS_DROP_PERCENT) {
        EXPECT_GT(chance, 0.0f);
        EXPECT_LE(chance, 0.1f);
    }
    EXPECT_GT(EQUIPS_DROP_PERCENT_ENDLESS_MIN, 0.0f);
    EXPECT_GT(vk::propCatalogue().row(EQUIP_LIGHTNING, 0).value, 0);
    // The outer area must be wider than the inner one, or the mine's blast would have no outer
    // zone across its width.
    EXPECT_GT(MINE_INFO[2].outer.width, MINE_INFO[2].inner.size.width);
}

}  // namespace
