/*
 * Formats short pieces of text, picks out one stage's rows and words the win-rate change against
 * an earlier report. Both change functions look up the same pair of stage name and case name.
 */
#include "host/balance/report_format.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "host/balance/report_writer.h"

namespace balance {

std::string format(const char* fmt, ...) {
    // Longer results are cut to 511 characters, so long pages have to be appended piece by piece.
    char buffer[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
    return buffer;
}

// The pointers refer into `stats`, which must outlive the rows and not be resized meanwhile.
std::vector<const CaseStats*> statsOfStage(const std::vector<CaseStats>& stats, Stage stage) {
    std::vector<const CaseStats*> rows;
    for (const auto& s : stats)
        if (s.stage == stage) rows.push_back(&s);
    return rows;
}

bool winRateChangeMarked(const CaseStats& now, const WinRates& previous) {
    const auto it = previous.find({stageName(now.stage), now.caseName});
    return it != previous.end() && std::fabs(now.winRate() - it->second) > kMarkedWinRateChange;
}

std::string winRateChange(const CaseStats& now, const WinRates& previous) {
    const auto it = previous.find({stageName(now.stage), now.caseName});
    if (it == previous.end()) return "new";
    // The change is in percentage points: 62 after 50 gives "+12". The mark is decided on the
    // unrounded difference, not on this text.
    const std::string change = format("%+.0f", now.winRate() - it->second);
    return winRateChangeMarked(now, previous) ? "**" + change + " !**" : change;
}

}  // namespace balance
