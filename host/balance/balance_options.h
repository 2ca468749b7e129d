// BalanceOptions: the command line of the balance report (`--balance`), parsed apart from the game's own
// options because the report runs no game itself: it starts headless runs and reads their result lines.
#pragma once

#include <string>
#include <vector>

namespace balance {

struct BalanceOptions {
    int seeds = 10;
    std::string outDir;                  // default: balance/ beside the program
    std::string compareDir;              // an earlier report to compare win rates with
    std::string assetsDir;
    std::vector<std::string> cases;      // "1-1", "tutorial", "endless-2"; empty: all of them
    std::vector<std::string> stages;     // "new", "reached", "full"; empty: all three
    int paths = 5;                       // campaigns the reached stage plays, campaign k with seed k
    int campaignBattles = 60;            // battles each of the reached stage's campaigns plays
    int jobs = 0;                        // parallel runs; 0: one per core
    int runLimitSeconds = 120;           // a run still going after this has hung; the campaign gets this per battle
    bool showRuns = false;               // print each run's command and result line
    std::vector<std::string> errors;
};

bool isBalanceRun(const std::vector<std::string>& args);
BalanceOptions parseBalanceOptions(const std::vector<std::string>& args);
std::string balanceUsage();

}  // namespace balance
