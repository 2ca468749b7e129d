// Reads the one-line result a headless battle prints ("result: won time=32.5 kills=40 … life=12").
#pragma once

#include <map>
#include <optional>
#include <string>

namespace balance {

struct RunResult {
    std::string outcome;                  // "won", "lost" or "unfinished"
    std::map<std::string, double> fields; // time, kills, score, gold, life, items, drops, wave…

    double field(const std::string& name) const;   // 0 when the run did not report it
};

// The last result line of a run's output; none when the output has no well-formed one.
std::optional<RunResult> parseResultLine(const std::string& output);
// That line as the run printed it; empty when there is none.
std::string resultLineText(const std::string& output);

}  // namespace balance
