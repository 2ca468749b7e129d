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
// A few seeds prove little (at one standard error 2 wins of 10 leave 10-35 %, 10 of 10 leave 91-100 %), so a
// level is a wall or a free pass only when its win rate's interval of this many standard errors lies wholly
// beyond the line.
inline constexpr double kFlagStandardErrors = 1;
enum class Verdict { None, Wall, FreePass };
Verdict verdictOf(const BalanceCase& c, int wins, int runs);
// "a wall on path 2 (1 of 10, 10 %)", "a free pass over all paths (50 of 50, 100 %)", joined; empty when
// the runs show the level to be neither on any path nor over all paths together.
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
