#include "host/balance/balance_main.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "host/balance/balance_options.h"
#include "host/balance/process_pool.h"
#include "host/balance/profile_snapshots.h"
#include "host/balance/report_writer.h"
#include "host/balance/stage_profiles.h"

namespace balance {
namespace {

bool writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

std::vector<const BalanceCase*> chosenCases(const BalanceOptions& o) {
    std::vector<const BalanceCase*> cases;
    if (o.cases.empty())
        for (const auto& c : allCases()) cases.push_back(&c);
    for (const auto& name : o.cases) cases.push_back(findCase(name));
    return cases;
}

std::vector<Stage> chosenStages(const BalanceOptions& o) {
    std::vector<Stage> stages;
    if (o.stages.empty())
        for (const auto& s : allStages()) stages.push_back(s.stage);
    for (const auto& name : o.stages) stages.push_back(findStage(name)->stage);
    return stages;
}

// The profile of each stage: none for a new one, one for the fully bought, one per case for the reached.
struct StageProfiles {
    ProfileValues full;
    std::map<std::string, ProfileValues> reached;

    std::vector<std::string> argsFor(const PlannedRun& run) const {
        switch (run.stage) {
            case Stage::New: return {};
            case Stage::Full: return profileSetArgs(full);
            case Stage::Reached: {
                const auto it = reached.find(run.balanceCase->name);
                return it == reached.end() ? std::vector<std::string>{} : profileSetArgs(it->second);
            }
        }
        return {};
    }
};

std::vector<std::string> commandOf(const PlannedRun& run, const BalanceOptions& o, const std::string& program,
                                   const StageProfiles& profiles) {
    std::vector<std::string> cmd = {program, "--autoplay", "--quiet", "--seed", std::to_string(run.seed)};
    if (!o.assetsDir.empty()) {
        cmd.push_back("--assets");
        cmd.push_back(o.assetsDir);
    }
    for (const auto& a : run.balanceCase->modeArgs) cmd.push_back(a);
    for (const auto& a : profiles.argsFor(run)) cmd.push_back(a);
    return cmd;
}

// The reached stage: one campaign from a new profile, in order, with the autoplay's shop policy, noting
// the profile each battle first starts with. A case the campaign never got to starts from the furthest
// profile it did reach; the endless tiers from the last.
bool playCampaign(const BalanceOptions& o, const std::string& program, const std::filesystem::path& dir,
                  StageProfiles& profiles) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::vector<std::string> cmd = {program, "--quiet", "--seed", "1", "--campaign", std::to_string(o.campaignBattles), "--autoplay-away",
                                    "--profile-snapshots", dir.string()};
    if (!o.assetsDir.empty()) {
        cmd.push_back("--assets");
        cmd.push_back(o.assetsDir);
    }
    const auto outcome = runProcesses({cmd}, 1).front();
    const auto snapshots = readSnapshots(dir.string());
    if (outcome.exitCode != 0 || snapshots.empty()) {
        std::fprintf(stderr, "balance: the campaign for the reached stage failed (exit %d)\n", outcome.exitCode);
        return false;
    }
    const ProfileValues* furthest = nullptr;
    for (const auto& c : allCases()) {
        const auto it = snapshots.find(c.name);
        if (it != snapshots.end() && c.chapter) furthest = &it->second;
        if (it != snapshots.end()) {
            profiles.reached[c.name] = it->second;
        } else if (furthest) {
            profiles.reached[c.name] = *furthest;
        }
    }
    const auto summary = outcome.output.rfind("campaign: ");
    const std::string line = summary == std::string::npos
                                 ? ""
                                 : outcome.output.substr(summary, outcome.output.find('\n', summary) - summary + 1);
    std::printf("balance: the reached stage follows %s", line.empty() ? "a campaign\n" : line.c_str());
    return true;
}

}  // namespace

int runBalance(const std::vector<std::string>& args, const std::string& program) {
    const BalanceOptions o = parseBalanceOptions(args);
    if (!o.errors.empty()) {
        for (const auto& e : o.errors) std::fprintf(stderr, "balance: %s\n", e.c_str());
        std::fputs(balanceUsage().c_str(), stderr);
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path out = o.outDir.empty() ? fs::path(program).parent_path() / "balance" : fs::path(o.outDir);
    std::error_code ec;
    fs::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "balance: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }
    WinRates previous;
    if (!o.compareDir.empty() && !readWinRates((fs::path(o.compareDir) / "results.csv").string(), previous)) {
        std::fprintf(stderr, "balance: no results.csv in %s to compare with\n", o.compareDir.c_str());
        return 2;
    }

    StageProfiles profiles;
    const auto stages = chosenStages(o);
    if (std::find(stages.begin(), stages.end(), Stage::Full) != stages.end()) profiles.full = fullyBoughtProfile();
    if (std::find(stages.begin(), stages.end(), Stage::Reached) != stages.end() &&
        !playCampaign(o, program, out / "reached-profiles", profiles))
        return 1;
    const auto runs = planRuns(chosenCases(o), stages, o.seeds);
    std::vector<std::vector<std::string>> commands;
    for (const auto& run : runs) commands.push_back(commandOf(run, o, program, profiles));
    const auto start = std::chrono::steady_clock::now();
    const auto outcomes = runProcesses(commands, o.jobs);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::vector<std::optional<RunResult>> results;
    int broken = 0;
    for (size_t i = 0; i < outcomes.size(); ++i) {
        results.push_back(outcomes[i].exitCode == 0 ? parseResultLine(outcomes[i].output) : std::nullopt);
        if (!results.back()) {
            ++broken;
            std::string line;
            for (const auto& a : commands[i]) line += " " + a;
            std::fprintf(stderr, "balance: run gave no result (exit %d):%s\n", outcomes[i].exitCode, line.c_str());
        }
    }

    ReportInput input;
    input.stats = summarise(runs, results);
    input.previous = o.compareDir.empty() ? nullptr : &previous;
    input.seeds = o.seeds;
    input.runsPerSecond = seconds > 0 ? runs.size() / seconds : 0;
    if (!writeFile(out / "report.md", markdownReport(input)) || !writeFile(out / "report.html", htmlReport(input)) ||
        !writeResultsFile((out / "results.csv").string(), input.stats)) {
        std::fprintf(stderr, "balance: cannot write the report into %s\n", out.c_str());
        return 1;
    }
    std::printf("balance: %zu runs in %.1f s (%.1f runs per second), %d without a result; report in %s\n",
                runs.size(), seconds, input.runsPerSecond, broken, (out / "report.md").c_str());
    return broken ? 1 : 0;
}

}  // namespace balance
