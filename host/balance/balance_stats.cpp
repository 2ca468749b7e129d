/*
 * Groups the results by case and stage, collects each figure's values over the seeds, then reduces
 * every group to medians, a longest time and a most frequent losing wave. Runs without a result
 * are counted as broken and add nothing to those figures.
 */
#include "host/balance/balance_stats.h"

#include <algorithm>
#include <map>

namespace balance {

// Takes a copy because it sorts. An even count averages the middle two: 4, 1, 3, 2 gives 2.5. No
// values give 0.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

namespace {

struct Collected {
    CaseStats stats;
    std::map<std::string, std::vector<double>> values;
    std::map<int, int> lossWaves;
};

void finish(Collected& c) {
    CaseStats& s = c.stats;
    s.medianTime = median(c.values["time"]);
    const auto& times = c.values["time"];
    s.worstTime = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
    s.medianKills = median(c.values["kills"]);
    s.medianGold = median(c.values["gold"]);
    s.medianLife = median(c.values["life"]);
    s.medianItems = median(c.values["items"]);
    // The map runs from low to high waves and only a larger count replaces the choice, so a tie
    // goes to the earliest wave: two losses each at waves 3 and 5 give 3.
    int most = 0;
    for (const auto& [wave, count] : c.lossWaves)
        if (count > most) {
            most = count;
            s.lossWave = wave;
        }
}

}  // namespace

std::vector<CaseStats> summarise(const std::vector<PlannedRun>& runs,
                                 const std::vector<std::optional<RunResult>>& results) {
    std::vector<Collected> collected;
    // Maps a group to its position in `collected`. The vector keeps the order of first appearance,
    // which the map, sorted by name, would lose.
    std::map<std::pair<std::string, Stage>, size_t> index;
    for (size_t i = 0; i < runs.size(); ++i) {
        const auto key = std::make_pair(runs[i].balanceCase->name, runs[i].stage);
        auto [it, added] = index.emplace(key, collected.size());
        if (added) {
            collected.emplace_back();
            collected.back().stats.caseName = key.first;
            collected.back().stats.stage = key.second;
        }
        Collected& c = collected[it->second];
        ++c.stats.runs;
        // A result list shorter than the plan counts its missing tail as broken.
        const auto& r = i < results.size() ? results[i] : std::nullopt;
        if (!r) {
            ++c.stats.broken;
            continue;
        }
        if (r->outcome == "won") ++c.stats.wins;
        // A loss that names no wave still counts as a run, but must not be tallied under a made-up
        // wave.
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
