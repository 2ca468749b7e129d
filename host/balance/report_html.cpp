/*
 * Builds the balance report as one self-contained HTML string: introduction, flags, charts, then
 * the tables of each stage. The tables and texts come ready-made from report_tables and are only
 * escaped and wrapped in tags here. For the charts, the played cases are picked first. Each
 * stage's rows then become points with a low and a high end, and lineChart turns the finished
 * plans into text. Categories, bands and points are matched by position, so they must all be built
 * from the same case list in the same order.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "host/balance/report_chart.h"
#include "host/balance/report_tables.h"
#include "host/balance/report_writer.h"

namespace balance {
namespace {

// A table without rows gives an empty string, caption and note included; htmlReport relies on that
// to leave out the heading of a stage with nothing to show.
std::string html(const Table& table) {
    if (table.rows.empty()) return {};
    std::string out = table.caption.empty() ? "" : "<p>" + escapeHtml(table.caption) + "</p>\n";
    out += "<table>\n<tr>";
    for (const auto& h : table.head) out += "<th>" + escapeHtml(h) + "</th>";
    out += "</tr>\n";
    for (const auto& row : table.rows) {
        out += "<tr>";
        for (const Cell& c : row) out += std::string(c.marked ? "<td class=\"moved\">" : "<td>") + escapeHtml(c.text) + "</td>";
        out += "</tr>\n";
    }
    out += "</table>\n";
    return out + (table.note.empty() ? "" : "<p class=\"flag\">" + escapeHtml(table.note) + "</p>\n");
}

// The campaign levels (or the endless tiers) the report played.
std::vector<const BalanceCase*> casesWith(const ReportInput& input, bool endless) {
    // The pointers refer to the entries of allCases(), and seriesOf later finds a case's row by
    // comparing addresses, not names.
    std::vector<const BalanceCase*> cases;
    for (const auto& c : allCases()) {
        const bool played = std::any_of(input.pooled.begin(), input.pooled.end(),
                                        [&](const CaseStats& s) { return s.caseName == c.name; });
        // A played case whose chapter and tier are both 0 gets into neither list, and so into no
        // chart.
        if (played && (endless ? c.tier != 0 : c.chapter != 0)) cases.push_back(&c);
    }
    return cases;
}

// How far one stage's figure may be off by chance: across the paths where it has them, otherwise one
// standard error of a win rate over its seeds (an endless tier: its middle half of survival times).
ChartPoint pointOf(const StageRow& row, const std::function<double(const CaseStats&)>& figure, bool winRate) {
    std::vector<double> values;
    for (const CaseStats* s : row.paths) values.push_back(figure(*s));
    ChartPoint p{median(values), 0, 0};
    // The bar starts with no length and stays so for a figure none of the branches below covers,
    // such as the gold of a level without several paths.
    p.low = p.high = p.value;
    // With a single path there is no spread to show, so such a row falls through to the branches
    // for a stage without paths.
    if (row.paths.size() > 1) {
        p.low = quantile(values, 0);
        p.high = quantile(values, 1);
    } else if (winRate) {
        // Broken runs do not count as seeds. With 10 sound runs and a win rate of 80, the error is
        // 100 * sqrt(0.8 * 0.2 / 10), about 12.6 points, so the bar runs from 67.4 to 92.6. At a
        // rate of 0 or 100 the error is 0 and the bar shrinks to the point.
        const double n = row.pooled->runs - row.pooled->broken, rate = p.value / 100;
        const double error = n > 0 ? 100 * std::sqrt(rate * (1 - rate) / n) : 0;
        p.low = std::max(0.0, p.value - error);
        p.high = std::min(100.0, p.value + error);
    } else if (row.balanceCase->tier) {
        p.low = row.pooled->lowTime;
        p.high = row.pooled->highTime;
    }
    return p;
}

// One line per stage that has any of the cases, and a dashed one per stage of the compared report.
std::vector<ChartSeries> seriesOf(const ReportInput& input, const std::vector<const BalanceCase*>& cases,
                                  const std::function<double(const CaseStats&)>& figure, bool winRate,
                                  bool withBefore) {
    std::vector<ChartSeries> lines, before;
    // The first case decides below whether level rows or tier rows are fetched, so the list must
    // not be empty and must not mix the two kinds.
    if (cases.empty()) return lines;
    for (const auto& stage : allStages()) {
        ChartSeries line{stage.name, stage.colour, false, {}};
        ChartSeries old{std::string(stage.name) + " before", stage.colour, true, {}};
        const auto rows = rowsOfStage(input, stage.stage, cases.front()->tier != 0);
        for (const BalanceCase* c : cases) {
            // Stays empty when the stage has no row for this case. The empty point is still added,
            // because leaving it out would shift all later points to the wrong category.
            std::optional<ChartPoint> point;
            for (const auto& row : rows)
                if (row.balanceCase == c) point = pointOf(row, figure, winRate);
            line.points.push_back(point);
            // The held stage gets no earlier points: comparedFigure answers for it with the
            // reached stage's figure, which would draw the same dashed line twice. A case without
            // a point now gets no earlier point either.
            const auto was = withBefore && point && stage.stage != Stage::Held ? comparedFigure(input, stage.stage, *c)
                                                                                : std::nullopt;
            // The earlier report supplies one figure per case and no spread, so low and high equal
            // the value.
            old.points.push_back(was ? std::optional<ChartPoint>(ChartPoint{*was, *was, *was}) : std::nullopt);
        }
        lines.push_back(line);
        before.push_back(old);
    }
    // The dashed series go behind all the current ones, in the same stage order.
    lines.insert(lines.end(), before.begin(), before.end());
    return lines;
}

// Fills what the two campaign charts share. The caller adds the series, and for the win rates also
// the top and the bands, from the same levels list.
LineChartPlan campaignChart(const std::vector<const BalanceCase*>& levels, const std::string& title,
                        const std::string& yTitle) {
    LineChartPlan chart;
    chart.title = title;
    chart.xTitle = "campaign level (chapter-level)";
    chart.yTitle = yTitle;
    for (const BalanceCase* c : levels) {
        chart.categories.push_back(c->name);
        chart.groups.push_back("chapter " + std::to_string(c->chapter));
    }
    return chart;
}

std::string charts(const ReportInput& input) {
    const auto levels = casesWith(input, false), tiers = casesWith(input, true);
    const bool compared = input.previous != nullptr;
    LineChartPlan wins = campaignChart(levels, "Win rate across the campaign: the median over seeds (reached: over paths, "
                                   "the bar their spread; new and full: the bar one standard error); the green "
                                   "band is each level's target" + std::string(compared ? "; dashed: before" : ""),
                                   "win rate (%)");
    wins.top = 100;
    // One band per level, in category order.
    for (const BalanceCase* c : levels) wins.bands.push_back({targetFloor(*c), targetCeiling(*c)});
    wins.series = seriesOf(input, levels, [](const CaseStats& s) { return s.winRate(); }, true, compared);
    LineChartPlan gold = campaignChart(levels, "Gold earned per run across the campaign (median)", "gold (median)");
    // No earlier line for gold: the compared figures hold only a win rate or a survival time per
    // case.
    gold.series = seriesOf(input, levels, [](const CaseStats& s) { return s.medianGold; }, false, false);

    LineChartPlan endless;
    endless.title = "Endless tiers: median survival (the bar: the 25th to the 75th percentile of the runs, or "
                    "the spread of the reached paths)" + std::string(compared ? "; dashed: before" : "");
    endless.xTitle = "endless tier";
    endless.yTitle = "survival (s)";
    for (const BalanceCase* c : tiers) endless.categories.push_back("tier " + std::to_string(c->tier));
    endless.limit = kEndlessSeconds;
    endless.limitLabel = format("cap: runs stop at %d s", kEndlessSeconds);
    endless.series = seriesOf(input, tiers, [](const CaseStats& s) { return s.medianTime; }, false, compared);
    // The campaign charts and the endless chart are left out independently when the report played
    // no such cases.
    return (levels.empty() ? "" : lineChart(wins) + lineChart(gold)) + (tiers.empty() ? "" : lineChart(endless));
}

}  // namespace

std::string htmlReport(const ReportInput& input) {
    std::string out =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Balance report</title><style>"
        "body{font-family:sans-serif;margin:2em}table{border-collapse:collapse;margin-bottom:2em}"
        "td,th{border:1px solid #ccc;padding:3px 8px;text-align:right}td.moved{background:#fde2a6}"
        ".flag{color:#b00}figcaption{font-weight:bold;margin:1em 0 .3em;max-width:60em}</style></head><body>\n"
        "<h1>Balance report</h1>\n";
    for (const auto& paragraph : introduction(input)) out += "<p>" + escapeHtml(paragraph) + "</p>\n";
    // Flags are judged on the reached stage's campaign rows. Without such rows the section is
    // dropped, since "No level is flagged" would suggest that levels had been judged.
    if (!rowsOfStage(input, Stage::Reached, false).empty()) {
        out += "<h2>Flags</h2>\n<p>" + escapeHtml(flagRule(input)) + "</p>\n";
        const auto flags = flagLines(input);
        if (flags.empty()) out += "<p>No level is flagged.</p>\n";
        else {
            out += "<ul class=\"flag\">\n";
            for (const auto& f : flags) out += "<li>" + escapeHtml(f) + "</li>\n";
            out += "</ul>\n";
        }
    }
    out += charts(input);
    for (const auto& stage : allStages()) {
        // The held stage has no section of its own; when there is a compared report, its result
        // appears as the "data alone" column of the reached stage.
        if (stage.stage == Stage::Held) continue;
        const std::string tables = html(levelTable(input, stage.stage)) + html(tierTable(input, stage.stage));
        if (!tables.empty())
            out += format("<h2>%s: %s</h2>\n", stage.name, escapeHtml(stage.title).c_str()) + tables;
    }
    return out + "</body></html>\n";
}

}  // namespace balance
