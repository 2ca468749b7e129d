/*
 * Builds the whole HTML page as one string: two SVG line charts over the campaign levels, then a
 * table for each stage that has results. The charts share one drawing function, which is handed
 * the figure to plot and either a fixed top or a request to scale to the data. An earlier report,
 * when given, affects only the tables, adding a change column and highlighting marked rows.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "host/balance/report_format.h"
#include "host/balance/report_writer.h"

namespace balance {
namespace {

// In pixels. The margins leave a plot of 680 by 240, with the grid labels to its left and the
// level names and legend below.
constexpr int kWidth = 760, kHeight = 300, kLeft = 60, kRight = 20, kTop = 20, kBottom = 40;
// Indexed by the numeric value of Stage, so a new stage needs a colour here and the order must
// follow the enum.
const char* const kStageColours[] = {"#d9534f", "#f0ad4e", "#3c9a5f"};

// Each character is replaced on its own, so the & of an entity just written is not escaped again.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::vector<std::string> campaignLevels() {
    std::vector<std::string> levels;
    for (const auto& c : allCases())
        if (c.chapter) levels.push_back(c.name);
    return levels;
}

// Null when the case was not played at that stage, which happens when the report covers a
// selection.
const CaseStats* find(const std::vector<CaseStats>& stats, Stage stage, const std::string& caseName) {
    for (const auto& s : stats)
        if (s.stage == stage && s.caseName == caseName) return &s;
    return nullptr;
}

// The smallest top above the highest value whose quarters are round numbers (1, 1.5, 2 … 7.5 times a
// power of ten), so the grid lines read as a person would label them.
double roundTop(double highest) {
    // Keeps zero away from the logarithm below and from the division by the top in the chart.
    if (highest <= 0) return 1;
    const double quarter = highest / 4;
    const double power = std::pow(10.0, std::floor(std::log10(quarter)));
    for (double step : {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 7.5, 10.0})
        if (step * power >= quarter) return 4 * step * power;
    // The quarter is less than ten powers, so the last step normally suffices; this covers
    // rounding in the logarithm.
    return 40 * power;
}

// A line chart of one figure across the campaign levels, one line per stage that has any of them.
std::string chart(const std::string& title, const std::vector<CaseStats>& stats,
                  const std::function<double(const CaseStats&)>& figure, double fixedTop) {
    const auto levels = campaignLevels();
    double top = fixedTop;
    // A top of 0 or less asks for scaling. Only campaign levels count, since a high value from the
    // tutorial or an endless tier would flatten lines it is not part of.
    if (top <= 0) {
        for (const auto& s : stats)
            if (std::find(levels.begin(), levels.end(), s.caseName) != levels.end()) top = std::max(top, figure(s));
        top = roundTop(top);
    }
    const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
    // Each level sits in the middle of an equal slot: with 20 levels a slot is 34 wide, so the
    // first lies at 77 and the last at 723.
    auto x = [&](size_t i) { return kLeft + plotW * (static_cast<double>(i) + 0.5) / levels.size(); };
    // SVG measures downwards, so the value is flipped: 0 lands at 260, the top at 20, and 50 of
    // 100 at 140.
    auto y = [&](double v) { return kTop + plotH * (1 - v / top); };

    // The title goes in as an argument, so a percent sign in it is printed as it stands; those in
    // the format strings must be doubled.
    std::string svg = format("<figure><figcaption>%s</figcaption>\n", escape(title).c_str());
    svg += format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" font-family=\"sans-serif\" "
                  "font-size=\"11\">\n<rect width=\"100%%\" height=\"100%%\" fill=\"#fff\"/>\n", kWidth, kHeight);
    for (int g = 0; g <= 4; ++g) {
        const double v = top * g / 4;
        svg += format("<line x1=\"%d\" x2=\"%d\" y1=\"%.1f\" y2=\"%.1f\" stroke=\"#ddd\"/>"
                      "<text x=\"%d\" y=\"%.1f\" text-anchor=\"end\">%.0f</text>\n",
                      kLeft, kWidth - kRight, y(v), y(v), kLeft - 6, y(v) + 4, v);
    }
    // Levels without results are labelled too, which keeps the positions the same in every chart.
    for (size_t i = 0; i < levels.size(); ++i)
        svg += format("<text x=\"%.1f\" y=\"%d\" text-anchor=\"middle\">%s</text>\n", x(i), kHeight - kBottom + 16,
                      levels[i].c_str());
    // Counts only the stages drawn, so a stage left out leaves no gap in the legend.
    int legend = 0;
    for (const auto& stage : allStages()) {
        std::string points;
        // A level without results adds no point, and the line runs straight between its
        // neighbours.
        for (size_t i = 0; i < levels.size(); ++i)
            if (const CaseStats* s = find(stats, stage.stage, levels[i]))
                points += format("%.1f,%.1f ", x(i), y(figure(*s)));
        if (points.empty()) continue;
        const char* colour = kStageColours[static_cast<int>(stage.stage)];
        svg += format("<polyline fill=\"none\" stroke=\"%s\" stroke-width=\"2.5\" points=\"%s\"/>\n", colour,
                      points.c_str());
        svg += format("<rect x=\"%d\" y=\"%d\" width=\"12\" height=\"4\" fill=\"%s\"/><text x=\"%d\" y=\"%d\">%s</text>\n",
                      kLeft + 10 + legend * 110, kHeight - 12, colour, kLeft + 26 + legend * 110, kHeight - 7,
                      stage.name);
        ++legend;
    }
    return svg + "</svg></figure>\n";
}

std::string table(const ReportInput& input, const StageInfo& stage) {
    const auto rows = statsOfStage(input.stats, stage.stage);
    // A stage that was not played gets neither heading nor table.
    if (rows.empty()) return {};
    std::string html = format("<h2>%s: %s</h2>\n<table>\n<tr><th>case</th><th>win %%</th><th>median time</th>"
                              "<th>worst time</th><th>kills</th><th>gold</th><th>life</th><th>items</th>"
                              "<th>losses at wave</th>%s</tr>\n",
                              stage.name, escape(stage.title).c_str(), input.previous ? "<th>change</th>" : "");
    for (const CaseStats* s : rows) {
        const bool marked = input.previous && winRateChangeMarked(*s, *input.previous);
        // The text made by to_string lives until the whole call ends, so its pointer is still
        // valid while format reads it. A dash is shown when no losing wave is known.
        html += format("<tr%s><td>%s</td><td>%.0f</td><td>%.1f</td><td>%.1f</td><td>%.0f</td><td>%.0f</td>"
                       "<td>%.0f</td><td>%.0f</td><td>%s</td>",
                       marked ? " class=\"moved\"" : "", escape(s->caseName).c_str(), s->winRate(), s->medianTime,
                       s->worstTime, s->medianKills, s->medianGold, s->medianLife, s->medianItems,
                       s->lossWave ? std::to_string(s->lossWave).c_str() : "–");
        // Must depend on the same condition as the extra heading above, or cells and headings
        // would not line up.
        if (input.previous) {
            std::string change = winRateChange(*s, *input.previous);
            // The shared text marks bold with Markdown asterisks, which HTML would show literally:
            // "**+15 !**" becomes "+15 !", and the row's class does the highlighting.
            change.erase(std::remove(change.begin(), change.end(), '*'), change.end());
            html += "<td>" + escape(change) + "</td>";
        }
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

}  // namespace

std::string htmlReport(const ReportInput& input) {
    std::string html =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Balance report</title><style>"
        "body{font-family:sans-serif;margin:2em}table{border-collapse:collapse;margin-bottom:2em}"
        "td,th{border:1px solid #ccc;padding:3px 8px;text-align:right}tr.moved{background:#fde2a6}"
        "figcaption{font-weight:bold;margin:1em 0 .3em}</style></head><body>\n<h1>Balance report</h1>\n";
    html += format("<p>%d seeds per case and stage, played by the autoplay; %.1f runs per second.</p>\n", input.seeds,
                   input.runsPerSecond);
    // The fixed top of 100 keeps win-rate charts of different reports comparable by eye; gold has
    // no natural limit, so the next chart passes 0 and is scaled to its data.
    html += chart("Win rate (%) across the campaign", input.stats, [](const CaseStats& s) { return s.winRate(); },
                  100);
    html += chart("Gold earned (median) across the campaign", input.stats,
                  [](const CaseStats& s) { return s.medianGold; }, 0);
    for (const auto& stage : allStages()) html += table(input, stage);
    return html + "</body></html>\n";
}

}  // namespace balance
