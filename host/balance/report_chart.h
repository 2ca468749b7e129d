// A line chart as inline SVG, drawn for a designer to read at a glance: axis titles, round grid lines,
// group separators (the chapters), a target band per category, a marker with its value at each point,
// the spread of each point as a bar, and dashed lines for a compared report's figures.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace balance {

struct ChartPoint {
    double value = 0;
    double low = 0, high = 0;   // the spread drawn through the marker; equal to value for none
};

struct ChartSeries {
    std::string name;
    std::string colour;
    bool dashed = false;        // a compared report's figures: no markers, no values
    std::vector<std::optional<ChartPoint>> points;   // one per category
};

struct ChartBand {
    double low = 0, high = 0;   // the target of one category; low == high for none
};

struct LineChartPlan {
    std::string title, xTitle, yTitle;
    std::vector<std::string> categories;
    std::vector<std::string> groups;   // a label per category; a separator where it changes
    std::vector<ChartBand> bands;      // empty, or one per category
    double top = 0;                    // the y axis' top; 0 picks a round one above every point
    double limit = 0;                  // a horizontal line (an endless cap) when above 0
    std::string limitLabel;
    std::vector<ChartSeries> series;
};

std::string lineChart(const LineChartPlan& chart);
std::string escapeHtml(const std::string& text);

}  // namespace balance
