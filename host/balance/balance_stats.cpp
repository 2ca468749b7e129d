/*
 * Reduces the results of planned runs to one CaseStats per case, stage and path, and supplies the
 * quantile and interval arithmetic for judging them. summarise() goes through the runs once,
 * counting straight into the stats and collecting the raw figures in lists beside them. finish()
 * then turns those lists into medians and quartiles, so it must come after the last run has been
 * added. Only the stats are returned; the lists end with the call.
 */
#include "host/balance/balance_stats.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace balance {

double quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // A fractional position in the sorted values: for 10, 20, 30, 40 and q = 0.25 it is 0.75,
    // which gives 10 + 10 * 0.75 = 17.5.
    const double at = q * static_cast<double>(values.size() - 1);
    const size_t below = static_cast<size_t>(at);
    // At q = 1 or with a single value there is no upper neighbour to read.
    if (below + 1 >= values.size()) return values.back();
    return values[below] + (values[below + 1] - values[below]) * (at - static_cast<double>(below));
}

double median(std::vector<double> values) { return quantile(std::move(values), 0.5); }

RateInterval winRateInterval(int wins, int runs, double z) {
    if (runs <= 0) return {};
    const double n = runs, p = wins / n, z2 = z * z;
    // The centre is drawn from p towards one half, more strongly the fewer the runs: 2 wins of 10
    // at z = 1 give 0.227 ± 0.124, so about 10.4 to 35.1 %.
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    return {100 * std::max(0.0, centre - half), 100 * std::min(1.0, centre + half)};
}

namespace {

struct Collected {
    CaseStats stats;
    std::map<std::string, std::vector<double>> values;
    std::vector<double> winTimes;
    std::map<int, int> lossWaves;
};

void finish(Collected& c) {
    CaseStats& s = c.stats;
    const auto& times = c.values["time"];
    s.medianTime = median(times);
    s.lowTime = quantile(times, 0.25);
    s.highTime = quantile(times, 0.75);
    s.slowestWin = c.winTimes.empty() ? 0 : *std::max_element(c.winTimes.begin(), c.winTimes.end());
    s.medianKills = median(c.values["kills"]);
    s.medianGold = median(c.values["gold"]);
    s.medianLife = median(c.values["life"]);
    s.medianItems = median(c.values["items"]);
    int most = 0;
    // Waves come in ascending order and only a higher count replaces the choice, so a tie goes to
    // the earliest wave.
    for (const auto& [wave, count] : c.lossWaves)
        if (count > most) {
            most = count;
            s.lossWave = wave;
        }
}

}  // namespace

std::vector<CaseStats> summarise(const std::vector<PlannedRun>& runs,
                                 const std::vector<std::optional<RunResult>>& results, bool pooled) {
    std::vector<Collected> collected;
    std::map<std::tuple<std::string, Stage, int>, size_t> index;
    for (size_t i = 0; i < runs.size(); ++i) {
        const int path = pooled ? 0 : runs[i].path;
        const auto key = std::make_tuple(runs[i].balanceCase->name, runs[i].stage, path);
        // The index holds positions, not pointers, because `collected` moves its elements as it
        // grows.
        auto [it, added] = index.emplace(key, collected.size());
        if (added) {
            collected.emplace_back();
            CaseStats& s = collected.back().stats;
            s.caseName = runs[i].balanceCase->name;
            s.stage = runs[i].stage;
            s.path = path;
            s.tier = runs[i].balanceCase->tier;
        }
        Collected& c = collected[it->second];
        ++c.stats.runs;
        // Runs past the end of `results` count as broken. A broken run stays in `runs` but adds no
        // figures, so the medians leave it out.
        const auto& r = i < results.size() ? results[i] : std::nullopt;
        if (!r) {
            ++c.stats.broken;
            continue;
        }
        if (r->outcome == "won") {
            ++c.stats.wins;
            c.winTimes.push_back(r->field("time"));
        }
        if (r->outcome == "unfinished") ++c.stats.capped;
        if (r->outcome == "lost" && r->fields.count("wave")) ++c.lossWaves[static_cast<int>(r->field("wave"))];
        for (const char* name : {"time", "kills", "gold", "life", "items"}) c.values[name].push_back(r->field(name));
    }
    std::vector<CaseStats> out;
    for (auto& c : collected) {
        finish(c);
        out.push_back(c.stats);
    }
    return out;
}

}  // namespace balance
