/*
 * Checks how CSVFile turns text into rows and fields. Each test writes small files into the data
 * directory, opens them by name and reads the table back through its counts and getData(). Rows
 * may differ in length, so a field is looked up against its own row, and a place outside the table
 * reads as empty text. Opening a file adds to the rows already held, which is why read() uses a
 * new table each time.
 */
#include "game/common/csv_file.h"

#include "engine/base/files.h"
#include "tests/game/csv_fixture_files.h"
#include "tests/support/engine_fixture.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

struct ReadCase {
    const char* name;
    std::string text;
    Rows rows;
};

class CsvFileTest : public vktest::EngineFixture {
protected:
    Rows read(const std::string& text) {
        vktest::writeDataFile(dataDir, "t.csv", text);
        CSVFile csv;
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        // If opening fails, the loops find no rows and the comparison in the caller fails as well.
        EXPECT_TRUE(csv.openFile("t.csv"));
        Rows rows;
        for (int r = 0; r < csv.getRowCount(); ++r) {
            rows.emplace_back();
            // The column count is asked for each row, so short rows come back short and are not
            // padded to the widest one.
            for (int c = 0; c < csv.getColumnCount(r); ++c) {
                rows.back().push_back(csv.getData(r, c));
            }
        }
        return rows;
    }
};

TEST_F(CsvFileTest, ReadsFieldsAsTheGameAlwaysHas) {
    const ReadCase cases[] = {
        {"plain rows", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        {"CR LF reads as LF", "a,1\r\nb,\"2\"\r\nc", {{"a", "1"}, {"b", "2"}, {"c"}}},
        {"blank CR LF lines give no rows", "a\r\n\r\n\r\nb\r\n\r\n", {{"a"}, {"b"}}},
        {"only the CR before a line end goes", "a\rb,c\r\r\n", {{"a\rb", "c\r"}}},
        {"last line without a line feed", "a\nb", {{"a"}, {"b"}}},
        {"blank lines give no rows", "\n\na\n\n\nb\n\n", {{"a"}, {"b"}}},
        {"trailing separator gives an empty field", "a,b,\n", {{"a", "b", ""}}},
        {"only a comma gives two empty fields", ",\n", {{"", ""}}},
        {"two separators give an empty field between", "a,,b\n", {{"a", "", "b"}}},
        {"spaces stay part of a field", " a , b\n", {{" a ", " b"}}},
        {"doubled quotes inside a quoted field", "\"say \"\"hi\"\" now\",2\n", {{"say \"hi\" now", "2"}}},
        {"text after the closing quote joins the field", "\"ab\"cd,x\n", {{"abcd", "x"}}},
        {"quoted separator", "\"a,b\",c\n", {{"a,b", "c"}}},
        {"unclosed quote takes the rest of the line", "\"a,b\n", {{"a,b"}}},
        {"quote in the last position closes the field", "\"a\"\n", {{"a"}}},
        {"empty quoted field", "\"\",1\n", {{"", "1"}}},
        {"a quote inside a plain field is plain text", "a\"b,c\n", {{"a\"b", "c"}}},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(read(c.text), c.rows) << c.name;
    }
}

TEST_F(CsvFileTest, LookupsOutsideTheTableGiveAnEmptyText) {
    vktest::writeDataFile(dataDir, "t.csv", "a,b,c\nd\n");
    CSVFile csv;
    ASSERT_TRUE(csv.openFile("t.csv"));
    EXPECT_EQ(csv.getRowCount(), 2);
    EXPECT_EQ(csv.getMaxColumns(), 3);
    // Covers both sides of each limit. Row 1 holds only "d", so {1, 1} is outside even though the
    // table is three columns wide; {0, 3} is one past the end of the full row.
    const struct {
        int row;
        int col;
    } outside[] = {{-1, 0}, {2, 0}, {1, 1}, {1, 99}, {0, -1}, {0, 3}};
    for (const auto& at : outside) {
        EXPECT_STREQ(csv.getData(at.row, at.col), "") << at.row << "," << at.col;
    }
    EXPECT_STREQ(csv.getData(1, 0), "d");
}

TEST_F(CsvFileTest, CarriageReturnDoesNotChangeNumbers) {
    vktest::writeDataFile(dataDir, "t.csv", "12,2.5\r\n");
    CSVFile csv;
    ASSERT_TRUE(csv.openFile("t.csv"));
    EXPECT_EQ(std::atoi(csv.getData(0, 0)), 12);
    // The number sits in the last field, right before the line end, where a carriage return would
    // otherwise stay attached to it.
    EXPECT_DOUBLE_EQ(std::atof(csv.getData(0, 1)), 2.5);
}

TEST_F(CsvFileTest, MissingFileIsReportedAndLeavesTheTableEmpty) {
    CSVFile csv;
    // A failed open returns false, puts the path in the log and leaves the counts at 0, so loops
    // over the table simply do nothing.
    EXPECT_FALSE(csv.openFile("Data/NoSuchTable.csv"));
    EXPECT_EQ(csv.getRowCount(), 0);
    EXPECT_EQ(csv.getMaxColumns(), 0);
    EXPECT_TRUE(log.contains("Data/NoSuchTable.csv"));
}

TEST_F(CsvFileTest, SecondFileAppendsItsRows) {
    vktest::writeDataFile(dataDir, "a.csv", "first,row\n");
    vktest::writeDataFile(dataDir, "b.csv", "x,y,z\n");
    CSVFile csv;
    ASSERT_TRUE(csv.openFile("a.csv"));
    // The second file's rows go below the first's, so its only row has index 1. The maximum width
    // covers both files: 2 columns and 3 columns give 3.
    ASSERT_TRUE(csv.openFile("b.csv"));
    EXPECT_EQ(csv.getRowCount(), 2);
    EXPECT_EQ(csv.getMaxColumns(), 3);
    EXPECT_STREQ(csv.getData(0, 0), "first");
    EXPECT_STREQ(csv.getData(1, 2), "z");
}

}  // namespace
