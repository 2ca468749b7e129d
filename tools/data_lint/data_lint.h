// The data lint: checks the packaged data against what the game's loaders read, before the game runs.
// CSV tables are checked for their layout (row and column counts, numeric and flag cells) and for the
// roles the code gives some rows; asset descriptions for being well-formed JSON; picture declarations for
// their sizes, and layouts for naming only declared pictures and, for the battle's, holding the widgets the
// battle finds, and bones for naming only declared pictures; given the generated pack, that every named
// picture has a file. It reads files only.
#pragma once

#include <string>
#include <vector>

namespace vk {

// Rows and columns count as the game's CSV reader counts them: row 0 is the header, column 0 the first.
struct LintProblem {
    std::string file;   // relative to the assets directory
    int row = 0;
    int col = 0;
    std::string message;
};

struct LintReport {
    std::vector<LintProblem> problems;   // any of these fails the lint
    std::vector<LintProblem> warnings;   // reported, not failing

    void problem(const std::string& file, int row, int col, std::string message);
    void warning(const std::string& file, int row, int col, std::string message);
    bool passed() const { return problems.empty(); }
};

// "file:row:col: message"
std::string formatProblem(const LintProblem& problem);

// A text from the data as a message quotes it: in double quotes, control bytes, quotes and backslashes
// escaped, and cut after 64 characters, so a damaged cell cannot flood or garble the report.
std::string quoted(const std::string& text);

LintReport lintAssets(const std::string& assetsDir);

// The parts of lintAssets, adding to one report.
void lintTables(const std::string& assetsDir, LintReport& report);
void lintAssetDescriptions(const std::string& assetsDir, LintReport& report);
void lintPictures(const std::string& assetsDir, LintReport& report);
void lintBonePictures(const std::string& assetsDir, LintReport& report);
// Not part of lintAssets: needs the generated pack (vk_data_lint ASSETS PACK).
void lintPack(const std::string& assetsDir, const std::string& packDir, LintReport& report);

}  // namespace vk
