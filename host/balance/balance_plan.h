// The report's plan: every case (a campaign level, the tutorial, an endless tier) played with every
// profile stage for every seed, each run one headless process with its own arguments.
#pragma once

#include <string>
#include <vector>

namespace balance {

struct BalanceCase {
    std::string name;                    // "1-1", "tutorial", "endless-1"
    std::vector<std::string> modeArgs;   // the headless arguments that start it
    int chapter = 0;                     // 1–4 for a campaign level, 0 otherwise
    int level = 0;
};

// An endless run that lasts this long is stopped: it has shown that the tier holds no threat.
inline constexpr int kEndlessSeconds = 900;

enum class Stage { New, Reached, Full };

struct StageInfo {
    Stage stage;
    const char* name;
    const char* title;
};

const std::vector<BalanceCase>& allCases();
const BalanceCase* findCase(const std::string& name);
const std::vector<StageInfo>& allStages();
const StageInfo* findStage(const std::string& name);
const char* stageName(Stage stage);

struct PlannedRun {
    const BalanceCase* balanceCase;
    Stage stage;
    long seed;
};

// Seeds 1..seeds, in the order cases × stages × seeds.
std::vector<PlannedRun> planRuns(const std::vector<const BalanceCase*>& cases, const std::vector<Stage>& stages,
                                 int seeds);

}  // namespace balance
