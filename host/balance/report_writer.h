// The balance report: report.md (a table per profile stage, the flagged levels, the endless tiers) and
// report.html (the same tables with charts across the campaign and the tiers, as inline SVG). Both are
// the same byte for byte whenever the data and the options are.
#pragma once

#include <string>
#include <vector>

#include "host/balance/balance_stats.h"
#include "host/balance/results_file.h"

namespace balance {

// Win rates that moved by more than this many points since the compared report are marked, and endless
// survival times that moved by more than this many percent.
inline constexpr double kMarkedChange = 10;

struct ReportInput {
    std::vector<CaseStats> stats;         // per case, stage and path
    std::vector<CaseStats> pooled;        // per case and stage, all paths together
    const Figures* previous = nullptr;    // the compared report, if any
    int seeds = 0;
    int paths = 0;
};

std::string markdownReport(const ReportInput& input);
std::string htmlReport(const ReportInput& input);

}  // namespace balance
