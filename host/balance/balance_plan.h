// The report's plan: every case (a campaign level, the tutorial, an endless tier) played with every
// profile stage for every seed, each run one headless process with its own arguments.
#pragma once

#include <string>
#include <vector>

namespace balance {

struct BalanceCase {
    std::string name;                    // "1-1", "tutorial", "endless-1"
    std::vector<std::string> modeArgs;   // the headless arguments that start it
    int chapter = 0;                     // from 1 for a campaign level, 0 otherwise
    int level = 0;
    int tier = 0;                        // from 1 for an endless tier, 0 otherwise
};

// An endless run that lasts this long is stopped: it has shown that the tier holds no threat.
inline constexpr int kEndlessSeconds = 900;

// `Held` is the reached stage played again with the profiles of a compared report: the new data alone.
enum class Stage { New, Reached, Held, Full };

struct StageInfo {
    Stage stage;
    const char* name;
    const char* title;
    const char* colour;                  // its line in the charts
    bool chosen;                         // a stage --stages can name; the held one comes with --compare
};

// The campaign's chapters, as the level table the runs read has them; four until told otherwise. Every
// case a report names exists once this is set.
inline constexpr int kBuiltInChapters = 4;
void useChapters(int chapters);
const std::vector<BalanceCase>& allCases();
const BalanceCase* findCase(const std::string& name);
const std::vector<StageInfo>& allStages();
const StageInfo* findStage(const std::string& name);   // only the stages --stages can name
const StageInfo& stageInfo(Stage stage);
const char* stageName(Stage stage);
// The reached and the held stage play one set of runs per campaign path.
inline bool stageHasPaths(Stage stage) { return stage == Stage::Reached || stage == Stage::Held; }

struct PlannedRun {
    const BalanceCase* balanceCase;
    Stage stage;
    long seed;
    int path = 0;                        // from 1 in a stage with paths, 0 otherwise
};

// Seeds 1..seeds, in the order cases × stages × paths × seeds.
std::vector<PlannedRun> planRuns(const std::vector<const BalanceCase*>& cases, const std::vector<Stage>& stages,
                                 int seeds, int paths);

}  // namespace balance
