// The headless host playing between runs: a campaign through the level selection and the dialogs, and
// the wall clock set and moved by the host's options (in UTC, so the day boundaries are fixed).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/settings.h"
#include "tests/host/headless_process.h"
#include "tests/support/engine_fixture.h"

namespace {

using vktest::occurrences;
using vktest::readFile;
using vktest::RunResult;

// In UTC, so the day boundaries the tests set are the same on every machine.
RunResult runHeadless(const std::string& args) { return vktest::runHeadless(args, "TZ=UTC"); }

// Each test gets its own temporary directory, passed to the host as --data-dir, so no profile or
// log carries over from one test to the next. TearDown deletes it, so a test must read what it
// needs before its body ends.
class CampaignRun : public ::testing::Test {
protected:
    void SetUp() override { dir = vktest::makeTempDir("vk-campaign"); }
    void TearDown() override { vktest::removeTree(dir); }
    // Reads the file afresh on each call, so it belongs after runHeadless, which waits for the
    // host to exit. A missing log gives an empty string, and the searches in it then fail.
    std::string log() const { return readFile(dir + "/vormak.log"); }
    std::string dir;
};

TEST_F(CampaignRun, ANewProfilePlaysTheTutorialThenTheLevelsInOrderAndKeepsWhatItOpened) {
    // Seed 9 loses 1-3 once: a lost level is played again before the next one.
    const RunResult run = runHeadless("--autoplay --campaign 6 --seed 9 --data-dir " + dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(occurrences(run.output, "result: "), 6) << run.output;
    EXPECT_NE(run.output.find("campaign: played 6, won 5"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(", furthest 4-5, gold "), std::string::npos) << run.output;
    const std::string text = log();
    // The two tries at 1-3 differ only in the stamina left, 3 and then 2, which keeps both
    // searches from finding the same line.
    const auto tutorial = text.find("level selection: tutorial");
    const auto first = text.find("level selection: level 1-3 for one stamina, 3 left");
    const auto retry = text.find("level selection: level 1-3 for one stamina, 2 left");
    const auto second = text.find("level selection: level 1-4 for one stamina");
    // npos is the largest size_t, so a missing line could pass as the later one in the order
    // checks below; these stop the test first.
    ASSERT_NE(tutorial, std::string::npos) << text;
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(retry, std::string::npos) << text;
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_LT(tutorial, first);
    EXPECT_LT(first, retry);
    EXPECT_LT(retry, second);

    // The profile is opened in this process only once the host has exited, and closed before
    // TearDown deletes its directory.
    auto& settings = engine::Settings::instance();
    ASSERT_TRUE(settings.open(dir + "/settings.sqlite"));
    EXPECT_EQ(settings.getInt("level_big"), 4);
    EXPECT_EQ(settings.getInt("level_little"), 5);
    EXPECT_FALSE(settings.getBool("teach_level"));
    EXPECT_EQ(settings.getInt("tired"), 1);
    settings.close();
}

TEST_F(CampaignRun, TheClockOptionsBringTheNextDayAndASetBackClock) {
    // The run starts ten seconds before midnight, so the new day comes about halfway. At 15 s the
    // clock reads about 00:00:05 on 6 January, and the jump of -172800 s, two days, takes it back
    // to 4 January.
    const RunResult run = runHeadless("--clock \"2026-01-05 23:59:50\" --seconds 20 --clock-jump-at 15:-172800 --data-dir " + dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string text = log();
    EXPECT_NE(text.find("ConsumeScene: first day stamp; sign-in day 1"), std::string::npos) << text;
    EXPECT_NE(text.find("ConsumeScene: a new day; sign-in day 2"), std::string::npos) << text;
    EXPECT_NE(text.find("headless: the wall clock jumps -172800 s"), std::string::npos) << text;
    EXPECT_NE(text.find("ConsumeScene: the clock went back more than a day"), std::string::npos) << text;
}

TEST_F(CampaignRun, BadClockAndCampaignValuesAreRefused) {
    // Month 13 and 30 February have the right shape but name no real date; the others lack a part,
    // are not numbers or ask for zero battles.
    for (const char* args : {"--clock \"2026-13-01 00:00:00\"", "--clock \"2026-02-30 10:00:00\"", "--clock tomorrow",
                             "--clock-jump-at 5", "--clock-jump-at x:10", "--campaign 0"}) {
        const RunResult run = runHeadless(std::string(args) + " --data-dir " + dir);
        EXPECT_EQ(run.exitCode, 2) << args << "\n" << run.output;
    }
}

}  // namespace
