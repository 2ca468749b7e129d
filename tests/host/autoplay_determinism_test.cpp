// The autoplay player run through the headless host: one seed gives the same run, log line for log line,
// it wins the first level with a new profile, and it fires the other gun a profile carries.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/settings.h"
#include "tests/support/engine_fixture.h"

namespace {

std::string runHeadless(const std::string& args) {
    const std::string command = std::string(VK_HEADLESS_BIN) + " --quiet --assets " + VK_SOURCE_DIR + "/assets " +
                                args + " 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    pclose(pipe);
    return output;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class AutoplayRun : public ::testing::Test {
protected:
    void SetUp() override {
        first = vktest::makeTempDir("vk-autoplay-a");
        second = vktest::makeTempDir("vk-autoplay-b");
    }
    void TearDown() override {
        vktest::removeTree(first);
        vktest::removeTree(second);
    }

    std::string play(const std::string& dir, long seed) {
        return runHeadless("--level 1-1 --autoplay --seconds 600 --seed " + std::to_string(seed) + " --data-dir " +
                           dir);
    }

    std::string first;
    std::string second;
};

TEST_F(AutoplayRun, OneSeedGivesTheSameLogByteForByte) {
    const std::string out = play(first, 7);
    play(second, 7);
    const std::string logA = readFile(first + "/vormak.log");
    const std::string logB = readFile(second + "/vormak.log");
    ASSERT_NE(logA.find("result: "), std::string::npos) << out;
    EXPECT_GT(logA.size(), 1000u);
    EXPECT_EQ(logA, logB);
}

TEST_F(AutoplayRun, WinsTheFirstLevelWithANewProfileAndSaysSoInOneLine) {
    const std::string out = play(first, 2);   // seed 1 is one of the few that lose it
    const auto at = out.find("result: ");
    ASSERT_NE(at, std::string::npos) << out;
    const std::string line = out.substr(at, out.find('\n', at) - at);
    EXPECT_EQ(line.rfind("result: won time=", 0), 0u) << line;
    for (const char* field : {" kills=", " score=", " gold=", " life="}) {
        EXPECT_NE(line.find(field), std::string::npos) << line;
    }
}

TEST_F(AutoplayRun, TakesUpTheCarriedGunWhenTheShotgunIsEmptyAndFiresIt) {
    // A first run writes the new profile; then it carries an mp5 with 60 bullets.
    runHeadless("--level 1-1 --seconds 1 --seed 1 --data-dir " + first);
    auto& settings = engine::Settings::instance();
    ASSERT_TRUE(settings.open(first + "/settings.sqlite"));
    settings.setInt("first_line", 11);
    settings.setInt("now_bullet_mp5", 60);
    settings.close();

    const std::string out = play(first, 1);
    const std::string log = readFile(first + "/vormak.log");
    EXPECT_NE(log.find("autoplay: gun 0 is empty; taps gun 1"), std::string::npos) << out;
    EXPECT_NE(log.find("guns: switched to gun 1 (kind 1)"), std::string::npos) << out;
    ASSERT_TRUE(settings.open(first + "/settings.sqlite"));
    EXPECT_LT(settings.getInt("now_bullet_mp5", 60), 60);
    settings.close();
}

}  // namespace
