#include "host/balance/balance_main.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "host/balance/balance_options.h"
#include "host/balance/process_pool.h"
#include "host/balance/profile_snapshots.h"
#include "host/balance/report_writer.h"
#include "host/balance/result_line.h"
#include "host/balance/stage_profiles.h"

namespace balance {
namespace {

namespace fs = std::filesystem;

constexpr const char* kReportClockStart = "2026-01-05 10:00:00";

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
        for (const auto& s : allStages())
            if (s.chosen) stages.push_back(s.stage);
    for (const auto& name : o.stages) stages.push_back(findStage(name)->stage);
    return stages;
}

// The profile of each stage: none for a new one, one for the fully bought, one per path and case for the
// reached and the held.
struct StageProfiles {
    using ByCase = std::map<std::string, ProfileValues>;
    ProfileValues full;
    std::map<int, ByCase> reached, held;

    std::vector<std::string> argsFor(const PlannedRun& run) const {
        switch (run.stage) {
            case Stage::New: return {};
            case Stage::Full: return profileSetArgs(full);
            case Stage::Reached: return argsOf(reached, run);
            case Stage::Held: return argsOf(held, run);
        }
        return {};
    }

private:
    static std::vector<std::string> argsOf(const std::map<int, ByCase>& paths, const PlannedRun& run) {
        const auto path = paths.find(run.path);
        if (path == paths.end()) return {};
        const auto it = path->second.find(run.balanceCase->name);
        return it == path->second.end() ? std::vector<std::string>{} : profileSetArgs(it->second);
    }
};

// The arguments every run and the campaign share. One fixed start on the wall clock (local time, as a
// device shows it): stamina, days and sign-ins then come out the same whenever and wherever the report
// is made, so the report is the same on every machine.
std::vector<std::string> sharedArgsOf(const BalanceOptions& o) {
    std::vector<std::string> args = {"--clock", kReportClockStart};
    if (!o.assetsDir.empty()) args.insert(args.end(), {"--assets", o.assetsDir});
    return args;
}

std::vector<std::string> commandOf(const PlannedRun& run, const BalanceOptions& o, const std::string& program,
                                   const StageProfiles& profiles) {
    std::vector<std::string> cmd = {program, "--autoplay", "--quiet", "--seed", std::to_string(run.seed)};
    for (const auto& a : sharedArgsOf(o)) cmd.push_back(a);
    for (const auto& a : run.balanceCase->modeArgs) cmd.push_back(a);
    for (const auto& a : profiles.argsFor(run)) cmd.push_back(a);
    return cmd;
}

// The child plays what the command, typed in a shell, would play: the same arguments after the program.
ProcessPool::Body playing(const RunPlayer& player, const std::vector<std::string>& command) {
    return [&player, args = std::vector<std::string>(command.begin() + 1, command.end())] { return player.play(args); };
}

// An argument as a shell takes it back: quoted when it holds a space or anything else a shell reads.
std::string shellWord(const std::string& arg) {
    const bool plain = !arg.empty() && std::all_of(arg.begin(), arg.end(), [](unsigned char c) {
        return std::isalnum(c) || (c != 0 && std::strchr("_./=,:+-@%", c));
    });
    if (plain) return arg;
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string joined(const std::vector<std::string>& command) {
    std::string line;
    for (const auto& a : command) line += (line.empty() ? "" : " ") + shellWord(a);
    return line;
}

fs::path pathDir(const fs::path& snapshots, int path) { return snapshots / ("path-" + std::to_string(path)); }

// The campaign level played last, where a campaign has noted every profile it needs.
std::string lastLevel() {
    std::string last;
    for (const auto& c : allCases())
        if (c.chapter) last = c.name;
    return last;
}

// One path of the reached stage: a campaign from a new profile, in order, with the autoplay's shop
// policy and the path's own seed, noting the profile each battle first starts with, until the last
// level starts.
std::vector<std::string> campaignCommand(const BalanceOptions& o, const std::string& program, int path,
                                         const fs::path& dir) {
    std::vector<std::string> cmd = {program, "--quiet", "--seed", std::to_string(path), "--campaign",
                                    std::to_string(o.campaignBattles), "--campaign-until", lastLevel(),
                                    "--autoplay-away", "--profile-snapshots", dir.string()};
    for (const auto& a : sharedArgsOf(o)) cmd.push_back(a);
    return cmd;
}

// A case the campaign never got to starts from the furthest profile it did reach; the endless tiers from
// the last.
StageProfiles::ByCase profilesOfCampaign(const std::map<std::string, ProfileValues>& snapshots) {
    StageProfiles::ByCase byCase;
    const ProfileValues* furthest = nullptr;
    for (const auto& c : allCases()) {
        const auto it = snapshots.find(c.name);
        if (it != snapshots.end() && c.chapter) furthest = &it->second;
        if (it != snapshots.end()) {
            byCase[c.name] = it->second;
        } else if (furthest) {
            byCase[c.name] = *furthest;
        }
    }
    return byCase;
}

bool readCampaign(const ProcessOutcome& outcome, int path, const fs::path& dir, StageProfiles& profiles) {
    const auto snapshots = readSnapshots(dir.string());
    if (outcome.exitCode != 0 || snapshots.empty()) {
        std::fprintf(stderr, "balance: the campaign of reached path %d failed (%s)\n", path,
                     outcome.timedOut ? "out of time" : ("exit " + std::to_string(outcome.exitCode)).c_str());
        return false;
    }
    profiles.reached[path] = profilesOfCampaign(snapshots);
    const auto summary = outcome.output.rfind("campaign: ");
    const std::string line = summary == std::string::npos
                                 ? ""
                                 : outcome.output.substr(summary, outcome.output.find('\n', summary) - summary + 1);
    std::printf("balance: reached path %d follows %s", path, line.empty() ? "a campaign\n" : line.c_str());
    return true;
}

// The compared report's own reached profiles, to play the new data with: refused unless it is a report
// of the same seeds, paths and cases, with every path's profiles.
bool readCompared(const BalanceOptions& o, const ReportKey& key, bool reachedStage, Figures& previous,
                  StageProfiles& profiles) {
    const fs::path dir = o.compareDir;
    ReportKey old;
    if (!readFigures((dir / "results.csv").string(), previous) || !readReportKey((dir / "report.options").string(), old)) {
        std::fprintf(stderr, "balance: %s holds no report to compare with (results.csv and report.options)\n",
                     o.compareDir.c_str());
        return false;
    }
    if (!(old == key)) {
        std::fprintf(stderr, "balance: %s was made with %s; this report plays %s, so they cannot be compared\n",
                     o.compareDir.c_str(), describeKey(old).c_str(), describeKey(key).c_str());
        return false;
    }
    for (int path = 1; reachedStage && path <= o.paths; ++path) {
        const auto snapshots = readSnapshots(pathDir(dir / "reached-profiles", path).string());
        if (snapshots.empty()) {
            std::fprintf(stderr, "balance: %s has no reached profiles of path %d to hold fixed\n",
                         o.compareDir.c_str(), path);
            return false;
        }
        profiles.held[path] = profilesOfCampaign(snapshots);
    }
    return true;
}

// Worked out in a child like any run, so this process never touches the game's stores and every run
// forked after it starts as a fresh program would.
int printFullyBoughtProfile() {
    std::fputs(vk::profile::profileTextLines(fullyBoughtProfile()).c_str(), stdout);
    return 0;
}

}  // namespace

int runBalance(const std::vector<std::string>& args, const std::string& program, const RunPlayer& player) {
    const auto began = std::chrono::steady_clock::now();
    // The level table's chapters make the cases, and --assets picks the level table: read before the
    // options, whose cases must exist.
    if (player.chapters) {
        std::vector<std::string> assets;
        const auto at = std::find(args.begin(), args.end(), "--assets");
        if (at != args.end() && at + 1 != args.end()) assets = {"--assets", *(at + 1)};
        useChapters(player.chapters(assets));
    }
    const BalanceOptions o = parseBalanceOptions(args);
    if (!o.errors.empty()) {
        for (const auto& e : o.errors) std::fprintf(stderr, "balance: %s\n", e.c_str());
        std::fputs(balanceUsage().c_str(), stderr);
        return 2;
    }
    const fs::path out = o.outDir.empty() ? fs::path(program).parent_path() / "balance" : fs::path(o.outDir);
    std::error_code ec;
    fs::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "balance: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }
    auto stages = chosenStages(o);
    const bool reachedStage = std::find(stages.begin(), stages.end(), Stage::Reached) != stages.end();
    const bool fullStage = std::find(stages.begin(), stages.end(), Stage::Full) != stages.end();
    const auto cases = chosenCases(o);
    ReportKey key{o.seeds, o.paths, {}};
    for (const BalanceCase* c : cases) key.cases.push_back(c->name);
    StageProfiles profiles;
    Figures previous;
    if (!o.compareDir.empty()) {
        if (!readCompared(o, key, reachedStage, previous, profiles)) return 2;
        if (reachedStage) stages.insert(std::find(stages.begin(), stages.end(), Stage::Reached) + 1, Stage::Held);
    }
    const auto runs = planRuns(cases, stages, o.seeds, o.paths);
    const fs::path snapshotsDir = out / "reached-profiles";
    if (reachedStage) fs::remove_all(snapshotsDir, ec);

    // The campaigns go first, being the longest jobs; the new and the held stage's runs need nothing more
    // and fill the other cores meanwhile, and each other stage's runs (a path's) are queued once their
    // profile is known.
    ProcessPool pool(o.jobs);
    if (player.prepare) player.prepare(sharedArgsOf(o), pool.jobs());
    std::vector<std::vector<std::string>> commands(runs.size());
    std::vector<size_t> jobOfRun(runs.size());
    // A run whose command is one already queued (two paths that start a case with the same profile, or a
    // held stage whose profiles are the reached ones) prints the same lines: it is played once.
    std::map<std::vector<std::string>, size_t> jobOfCommand;
    const auto queueStage = [&](Stage stage, int path) {
        for (size_t i = 0; i < runs.size(); ++i) {
            if (runs[i].stage != stage || runs[i].path != path) continue;
            commands[i] = commandOf(runs[i], o, program, profiles);
            const auto [known, fresh] = jobOfCommand.try_emplace(commands[i], 0);
            if (fresh) known->second = pool.add(playing(player, commands[i]), o.runLimitSeconds);
            jobOfRun[i] = known->second;
        }
    };
    constexpr size_t kNoJob = static_cast<size_t>(-1);
    std::vector<std::vector<std::string>> campaigns;
    std::map<size_t, int> pathOfJob;
    for (int path = 1; reachedStage && path <= o.paths; ++path) {
        campaigns.push_back(campaignCommand(o, program, path, pathDir(snapshotsDir, path)));
        pathOfJob[pool.add(playing(player, campaigns.back()), double(o.runLimitSeconds) * o.campaignBattles)] = path;
    }
    const size_t fullProfileJob = fullStage ? pool.add(printFullyBoughtProfile, o.runLimitSeconds) : kNoJob;
    queueStage(Stage::New, 0);
    for (int path = 1; !o.compareDir.empty() && path <= o.paths; ++path) queueStage(Stage::Held, path);
    bool failed = false;
    const auto start = std::chrono::steady_clock::now();
    pool.run([&](size_t job, const ProcessOutcome& outcome) {
        if (const auto path = pathOfJob.find(job); path != pathOfJob.end()) {
            if (!readCampaign(outcome, path->second, pathDir(snapshotsDir, path->second), profiles)) {
                failed = true;
                pool.dropQueued();
                return;
            }
            queueStage(Stage::Reached, path->second);
        } else if (job == fullProfileJob) {
            if (outcome.exitCode != 0) {
                std::fprintf(stderr, "balance: the fully bought profile could not be worked out\n");
                failed = true;
                pool.dropQueued();
                return;
            }
            profiles.full = vk::profile::parseProfileTextLines(outcome.output);
            queueStage(Stage::Full, 0);
        }
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (failed) return 1;

    std::vector<std::optional<RunResult>> results;
    int broken = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        const ProcessOutcome& outcome = pool.outcome(jobOfRun[i]);
        results.push_back(outcome.exitCode == 0 ? parseResultLine(outcome.output) : std::nullopt);
        if (o.showRuns) {
            const std::string line = resultLineText(outcome.output);
            std::printf("run: %s\n%s\n", joined(commands[i]).c_str(), line.empty() ? "no result" : line.c_str());
        }
        if (!results.back()) {
            ++broken;
            const std::string why = outcome.timedOut ? "out of time after " + std::to_string(o.runLimitSeconds) + " s"
                                                     : "exit " + std::to_string(outcome.exitCode);
            std::fprintf(stderr, "balance: run gave no result (%s): %s\n", why.c_str(), joined(commands[i]).c_str());
        }
    }

    ReportInput input;
    input.stats = summarise(runs, results);
    input.pooled = summarise(runs, results, true);
    input.previous = o.compareDir.empty() ? nullptr : &previous;
    input.seeds = o.seeds;
    input.paths = o.paths;
    if (!writeFile(out / "report.md", markdownReport(input)) || !writeFile(out / "report.html", htmlReport(input)) ||
        !writeResultsFile((out / "results.csv").string(), input.stats) ||
        !writeReportKey((out / "report.options").string(), key)) {
        std::fprintf(stderr, "balance: cannot write the report into %s\n", out.c_str());
        return 1;
    }
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("balance: %zu runs (%zu played, the others repeat one's command) in %.1f s (%.1f runs per second), "
                "%d without a result; the whole report took %.1f s; report in %s\n",
                runs.size(), jobOfCommand.size(), seconds, seconds > 0 ? runs.size() / seconds : 0, broken, total,
                (out / "report.md").c_str());
    return broken ? 1 : 0;
}

}  // namespace balance
