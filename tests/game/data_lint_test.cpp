/*
 * Checks the asset linter on data that must pass and on copies broken in one way at a time. Every
 * test starts with a fresh copy of the shipped asset folders in the fixture's data directory; the
 * helpers rewrite a cell, a table or a piece of text there, and problems() lints the copy and
 * returns its findings as text. Findings have the form file:row:column: message and are compared
 * mostly by prefix. One test also loads an extended copy through the game's own table readers and
 * then puts the shipped tables back. The last one runs the command-line tool for its exit code and
 * output.
 */
#include "tools/data_lint/data_lint.h"

#include "engine/base/files.h"
#include "game/monsters/level_table.h"
#include "game/monsters/monster_table.h"
#include "tests/game/csv_fixture_files.h"
#include "tests/game/monster_test_tables.h"
#include "tests/support/new_content_fixture.h"
#include "tests/support/engine_fixture.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// Reads in binary, so CR bytes reach the caller unchanged. A file that cannot be opened gives an
// empty string.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Splits at LF and drops it, but keeps a CR at the end of a line. A final LF adds no empty line:
// "a\nb\n" gives two lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The reverse of lines(): every row gets an LF, the last one too.
std::string joined(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

// The shipped tables and armature descriptions, copied so a test can break them.
class DataLintTest : public vktest::EngineFixture {
public:
    // The base SetUp has to run first, since freshCopy() builds its path from dataDir.
    void SetUp() override {
        vktest::EngineFixture::SetUp();
        freshCopy();
    }

    // Throws away the copy with all edits and makes it anew, so it serves both as set-up and as a
    // reset between cases. A folder that the shipped assets do not have is skipped.
    void freshCopy() {
        copy = dataDir + "/assets";
        fs::remove_all(copy);
        // A recursive fs::copy creates the target folder but not its parents, so the root has to
        // exist before the loop.
        fs::create_directories(copy);
        for (const char* dir : {"Data", "armatures", "fonts", "manifest", "publish"}) {
            const fs::path from = fs::path(vktest::assetsDir()) / dir;
            if (fs::exists(from)) fs::copy(from, fs::path(copy) / dir, fs::copy_options::recursive);
        }
    }

    // Rewrites one table of the copy through `edit`, which gets its lines (the shipped files have no
    // blank lines, so line i is CSV row i).
    void editTable(const std::string& name, const std::function<void(std::vector<std::string>&)>& edit) {
        std::vector<std::string> rows = lines(readText(fs::path(copy) / name));
        edit(rows);
        vktest::writeDataFile(copy, name, joined(rows));
    }

    // Rows and columns count from 0, and row 0 is the header. The row is split at every comma,
    // quoted or not, and filled with empty cells when it is too short: setting column 3 of "a,b"
    // to "x" gives "a,b,,x". The value is written as it is, so a lone quote in it reaches the
    // table unescaped.
    void setCell(const std::string& name, int row, int col, const std::string& value) {
        editTable(name, [&](std::vector<std::string>& rows) {
            std::vector<std::string> cells;
            // at() throws for a row the table does not have, so a wrong row number fails the test
            // at once.
            std::istringstream in(rows.at(static_cast<std::size_t>(row)));
            for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
            cells.resize(std::max(cells.size(), static_cast<std::size_t>(col) + 1));
            cells[static_cast<std::size_t>(col)] = value;
            std::string line;
            for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + cells[i];
            rows[static_cast<std::size_t>(row)] = line;
        });
    }

    // Replaces the first `from` in a file of the copy.
    void replaceInLayout(const std::string& name, const std::string& from, const std::string& to) {
        std::string text = readText(fs::path(copy) / name);
        // When the text is not found, find() returns npos and replace() throws std::out_of_range.
        // A case whose text no longer matches the layout therefore fails instead of linting an
        // unbroken file.
        text.replace(text.find(from), from.size(), to);
        vktest::writeDataFile(copy, name, text);
    }

    // Returns the problems only. Warnings are left out, so a test about them has to read the
    // report itself.
    std::vector<std::string> problems() const {
        std::vector<std::string> out;
        for (const vk::LintProblem& p : vk::lintAssets(copy).problems) out.push_back(vk::formatProblem(p));
        return out;
    }

    // rfind with position 0 can match only at the start of the string, so this is a starts-with
    // test and an expected text may stop right after the row and column.
    static bool hasPrefix(const std::vector<std::string>& found, const std::string& prefix) {
        return std::any_of(found.begin(), found.end(), [&](const std::string& p) { return p.rfind(prefix, 0) == 0; });
    }

    // Root folder of the copy. It is public, like the helpers, because the case lambdas reach it
    // through a DataLintTest reference, and C++ does not give a derived test class access to
    // protected members that way.
    std::string copy;
};

// Puts each problem on its own indented line for a failure message; an empty list gives an empty
// string.
std::string describe(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& p : problems) text += "\n  " + p;
    return text;
}

