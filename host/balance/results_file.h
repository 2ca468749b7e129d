// results.csv: the report's figures in a form a later report reads back to compare win rates.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/balance/balance_stats.h"

namespace balance {

bool writeResultsFile(const std::string& path, const std::vector<CaseStats>& stats);

// Win rate by (stage name, case name). Empty (and false) when the file cannot be read.
using WinRates = std::map<std::pair<std::string, std::string>, double>;
bool readWinRates(const std::string& path, WinRates& out);

}  // namespace balance
