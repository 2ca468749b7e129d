// vk_data_lint <assets dir>: prints every problem of the packaged data and exits 1 when there is one.
#include "tools/data_lint/data_lint.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vk_data_lint <assets dir>\n");
        return 2;
    }
    const vk::LintReport report = vk::lintAssets(argv[1]);
    for (const vk::LintProblem& warning : report.warnings) {
        std::printf("%s (warning)\n", vk::formatProblem(warning).c_str());
    }
    for (const vk::LintProblem& problem : report.problems) {
        std::printf("%s\n", vk::formatProblem(problem).c_str());
    }
    std::printf("vk_data_lint: %zu problems, %zu warnings\n", report.problems.size(), report.warnings.size());
    return report.passed() ? 0 : 1;
}
