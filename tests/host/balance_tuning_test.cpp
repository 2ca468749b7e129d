// The tuned data, played by the reference player with the profile a campaign reaches: a small balance
// report (four seeds, a short campaign) whose results must fit what the data intends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct CaseRow {
    int wins = 0;
    double medianLife = 0;
};

// results.csv rows of the reached stage's one path, by case.
std::map<std::string, CaseRow> readResults(const std::string& path) {
    std::map<std::string, CaseRow> rows;
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream split(line);
        for (std::string cell; std::getline(split, cell, ',');) cells.push_back(cell);
        if (cells.size() < 17 || cells[0] != "reached" || cells[1] != "1") continue;
        rows[cells[2]] = {std::stoi(cells[4]), std::stod(cells[13])};
    }
    return rows;
}

TEST(BalanceTuning, TheReachedProfileWinsAndLosesEachLevelOfTheFirstChapter) {
    const std::filesystem::path out = std::filesystem::path(::testing::TempDir()) / "vk_balance_tuning";
    std::filesystem::remove_all(out);
    const std::string command = std::string(VK_HEADLESS_BIN) + " --balance --assets " + VK_SOURCE_DIR +
                                "/assets --seeds 4 --stages reached --cases 1-1,1-2,1-4,1-5 --paths 1"
                                " --campaign-battles 10"
                                " --jobs 2 --out " + out.string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto rows = readResults((out / "results.csv").string());

    // Every level is meant to be won by most players and lost by some from the third level to the boss
    // (the first two are the way in and may be won every time), and a win costs the car life: a level
    // never won, won without a scratch, or always won past the way in is off its tuning.
    for (const char* level : {"1-1", "1-2", "1-4", "1-5"}) {
        SCOPED_TRACE(level);
        ASSERT_EQ(rows.count(level), 1u);
        const CaseRow& row = rows.at(level);
        const bool wayIn = std::string(level) == "1-1" || std::string(level) == "1-2";
        EXPECT_GE(row.wins, 1) << "never won";
        if (!wayIn) {
            EXPECT_LE(row.wins, 3) << "always won";
        }
        EXPECT_LT(row.medianLife, 1000) << "won without a scratch";
    }
}

}  // namespace
