// The same-seed autoplay log of every campaign level, the tutorial and every endless tier, compared line
// for line with the log recorded in tests/host/golden_logs/. Work on speed must leave them as they are.
// A change that is meant to change play (a fixed fault, new tuning) records them again with
//   VK_RECORD_GOLDEN_LOGS=1 build/tests/host_tests --gtest_filter='EveryBattle/*'
// and says so in its commit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace {

struct Battle {
    std::string name;   // the golden file's name
    std::string args;   // how the headless host starts it
};

std::vector<Battle> everyBattle() {
    std::vector<Battle> battles;
    for (int chapter = 1; chapter <= 4; ++chapter) {
        for (int level = 1; level <= 5; ++level) {
            const std::string id = std::to_string(chapter) + "-" + std::to_string(level);
            battles.push_back({"level_" + std::to_string(chapter) + "_" + std::to_string(level), "--level " + id});
        }
    }
    battles.push_back({"tutorial", "--tutorial"});
    for (int tier = 1; tier <= 3; ++tier) battles.push_back({"endless_" + std::to_string(tier), "--endless " + std::to_string(tier)});
    return battles;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string goldenPath(const Battle& battle) {
    return std::string(VK_SOURCE_DIR) + "/tests/host/golden_logs/" + battle.name + ".log";
}

// The first line where two logs part, with both versions, for a message that shows what changed.
std::string firstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected), b(actual);
    std::string lineA, lineB;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB) return "the logs differ only in their line ends";
        if (!moreA || !moreB || lineA != lineB) {
            return "line " + std::to_string(line) + ":\n  recorded: " + (moreA ? lineA : "(end of log)") +
                   "\n  now:      " + (moreB ? lineB : "(end of log)");
        }
    }
}

[[maybe_unused]] static void PrintTo(const Battle& battle, std::ostream* out) { *out << battle.args; }

class SeededLog : public ::testing::TestWithParam<Battle> {};

TEST_P(SeededLog, IsTheRecordedOne) {
    const Battle& battle = GetParam();
    const std::string dir = vktest::makeTempDir("vk-golden");
    const std::string command = std::string(VK_HEADLESS_BIN) + " --quiet --assets " + VK_SOURCE_DIR + "/assets " +
                                battle.args + " --autoplay --seed 1 --data-dir " + dir + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    const std::string log = readFile(dir + "/vormak.log");
    vktest::removeTree(dir);
    ASSERT_EQ(status, 0) << command;
    ASSERT_NE(log.find("result: "), std::string::npos) << "the run did not end in a result:\n" << log;

    if (std::getenv("VK_RECORD_GOLDEN_LOGS")) {
        std::ofstream(goldenPath(battle), std::ios::binary) << log;
        return;
    }
    const std::string recorded = readFile(goldenPath(battle));
    ASSERT_FALSE(recorded.empty()) << "no recorded log at " << goldenPath(battle);
    EXPECT_TRUE(log == recorded)
        << battle.name << ": the seeded run no longer gives the recorded log; "
        << firstDifference(recorded, log)
        << "\nIf the change of play is intended, record the logs again: "
           "VK_RECORD_GOLDEN_LOGS=1 build/tests/host_tests --gtest_filter='EveryBattle/*'";
}

INSTANTIATE_TEST_SUITE_P(EveryBattle, SeededLog, ::testing::ValuesIn(everyBattle()),
                         [](const ::testing::TestParamInfo<Battle>& info) { return info.param.name; });

}  // namespace
