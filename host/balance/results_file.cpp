/*
 * Saves a report's figures as comma-separated lines and its options as name=value lines, and reads
 * both back for a later comparison. The readers empty their output first and return false when the
 * file cannot be opened or lacks the expected header or names. Cells are split at each comma
 * without any quoting, so stage and case names must not contain one.
 */
#include "host/balance/results_file.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace balance {
namespace {

// "a,,b" gives three cells with an empty middle one, but nothing is added after a trailing comma,
// and an empty line gives no cells. An empty case list therefore reads back as empty.
std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream row(line);
    for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
    return cells;
}

bool number(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The whole text must be a number, so "12x" is refused. Empty text needs its own test, because
    // strtod then stops at the terminating zero as if all had been read.
    return !text.empty() && end && *end == '\0';
}

std::string joinedCases(const std::vector<std::string>& cases) {
    std::string text;
    for (const auto& c : cases) text += (text.empty() ? "" : ",") + c;
    return text;
}

}  // namespace

bool writeResultsFile(const std::string& path, const std::vector<CaseStats>& stats) {
    std::ofstream out(path);
    // readFigures takes the stage, path, case and figure from positions 0, 1, 2 and 16, so a new
    // column can only go after "figure". Numbers are written with the stream's default six
    // significant digits: two wins in three read back as 66.6667.
    out << "stage,path,case,runs,wins,win_rate,median_time,p25_time,p75_time,capped,slowest_win,median_kills,"
           "median_gold,median_life,median_items,loss_wave,figure\n";
    for (const auto& s : stats)
        out << stageName(s.stage) << ',' << s.path << ',' << s.caseName << ',' << s.runs << ',' << s.wins << ','
            << s.winRate() << ',' << s.medianTime << ',' << s.lowTime << ',' << s.highTime << ',' << s.capped << ','
            << s.slowestWin << ',' << s.medianKills << ',' << s.medianGold << ',' << s.medianLife << ','
            << s.medianItems << ',' << s.lossWave << ',' << s.figure() << '\n';
    return static_cast<bool>(out);
}

bool readFigures(const std::string& path, Figures& out) {
    out.clear();
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    std::getline(in, line);
    const auto header = cellsOf(line);
    // An empty file fails here too, since its header has no cells.
    if (header.size() < 17 || header[1] != "path" || header[16] != "figure") return false;
    while (std::getline(in, line)) {
        const auto cells = cellsOf(line);
        double path = 0, figure = 0;
        // A line that is too short or has no valid number is skipped without failing the read. If
        // a key occurs twice, the later line wins.
        if (cells.size() >= 17 && number(cells[1], path) && number(cells[16], figure))
            out[{cells[0], cells[2], static_cast<int>(path)}] = figure;
    }
    return true;
}

bool writeReportKey(const std::string& path, const ReportKey& key) {
    std::ofstream out(path);
    out << "seeds=" << key.seeds << "\npaths=" << key.paths << "\ncases=" << joinedCases(key.cases) << '\n';
    return static_cast<bool>(out);
}

bool readReportKey(const std::string& path, ReportKey& out) {
    out = {};
    std::ifstream in(path);
    if (!in) return false;
    // Tells a name that was found from one that kept its default, as 0 or an empty list could also
    // have been written. The lines may come in any order, and unknown names are ignored.
    bool seeds = false, paths = false, cases = false;
    for (std::string line; std::getline(in, line);) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string name = line.substr(0, eq), value = line.substr(eq + 1);
        double n = 0;
        if (name == "seeds" && number(value, n)) {
            seeds = true;
            out.seeds = static_cast<int>(n);
        } else if (name == "paths" && number(value, n)) {
            paths = true;
            out.paths = static_cast<int>(n);
        } else if (name == "cases") {
            cases = true;
            out.cases = cellsOf(value);
        }
    }
    // When this is false, out may still hold the values that were found, so callers must look at
    // the result first.
    return seeds && paths && cases;
}

std::string describeKey(const ReportKey& key) {
    return std::to_string(key.seeds) + " seeds, " + std::to_string(key.paths) + " paths, cases " +
           joinedCases(key.cases);
}

}  // namespace balance
