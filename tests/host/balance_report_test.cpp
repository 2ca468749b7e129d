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

// One output text and what parsing it must give. When parsed is false the test stops before it
// reads outcome and kills, so those rows carry placeholders.
struct LineCase {
    const char* name;
    const char* output;
    bool parsed;
    const char* outcome;
    double kills;
};

class ResultLine : public ::testing::TestWithParam<LineCase> {};

// The parser is handed the whole output, other lines included, and must choose one result line. In
// badLineKeepsEarlier the later line has no number after kills=, so the earlier loss with 4 kills
// stands.
TEST_P(ResultLine, TheLastWellFormedLineCounts) {
    const auto r = parseResultLine(GetParam().output);
    ASSERT_EQ(r.has_value(), GetParam().parsed);
    // A refused output has no value to dereference below.
    if (!r) return;
    EXPECT_EQ(r->outcome, GetParam().outcome);
    EXPECT_DOUBLE_EQ(r->field("kills"), GetParam().kills);
    // A field the line lacks reads as 0 rather than failing, so a caller can't tell it from a
    // written 0.
    EXPECT_DOUBLE_EQ(r->field("absent"), 0);
}

// The lambda turns each row's name into the test's name, so names must be unique and hold only
// letters, digits and underscores.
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

// Builds a parsed run without any text. A wave of 0 leaves the field out altogether, as for a run
// that names no wave.
RunResult result(const char* outcome, double time, double wave) {
    RunResult r;
    r.outcome = outcome;
    r.fields = {{"time", time}, {"gold", time * 10}};
    if (wave > 0) r.fields["wave"] = wave;
    return r;
}

TEST(BalanceStats, BrokenRunsAreLeftOutAndLossesNameTheirCommonestWave) {
    const BalanceCase& level = *findCase("1-5");
    // Runs and results are paired by position, so both lists need the same length and order; here
    // the fifth run is the one without a result.
    const std::vector<PlannedRun> runs(5, PlannedRun{&level, Stage::New, 1});
    const std::vector<std::optional<RunResult>> results = {result("won", 60, 0), result("lost", 50, 3),
                                                           result("lost", 70, 3), result("lost", 90, 2),
                                                           std::nullopt};
    const auto stats = summarise(runs, results);
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0].broken, 1);
    // One win among the four runs with a result gives 25; counting the broken run as well would
    // give 20.
    EXPECT_DOUBLE_EQ(stats[0].winRate(), 25);
    EXPECT_DOUBLE_EQ(stats[0].figure(), 25);
    // The four times in order are 50, 60, 70 and 90, won and lost alike. The median is halfway
    // between 60 and 70; the low and high times are quartiles interpolated between neighbours: 50
    // + 0.75 * 10 = 57.5 and 70 + 0.25 * 20 = 75.
    EXPECT_DOUBLE_EQ(stats[0].medianTime, 65);
    EXPECT_DOUBLE_EQ(stats[0].lowTime, 57.5);
    EXPECT_DOUBLE_EQ(stats[0].highTime, 75);
    // The slowest win, not the longest run.
    EXPECT_DOUBLE_EQ(stats[0].slowestWin, 60);
    // The losses came at waves 3, 3 and 2.
    EXPECT_EQ(stats[0].lossWave, 3);
}

