// What the report says of one case at one profile stage, summed over its seeds.
#pragma once

#include <string>
#include <vector>

#include "host/balance/balance_plan.h"
#include "host/balance/result_line.h"

namespace balance {

struct CaseStats {
    std::string caseName;
    Stage stage = Stage::New;
    int runs = 0;
    int wins = 0;
    int broken = 0;            // runs that printed no result line
    double medianTime = 0;
    double worstTime = 0;      // the longest run: the slowest win, or the longest survival
    double medianKills = 0;
    double medianGold = 0;
    double medianLife = 0;
    double medianItems = 0;
    int lossWave = 0;          // the wave where most losses happen; 0 when none is lost or none reported

    double winRate() const { return runs - broken > 0 ? 100.0 * wins / (runs - broken) : 0; }
};

// One entry per case and stage, in the order the runs were planned; `results[i]` belongs to `runs[i]`.
std::vector<CaseStats> summarise(const std::vector<PlannedRun>& runs,
                                 const std::vector<std::optional<RunResult>>& results);

double median(std::vector<double> values);

}  // namespace balance
