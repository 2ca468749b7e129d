/*
 * Builds a line chart as one string of SVG inside a figure element. lineChart() settles the
 * geometry first, because the height depends on the number of legend rows and the y scale on the
 * highest figure; x() and y() then turn categories and values into pixels. SVG paints later
 * elements over earlier ones, so the order of appending is the order of the layers: bands, grid,
 * labels, limit line, then the series. Titles, labels and names pass through escapeHtml() on their
 * way into the markup.
 */
#include "host/balance/report_chart.h"

#include <algorithm>
#include <cmath>

#include "host/balance/report_format.h"

namespace balance {
namespace {

constexpr int kPlotHeight = 242, kLeft = 70, kRight = 20, kTop = 44, kBelowPlot = 50;
constexpr int kCategoryWidth = 44, kMinPlotWidth = 300, kLegendWidth = 190, kLegendRow = 16;

// The smallest top above the highest value whose quarters are round numbers (1, 1.5, 2 … 7.5 times a
// power of ten), so the grid lines read as a person would label them.
double roundTop(double highest) {
    // The logarithm below needs a positive number, and y() divides by the top, so a chart without
    // positive figures still gets a top of 1.
    if (highest <= 0) return 1;
    // For a highest value of 97 the quarter is 24.25 and the power 10; the first step that reaches
    // it is 2.5, so the top is 100 with lines at 0, 25, 50, 75 and 100.
    const double quarter = highest / 4;
    const double power = std::pow(10.0, std::floor(std::log10(quarter)));
    for (double step : {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 7.5, 10.0})
        if (step * power >= quarter) return 4 * step * power;
    // The quarter is below ten times the power, so the last step normally catches it; this gives
    // the same top should rounding in the logarithm get past the loop.
    return 40 * power;
}

double highestOf(const LineChartPlan& chart) {
    // Starting from the limit keeps its line inside the plot even when the points all lie lower.
    // The upper end of a spread counts too, as its bar may rise above the value.
    double highest = chart.limit;
    for (const auto& series : chart.series)
        for (const auto& p : series.points)
            if (p) highest = std::max({highest, p->value, p->high});
    return highest;
}

}  // namespace

// Goes character by character over the input, so the ampersands it writes are not escaped again.
// The bytes of a multi-byte UTF-8 character match no case and pass through unchanged.
std::string escapeHtml(const std::string& text) {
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

std::string lineChart(const LineChartPlan& chart) {
    // At least one column, since x() and the band width divide by n.
    const size_t n = std::max<size_t>(chart.categories.size(), 1);
    // Twelve categories take 528 pixels; five would take 220 and are spread over the minimum of
    // 300, 60 each.
    const int plotW = std::max(kMinPlotWidth, static_cast<int>(n) * kCategoryWidth);
    const int width = kLeft + plotW + kRight;
    const double plotH = kPlotHeight;
    // Counts the series with a point, as one without gets no legend entry. Three of them on a 528
    // pixel plot stand two to a row and need (3 + 1) / 2 = 2 rows, 32 pixels more height.
    int drawn = 0;
    for (const auto& series : chart.series)
        drawn += std::any_of(series.points.begin(), series.points.end(), [](const auto& p) { return p.has_value(); });
    const int perRow = std::max(1, plotW / kLegendWidth);
    const int height = kTop + kPlotHeight + kBelowPlot + kLegendRow * ((drawn + perRow - 1) / perRow);
    const double top = chart.top > 0 ? chart.top : roundTop(highestOf(chart));
    // x(i) is the middle of column i and x(i - 0.5) its left edge. The subtraction is done in
    // double, so column 0 gives -0.5 and the plot's left border rather than a wrapped index.
    auto x = [&](double i) { return kLeft + plotW * (i + 0.5) / static_cast<double>(n); };
    // SVG's y grows downwards, so the top value lies at 44 and zero at 286. Clamping pins a value
    // beyond the top to the border of the plot.
    auto y = [&](double v) { return kTop + plotH * (1 - std::clamp(v / top, 0.0, 1.0)); };

    std::string svg = format("<figure><figcaption>%s</figcaption>\n", escapeHtml(chart.title).c_str());
    svg += format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" font-family=\"sans-serif\" "
                  "font-size=\"11\">\n<rect width=\"100%%\" height=\"100%%\" fill=\"#fff\"/>\n", width, height);
    // The target band first, under everything else.
    for (size_t i = 0; i < chart.bands.size() && i < chart.categories.size(); ++i) {
        const ChartBand& b = chart.bands[i];
        if (b.high <= b.low) continue;
        svg += format("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"#e3f4e3\"/>\n",
                      x(i - 0.5), y(b.high), plotW / static_cast<double>(n), y(b.low) - y(b.high));
    }
    for (int g = 0; g <= 4; ++g) {
        const double v = top * g / 4;
        svg += format("<line x1=\"%d\" x2=\"%d\" y1=\"%.1f\" y2=\"%.1f\" stroke=\"#ddd\"/>"
                      "<text x=\"%d\" y=\"%.1f\" text-anchor=\"end\">%.0f</text>\n",
                      kLeft, kLeft + plotW, y(v), y(v), kLeft - 6, y(v) + 4, v);
    }
    for (size_t i = 0; i < chart.categories.size(); ++i) {
        svg += format("<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">%s</text>\n", x(i), kTop + plotH + 16,
                      escapeHtml(chart.categories[i]).c_str());
        if (i >= chart.groups.size()) continue;
        // A group is a stretch of equal neighbouring labels, so a label that returns after another
        // one starts a new group. The first group gets its label but no separator.
        const bool starts = i == 0 || chart.groups[i] != chart.groups[i - 1];
        if (!starts) continue;
        if (i > 0)
            svg += format("<line x1=\"%.1f\" x2=\"%.1f\" y1=\"%d\" y2=\"%.1f\" stroke=\"#888\" "
                          "stroke-dasharray=\"2 3\"/>\n", x(i - 0.5), x(i - 0.5), kTop - 14, kTop + plotH);
        svg += format("<text x=\"%.1f\" y=\"%d\" fill=\"#555\">%s</text>\n", x(i - 0.5) + 4, kTop - 26,
                      escapeHtml(chart.groups[i]).c_str());
    }
    if (chart.limit > 0)
        svg += format("<line x1=\"%d\" x2=\"%d\" y1=\"%.1f\" y2=\"%.1f\" stroke=\"#999\" stroke-dasharray=\"6 3\"/>"
                      "<text x=\"%d\" y=\"%.1f\" text-anchor=\"end\" fill=\"#777\">%s</text>\n",
                      kLeft, kLeft + plotW, y(chart.limit), y(chart.limit), kLeft + plotW - 2, y(chart.limit) - 3,
                      escapeHtml(chart.limitLabel).c_str());
    // Axis titles.
    svg += format("<text x=\"%.1f\" y=\"%d\" text-anchor=\"middle\" font-weight=\"bold\">%s</text>\n",
                  kLeft + plotW / 2.0, kTop + kPlotHeight + 36, escapeHtml(chart.xTitle).c_str());
    svg += format("<text transform=\"translate(16 %.1f) rotate(-90)\" text-anchor=\"middle\" "
                  "font-weight=\"bold\">%s</text>\n", kTop + plotH / 2, escapeHtml(chart.yTitle).c_str());

    int legend = 0;
    for (const auto& series : chart.series) {
        std::string line;
        std::string marks;
        for (size_t i = 0; i < series.points.size() && i < n; ++i) {
            const auto& p = series.points[i];
            // A category without a figure adds no vertex, so the line runs straight from the point
            // before the gap to the one after it.
            if (!p) continue;
            line += format("%.1f,%.1f ", x(i), y(p->value));
            if (series.dashed) continue;
            if (p->high > p->low)
                marks += format("<line x1=\"%.1f\" x2=\"%.1f\" y1=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" "
                                "stroke-width=\"1.5\" opacity=\"0.6\"/>\n",
                                x(i), x(i), y(p->low), y(p->high), series.colour.c_str());
            marks += format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"3.5\" fill=\"%s\"/>"
                            "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\" font-size=\"9\" fill=\"%s\">%.0f</text>\n",
                            x(i), y(p->value), series.colour.c_str(), x(i) + 9, y(p->value) - 5,
                            series.colour.c_str(), p->value);
        }
        // Skipped before `legend` advances, so the entries stay without gaps.
        if (line.empty()) continue;
        svg += format("<polyline fill=\"none\" stroke=\"%s\" stroke-width=\"%s\"%s points=\"%s\"/>\n",
                      series.colour.c_str(), series.dashed ? "1.5" : "2.5",
                      series.dashed ? " stroke-dasharray=\"5 4\" opacity=\"0.8\"" : "", line.c_str());
        // The markers are held back until the line is written, so that they lie on top of it.
        svg += marks;
        // Entries fill a row from the left before the next one starts: with two to a row the third
        // (legend = 2) goes to column 0 of row 1, at x = 70 and y = 360.
        const int lx = kLeft + (legend % perRow) * kLegendWidth;
        const int ly = kTop + kPlotHeight + kBelowPlot + kLegendRow * (legend / perRow) + 8;
        svg += format("<line x1=\"%d\" x2=\"%d\" y1=\"%d\" y2=\"%d\" stroke=\"%s\" stroke-width=\"3\"%s/>"
                      "<text x=\"%d\" y=\"%d\">%s</text>\n",
                      lx, lx + 16, ly - 4, ly - 4, series.colour.c_str(),
                      series.dashed ? " stroke-dasharray=\"4 3\"" : "", lx + 20, ly, escapeHtml(series.name).c_str());
        ++legend;
    }
    return svg + "</svg></figure>\n";
}

}  // namespace balance
