// The balance report: plays every case with every profile stage for N seeds in parallel child processes
// and writes report.md, report.html and results.csv.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace balance {

// How the report plays its runs: `play` plays one from the headless host's arguments, as that host's
// main would, and returns its exit code; `prepare` loads, once and before any run starts, what every run
// with these shared arguments (--assets) reads and none changes, using that many threads.
struct RunPlayer {
    std::function<int(const std::vector<std::string>& args)> play;
    std::function<void(const std::vector<std::string>& sharedArgs, int threads)> prepare;
    // The campaign's chapters in the level table runs with these arguments play; none: the built-in four.
    std::function<int(const std::vector<std::string>& sharedArgs)> chapters;
};

// `program` is the headless host that `player` stands for (this very program): the report names it in
// each run's command, so any run can be played again by hand.
int runBalance(const std::vector<std::string>& args, const std::string& program, const RunPlayer& player);

}  // namespace balance