TEST(BalanceStats, AnEndlessTierIsJudgedBySurvivalAndEachPathStaysApartUnlessPooled) {
    const BalanceCase& tier = *findCase("endless-2");
    // The last two numbers are the seed and the path, so the first two runs share path 1 and the
    // last two path 2.
    const std::vector<PlannedRun> runs = {{&tier, Stage::Reached, 1, 1}, {&tier, Stage::Reached, 2, 1},
                                          {&tier, Stage::Reached, 1, 2}, {&tier, Stage::Reached, 2, 2}};
    const std::vector<std::optional<RunResult>> results = {result("lost", 100, 4), result("lost", 200, 6),
                                                           result("unfinished", 900, 0), result("lost", 500, 9)};
    const auto byPath = summarise(runs, results);
    ASSERT_EQ(byPath.size(), 2u);
    EXPECT_EQ(byPath[1].path, 2);
    // The unfinished run counts as capped, yet its 900 seconds still enter the figure: the median
    // of 900 and 500 is 700.
    EXPECT_EQ(byPath[1].capped, 1);
    EXPECT_DOUBLE_EQ(byPath[0].figure(), 150);
    EXPECT_DOUBLE_EQ(byPath[1].figure(), 700);
    // Pooling ignores the path and reports it as 0. The figure is the median of all four times,
    // (200 + 500) / 2 = 350, not their mean of 425.
    const auto pooled = summarise(runs, results, true);
    ASSERT_EQ(pooled.size(), 1u);
    EXPECT_EQ(pooled[0].path, 0);
    EXPECT_DOUBLE_EQ(pooled[0].figure(), 350);
}

// Fills in only what flags and win rates need, without going through summarise; the other fields
// keep their defaults.
CaseStats pathStats(const char* caseName, Stage stage, int path, int wins, int runs = 10) {
    CaseStats s;
    s.caseName = caseName;
    s.stage = stage;
    s.path = path;
    s.runs = runs;
    s.wins = wins;
    return s;
}

// A wall or a free pass only where the runs show it (one standard error, Wilson score).
TEST(BalanceReport, AFlagNeedsTheWinRatesIntervalBeyondTheLine) {
    struct EvidenceCase {
        const char* level;
        int wins, runs;
        Verdict verdict;
    };
    // A wall needs the interval's upper end below the line: 6 of 30 reaches about 28 %, 7 of 30
    // about 32 %. A free pass needs the lower end above its line: 30 of 30 gives about 96.8 %,
    // still too low, while 148 of 150 gives about 97.4 %. The rows sit on both sides of each line,
    // so a small shift of either breaks one.
    const EvidenceCase cases[] = {
        {"2-3", 0, 10, Verdict::Wall},      {"2-3", 1, 10, Verdict::Wall},
        {"2-3", 2, 10, Verdict::None},      // 20 % raw, yet a true 35 % often shows as few
        {"2-3", 6, 30, Verdict::Wall},      {"2-3", 7, 30, Verdict::None},
        {"2-3", 11, 50, Verdict::Wall},     {"2-3", 12, 50, Verdict::None},
        {"2-3", 10, 10, Verdict::None},     // 100 % raw, yet a true 90 % often shows so
        {"2-3", 30, 30, Verdict::None},     {"2-3", 50, 50, Verdict::FreePass},
        {"2-3", 49, 50, Verdict::None},     {"2-3", 148, 150, Verdict::FreePass},
        {"1-2", 150, 150, Verdict::None},   // may be won every time
        {"2-3", 0, 0, Verdict::None},       // no run with a result
        {"tutorial", 0, 10, Verdict::None}, // not a campaign level
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + std::to_string(c.wins) + " of " + std::to_string(c.runs));
        EXPECT_EQ(verdictOf(*findCase(c.level), c.wins, c.runs), c.verdict);
    }
}

