// The data lint: checks the packaged data against what the game's loaders read, before the game runs.
// CSV tables are checked for their layout (row and column counts, numeric and flag cells) and for the
// roles the code gives some rows; asset descriptions for being well-formed JSON; picture declarations for
// their sizes, and layouts for naming only declared pictures and, for the battle's, holding the widgets the
// battle finds, and bones for naming only declared pictures; given the generated pack, that every named
// picture has a file. It reads files only.
#pragma once

#include "engine/base/data_problem.h"

#include <string>
#include <vector>

namespace vk {

// Rows and columns count as the game's CSV reader counts them: row 0 is the header, column 0 the first;
// the file is relative to the assets directory. The loaders log the same problems in the same form.
using LintProblem = engine::DataProblem;

struct LintReport {
    std::vector<LintProblem> problems;   // any of these fails the lint
    std::vector<LintProblem> warnings;   // reported, not failing

    void problem(const std::string& file, int row, int col, std::string message);
    void warning(const std::string& file, int row, int col, std::string message);
    bool passed() const { return problems.empty(); }
};

// "file:row:col: message"
inline std::string formatProblem(const LintProblem& problem) { return engine::formatDataProblem(problem); }

// A text from the data as a message quotes it (engine::quotedData).
inline std::string quoted(const std::string& text) { return engine::quotedData(text); }

LintReport lintAssets(const std::string& assetsDir);

// The parts of lintAssets, adding to one report.
void lintTables(const std::string& assetsDir, LintReport& report);
void lintAssetDescriptions(const std::string& assetsDir, LintReport& report);
void lintPictures(const std::string& assetsDir, LintReport& report);
void lintBonePictures(const std::string& assetsDir, LintReport& report);
void lintStrings(const std::string& assetsDir, LintReport& report);   // fonts/strings.xml
// Not part of lintAssets: needs the generated pack (vk_data_lint ASSETS PACK).
void lintPack(const std::string& assetsDir, const std::string& packDir, LintReport& report);

}  // namespace vk
