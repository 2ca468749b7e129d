/*
 * Writes the balance report as Markdown text: introduction, flags, then a section for each stage
 * except the held one. It takes its tables and sentences from report_tables, as the HTML report
 * does, so a change to a column or a wording there reaches both. Blank lines are put in front of
 * each block, because Markdown needs them to keep paragraphs, headings and tables apart.
 */
#include "host/balance/report_tables.h"
#include "host/balance/report_writer.h"

namespace balance {
namespace {

// The cells "a" and "b" become "| a | b |" and a line end.
std::string line(const std::vector<std::string>& cells) {
    std::string text = "|";
    for (const auto& c : cells) text += " " + c + " |";
    return text + "\n";
}

std::string markdown(const Table& table) {
    if (table.rows.empty()) return {};
    std::string md = table.caption.empty() ? "" : "\n" + table.caption + "\n";
    md += "\n" + line(table.head);
    // The row of dashes makes Markdown read the lines as a table and needs as many cells as the
    // head.
    md += line(std::vector<std::string>(table.head.size(), "---"));
    for (const auto& row : table.rows) {
        std::vector<std::string> texts;
        for (const Cell& c : row) texts.push_back(c.marked ? "**" + c.text + "**" : c.text);
        md += line(texts);
    }
    return md + (table.note.empty() ? "" : "\n" + table.note + "\n");
}

}  // namespace

std::string markdownReport(const ReportInput& input) {
    std::string md = "# Balance report\n";
    for (const auto& paragraph : introduction(input)) md += "\n" + paragraph + "\n";
    if (!rowsOfStage(input, Stage::Reached, false).empty()) {
        md += "\n## Flags\n\n" + flagRule(input) + "\n\n";
        const auto flags = flagLines(input);
        for (const auto& f : flags) md += "- " + f + "\n";
        if (flags.empty()) md += "No level is flagged.\n";
    }
    for (const auto& stage : allStages()) {
        if (stage.stage == Stage::Held) continue;
        // Both tables are empty strings when they have no rows, and then the stage's heading is
        // left out too.
        const std::string tables = markdown(levelTable(input, stage.stage)) + markdown(tierTable(input, stage.stage));
        if (!tables.empty()) md += format("\n## %s: %s\n", stage.name, stage.title) + tables;
    }
    return md;
}

}  // namespace balance
