/*
 * Collects the findings of the separate checks in one report and puts them into printable form.
 * The checks run one after another and only append, so findings come out in the order of the
 * checks.
 */
#include "tools/data_lint/data_lint.h"

#include <cstdio>
#include <utility>

namespace vk {

void LintReport::problem(const std::string& file, int row, int col, std::string message) {
    problems.push_back({file, row, col, std::move(message)});
}

void LintReport::warning(const std::string& file, int row, int col, std::string message) {
    warnings.push_back({file, row, col, std::move(message)});
}

std::string formatProblem(const LintProblem& problem) {
    return problem.file + ":" + std::to_string(problem.row) + ":" + std::to_string(problem.col) + ": " +
           problem.message;
}

std::string quoted(const std::string& text) {
    constexpr std::size_t kShown = 64;
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < kShown; ++i) {
        // Unsigned, so bytes from 0x80 up, as in UTF-8 text, are copied as they are and not taken
        // for control bytes.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    // Gives the full length, not the shown one: a 70-byte text ends in "... (70 bytes)".
    if (text.size() > kShown) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

LintReport lintAssets(const std::string& assetsDir) {
    LintReport report;
    lintTables(assetsDir, report);
    lintAssetDescriptions(assetsDir, report);
    lintPictures(assetsDir, report);
    lintBonePictures(assetsDir, report);
    return report;
}

}  // namespace vk
