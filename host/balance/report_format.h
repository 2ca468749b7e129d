// Helpers both report pages share: formatting, the rows of one stage, the marked win-rate change.
#pragma once

#include <string>
#include <vector>

#include "host/balance/balance_stats.h"
#include "host/balance/results_file.h"

namespace balance {

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::vector<const CaseStats*> statsOfStage(const std::vector<CaseStats>& stats, Stage stage);
// "+3", "**+15 !**" beyond the marked change, "new" when the compared report lacks the case.
std::string winRateChange(const CaseStats& now, const WinRates& previous);
bool winRateChangeMarked(const CaseStats& now, const WinRates& previous);

}  // namespace balance
