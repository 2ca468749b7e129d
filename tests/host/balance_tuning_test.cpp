// The tuned data, played by the reference player with the profile a campaign reaches: a small balance
// report (two seeds, a short campaign) whose results must fit what the data intends.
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

// results.csv rows of one stage, by case.
std::map<std::string, CaseRow> readResults(const std::string& path) {
    std::map<std::string, CaseRow> rows;
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream split(line);
        for (std::string cell; std::getline(split, cell, ',');) cells.push_back(cell);
        if (cells.size() < 10 || cells[0] != "reached") continue;
        rows[cells[1]] = {std::stoi(cells[3]), std::stod(cells[9])};
    }
    return rows;
}

struct Intent {
    const char* level;
    int fewestWins;  // of two seeds
    bool costsLife;  // a win that leaves the car untouched would make the level trivial
};

TEST(BalanceTuning, TheReachedProfileWinsEachLevelAsTheDataIntends) {
    const std::filesystem::path out = std::filesystem::path(::testing::TempDir()) / "vk_balance_tuning";
    std::filesystem::remove_all(out);
    const std::string command = std::string(VK_HEADLESS_BIN) + " --balance --assets " + VK_SOURCE_DIR +
                                "/assets --seeds 2 --stages reached --cases 1-1,1-3,1-5,2-1 --campaign-battles 12"
                                " --jobs 2 --out " + out.string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto rows = readResults((out / "results.csv").string());

    // The first levels are won; the boss is hard but can be beaten, and beating it costs the car life.
    const Intent intents[] = {{"1-1", 2, false}, {"1-3", 1, false}, {"1-5", 1, true}, {"2-1", 1, true}};
    for (const Intent& intent : intents) {
        SCOPED_TRACE(intent.level);
        ASSERT_EQ(rows.count(intent.level), 1u);
        const CaseRow& row = rows.at(intent.level);
        EXPECT_GE(row.wins, intent.fewestWins) << "won too rarely";
        if (intent.costsLife) {
            EXPECT_LT(row.medianLife, 1000) << "won without a scratch";
        }
    }
}

}  // namespace