TEST_F(DataLintTest, ShippedDataPasses) {
    // Lints the shipped assets where they are, because the copy holds only the folders freshCopy()
    // names.
    const vk::LintReport report = vk::lintAssets(vktest::assetsDir());
    std::vector<std::string> found;
    for (const vk::LintProblem& p : report.problems) found.push_back(vk::formatProblem(p));
    EXPECT_TRUE(report.passed()) << describe(found);
}

// What the guides in assets/Data/README.md add: a kind that borrows another's armature, and a chapter.
TEST_F(DataLintTest, ANewKindAndAFifthChapterAsTheGuidesAddThemPassAndAreRead) {
    // The new content is built from the copy into a folder of its own, and the lint has to pass it
    // before the game's readers load it.
    const std::string added = vktest::assetsWithNewContent(copy, dataDir + "/added");
    std::vector<std::string> found;
    for (const vk::LintProblem& p : vk::lintAssets(added).problems) found.push_back(vk::formatProblem(p));
    EXPECT_TRUE(found.empty()) << describe(found);

    // From here the game's readers look in the extended assets, so the checks below are about the
    // same files the lint has just passed.
    engine::Files::instance().setSearchPaths({added});
    // The readers are kept for the rest of the test, while the tables they filled are being read.
    std::vector<std::unique_ptr<CSVFile>> readers;
    readers.push_back(Monster::loadLevelDataFromFile());
    readers.push_back(Monster::loadMonsterDataFromFile());
    readers.push_back(Monster::loadMonsterPositonsFromFile());
    // Kinds count from 0 and the new one is the last, so there is one more kind than its number.
    EXPECT_EQ(monsterKindCount(), vktest::kNewKind + 1);
    EXPECT_EQ(campaignChapterCount(), 5);
    // Chapter index 4 is the fifth chapter. The last kind listed in this level of it must be the
    // new one, which shows that its column in the level table was read too.
    EXPECT_EQ(LevelInfos[static_cast<std::size_t>(levelRow(4, 2))].back(), vktest::kNewKind);
    EXPECT_STREQ(monsterInfo[vktest::kNewKind].armatureName, "Goblin");
    EXPECT_EQ(monsterPosInfo[vktest::kNewKind].scoreOffset, engine::Vec2(0, 156));
    // A reader that objects to a table names its path in the log, so no line may mention Data/.
    EXPECT_FALSE(log.contains("Data/")) << (log.lines().empty() ? "" : log.lines().front());
    // The tables are global and would carry the added kind and chapter into later tests; the
    // chapter count checks that the shipped ones are back.
    vktest::reloadMonsterTables();
    EXPECT_EQ(campaignChapterCount(), BUILT_IN_CHAPTERS);
}

// The tables read CR LF files as LF ones, blank lines included, so the lint passes them too.
TEST_F(DataLintTest, TablesSavedWithCrLfAndBlankLinesPass) {
    for (const auto& entry : fs::directory_iterator(fs::path(copy) / "Data")) {
        if (entry.path().extension() != ".csv") continue;
        const std::string name = "Data/" + entry.path().filename().string();
        editTable(name, [](auto& rows) {
            // lines() took off the LF and joined() puts it back, so a CR at the end of each row
            // makes the file CR LF throughout.
            for (std::string& row : rows) row += "\r";
            // The blank line goes in after the header, because the header has to stay row 0.
            rows.insert(rows.begin() + 1, "\r");
        });
    }
    const std::vector<std::string> found = problems();
    EXPECT_TRUE(found.empty()) << describe(found);
}

