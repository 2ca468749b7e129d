/*
 * Collects findings in one report, which lintAssets creates and hands to five checks in turn
 * before returning it.
 */
#include "tools/data_lint/data_lint.h"

#include <utility>

namespace vk {

void LintReport::problem(const std::string& file, int row, int col, std::string message) {
    problems.push_back({file, row, col, std::move(message)});
}

void LintReport::warning(const std::string& file, int row, int col, std::string message) {
    warnings.push_back({file, row, col, std::move(message)});
}

// Both report methods append, so findings added through them keep the order of these calls.
LintReport lintAssets(const std::string& assetsDir) {
    LintReport report;
    lintTables(assetsDir, report);
    lintAssetDescriptions(assetsDir, report);
    lintPictures(assetsDir, report);
    lintBonePictures(assetsDir, report);
    lintStrings(assetsDir, report);
    return report;
}

}  // namespace vk
