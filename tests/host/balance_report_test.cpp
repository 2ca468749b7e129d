// The balance report's pieces: reading result lines, summing runs, marking moved win rates.
#include <gtest/gtest.h>

#include "host/balance/balance_options.h"
#include "host/balance/balance_stats.h"
#include "host/balance/report_format.h"
#include "host/balance/report_writer.h"
#include "host/balance/result_line.h"

namespace balance {
namespace {

// Feeds hand-made text, run results and option lists straight into the balance code, so no battle
// is played here. LineCase rows drive the parameterised ResultLine suite, where outcome and kills
// matter only if parsed is true. The result helper builds the runs that the summary test hands to
// summarise, and the later tests build their statistics and argument lists in place.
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
    // A refused output leaves the optional empty, so the field checks below must not be reached.
    if (!r) return;
    EXPECT_EQ(r->outcome, GetParam().outcome);
    EXPECT_DOUBLE_EQ(r->field("kills"), GetParam().kills);
    EXPECT_DOUBLE_EQ(r->field("absent"), 0);
}

// One bad number spoils its whole line, yet an earlier good line still stands, as kills=4 does.
// Each name becomes part of a test name, so it must be unique and hold only letters, digits or
// underscores.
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
    // A wave of 0 leaves the field out altogether, as for the won run below.
    if (wave > 0) r.fields["wave"] = wave;
    return r;
}

TEST(BalanceStats, BrokenRunsAreLeftOutOfTheWinRateAndLossesNameTheirCommonestWave) {
    const BalanceCase& level = *findCase("1-5");
    // Runs and results are matched by index, so both lists hold five entries.
    const std::vector<PlannedRun> runs(5, PlannedRun{&level, Stage::New, 1});
    const std::vector<std::optional<RunResult>> results = {result("won", 100, 0), result("lost", 50, 3),
                                                           result("lost", 70, 3), result("lost", 90, 2),
                                                           std::nullopt};
    const auto stats = summarise(runs, results);
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0].broken, 1);
    // The broken run leaves four, of which one is won: 1 / 4 is 25, where counting all five would
    // give 20.
    EXPECT_DOUBLE_EQ(stats[0].winRate(), 25);
    // The four times sorted are 50, 70, 90 and 100, so the median is (70 + 90) / 2 = 80.
    EXPECT_DOUBLE_EQ(stats[0].medianTime, 80);
    EXPECT_DOUBLE_EQ(stats[0].worstTime, 100);
    EXPECT_EQ(stats[0].lossWave, 3);
}

TEST(BalanceReport, OnlyWinRatesThatMovedMoreThanTenPointsAreMarked) {
    CaseStats now;
    now.caseName = "2-3";
    now.runs = 10;
    now.wins = 7;
    const WinRates previous = {{{"new", "2-3"}, 55}};
    EXPECT_TRUE(winRateChangeMarked(now, previous));
    // 7 wins in 10 runs is 70, which is 15 above 55; with 6 wins the change is only 5.
    EXPECT_EQ(winRateChange(now, previous), "**+15 !**");
    now.wins = 6;
    EXPECT_FALSE(winRateChangeMarked(now, previous));
    EXPECT_EQ(winRateChange(now, previous), "+5");
    now.caseName = "2-4";
    // The previous rates have no entry for 2-4, so there is no difference to show.
    EXPECT_EQ(winRateChange(now, previous), "new");

    ReportInput input;
    input.stats = {now};
    input.previous = &previous;
    EXPECT_NE(markdownReport(input).find("| 2-4 |"), std::string::npos);
    EXPECT_NE(htmlReport(input).find("<svg"), std::string::npos);
}

TEST(BalanceOptions, UnknownCasesStagesAndBadCountsAreRefused) {
    EXPECT_TRUE(parseBalanceOptions({"--balance", "--seeds", "2", "--cases", "1-1,endless-3"}).errors.empty());
    // Each list has the option under test at index 1, which is what a failure prints.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--balance", "--seeds", "0"}, {"--balance", "--cases", "5-1"}, {"--balance", "--stages", "rich"},
             {"--balance", "--seeds"}, {"--balance", "--fast", "1"}})
        EXPECT_FALSE(parseBalanceOptions(args).errors.empty()) << args[1];
}

}  // namespace
}  // namespace balance
