/*
 * Groups the stats into rows per case and stage, then words what the rows show: flags for levels
 * outside their targets, tiers out of order, and changes since an earlier report. The figures come
 * from CaseStats::figure(), so a row holds win rates or, for an endless tier, survival times. The
 * flags rest on winRateInterval() instead of the bare rate, which keeps a handful of runs from
 * raising one by chance. Rows point into the ReportInput they were made from, so it has to outlive
 * them.
 */
#include "host/balance/report_format.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace balance {

std::string format(const char* fmt, ...) {
    // At most 1023 characters fit beside the terminator; longer text comes back cut.
    char buffer[1024];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
    return buffer;
}

namespace {

std::vector<double> pathFigures(const StageRow& row) {
    std::vector<double> figures;
    for (const CaseStats* s : row.paths) figures.push_back(s->figure());
    return figures;
}

}  // namespace

// With two paths this is their mean: 60 and 80 give 70.
double StageRow::figure() const { return median(pathFigures(*this)); }

double StageRow::low() const {
    const auto f = pathFigures(*this);
    return f.empty() ? 0 : *std::min_element(f.begin(), f.end());
}

double StageRow::high() const {
    const auto f = pathFigures(*this);
    return f.empty() ? 0 : *std::max_element(f.begin(), f.end());
}

std::vector<StageRow> rowsOfStage(const ReportInput& input, Stage stage, bool endless) {
    std::vector<StageRow> rows;
    for (const auto& c : allCases()) {
        if ((c.tier != 0) != endless) continue;
        StageRow row;
        row.balanceCase = &c;
        for (const auto& s : input.stats)
            if (s.stage == stage && s.caseName == c.name) row.paths.push_back(&s);
        for (const auto& s : input.pooled)
            if (s.stage == stage && s.caseName == c.name) row.pooled = &s;
        // A case needs both its paths and its pooled entry to get a row, so code that is handed
        // these rows finds both.
        if (!row.paths.empty() && row.pooled) rows.push_back(row);
    }
    return rows;
}

double targetFloor(const BalanceCase& c) {
    if (c.level == 1 || c.level == 2) return 80;
    return c.level == 5 ? 35 : kWall;
}

double targetCeiling(const BalanceCase& c) { return c.chapter == 1 && c.level <= 2 ? 100 : kFreePass; }

Verdict verdictOf(const BalanceCase& c, int wins, int runs) {
    if (!c.chapter || runs <= 0) return Verdict::None;
    // At one standard error 1 win of 10 reaches up to about 23 %, a wall below 30, while 2 of 10
    // reach 35 % and stay unflagged. 50 of 50 start at about 98 %, above 97, but 10 of 10 only at
    // 91 %. Where the ceiling is 100 no interval can start above it, so there is no free pass.
    const RateInterval interval = winRateInterval(wins, runs, kFlagStandardErrors);
    if (interval.high < kWall) return Verdict::Wall;
    if (interval.low > targetCeiling(c)) return Verdict::FreePass;
    return Verdict::None;
}

std::string flagOf(const StageRow& row) {
    std::string walls, passes;
    const auto judge = [&](const CaseStats& s, const std::string& where) {
        // Broken runs have no outcome and must not count as losses.
        const int runs = s.runs - s.broken;
        const Verdict verdict = verdictOf(*row.balanceCase, s.wins, runs);
        if (verdict == Verdict::None) return;
        std::string& list = verdict == Verdict::Wall ? walls : passes;
        list += (list.empty() ? "" : ", ") + format("%s (%d of %d, %.0f %%)", where.c_str(), s.wins, runs, s.winRate());
    };
    for (const CaseStats* s : row.paths) judge(*s, format("path %d", s->path));
    // Paths that each show too little may together show enough.
    if (row.paths.size() > 1 && row.pooled) judge(*row.pooled, "all paths together");
    std::string flag;
    if (!walls.empty()) flag = "a wall on " + walls;
    if (!passes.empty()) flag += (flag.empty() ? "" : "; ") + std::string("a free pass on ") + passes;
    return flag;
}

std::string tierOrderFlag(const std::vector<StageRow>& tiers) {
    std::string flag;
    // Each tier is compared with the one just before it, so the rows must come in ascending tier
    // order. Medians of 300, 340 and 320 s flag the second tier only.
    for (size_t i = 1; i < tiers.size(); ++i)
        if (tiers[i].figure() > tiers[i - 1].figure())
            flag += format("%stier %d outlasts tier %d (%.0f s against %.0f s)", flag.empty() ? "" : "; ",
                           tiers[i].balanceCase->tier, tiers[i - 1].balanceCase->tier, tiers[i].figure(),
                           tiers[i - 1].figure());
    return flag;
}

std::optional<double> previousFigure(const Figures& previous, Stage stage, const std::string& caseName) {
    std::vector<double> figures;
    // Only stage and case are compared, so the entries of different paths all go into the median.
    for (const auto& [key, figure] : previous)
        if (std::get<0>(key) == stageName(stage) && std::get<1>(key) == caseName) figures.push_back(figure);
    if (figures.empty()) return std::nullopt;
    return median(figures);
}

Change changeOf(const BalanceCase& c, std::optional<double> now, std::optional<double> before) {
    if (!now) return {"–", false};
    if (!before) return {"new", false};
    if (c.tier) {
        // A percentage needs a positive base, so a former time of zero is treated as having none.
        if (*before <= 0) return {"new", false};
        const double percent = 100 * (*now - *before) / *before;
        const bool marked = std::fabs(percent) > kMarkedChange;
        // Adding 0.0 turns a negative zero into a positive one, so a change of -0.3 reads "+0" and
        // not "-0". The mark is decided on the unrounded change.
        return {format("%+.0f %%%s", std::round(percent) + 0.0, marked ? " !" : ""), marked};
    }
    const double points = *now - *before;
    const bool marked = std::fabs(points) > kMarkedChange;
    return {format("%+.0f%s", std::round(points) + 0.0, marked ? " !" : ""), marked};
}

}  // namespace balance
