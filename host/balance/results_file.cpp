/*
 * Writes the case statistics as comma-separated rows and reads back just the win rates, so the two
 * functions depend on the same column order.
 */
#include "host/balance/results_file.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace balance {
bool writeResultsFile(const std::string& path, const std::vector<CaseStats>& stats) {
    std::ofstream out(path);
    // The reader takes stage, case and win_rate from columns 0, 1 and 4; moving any of these means
    // changing readWinRates too.
    out << "stage,case,runs,wins,win_rate,median_time,worst_time,median_kills,median_gold,median_life,"
           "median_items,loss_wave\n";
    for (const auto& s : stats)
        out << stageName(s.stage) << ',' << s.caseName << ',' << s.runs << ',' << s.wins << ',' << s.winRate()
            << ',' << s.medianTime << ',' << s.worstTime << ',' << s.medianKills << ',' << s.medianGold << ','
            << s.medianLife << ',' << s.medianItems << ',' << s.lossWave << '\n';
    return static_cast<bool>(out);
}

bool readWinRates(const std::string& path, WinRates& out) {
    // Cleared before opening, so a failed read leaves no rates from an earlier call.
    out.clear();
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    // Drops the header row.
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
        // Rows too short to reach the win rate are skipped without failing the read.
        if (cells.size() < 5) continue;
        char* end = nullptr;
        const double rate = std::strtod(cells[4].c_str(), &end);
        // A row "a,b,40,30,75" stores 75 under (a, b); a later row with the same pair replaces it.
        if (end && *end == '\0') out[{cells[0], cells[1]}] = rate;
    }
    return true;
}

}  // namespace balance
