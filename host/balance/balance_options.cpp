/*
 * Turns the report's arguments into a BalanceOptions without stopping at the first bad one: each
 * problem is added to `errors`, and runBalance prints them all and plays nothing. Case and stage
 * names are checked against the plan's tables while parsing, so useChapters has to be called first
 * for a level table's own chapters to count.
 */
#include "host/balance/balance_options.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "host/balance/balance_plan.h"

namespace balance {
namespace {

// Writes `out` only on success, so a refused value leaves the option's default standing. The whole
// text must be the number: for "12x" strtol stops at the x and the value is refused.
bool parseCount(const std::string& text, int low, int high, int& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (!end || *end != '\0' || errno == ERANGE || value < low || value > high) return false;
    out = static_cast<int>(value);
    return true;
}

// Empty parts are dropped: "1-1,,1-5," gives two names, and "," gives none, which the report takes
// as no choice made.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

}  // namespace

bool isBalanceRun(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), "--balance") != args.end();
}

BalanceOptions parseBalanceOptions(const std::vector<std::string>& args) {
    BalanceOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--balance") continue;
        if (a == "--show-runs") {
            o.showRuns = true;
            continue;
        }
        // Whatever follows is taken as the value, even another option. `a` still refers to the
        // option itself after `++i`.
        const bool hasValue = i + 1 < args.size();
        const std::string value = hasValue ? args[++i] : std::string();
        if (!hasValue) {
            o.errors.push_back("missing value for " + a);
        } else if (a == "--seeds") {
            if (!parseCount(value, 1, 1000, o.seeds)) o.errors.push_back("--seeds takes 1 to 1000");
        } else if (a == "--jobs") {
            if (!parseCount(value, 1, 256, o.jobs)) o.errors.push_back("--jobs takes 1 to 256");
        } else if (a == "--run-limit") {
            if (!parseCount(value, 1, 86400, o.runLimitSeconds)) o.errors.push_back("--run-limit takes 1 to 86400 seconds");
        } else if (a == "--paths") {
            if (!parseCount(value, 1, 50, o.paths)) o.errors.push_back("--paths takes 1 to 50");
        } else if (a == "--campaign-battles") {
            if (!parseCount(value, 1, 1000, o.campaignBattles)) o.errors.push_back("--campaign-battles takes 1 to 1000");
        } else if (a == "--out") {
            o.outDir = value;
        } else if (a == "--compare") {
            o.compareDir = value;
        } else if (a == "--assets") {
            o.assetsDir = value;
        } else if (a == "--cases") {
            // chosenCases and chosenStages use the lookups' pointers unchecked, relying on the
            // errors added here and for --stages.
            o.cases = splitList(value);
            for (const auto& c : o.cases)
                if (!findCase(c)) o.errors.push_back("unknown case " + c);
        } else if (a == "--stages") {
            o.stages = splitList(value);
            for (const auto& s : o.stages)
                if (!findStage(s)) o.errors.push_back("unknown stage " + s);
        } else {
            o.errors.push_back("unknown argument " + a);
        }
    }
    return o;
}

std::string balanceUsage() {
    return "balance report: --balance [--seeds N] [--paths P] [--out DIR] [--compare OLD_DIR] [--jobs J]\n"
           "                [--campaign-battles K] [--run-limit SECONDS] [--show-runs]\n"
           "                [--cases 1-1,1-5,tutorial,endless-1] [--stages new,reached,full]\n";
}

}  // namespace balance
