// The report's tables as cells, rendered alike by report.md and report.html.
#pragma once

#include <string>
#include <vector>

#include "host/balance/report_format.h"

namespace balance {

struct Cell {
    std::string text;
    bool marked = false;   // a change beyond the marked one
};

struct Table {
    std::string caption;   // above the table; empty for none
    std::vector<std::string> head;
    std::vector<std::vector<Cell>> rows;
    std::string note;      // below the table; empty for none
};

// A stage's campaign levels and tutorial, and its endless tiers; a table without rows when the stage
// has none.
Table levelTable(const ReportInput& input, Stage stage);
Table tierTable(const ReportInput& input, Stage stage);
// The flagged levels of the reached stage, one line each.
std::vector<std::string> flagLines(const ReportInput& input);
// The first paragraphs: what was played and how to read the figures.
std::vector<std::string> introduction(const ReportInput& input);
std::string flagRule(const ReportInput& input);
// What the report says of one stage's figures against the compared report, as the charts draw it.
std::optional<double> comparedFigure(const ReportInput& input, Stage stage, const BalanceCase& c);

}  // namespace balance
