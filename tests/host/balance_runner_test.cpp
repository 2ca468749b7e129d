// How the balance report plays its runs: each in a child forked from the report, ended when it hangs or
// crashes without taking the others along, and printing exactly what the same command prints from a shell.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/balance/process_pool.h"

namespace balance {
namespace {

TEST(ProcessPool, AHungOrCrashedChildHasNoResultAndTheOthersGoOn) {
    ProcessPool pool(2);
    const size_t hangs = pool.add([] {
        pause();
        return 0;
    }, 0.3);
    const size_t crashes = pool.add([] {
        std::printf("half a line");
        std::fflush(stdout);
        std::raise(SIGSEGV);
        return 0;
    }, 30);
    const size_t plays = pool.add([] {
        std::printf("result: won time=1\n");
        return 0;
    }, 30);
    std::vector<size_t> order;
    size_t later = 0;
    pool.run([&](size_t job, const ProcessOutcome&) {
        order.push_back(job);
        // Work that waits for an earlier job is queued when it ends, and runs too.
        if (job == plays) later = pool.add([] { return 3; }, 30);
    });

    EXPECT_TRUE(pool.outcome(hangs).timedOut);
    EXPECT_EQ(pool.outcome(hangs).exitCode, -1);
    EXPECT_FALSE(pool.outcome(crashes).timedOut);
    EXPECT_NE(pool.outcome(crashes).exitCode, 0);
    EXPECT_EQ(pool.outcome(crashes).output, "half a line");
    EXPECT_EQ(pool.outcome(plays).exitCode, 0);
    EXPECT_EQ(pool.outcome(plays).output, "result: won time=1\n");
    EXPECT_EQ(pool.outcome(later).exitCode, 3);
    EXPECT_EQ(order.size(), 4u);
}

// What a command prints on standard output, and its exit code.
std::pair<std::string, int> shellOutput(const std::string& command) {
    FILE* shell = popen((command + " 2>/dev/null").c_str(), "r");
    if (!shell) return {"", -1};
    std::string output;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, shell)) output.append(buffer, n);
    const int status = pclose(shell);
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// Pairs of "run: COMMAND" and the line that run printed, as --show-runs lists them.
std::vector<std::pair<std::string, std::string>> shownRuns(const std::string& output) {
    std::vector<std::pair<std::string, std::string>> runs;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("run: ", 0) != 0) continue;
        std::string result;
        std::getline(lines, result);
        runs.emplace_back(line.substr(5), result);
    }
    return runs;
}

TEST(BalanceRunner, ARunPrintsTheSameResultLineAsItsCommandTypedInAShell) {
    const std::string out = (std::filesystem::path(::testing::TempDir()) / "vk_balance_runner").string();
    std::filesystem::remove_all(out);
    // One run from a new profile and one from the fully bought, whose command carries the profile.
    const auto [report, exitCode] =
        shellOutput(std::string(VK_HEADLESS_BIN) + " --balance --assets " + VK_SOURCE_DIR +
                    "/assets --seeds 1 --cases 1-1 --stages new,full --show-runs --out " + out);
    ASSERT_EQ(exitCode, 0) << report;
    const auto runs = shownRuns(report);
    ASSERT_EQ(runs.size(), 2u) << report;
    EXPECT_NE(runs[1].first.find("--profile-set"), std::string::npos) << runs[1].first;
    for (const auto& [command, line] : runs) {
        SCOPED_TRACE(command);
        ASSERT_EQ(line.rfind("result: ", 0), 0u) << line;
        const auto [alone, code] = shellOutput(command);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(alone.substr(0, alone.find('\n')), line);
    }
    std::filesystem::remove_all(out);
}

// A compare needs a report of the same seeds, paths and cases, and with data unchanged the reached
// profiles held fixed play exactly what the compared report played: the same commands, played once.
TEST(BalanceRunner, ACompareRefusesOtherOptionsAndHoldsTheComparedProfilesFixed) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "vk_balance_compare";
    std::filesystem::remove_all(dir);
    const std::string report = std::string(VK_HEADLESS_BIN) + " --balance --assets " + VK_SOURCE_DIR +
                               "/assets --cases 1-1,1-2 --stages reached --paths 2 --campaign-battles 3 --jobs 2";
    const std::string old = (dir / "old").string(), now = (dir / "now").string();
    ASSERT_EQ(shellOutput(report + " --seeds 1 --out " + old).second, 0);
    EXPECT_EQ(shellOutput(report + " --seeds 2 --compare " + old + " --out " + now).second, 2);
    EXPECT_EQ(shellOutput(report + " --seeds 1 --paths 1 --compare " + old + " --out " + now).second, 2);
    const auto [compared, code] = shellOutput(report + " --seeds 1 --compare " + old + " --out " + now);
    ASSERT_EQ(code, 0) << compared;
    // The held runs are the reached runs' very commands, so each is played once for both.
    EXPECT_NE(compared.find("balance: 8 runs (4 played, the others repeat one's command)"), std::string::npos)
        << compared;

    std::ifstream in(dir / "now" / "report.md");
    std::stringstream text;
    text << in.rdbuf();
    for (const char* level : {"| 1-1 |", "| 1-2 |"}) {
        const auto row = text.str().find(level);
        ASSERT_NE(row, std::string::npos) << text.str();
        const std::string line = text.str().substr(row, text.str().find('\n', row) - row);
        // The data alone and the re-reached change: nothing changed, so both are +0.
        EXPECT_NE(line.find("| +0 | +0 |"), std::string::npos) << line;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace balance
