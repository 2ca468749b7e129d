// What the report says of one case at one profile stage (and campaign path), summed over its seeds.
#pragma once

#include <string>
#include <vector>

#include "host/balance/balance_plan.h"
#include "host/balance/result_line.h"

namespace balance {

struct CaseStats {
    std::string caseName;
    Stage stage = Stage::New;
    int path = 0;              // the campaign path of a reached or held stage; 0 for the others or all paths
    int tier = 0;              // from 1 for an endless tier
    int runs = 0;
    int wins = 0;
    int broken = 0;            // runs that printed no result line
    int capped = 0;            // runs still going when they were stopped (an endless tier at its cap)
    double medianTime = 0;     // seconds; for an endless tier its survival time
    double lowTime = 0;        // the quarter of the runs that ended soonest ended by this (25th percentile)
    double highTime = 0;       // and three quarters by this (75th percentile)
    double slowestWin = 0;     // the longest won run; 0 when none was won
    double medianKills = 0;
    double medianGold = 0;
    double medianLife = 0;
    double medianItems = 0;
    int lossWave = 0;          // the wave where most losses happen; 0 when none is lost or none reported

    double winRate() const { return runs - broken > 0 ? 100.0 * wins / (runs - broken) : 0; }
    // What the report judges a case by: the win rate, or for an endless tier the median survival.
    double figure() const { return tier ? medianTime : winRate(); }
};

// One entry per case, stage and path, in the order the runs were planned; `results[i]` belongs to
// `runs[i]`. `pooled` sums a stage's paths into one entry (path 0).
std::vector<CaseStats> summarise(const std::vector<PlannedRun>& runs,
                                 const std::vector<std::optional<RunResult>>& results, bool pooled = false);

// Where the true win rate of `runs` runs with `wins` won lies, in %, allowing for how few runs there are:
// the Wilson score interval at `z` standard errors (it stays inside 0-100 and is not empty at 0 or all wins).
struct RateInterval {
    double low = 0, high = 100;
};
RateInterval winRateInterval(int wins, int runs, double z);

double median(std::vector<double> values);
// The value below which the fraction `q` of the values lie, between neighbours as a spreadsheet does.
double quantile(std::vector<double> values, double q);

}  // namespace balance
