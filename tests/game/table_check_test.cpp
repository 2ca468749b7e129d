// The cell checks the loaders and the data lint share, and loaders that log what the lint reports, once
// and with the value they then play.
#include "game/common/table_check.h"

#include "game/equipment/attack_equip_panel.h"
#include "game/equipment/drop_rate_table.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_table.h"
#include "game/scenes/loading_tips.h"
#include "tests/game/csv_fixture_files.h"
#include "tests/support/engine_fixture.h"
#include "tools/data_lint/data_lint.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Gathers what the checks report, in order, so a test can compare it with the values they
// returned.
class TableCheckTest : public vktest::EngineFixture {
protected:
    std::vector<engine::DataProblem> problems;
    vk::TableCheck checkOf(const CSVFile& csv) {
        return vk::TableCheck(csv, "t.csv", [this](const engine::DataProblem& p) { problems.push_back(p); });
    }
};

TEST_F(TableCheckTest, WholeNumbersAreRepairedIntoTheirRangeAndEachFaultIsReportedOnce) {
    // Leading digits are kept, so 12hp gives 12, and a space before the 7 is enough to make it
    // invalid. Empty and unreadable cells take the low end. 4294967297 is 2 to the power 32 plus
    // 1: cut to 32 bits it would pass as a valid 1, so it must give 100. The 20 digit number does
    // not fit 64 bits either and still has to land on the high end.
    vktest::writeDataFile(dataDir, "t.csv", "12hp, 7,-3,,abc,2147483647,4294967297,-99999999999,99999999999999999999,5\n");
    CSVFile csv;
    ASSERT_TRUE(csv.openFile("t.csv"));
    const vk::TableCheck check = checkOf(csv);
    const struct {
        int value;
        bool valid;
    } expected[] = {{12, false}, {7, false}, {1, false}, {1, false}, {1, false},
                    {100, false}, {100, false}, {1, false}, {100, false}, {5, true}};
    for (int col = 0; col < 10; ++col) {
        const vk::CheckedCell<int> cell = check.intCell(0, col, 1, 100);
        EXPECT_EQ(cell.value, expected[col].value) << "column " << col;
        EXPECT_EQ(cell.valid, expected[col].valid) << "column " << col;
    }
    // Nine of the ten cells are bad and the good one is last, so a problem's index is also its
    // column.
    ASSERT_EQ(problems.size(), 9u);
    EXPECT_EQ(engine::formatDataProblem(problems[0]), "t.csv:0:0: an integer expected, found \"12hp\"; using 12");
    EXPECT_EQ(engine::formatDataProblem(problems[5]), "t.csv:0:5: value 2147483647 is out of range (1 to 100); using 100");
    EXPECT_EQ(check.intCellOr(0, 3, 1, 100, 60).value, 60) << "a bad cell can take a stand-in other than a range end";
}

TEST_F(TableCheckTest, DecimalsOutsideTheirRangeOrUnreadableNeverLeaveIt) {
    // Numbers too large end at 1, including inf and 1e999, which overflows a double; those below
    // the range end at 0. nan compares false with both ends, so plain clamping could let it
    // through; it must read as 0. The trailing comma makes an empty eighth cell, also 0.
    vktest::writeDataFile(dataDir, "t.csv", "2147483648,-2147483648,-0.3,nan,inf,0.25,1e999,\n");
    CSVFile csv;
    ASSERT_TRUE(csv.openFile("t.csv"));
    const vk::TableCheck check = checkOf(csv);
    const double expected[] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.25, 1.0, 0.0};
    for (int col = 0; col < 8; ++col) {
        const vk::CheckedCell<double> cell = check.realCell(0, col, 0.0, 1.0);
        EXPECT_DOUBLE_EQ(cell.value, expected[col]) << "column " << col;
        EXPECT_EQ(cell.valid, col == 5) << "column " << col;
    }
    EXPECT_EQ(problems.size(), 7u);
}

TEST_F(TableCheckTest, AHugeCellIsQuotedAsAShortEscapedPrefix) {
    // The size adds up as 4 bytes of prefix, 1048576 nines and the x, 1048581 in all. The message
    // must show the escape byte as text, so that printing it cannot control a terminal.
    vktest::writeDataFile(dataDir, "t.csv", "\x1b[2J" + std::string(1 << 20, '9') + "x\n");
    CSVFile csv;
    ASSERT_TRUE(csv.openFile("t.csv"));
    checkOf(csv).intCell(0, 0, 0);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_LT(problems[0].message.size(), 200u);
    EXPECT_NE(problems[0].message.find("\"\\x1b[2J999"), std::string::npos) << problems[0].message;
    EXPECT_NE(problems[0].message.find("(1048581 bytes)"), std::string::npos) << problems[0].message;
}

