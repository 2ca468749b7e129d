/*
 * Loads gun tables from generated text and from the shipped file, and checks what reaches the
 * global gunDamageRangeInfos. A generated row carries its own number as damage, so an entry tells
 * which row filled it. Rows are taken in order, six levels to a kind, whatever the name and level
 * columns say. Bad cells must be logged with their row and column and replaced by a usable value.
 */
#include "game/guns/gun_table.h"

#include "engine/base/files.h"
#include "game/guns/gun.h"
#include "tests/game/csv_fixture_files.h"
#include "tests/support/engine_fixture.h"

#include <memory>
#include <string>

namespace {

// 36 rows; row i carries damage i so each entry shows which row filled it.
std::string gunsFile(int rows = GUN_TABLE_ROWS, const std::string& rate = "120") {
    std::string text = "gun,level,damage,spread,rate,iw,ih,ow,oh\n";
    // Numbering starts at 1, so row i fills kind (i - 1) / 6 at level index (i - 1) % 6: row 14 is
    // kind 2, the ak47, at index 1.
    for (int i = 1; i <= rows; ++i) {
        text += "g,1," + std::to_string(i) + ",5," + rate + ",40,30,80,60\n";
    }
    return text;
}

class GunTableTest : public vktest::EngineFixture {
protected:
    // The loader looks the file up by its path, so the text is written to the data directory
    // first. The member keeps the returned file until the next load replaces it.
    void load(const std::string& text) {
        vktest::writeDataFile(dataDir, GunDataPath, text);
        csv = Gun::loadGunDataFromFile();
    }
    std::unique_ptr<CSVFile> csv;
};

TEST_F(GunTableTest, BuiltInEntriesBeforeLoading) {
    // Leaves the test's own directory as the single search path. No gun file has been written
    // there, so the load fails and the built-in entries can be seen.
    engine::Files::instance().setSearchPaths({dataDir});
    csv = Gun::loadGunDataFromFile();
    EXPECT_TRUE(log.contains("Data/Guns.csv"));
    for (const auto& levels : gunDamageRangeInfos) {
        for (const GUN_LEVEL_INFO& info : levels) {
            EXPECT_EQ(info.damage, 0);
            EXPECT_FLOAT_EQ(info.fireInterval, GUN_DEFAULT_FIRE_INTERVAL);
            EXPECT_EQ(info.range.inner, engine::Size());
        }
    }
}

TEST_F(GunTableTest, SixConsecutiveRowsPerKind) {
    load(gunsFile());
    EXPECT_EQ(gunDamageRangeInfos[GUN_SHOTGUN][0].damage, 1);
    EXPECT_EQ(gunDamageRangeInfos[GUN_SHOTGUN][5].damage, 6);
    EXPECT_EQ(gunDamageRangeInfos[GUN_MP5][0].damage, 7);
    EXPECT_EQ(gunDamageRangeInfos[GUN_M42][5].damage, 36);
    const GUN_LEVEL_INFO& info = gunDamageRangeInfos[GUN_CROSSBOW][2];
    EXPECT_EQ(info.spread, 5);
    EXPECT_EQ(info.range.inner, engine::Size(40, 30));
    EXPECT_EQ(info.range.outer, engine::Size(80, 60));
    EXPECT_FALSE(log.contains(GunDataPath));
}

TEST_F(GunTableTest, FireIntervalFromShotsPerMinute) {
    // The interval is 60 divided by the shots per minute: 120 gives 0.5 s. A rate of zero, below
    // zero or left blank cannot be divided by sensibly, so it is logged and the default interval
    // is used.
    const struct {
        const char* rate;
        float seconds;
        bool logged;
    } cases[] = {{"120", 0.5f, false}, {"7", 60.0f / 7.0f, false}, {"0", GUN_DEFAULT_FIRE_INTERVAL, true},
                 {"-30", GUN_DEFAULT_FIRE_INTERVAL, true}, {"", GUN_DEFAULT_FIRE_INTERVAL, true}};
    for (const auto& c : cases) {
        // The messages of the previous case would otherwise still be in the log and could satisfy
        // or break this one.
        log.clear();
        load(gunsFile(GUN_TABLE_ROWS, c.rate));
        EXPECT_FLOAT_EQ(gunDamageRangeInfos[GUN_AK47][1].fireInterval, c.seconds) << c.rate;
        // Row 14 is the ak47 entry read above. Columns count from 0, so the rate is column 4.
        EXPECT_EQ(log.contains("Data/Guns.csv:14:4:"), c.logged) << c.rate;
    }
}

TEST_F(GunTableTest, DamageBelowOneIsLoggedAndReadsOne) {
    std::string text = gunsFile();
    // The trailing comma is part of the search, so row 3 is matched and not row 30. The 6 is the
    // length of the text replaced.
    text.replace(text.find("g,1,3,"), 6, "g,1,-40,");
    load(text);
    EXPECT_EQ(gunDamageRangeInfos[GUN_SHOTGUN][2].damage, 1);
    EXPECT_TRUE(log.contains("Data/Guns.csv:3:2: value -40 is out of range (1 to 1000000000); using 1"));
}

TEST_F(GunTableTest, AHugeScatterOrAreaIsLoggedAndLoweredToTheLargest) {
    std::string text = gunsFile();
    // 2147483647 is the largest 32-bit int, so it can still be read as a number and has to be
    // caught by the range check. The inner height and outer width stay ordinary, to show that each
    // cell is limited by itself.
    text.replace(text.find("g,1,5,5,120,40,30,80,60"), 23, "g,1,5,2147483647,120,2147483647,30,80,99999999");
    load(text);
    const GUN_LEVEL_INFO& info = gunDamageRangeInfos[GUN_SHOTGUN][4];
    EXPECT_EQ(info.spread, GUN_LARGEST_REACH);
    EXPECT_EQ(info.range.inner, engine::Size(GUN_LARGEST_REACH, 30));
    EXPECT_EQ(info.range.outer, engine::Size(80, GUN_LARGEST_REACH));
    EXPECT_TRUE(log.contains("Data/Guns.csv:5:3: value 2147483647 is out of range (0 to 100000); using 100000"));
    EXPECT_TRUE(log.contains("Data/Guns.csv:5:8:"));
}

TEST_F(GunTableTest, ExtraRowsAreLoggedAndIgnored) {
    load(gunsFile(GUN_TABLE_ROWS + 3));
    EXPECT_TRUE(log.contains("39 gun rows, the table holds 36"));
    // The last entry still holds 36, so rows 37 to 39 did not write over it or wrap round.
    EXPECT_EQ(gunDamageRangeInfos[GUN_M42][5].damage, 36);
}

TEST_F(GunTableTest, ShippedGunsGrowStrongerByLevel) {
    // No file is written here, so this load reads the game's own table.
    csv = Gun::loadGunDataFromFile();
    EXPECT_FALSE(log.contains(GunDataPath));
    for (int kind = 0; kind < GUN_TYPE_COUNT; ++kind) {
        const auto& levels = gunDamageRangeInfos[static_cast<std::size_t>(kind)];
        for (int level = 1; level < GUN_LEVEL_COUNT; ++level) {
            const GUN_LEVEL_INFO& lower = levels[static_cast<std::size_t>(level - 1)];
            const GUN_LEVEL_INFO& higher = levels[static_cast<std::size_t>(level)];
            EXPECT_GT(higher.damage, lower.damage) << kind << " level " << level + 1;
            // The interval may stay the same from one level to the next but must not get longer,
            // while damage has to rise every time.
            EXPECT_LE(higher.fireInterval, lower.fireInterval) << kind << " level " << level + 1;
            EXPECT_GT(higher.range.inner.width, 0.0f) << kind;
        }
    }
}

}  // namespace
