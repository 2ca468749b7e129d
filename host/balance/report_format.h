// What both report pages share: formatting, a stage's rows, the targets a level is judged by, the flags
// and the changes since a compared report.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/balance/balance_stats.h"
#include "host/balance/report_writer.h"

namespace balance {

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// One case at one stage: its figures per path (one entry for a stage without paths) and all runs pooled.
struct StageRow {
    const BalanceCase* balanceCase = nullptr;
    std::vector<const CaseStats*> paths;
    const CaseStats* pooled = nullptr;

    double figure() const;   // the median of the paths' figures
    double low() const;      // the lowest and highest path
    double high() const;
};

// The rows of a stage in the order of the cases; `endless` picks the endless tiers, otherwise the others.
std::vector<StageRow> rowsOfStage(const ReportInput& input, Stage stage, bool endless);

// A campaign level's target win rate: x-1 and x-2 at least 80, x-5 at least 35, every level 30 to 97
// (1-1 and 1-2 may reach 100).
double targetFloor(const BalanceCase& c);
double targetCeiling(const BalanceCase& c);
inline constexpr double kWall = 30, kFreePass = 97;
// "a wall on path 2 (20 %)", "a free pass on path 1 (100 %)", joined; empty when the level is neither
// on any path.
std::string flagOf(const StageRow& row);
// The stages' endless tiers whose median survival exceeds an easier tier's: "tier 3 outlasts tier 2".
std::string tierOrderFlag(const std::vector<StageRow>& tiers);

// The compared report's figure of a case at a stage: the median over its paths; none when it lacks it.
std::optional<double> previousFigure(const Figures& previous, Stage stage, const std::string& caseName);

// A change in points (a win rate) or percent (an endless survival time), marked beyond kMarkedChange.
struct Change {
    std::string text;      // "+3", "-12 !" (marked), "+15 % !", "new"
    bool marked = false;
};
Change changeOf(const BalanceCase& c, std::optional<double> now, std::optional<double> before);

}  // namespace balance