std::string readText(const fs::path& path) {
    // Binary mode keeps bytes and line ends as they are. A file that cannot be opened gives an
    // empty text.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A shipped file with one line replaced (line i is CSV row i in the shipped tables).
std::string withLine(const std::string& file, int line, const std::string& text) {
    std::istringstream in(readText(fs::path(vktest::assetsDir()) / file));
    std::string out;
    int i = 0;
    // getline drops the line end, so one is put back after each row. A line number past the end
    // replaces nothing.
    for (std::string row; std::getline(in, row); ++i) out += (i == line ? text : row) + "\n";
    return out;
}

// The same broken file seen by the lint (on a copy of the assets) and by the game's loader (through the
// search path): the lint's line is in the game's log exactly once, and the game plays the repaired value.
TEST_F(TableCheckTest, LoadersLogWhatTheLintReportsOnceAndPlayItsRepairedValue) {
    // An empty text marks the two pill ratio cases, which take their rows from pillRows in order.
    // In the first case the open quote swallows the rest of the row, which leaves 3 of 11 columns;
    // the life of 80 can still be read from the third.
    const struct {
        const char* what;
        const char* file;
        std::string text;
        std::function<void()> load;
        const char* line;
        std::function<bool()> repaired;
    } cases[] = {
        {"a quote never closed", MonsterDataPath, withLine(MonsterDataPath, 1, "0,Bee,\"80,2,30,0,Bee,0,1,12,0"),
         [] { static std::unique_ptr<CSVFile> keep; keep = Monster::loadMonsterDataFromFile(); },
         "Data/Monsters.csv:1:3: 11 columns expected, found 3",
         [] { return monsterInfo[0].walkTime == 1 && monsterInfo[0].life == 80 && std::string(monsterInfo[0].armatureName).empty(); }},
        {"a pill ratio beyond an int", DropRatePath, "",
         [] { AttackEquipPanel::loadDropRateFromFile(); },
         "Data/probability.csv:22:2: value \"2147483648\" is outside 0 to 1; using 1",
         [] { return BLOOD_PILL_RESTROR_RATE == 1.0f; }},
        {"a negative pill ratio", DropRatePath, "",
         [] { AttackEquipPanel::loadDropRateFromFile(); },
         "Data/probability.csv:22:2: value \"-0.3\" is outside 0 to 1; using 0",
         [] { return BLOOD_PILL_RESTROR_RATE == 0.0f; }},
        {"a tip that is not UTF-8", LOADING_TIPS_FILE,
         "<plist><dict><key>chinese1</key><string>\xb2\xe2\xca\xd4</string></dict></plist>\n",
         [] { EXPECT_EQ(loadingTip(true, 0), ENGLISH_LOADING_TIPS[0]); },
         "fonts/strings.xml:1:0: the text of key \"chinese1\" is not UTF-8; skipped",
         [] { return true; }},
    };
    std::vector<std::string> pillRows;
    for (const char* ratio : {"2147483648", "-0.3"}) {
        pillRows.push_back(withLine(DropRatePath, DROP_ROW_BLOOD_PILL, std::string("blood pill,0.3,") + ratio + ",360"));
    }
    int pill = 0;
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = c.text.empty() ? pillRows[static_cast<std::size_t>(pill++)] : c.text;
        // Each case gets its own copy, so the lint does not meet the broken files of earlier
        // cases.
        const std::string copy = dataDir + "/assets-" + std::to_string(index++);
        fs::create_directories(copy);
        for (const char* dir : {"Data", "armatures", "fonts"}) {
            fs::copy(fs::path(vktest::assetsDir()) / dir, fs::path(copy) / dir, fs::copy_options::recursive);
        }
        vktest::writeDataFile(copy, c.file, text);
        vk::LintReport report;
        vk::lintTables(copy, report);
        vk::lintStrings(copy, report);
        std::vector<std::string> found;
        for (const auto& p : report.problems) found.push_back(vk::formatProblem(p));
        EXPECT_NE(std::find(found.begin(), found.end(), c.line), found.end()) << "the lint reports it";

        vktest::writeDataFile(dataDir, c.file, text);
        // Drops the lines of earlier cases, so the count covers just the two loads below.
        log.clear();
        c.load();
        c.load();
        EXPECT_EQ(log.count(c.line), c.file == std::string(LOADING_TIPS_FILE) ? 1 : 2)
            << "once a load (the tips: once a run)";
        EXPECT_TRUE(c.repaired());
        // With the broken file gone, the next load of this path finds the shipped one, which the
        // reload after the loop depends on.
        fs::remove(fs::path(dataDir) / c.file);
    }
    cases[0].load();   // the shipped monsters again, for the tests after this one
    // The second pill case left a ratio of 0 in a global that later tests would otherwise play
    // with.
    vk::restoreBuiltInDropRates();
}

}  // namespace