// Each case breaks a fresh copy in one way and names the finding it must cause. Where rows are
// added or removed, the number is that of the first row out of place: two rows more than the 20
// levels start a group of five at row 21 that needs 3 more, and a table one row short is reported
// at the row that is gone.
TEST_F(DataLintTest, BrokenCopyNamesFileRowAndColumn) {
    const struct {
        const char* what;
        std::function<void(DataLintTest&)> breakIt;
        // Start of one formatted problem. In a CSV table, row 0 is the header and columns count
        // from 0. In a JSON file, a position is a line and a column, both counted from 1. 0:0 is
        // also used for a fault of the file as a whole, such as a missing one.
        const char* expected;
    } cases[] = {
        {"level without kinds",
         [](DataLintTest& t) {
             // Columns 4 to 29 are the flags of kinds 0 to 25. Clearing them all leaves the level
             // without monsters, and the problem is reported at the first of these columns.
             for (int col = 4; col < 30; ++col) t.setCell("Data/Levels.csv", 3, col, "0");
         },
         "Data/Levels.csv:3:4: the level lists no monster kind"},
        {"flag other than 0 or 1", [](DataLintTest& t) { t.setCell("Data/Levels.csv", 1, 9, "yes"); },
         "Data/Levels.csv:1:9:"},
        {"wave range upside down", [](DataLintTest& t) { t.setCell("Data/Levels.csv", 6, 3, "2"); },
         "Data/Levels.csv:6:3:"},
        {"wave larger than the game plays", [](DataLintTest& t) { t.setCell("Data/Levels.csv", 7, 3, "99999999"); },
         "Data/Levels.csv:7:3: max_monsters 99999999 is out of range"},
        {"boss listed in a wave", [](DataLintTest& t) { t.setCell("Data/Levels.csv", 5, 15, "1"); },
         "Data/Levels.csv:5:15:"},
        {"only dragons", [](DataLintTest& t) {
             // Leaves only columns 5 and 6 set, the two dragon kinds. The next case keeps just one
             // of them, which has a message of its own.
             for (int col = 4; col < 30; ++col) t.setCell("Data/Levels.csv", 9, col, col == 5 || col == 6 ? "1" : "0");
         },
         "Data/Levels.csv:9:4: the level lists only dragons"},
        {"one dragon kind alone", [](DataLintTest& t) {
             for (int col = 4; col < 30; ++col) t.setCell("Data/Levels.csv", 14, col, col == 6 ? "1" : "0");
         },
         "Data/Levels.csv:14:4: the level lists only one dragon kind"},
        {"kind column whose header names no kind", [](DataLintTest& t) { t.setCell("Data/Levels.csv", 0, 13, "goblins"); },
         "Data/Levels.csv:0:13: the header \"goblins\" names no monster kind"},
        {"kind column of a kind Monsters.csv lacks",
         [](DataLintTest& t) {
             // Every row gets the extra cell, so the row widths still agree and the header is the
             // only fault. The table had 30 columns, so the new one is column 30.
             t.editTable("Data/Levels.csv", [](auto& rows) {
                 rows[0] += ",k40_yeti";
                 for (std::size_t r = 1; r < rows.size(); ++r) rows[r] += ",0";
             });
         },
         "Data/Levels.csv:0:30: the header \"k40_yeti\" names kind 40, but Data/Monsters.csv has kinds 0 to 25"},
        {"part of a chapter",
         [](DataLintTest& t) { t.editTable("Data/Levels.csv", [](auto& rows) { rows.push_back(rows.back()); rows.push_back(rows.back()); }); },
         "Data/Levels.csv:21:0: 2 rows after the last whole group of 5 (five levels per chapter): the group needs 3 more"},
        {"tint that is no colour", [](DataLintTest& t) { t.setCell("Data/Monsters.csv", 3, 11, "blue"); },
         "Data/Monsters.csv:3:11: tint: a tint"},
        {"size beyond the largest", [](DataLintTest& t) { t.setCell("Data/Monsters.csv", 3, 12, "1000"); },
         "Data/Monsters.csv:3:12: size 1000 is out of range (25 to 400)"},
        {"non-numeric life", [](DataLintTest& t) { t.setCell("Data/Monsters.csv", 5, 2, "lots"); },
         "Data/Monsters.csv:5:2:"},
        {"a quote never closed", [](DataLintTest& t) { t.setCell("Data/Monsters.csv", 1, 2, "\"80"); },
         "Data/Monsters.csv:1:3: 13 columns expected, found 3"},
        {"tips that are not UTF-8",
         [](DataLintTest& t) {
             // 0xb2 is a UTF-8 continuation byte and cannot begin a character, so the text is
             // invalid from its first byte.
             t.replaceInLayout("fonts/strings.xml", "<string>", "<string>\xb2\xe2");
         },
         "fonts/strings.xml:"},
        {"a tip missing",
         [](DataLintTest& t) { t.replaceInLayout("fonts/strings.xml", "<key>chinese3</key>", "<key>chinese33</key>"); },
         "fonts/strings.xml:0:0: no text for key \"chinese3\""},
        {"eagle that walks", [](DataLintTest& t) { t.setCell("Data/Monsters.csv", 8, 8, "0"); },
         "Data/Monsters.csv:8:8:"},
        {"boss flag on an ordinary kind", [](DataLintTest& t) { t.setCell("Data/Monsters.csv", 10, 5, "1"); },
         "Data/Monsters.csv:10:5:"},
        {"death armature that is not preloaded", [](DataLintTest& t) { t.setCell("Data/Monsters.csv", 3, 7, "die_fire"); },
         "Data/Monsters.csv:3:7:"},
        {"short position row", [](DataLintTest& t) { t.setCell("Data/MonstersPositions.csv", 2, 9, ""); },
         "Data/MonstersPositions.csv:2:9:"},
        {"extra gun row",
         [](DataLintTest& t) { t.editTable("Data/Guns.csv", [](auto& rows) { rows.push_back(rows.back()); }); },
         "Data/Guns.csv:37:0:"},
        {"gun that never fires", [](DataLintTest& t) { t.setCell("Data/Guns.csv", 12, 4, "0"); },
         "Data/Guns.csv:12:4:"},
        {"missing equipment row",
         [](DataLintTest& t) { t.editTable("Data/AttackEquips.csv", [](auto& rows) { rows.pop_back(); }); },
         "Data/AttackEquips.csv:25:0:"},
        {"equipment row of no prop kind", [](DataLintTest& t) { t.setCell("Data/AttackEquips.csv", 3, 0, "exploderr"); },
         "Data/AttackEquips.csv:3:0: no prop kind is named \"exploderr\""},
        {"rate above 1", [](DataLintTest& t) { t.setCell("Data/probability.csv", 4, 1, "1.5"); },
         "Data/probability.csv:4:1:"},
        {"endless step of 0 seconds", [](DataLintTest& t) { t.setCell("Data/probability.csv", 20, 3, "0"); },
         "Data/probability.csv:20:3:"},
        {"missing table", [](DataLintTest& t) { fs::remove(fs::path(t.copy) / "Data/Levels.csv"); },
         "Data/Levels.csv:0:0: the file is missing"},
        {"monster armature without a description",
         [](DataLintTest& t) { fs::remove(fs::path(t.copy) / "armatures/Bee.json"); }, "Data/Monsters.csv:1:6:"},
        {"monster armature the art pack has no look for",
         [](DataLintTest& t) {
             // Yeti gets a valid description, copied from the goblin's, so that only its look is
             // missing. Without this file the case would test a missing description, as the
             // Bee.json case before it does.
             fs::copy_file(fs::path(t.copy) / "armatures/Goblin.json", fs::path(t.copy) / "armatures/Yeti.json");
             t.setCell("Data/Monsters.csv", 10, 6, "Yeti");
         },
         "Data/Monsters.csv:10:6: armature \"Yeti\" has no look in the art pack: its monsters would be labelled boxes"},
        {"armature that is a list", [](DataLintTest& t) { vktest::writeDataFile(t.copy, "armatures/Bee.json", "[]"); },
         "armatures/Bee.json:0:0: not an armature description"},
        {"armature that is null", [](DataLintTest& t) { vktest::writeDataFile(t.copy, "armatures/Bee.json", "null"); },
         "armatures/Bee.json:0:0: not an armature description"},
        {"armature without bones", [](DataLintTest& t) { vktest::writeDataFile(t.copy, "armatures/Bee.json", "{}"); },
         "armatures/Bee.json:0:0: \"bones\" must be a list"},
        {"armature name too long for a file name",
         [](DataLintTest& t) { t.setCell("Data/Monsters.csv", 1, 6, std::string(300, 'B')); },
         "Data/Monsters.csv:1:6: armature \"BBBB"},
        {"control bytes and a huge cell are quoted short and escaped",
         [](DataLintTest& t) { t.setCell("Data/Monsters.csv", 2, 2, "\x1b[2J" + std::string(1 << 17, '9') + "x"); },
         "Data/Monsters.csv:2:2: life: an integer expected, found \"\\x1b[2J99"},
        {"malformed asset description",
         [](DataLintTest& t) { vktest::writeDataFile(t.copy, "armatures/Broken.json", "{\n  \"a\": 1,\n}\n"); },
         "armatures/Broken.json:3:1: malformed JSON"},
        {"picture without a size",
         [](DataLintTest& t) {
             vktest::writeDataFile(t.copy, "manifest/zz_broken.json", "{\n  \"pictures\": {\"game/x.png\": {}}\n}\n");
         },
         "manifest/zz_broken.json:2:16: picture \"game/x.png\" needs \"size\""},
        {"frame without a rectangle",
         [](DataLintTest& t) {
             vktest::writeDataFile(t.copy, "manifest/zz_broken.json",
                                   "{\"atlases\": {\"a.plist\": {\"picture\": \"a.png\",\n"
                                   "  \"frames\": {\"a0.png\": {\"rect\": [0, 0, 0, 8]}}}}}\n");
         },
         "manifest/zz_broken.json:2:14: frame \"a0.png\""},
        {"layout picture not declared",
         [](DataLintTest& t) {
             // The name changes in the layout only. The manifest is left alone, so the layout now
             // asks for a picture nobody declares.
             t.replaceInLayout("publish/pause.json", "pausebanner/pause.png", "pausebanner/paused.png");
         },
         "publish/pause.json:3:"},
        {"layout scale beyond a design", [](DataLintTest& t) { t.replaceInLayout("publish/pause.json", "\"name\"", "\"scale\": 1000, \"name\""); },
         "publish/pause.json:"},
        {"armature scale beyond a design",
         [](DataLintTest& t) { t.replaceInLayout("armatures/Bee.json", "\"frame\": 0", "\"frame\": 0, \"scale\": 100"); },
         "armatures/Bee.json:0:0: movement"},
        {"battle layout without the car",
         [](DataLintTest& t) { t.replaceInLayout("publish/gameScene.json", "\"tag\": 10015", "\"tag\": 10016"); },
         "publish/gameScene.json:0:0: no widget has tag 10015"},
        {"battle layout without the pause button",
         [](DataLintTest& t) { t.replaceInLayout("publish/gameScene.json", "\"Button_2\"", "\"Button_3\""); },
         "publish/gameScene.json:6:23: no widget named \"Button_2\" below tag 10012"},
        {"battle layout missing",
         [](DataLintTest& t) { fs::remove(fs::path(t.copy) / "publish/gameScene.json"); },
         "publish/gameScene.json:0:0: the battle's layout is missing"},
    };
    for (const auto& c : cases) {
        // Undoes the previous case; otherwise its damage would stay in the copy and add its
        // problems to this one's.
        freshCopy();
        c.breakIt(*this);
        const std::vector<std::string> found = problems();
        // One break may cause several problems, so the expected one only has to be among them.
        EXPECT_TRUE(hasPrefix(found, c.expected)) << c.what << ": expected " << c.expected << describe(found);
        // Holds for every problem of every case, but matters most for the cell with 131072 nines,
        // which a message may quote only in part.
        for (const std::string& p : found) EXPECT_LT(p.size(), 400u) << c.what;
    }
}

