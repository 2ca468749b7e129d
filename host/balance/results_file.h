// results.csv: the report's figures per stage, path and case, in a form a later report reads back to
// compare with; report.options: what a compared report must share (seeds, paths, cases).
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "host/balance/balance_stats.h"

namespace balance {

bool writeResultsFile(const std::string& path, const std::vector<CaseStats>& stats);

// Each case's figure (a win rate, or an endless tier's median survival) by (stage name, case name, path).
// Empty (and false) when the file cannot be read.
using Figures = std::map<std::tuple<std::string, std::string, int>, double>;
bool readFigures(const std::string& path, Figures& out);

// What makes two reports comparable: the same seeds, paths and cases.
struct ReportKey {
    int seeds = 0;
    int paths = 0;
    std::vector<std::string> cases;
    bool operator==(const ReportKey&) const = default;
};
bool writeReportKey(const std::string& path, const ReportKey& key);
bool readReportKey(const std::string& path, ReportKey& out);
std::string describeKey(const ReportKey& key);   // "10 seeds, 5 paths, cases 1-1,1-2"

}  // namespace balance
