/*
 * Builds the whole report as one string: a line on the sample size, then, in the order of
 * allStages(), a table per stage with a row per case, whose figures come ready-made in the input.
 */
#include <cmath>
#include <cstdio>

#include "host/balance/report_writer.h"
#include "host/balance/report_format.h"

namespace balance {

std::string markdownReport(const ReportInput& input) {
    std::string md = "# Balance report\n\n";
    md += format("%d seeds per case and stage, played by the autoplay; %.1f runs per second.\n", input.seeds,
                 input.runsPerSecond);
    if (input.previous)
        md += format("Win rates that moved by more than %.0f points since the compared report are marked **!**.\n",
                     kMarkedWinRateChange);
    for (const auto& stage : allStages()) {
        const auto rows = statsOfStage(input.stats, stage.stage);
        // A stage with no measured cases is left out before its heading is written.
        if (rows.empty()) continue;
        md += format("\n## %s: %s\n\n", stage.name, stage.title);
        md += "| case | win % | median time | worst time | kills | gold | life | items | losses at wave |";
        // The change column depends on input.previous here, in the separator row and in each data
        // row; the three must agree or the cell counts differ.
        md += input.previous ? " change |\n" : "\n";
        md += "|---|---|---|---|---|---|---|---|---|";
        md += input.previous ? "---|\n" : "\n";
        for (const CaseStats* s : rows) {
            // A lossWave of 0 prints as a dash. The temporary string behind c_str() lives until
            // this whole statement ends.
            md += format("| %s | %.0f | %.1f | %.1f | %.0f | %.0f | %.0f | %.0f | %s |", s->caseName.c_str(),
                         s->winRate(), s->medianTime, s->worstTime, s->medianKills, s->medianGold, s->medianLife,
                         s->medianItems, s->lossWave ? std::to_string(s->lossWave).c_str() : "–");
            if (input.previous) md += " " + winRateChange(*s, *input.previous) + " |";
            md += "\n";
        }
    }
    return md;
}

}  // namespace balance