// Runs the built tool on a folder and returns its exit code, or -1 when it could not be started or
// did not exit normally. The text is appended to output, so a caller that runs it twice has to
// clear the string in between.
int runLint(const std::string& assets, std::string& output) {
    // The quotes keep a path with spaces in one piece, and 2>&1 sends the error stream through the
    // same pipe, so output holds both.
    const std::string command = std::string(VK_DATA_LINT_BIN) + " '" + assets + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::array<char, 4096> buffer{};
    // Reads until the tool closes its end. Calling pclose() earlier could stop a tool that is
    // still writing with SIGPIPE, and its exit code would be lost.
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) output.append(buffer.data(), n);
    const int status = pclose(pipe);
    // pclose() returns a wait status rather than the exit code, and the code can be taken from it
    // only after a normal exit.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What is legal but most likely a slip is a warning, named by its cell and column, and fails nothing.
TEST_F(DataLintTest, ASlipThatLoadsIsAWarningNamingItsColumn) {
    setCell("Data/Monsters.csv", 10, 2, "5000");   // the goblin's 500 with a zero too many
    // Row 4 holds kind 3, because kinds count from 0 below the header, so an id of 2 disagrees
    // with the row.
    setCell("Data/Monsters.csv", 4, 0, "2");        // a copied row's id left as it was
    // Rows 1 to 5 are the levels of the first chapter, so row 3 is level 1-3 and the label 1-4 is
    // one too far.
    setCell("Data/Levels.csv", 3, 0, "1-4");
    const vk::LintReport report = vk::lintAssets(copy);
    std::vector<std::string> warnings;
    for (const vk::LintProblem& w : report.warnings) warnings.push_back(vk::formatProblem(w));
    // Warnings do not count against the data: the report passes with all three slips in it.
    EXPECT_TRUE(report.passed());
    for (const char* expected :
         {"Data/Monsters.csv:10:2: life: 5000 is far from the column's others (their median is",
          "Data/Monsters.csv:4:0: id: \"2\" is not this row's kind 3", "Data/Levels.csv:3:0: level: \"1-4\" is not this row's level 1-3"})
        EXPECT_TRUE(hasPrefix(warnings, expected)) << expected << describe(warnings);
    // Exactly the three slips made above, so the rest of the shipped data raises no warning of its
    // own.
    EXPECT_EQ(warnings.size(), 3u) << describe(warnings);
}

TEST_F(DataLintTest, ToolExitsOneOnAnyProblem) {
    std::string output;
    // The untouched copy has to give 0 first, so that the 1 further down can come only from the
    // edited cell.
    EXPECT_EQ(runLint(copy, output), 0) << output;
    setCell("Data/Guns.csv", 3, 2, "strong");
    output.clear();
    EXPECT_EQ(runLint(copy, output), 1);
    EXPECT_NE(output.find("Data/Guns.csv:3:2: damage: an integer expected, found \"strong\""), std::string::npos) << output;
    // The summary line gives both counts, and it uses the singular for a single problem.
    EXPECT_NE(output.find("vk_data_lint: 1 problem, 0 warnings"), std::string::npos) << output;
    output.clear();
    // The shell strips the quotes runLint() adds, so the tool receives --help as an option where a
    // folder would otherwise stand.
    EXPECT_EQ(runLint("--help", output), 0) << output;
    EXPECT_NE(output.find("usage: vk_data_lint"), std::string::npos);
}

}  // namespace
