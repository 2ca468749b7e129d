// The balance report: report.md (a table per profile stage) and report.html (the same tables with charts
// of win rate and gold across the twenty levels, one line per stage, as inline SVG).
#pragma once

#include <string>
#include <vector>

#include "host/balance/balance_stats.h"
#include "host/balance/results_file.h"

namespace balance {

// Levels whose win rate moved by more than this many points since the compared report are marked.
inline constexpr double kMarkedWinRateChange = 10;

struct ReportInput {
    std::vector<CaseStats> stats;
    const WinRates* previous = nullptr;   // the compared report, if any
    int seeds = 0;
    double runsPerSecond = 0;
};

std::string markdownReport(const ReportInput& input);
std::string htmlReport(const ReportInput& input);

}  // namespace balance
