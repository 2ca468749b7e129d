/*
 * Turns the collected statistics into tables of finished text and into the sentences around them,
 * for the Markdown and HTML writers to render. Each table builds its head first and then one row
 * of cells per case, in separate steps. The two must stay in the same order and under the same
 * conditions: whether the stage has paths, whether there is a compared report, and whether it is
 * the reached stage. The flag rule is worded by asking the same verdict function for every
 * possible number of wins.
 */
#include "host/balance/report_tables.h"

namespace balance {
namespace {

// Wave 0 means that there is no loss wave to name, and is shown as a dash.
std::string lossWave(const CaseStats& s) { return s.lossWave ? std::to_string(s.lossWave) : "–"; }

// The row is found by the address of its case, so c must be the very object the rows point to.
// Gives nothing when the stage has no row for it.
std::optional<double> figureAt(const ReportInput& input, Stage stage, const BalanceCase& c) {
    for (const auto& row : rowsOfStage(input, stage, c.tier != 0))
        if (row.balanceCase == &c) return row.figure();
    return std::nullopt;
}

// The compare's cells of a row: for the reached stage the data alone (the held stage) and the
// re-reached change, for another stage its one change.
void addChanges(const ReportInput& input, Stage stage, const StageRow& row, std::vector<Cell>& cells) {
    // The same condition as in addChangeHeads; if only one of them changed, the cells would no
    // longer stand under their heads.
    if (!input.previous) return;
    const BalanceCase& c = *row.balanceCase;
    const auto before = comparedFigure(input, stage, c);
    auto add = [&](const Change& change) { cells.push_back({change.text, change.marked}); };
    // With 50 before, 62 in the held stage and 55 now, the first cell compares 62 with 50 and the
    // second 55 with 50. The order is that of the heads "data alone" and "re-reached".
    if (stage == Stage::Reached) add(changeOf(c, figureAt(input, Stage::Held, c), before));
    add(changeOf(c, row.figure(), before));
}

void addChangeHeads(const ReportInput& input, Stage stage, std::vector<std::string>& head) {
    if (!input.previous) return;
    if (stage == Stage::Reached) head.push_back("data alone");
    head.push_back(stage == Stage::Reached ? "re-reached" : "change");
}

void addPathHeads(const ReportInput& input, Stage stage, std::vector<std::string>& head) {
    // The heads count input.paths while the rows add a cell per entry of row.paths, so the columns
    // line up when a row carries all the paths.
    if (stageHasPaths(stage))
        for (int p = 1; p <= input.paths; ++p) head.push_back(format("path %d", p));
}

}  // namespace

std::optional<double> comparedFigure(const ReportInput& input, Stage stage, const BalanceCase& c) {
    if (!input.previous) return std::nullopt;
    // The held stage plays the earlier report's reached profiles, so the earlier reached figure is
    // what it is measured against.
    return previousFigure(*input.previous, stage == Stage::Held ? Stage::Reached : stage, c.name);
}

Table levelTable(const ReportInput& input, Stage stage) {
    Table table;
    const bool paths = stageHasPaths(stage);
    table.head = {"case"};
    addPathHeads(input, stage, table.head);
    // Two heads for a stage with paths and one without, matched below by the figure cell and the
    // spread cell that only paths add.
    if (paths) table.head.insert(table.head.end(), {"median win %", "spread"});
    else table.head.push_back("win %");
    table.head.insert(table.head.end(), {"median time (s)", "slowest win (s)", "median kills", "median gold",
                                         "median life", "median items", "losses mostly at wave"});
    addChangeHeads(input, stage, table.head);
    if (stage == Stage::Reached) table.head.push_back("flag");
    for (const auto& row : rowsOfStage(input, stage, false)) {
        // The columns after the win rate are taken over all paths together, not as a median of the
        // paths.
        const CaseStats& all = *row.pooled;
        std::vector<Cell> cells = {{row.balanceCase->name}};
        if (paths)
            for (const CaseStats* s : row.paths) cells.push_back({format("%.0f", s->winRate())});
        cells.push_back({format("%.0f", row.figure())});
        if (paths) cells.push_back({format("%.0f–%.0f", row.low(), row.high())});
        // These texts follow the order of the heads from "median time (s)" on. A slowest win of 0
        // is shown as a dash, not as a time.
        for (const std::string& text :
             {format("%.1f", all.medianTime), all.slowestWin > 0 ? format("%.1f", all.slowestWin) : "–",
              format("%.0f", all.medianKills), format("%.0f", all.medianGold), format("%.0f", all.medianLife),
              format("%.0f", all.medianItems), lossWave(all)})
            cells.push_back({text});
        addChanges(input, stage, row, cells);
        if (stage == Stage::Reached) {
            // A cell is added even when there is no flag, so that the row stays as long as the
            // head. Marking it makes the writers highlight it as they do a large change.
            const std::string flag = flagOf(row);
            cells.push_back({flag, !flag.empty()});
        }
        table.rows.push_back(cells);
    }
    return table;
}

Table tierTable(const ReportInput& input, Stage stage) {
    Table table;
    // Set even when no tier was played; the writers check the rows first, so the caption alone is
    // not printed.
    table.caption = "Endless tiers, by survival time:";
    const bool paths = stageHasPaths(stage);
    table.head = {"tier"};
    addPathHeads(input, stage, table.head);
    table.head.push_back("median survival (s)");
    if (paths) table.head.push_back("spread (s)");
    table.head.insert(table.head.end(), {"p25–p75 (s)", format("capped at %d s", kEndlessSeconds), "median kills",
                                         "median gold"});
    addChangeHeads(input, stage, table.head);
    // Kept in a variable because the order check at the end needs all tiers at once, not one row
    // at a time.
    const auto rows = rowsOfStage(input, stage, true);
    for (const auto& row : rows) {
        const CaseStats& all = *row.pooled;
        std::vector<Cell> cells = {{std::to_string(row.balanceCase->tier)}};
        if (paths)
            for (const CaseStats* s : row.paths) cells.push_back({format("%.0f", s->medianTime)});
        cells.push_back({format("%.0f", row.figure())});
        if (paths) cells.push_back({format("%.0f–%.0f", row.low(), row.high())});
        // Broken runs are taken off the total: 12 runs with 2 broken and 3 capped read "3 of 10".
        for (const std::string& text :
             {format("%.0f–%.0f", all.lowTime, all.highTime), format("%d of %d", all.capped, all.runs - all.broken),
              format("%.0f", all.medianKills), format("%.0f", all.medianGold)})
            cells.push_back({text});
        addChanges(input, stage, row, cells);
        table.rows.push_back(cells);
    }
    const std::string order = tierOrderFlag(rows);
    if (!order.empty()) table.note = "Out of order: " + order + ".";
    return table;
}

namespace {

// What `runs` runs of a level judged against 30-97 % must show to be flagged, in words.
std::string evidenceNeeded(int runs, const std::string& who, const char* verb) {
    // An invented level to ask the verdict about. It must be one that can be both a wall and a
    // free pass, which 1-1 and 1-2 cannot.
    BalanceCase level{"", {}, 1, 3, 0};
    // -1 means that no number of wins gives the verdict, as can happen with few runs.
    int wall = -1, pass = -1;
    // Keeps the highest count that is still a wall and the lowest that is already a free pass. The
    // words "or fewer" and "or more" below hold because more wins never make a level look weaker.
    for (int wins = 0; wins <= runs; ++wins) {
        if (verdictOf(level, wins, runs) == Verdict::Wall) wall = wins;
        if (pass < 0 && verdictOf(level, wins, runs) == Verdict::FreePass) pass = wins;
    }
    std::string text = who + " " + verb + " a wall ";
    // A wall at 1 of 5 reads "at 1 win of 5 or fewer"; at 0 there is nothing fewer, so the ending
    // is dropped. The free pass likewise drops "or more" when it takes all the runs.
    text += wall < 0 ? std::string("at no count") : format("at %d win%s of %d%s", wall, wall == 1 ? "" : "s", runs, wall > 0 ? " or fewer" : "");
    if (pass < 0) return text + " and cannot show a free pass";
    return text + format(" and a free pass at %d of %d%s", pass, runs, pass < runs ? " or more" : "");
}

}  // namespace

std::string flagRule(const ReportInput& input) {
    std::string rule = format(
        "A campaign level is flagged as a wall (below %.0f %%) or a free pass (above %.0f %%; 1-1 and 1-2 excepted) "
        "only when its reached runs show it: when the interval of its win rate at %g standard error%s (Wilson "
        "score), on a path or over all paths together, lies wholly below or above the line; the win rates are "
        "shown as they are. With %d seeds, ",
        kWall, kFreePass, kFlagStandardErrors, kFlagStandardErrors == 1 ? "" : "s", input.seeds);
    rule += evidenceNeeded(input.seeds, "a path", "shows");
    // With 10 seeds and 5 paths, a path is judged on 10 runs and all paths together on 50, so the
    // counts differ. With one path both would be the same, and the second clause is left out.
    if (input.paths > 1)
        rule += "; " + evidenceNeeded(input.seeds * input.paths, input.paths == 2 ? std::string("both paths together") : format("all %d paths together", input.paths), "show");
    return rule + ".";
}

// An empty list means that no level is flagged; the writers then print a sentence saying so.
std::vector<std::string> flagLines(const ReportInput& input) {
    std::vector<std::string> lines;
    for (const auto& row : rowsOfStage(input, Stage::Reached, false)) {
        const std::string flag = flagOf(row);
        if (!flag.empty()) lines.push_back(row.balanceCase->name + ": " + flag);
    }
    return lines;
}

std::vector<std::string> introduction(const ReportInput& input) {
    std::vector<std::string> lines = {format(
        "%d seeds per case and stage, played by the autoplay; the reached stage follows %d campaign paths (path "
        "k is a campaign played with seed k). Win rates are in %%, times in seconds; a median is over the "
        "seeds, and for the reached stage the median win rate is over the paths and the spread is the lowest "
        "and the highest path.", input.seeds, input.paths)};
    // The constant is passed twice because it serves as points for win rates and as per cent for
    // survival times.
    if (input.previous)
        lines.push_back(format(
            "Compared with an earlier report: win rates that moved by more than %.0f points and survival times "
            "that moved by more than %.0f %% are marked. For the reached stage, \"data alone\" plays the new data "
            "with the earlier report's reached profiles held fixed, and \"re-reached\" with the profiles the "
            "campaigns reach now.", kMarkedChange, kMarkedChange));
    return lines;
}

}  // namespace balance
