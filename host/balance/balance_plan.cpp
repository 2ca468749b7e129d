/*
 * Keeps the tables of cases and stages and multiplies a choice of them out into runs. The case
 * list is shared by the whole process: built for the built-in chapters on first use, replaced
 * whole by useChapters. Runs point into it rather than copy from it, so the chapters must be
 * settled before a case is looked up.
 */
#include "host/balance/balance_plan.h"

namespace balance {
namespace {

// Four chapters give 1 + 4 × 5 + 3 = 24 cases. The order matters: lastLevel takes the last case
// with a chapter, and profilesOfCampaign carries the furthest profile down the list to the tiers.
std::vector<BalanceCase> buildCases(int chapters) {
    std::vector<BalanceCase> cases;
    cases.push_back({"tutorial", {"--tutorial"}, 0, 0, 0});
    for (int c = 1; c <= chapters; ++c)
        for (int l = 1; l <= 5; ++l) {
            const std::string name = std::to_string(c) + "-" + std::to_string(l);
            cases.push_back({name, {"--level", name}, c, l, 0});
        }
    for (int t = 1; t <= 3; ++t)
        cases.push_back({"endless-" + std::to_string(t),
                         {"--endless", std::to_string(t), "--seconds", std::to_string(kEndlessSeconds)}, 0, 0, t});
    return cases;
}

std::vector<BalanceCase>& cases() {
    static std::vector<BalanceCase> list = buildCases(kBuiltInChapters);
    return list;
}

}  // namespace

// Frees the old cases, so pointers from an earlier findCase or allCases dangle.
void useChapters(int chapters) { cases() = buildCases(chapters); }

const std::vector<BalanceCase>& allCases() { return cases(); }

const BalanceCase* findCase(const std::string& name) {
    for (const auto& c : allCases())
        if (c.name == name) return &c;
    return nullptr;
}

const std::vector<StageInfo>& allStages() {
    static const std::vector<StageInfo> stages = {
        {Stage::New, "new", "a new profile", "#d9534f", true},
        {Stage::Reached, "reached", "the profiles reached by playing the campaign in order", "#f0ad4e", true},
        {Stage::Held, "held", "the new data with the compared report's reached profiles held fixed", "#8e6fc1",
         false},
        {Stage::Full, "full", "a fully bought profile", "#3c9a5f", true},
    };
    return stages;
}

// Passes over the held stage, so `--stages held` is reported as unknown.
const StageInfo* findStage(const std::string& name) {
    for (const auto& s : allStages())
        if (s.chosen && name == s.name) return &s;
    return nullptr;
}

const StageInfo& stageInfo(Stage stage) {
    for (const auto& info : allStages())
        if (info.stage == stage) return info;
    return allStages().front();
}

const char* stageName(Stage stage) { return stageInfo(stage).name; }

// A stage without paths goes round the path loop once, as path 0. One case in the new and reached
// stages with 10 seeds and 5 paths makes 10 + 50 = 60 runs.
std::vector<PlannedRun> planRuns(const std::vector<const BalanceCase*>& cases, const std::vector<Stage>& stages,
                                 int seeds, int paths) {
    std::vector<PlannedRun> runs;
    for (const BalanceCase* c : cases)
        for (Stage s : stages)
            for (int path = stageHasPaths(s) ? 1 : 0; path <= (stageHasPaths(s) ? paths : 0); ++path)
                for (long seed = 1; seed <= seeds; ++seed) runs.push_back({c, s, seed, path});
    return runs;
}

}  // namespace balance