// Five reached paths of 10 seeds each and the level's flag: each path's evidence and the paths' together.
TEST(BalanceReport, AFlagNamesThePathsOrAllPathsTogetherAndTheirRawRates) {
    struct FlagCase {
        const char* level;
        int wins[5];
        const char* flag;
    };
    // Evidence on one path and on the pool are independent. In 4-2 ten wins of ten are too few to
    // flag any single path, but 50 of 50 together are enough; in 4-4 one path is a wall although
    // the pool has 40 wins of 50.
    const FlagCase cases[] = {
        {"1-1", {10, 10, 10, 10, 10}, ""},
        {"1-3", {9, 10, 7, 10, 10}, ""},
        {"2-4", {3, 5, 1, 4, 4}, "a wall on path 3 (1 of 10, 10 %)"},
        {"3-5", {2, 1, 2, 2, 3}, "a wall on path 2 (1 of 10, 10 %), all paths together (10 of 50, 20 %)"},
        {"4-2", {10, 10, 10, 10, 10}, "a free pass on all paths together (50 of 50, 100 %)"},
        {"4-4", {0, 10, 10, 10, 10}, "a wall on path 1 (0 of 10, 0 %)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        ReportInput input;
        int wins = 0;
        for (int p = 1; p <= 5; ++p) {
            input.stats.push_back(pathStats(c.level, Stage::Reached, p, c.wins[p - 1]));
            wins += c.wins[p - 1];
        }
        // The pooled entry is set by hand beside the paths' own, with 50 runs in place of the
        // default 10.
        input.pooled = {pathStats(c.level, Stage::Reached, 0, wins, 50)};
        const auto rows = rowsOfStage(input, Stage::Reached, false);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(flagOf(rows[0]), c.flag);
        // The row shows the median of the paths' rates, not the pooled rate: 2-4 has 30, 50, 10,
        // 40 and 40, so 40, while its pool is 17 of 50, or 34 %.
        EXPECT_DOUBLE_EQ(rows[0].figure(), median({c.wins[0] * 10.0, c.wins[1] * 10.0, c.wins[2] * 10.0,
                                                   c.wins[3] * 10.0, c.wins[4] * 10.0}));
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
    // For a level the difference is in points: 15 is marked, 10 is not. For a tier it is relative:
    // 420 / 311.8 is about 1.35, hence +35 %. Without an earlier figure there is nothing to mark.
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
    input.seeds = 10;
    input.stats = {pathStats("2-3", Stage::Reached, 1, 1), pathStats("2-3", Stage::Held, 1, 6)};
    input.pooled = {pathStats("2-3", Stage::Reached, 0, 1), pathStats("2-3", Stage::Held, 0, 6)};
    // The key is stage, case and path. Reached was 60 and is now 1 of 10, which gives the -50
    // under re-reached; held has 6 of 10, still 60, which gives the +0 under data alone.
    const Figures previous = {{{"reached", "2-3", 1}, 60}};
    // The input keeps only a pointer, so the figures must outlive the report calls.
    input.previous = &previous;
    const std::string md = markdownReport(input);
    EXPECT_NE(md.find("| data alone | re-reached | flag |"), std::string::npos) << md;
    EXPECT_NE(md.find("| +0 | **-50 !** | **a wall on path 1 (1 of 10, 10 %)** |"), std::string::npos) << md;
    EXPECT_EQ(md.find("runs per second"), std::string::npos);
    EXPECT_NE(md.find("With 10 seeds, a path shows a wall at 1 win of 10 or fewer and cannot show a free pass."),
              std::string::npos)
        << md;
    const std::string html = htmlReport(input);
    EXPECT_NE(html.find("<svg"), std::string::npos);
    EXPECT_NE(html.find("reached before"), std::string::npos);
}

TEST(BalanceOptions, UnknownCasesStagesAndBadCountsAreRefused) {
    EXPECT_TRUE(parseBalanceOptions({"--balance", "--seeds", "2", "--cases", "1-1,endless-3"}).errors.empty());
    // Each list breaks one rule, among them a flag without its value and an unknown flag. The held
    // stage is refused when asked for on its own. Every list needs a second element, since the
    // failure message prints it.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--balance", "--seeds", "0"}, {"--balance", "--cases", "5-1"}, {"--balance", "--stages", "rich"},
             {"--balance", "--stages", "held"}, {"--balance", "--paths", "0"},
             {"--balance", "--seeds"}, {"--balance", "--fast", "1"}})
        EXPECT_FALSE(parseBalanceOptions(args).errors.empty()) << args[1];
}

}  // namespace
}  // namespace balance
