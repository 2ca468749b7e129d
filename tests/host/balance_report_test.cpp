// The balance report's pieces: reading result lines, summing runs, flags and the marked changes.
#include <gtest/gtest.h>

#include "host/balance/balance_options.h"
#include "host/balance/balance_stats.h"
#include "host/balance/report_format.h"
#include "host/balance/report_tables.h"
#include "host/balance/report_writer.h"
#include "host/balance/result_line.h"

namespace balance {
namespace {

struct LineCase {
    const char* name;
    const char* output;
    bool parsed;
    const char* outcome;
    double kills;
};

class ResultLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ResultLine, TheLastWellFormedLineCounts) {
    const auto r = parseResultLine(GetParam().output);
    ASSERT_EQ(r.has_value(), GetParam().parsed);
    if (!r) return;
    EXPECT_EQ(r->outcome, GetParam().outcome);
    EXPECT_DOUBLE_EQ(r->field("kills"), GetParam().kills);
    EXPECT_DOUBLE_EQ(r->field("absent"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, ResultLine,
    ::testing::Values(
        LineCase{"won", "result: won time=32.5 kills=12 score=40 gold=288 life=1000\nheadless: …\n", true, "won", 12},
        LineCase{"lastOfTwo", "result: lost kills=3\nresult: won kills=9\n", true, "won", 9},
        LineCase{"unknownOutcome", "result: maybe kills=3\n", false, "", 0},
        LineCase{"badNumber", "result: won kills=3x\n", false, "", 0},
        LineCase{"badLineKeepsEarlier", "result: lost kills=4\nresult: won kills=\n", true, "lost", 4},
        LineCase{"noLine", "headless: 1 s simulated\n", false, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

RunResult result(const char* outcome, double time, double wave) {
    RunResult r;
    r.outcome = outcome;
    r.fields = {{"time", time}, {"gold", time * 10}};
    if (wave > 0) r.fields["wave"] = wave;
    return r;
}

TEST(BalanceStats, BrokenRunsAreLeftOutAndLossesNameTheirCommonestWave) {
    const BalanceCase& level = *findCase("1-5");
    const std::vector<PlannedRun> runs(5, PlannedRun{&level, Stage::New, 1});
    const std::vector<std::optional<RunResult>> results = {result("won", 60, 0), result("lost", 50, 3),
                                                           result("lost", 70, 3), result("lost", 90, 2),
                                                           std::nullopt};
    const auto stats = summarise(runs, results);
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0].broken, 1);
    EXPECT_DOUBLE_EQ(stats[0].winRate(), 25);
    EXPECT_DOUBLE_EQ(stats[0].figure(), 25);
    EXPECT_DOUBLE_EQ(stats[0].medianTime, 65);
    EXPECT_DOUBLE_EQ(stats[0].lowTime, 57.5);
    EXPECT_DOUBLE_EQ(stats[0].highTime, 75);
    // The slowest win, not the longest run.
    EXPECT_DOUBLE_EQ(stats[0].slowestWin, 60);
    EXPECT_EQ(stats[0].lossWave, 3);
}

TEST(BalanceStats, AnEndlessTierIsJudgedBySurvivalAndEachPathStaysApartUnlessPooled) {
    const BalanceCase& tier = *findCase("endless-2");
    const std::vector<PlannedRun> runs = {{&tier, Stage::Reached, 1, 1}, {&tier, Stage::Reached, 2, 1},
                                          {&tier, Stage::Reached, 1, 2}, {&tier, Stage::Reached, 2, 2}};
    const std::vector<std::optional<RunResult>> results = {result("lost", 100, 4), result("lost", 200, 6),
                                                           result("unfinished", 900, 0), result("lost", 500, 9)};
    const auto byPath = summarise(runs, results);
    ASSERT_EQ(byPath.size(), 2u);
    EXPECT_EQ(byPath[1].path, 2);
    EXPECT_EQ(byPath[1].capped, 1);
    EXPECT_DOUBLE_EQ(byPath[0].figure(), 150);
    EXPECT_DOUBLE_EQ(byPath[1].figure(), 700);
    const auto pooled = summarise(runs, results, true);
    ASSERT_EQ(pooled.size(), 1u);
    EXPECT_EQ(pooled[0].path, 0);
    EXPECT_DOUBLE_EQ(pooled[0].figure(), 350);
}

CaseStats pathStats(const char* caseName, Stage stage, int path, int wins) {
    CaseStats s;
    s.caseName = caseName;
    s.stage = stage;
    s.path = path;
    s.runs = 10;
    s.wins = wins;
    return s;
}

// Three reached paths of each level and the level's flag.
TEST(BalanceReport, ALevelIsFlaggedWhenAWallOrAFreePassOnAnyPath) {
    struct FlagCase {
        const char* level;
        int wins[3];
        const char* flag;
    };
    const FlagCase cases[] = {
        {"1-1", {10, 10, 9}, ""},                    // the first two levels may be won every time
        {"1-3", {9, 10, 7}, "a free pass on path 2 (100 %)"},
        {"2-4", {3, 5, 2}, "a wall on path 3 (20 %)"},
        {"3-5", {2, 10, 5}, "a wall on path 1 (20 %); a free pass on path 2 (100 %)"},
        {"4-4", {3, 4, 9}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        ReportInput input;
        for (int p = 1; p <= 3; ++p) input.stats.push_back(pathStats(c.level, Stage::Reached, p, c.wins[p - 1]));
        input.pooled = {pathStats(c.level, Stage::Reached, 0, 0)};
        const auto rows = rowsOfStage(input, Stage::Reached, false);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(flagOf(rows[0]), c.flag);
        EXPECT_DOUBLE_EQ(rows[0].figure(), median({c.wins[0] * 10.0, c.wins[1] * 10.0, c.wins[2] * 10.0}));
    }
}

TEST(BalanceReport, WinRatesAreMarkedByPointsAndSurvivalTimesByPercent) {
    const BalanceCase& level = *findCase("2-3");
    const BalanceCase& tier = *findCase("endless-1");
    struct ChangeCase {
        const BalanceCase* c;
        std::optional<double> now, before;
        const char* text;
        bool marked;
    };
    const ChangeCase cases[] = {
        {&level, 70, 55, "+15 !", true},     {&level, 60, 55, "+5", false},  {&level, 50, 60, "-10", false},
        {&level, 60, std::nullopt, "new", false}, {&tier, 420, 311.8, "+35 % !", true},
        {&tier, 300, 311.8, "-4 %", false},   {&level, 55.2, 55, "+0", false},
    };
    for (const auto& c : cases) {
        const Change change = changeOf(*c.c, c.now, c.before);
        EXPECT_EQ(change.text, c.text);
        EXPECT_EQ(change.marked, c.marked) << c.text;
    }
}

TEST(BalanceReport, TheComparedReachedStageShowsTheDataAloneAndTheReReachedChange) {
    ReportInput input;
    input.paths = 1;
    input.stats = {pathStats("2-3", Stage::Reached, 1, 2), pathStats("2-3", Stage::Held, 1, 6)};
    input.pooled = {pathStats("2-3", Stage::Reached, 0, 2), pathStats("2-3", Stage::Held, 0, 6)};
    const Figures previous = {{{"reached", "2-3", 1}, 60}};
    input.previous = &previous;
    const std::string md = markdownReport(input);
    EXPECT_NE(md.find("| data alone | re-reached | flag |"), std::string::npos) << md;
    EXPECT_NE(md.find("| +0 | **-40 !** | **a wall on path 1 (20 %)** |"), std::string::npos) << md;
    EXPECT_EQ(md.find("runs per second"), std::string::npos);
    const std::string html = htmlReport(input);
    EXPECT_NE(html.find("<svg"), std::string::npos);
    EXPECT_NE(html.find("reached before"), std::string::npos);
}

TEST(BalanceOptions, UnknownCasesStagesAndBadCountsAreRefused) {
    EXPECT_TRUE(parseBalanceOptions({"--balance", "--seeds", "2", "--cases", "1-1,endless-3"}).errors.empty());
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--balance", "--seeds", "0"}, {"--balance", "--cases", "5-1"}, {"--balance", "--stages", "rich"},
             {"--balance", "--stages", "held"}, {"--balance", "--paths", "0"},
             {"--balance", "--seeds"}, {"--balance", "--fast", "1"}})
        EXPECT_FALSE(parseBalanceOptions(args).errors.empty()) << args[1];
}

}  // namespace
}  // namespace balance
