/*
 * Finds the result line in a run's mixed output and turns it into an outcome and named numbers.
 * Each line is parsed strictly and either accepted whole or dropped, and both public functions
 * share one scan, so the text and the parsed values come from the same line.
 */
#include "host/balance/result_line.h"

#include <cstdlib>
#include <sstream>
#include <utility>

namespace balance {

double RunResult::field(const std::string& name) const {
    const auto it = fields.find(name);
    return it == fields.end() ? 0 : it->second;
}

namespace {

std::optional<RunResult> parseOneLine(const std::string& line) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the 8 below is the prefix's length.
    if (line.rfind("result: ", 0) != 0) return std::nullopt;
    std::istringstream words(line.substr(8));
    RunResult r;
    if (!(words >> r.outcome) || (r.outcome != "won" && r.outcome != "lost" && r.outcome != "unfinished"))
        return std::nullopt;
    for (std::string word; words >> word;) {
        const auto eq = word.find('=');
        // A word without "=" or with an empty name rejects the whole line, not just that word.
        if (eq == std::string::npos || eq == 0) return std::nullopt;
        const std::string text = word.substr(eq + 1);
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // The number must use up all the text: "time=32.5" stores 32.5 under "time", while
        // "time=32.5s" stops at the "s" and fails the line.
        if (text.empty() || !end || *end != '\0') return std::nullopt;
        r.fields[word.substr(0, eq)] = value;
    }
    return r;
}

// The last well-formed result line and what it says.
std::pair<std::string, std::optional<RunResult>> lastResult(const std::string& output) {
    std::pair<std::string, std::optional<RunResult>> last;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (auto r = parseOneLine(line)) last = {line, r};
    }
    return last;
}

}  // namespace

std::optional<RunResult> parseResultLine(const std::string& output) { return lastResult(output).second; }

std::string resultLineText(const std::string& output) { return lastResult(output).first; }

}  // namespace balance
