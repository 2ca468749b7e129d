// vk_data_lint <assets dir> [<pack dir>]: prints every problem of the packaged data and exits 1 when there
// is one. With the generated pack it also checks that every picture the data names has a file.
#include "tools/data_lint/data_lint.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    constexpr const char* kUsage = "usage: vk_data_lint <assets dir> [<pack dir>]\n";
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 2 && argc != 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    vk::LintReport report = vk::lintAssets(argv[1]);
    if (argc == 3) vk::lintPack(argv[1], argv[2], report);
    for (const vk::LintProblem& warning : report.warnings) {
        std::printf("%s (warning)\n", vk::formatProblem(warning).c_str());
    }
    for (const vk::LintProblem& problem : report.problems) {
        std::printf("%s\n", vk::formatProblem(problem).c_str());
    }
    const auto counted = [](std::size_t n, const char* what) {
        return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
    };
    std::printf("vk_data_lint: %s, %s\n", counted(report.problems.size(), "problem").c_str(),
                counted(report.warnings.size(), "warning").c_str());
    return report.passed() ? 0 : 1;
}
