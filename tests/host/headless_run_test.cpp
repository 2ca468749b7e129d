// End-to-end runs of the headless host binary in a temporary writable directory.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/base/dir_lock.h"
#include "engine/base/settings.h"
#include "tests/host/headless_process.h"
#include "tests/support/engine_fixture.h"

namespace {

using vktest::occurrences;
using vktest::readFile;
using vktest::RunResult;
using vktest::runHeadless;

// Runs the built host end to end and checks what it leaves behind: exit code, printed output, log,
// analytics reports, screenshots and the settings file. Each test works in a fresh temporary
// directory that is removed afterwards, and input scripts or altered assets are written there
// before the host starts. Exit code 0 is a finished run, 1 a run that failed, and 2 arguments or
// input that were refused. Tests that open the settings do so between or after runs and close them
// again.
class HeadlessRun : public ::testing::Test {
protected:
    void SetUp() override { dir = vktest::makeTempDir("vk-headless"); }
    void TearDown() override { vktest::removeTree(dir); }
    std::string dir;
};

TEST_F(HeadlessRun, FirstRunLoadsTablesOnceAndWritesTheProfileWhichASecondRunKeeps) {
    const RunResult first = runHeadless("--seconds 5 --seed 1 --data-dir " + dir);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // Five seconds at 60 frames a second make the 300 frames.
    EXPECT_NE(first.output.find("headless: 5.00 s simulated, 300 frames"), std::string::npos) << first.output;
    const std::string log = readFile(dir + "/vormak.log");
    EXPECT_EQ(occurrences(log, "loadDataFromFiles"), 1) << log;

    auto& settings = engine::Settings::instance();
    ASSERT_TRUE(settings.open(dir + "/settings.sqlite"));
    // The default of -1 makes a missing key fail the next check, since a stored amount is 0 or
    // more.
    const int gold = settings.getInt("gold", -1);
    EXPECT_GE(gold, 0);
    // The odd amount marks the profile: if the second run wrote its starting gold again, the 77
    // would be gone.
    settings.setInt("gold", gold + 77);
    // Closed here so that the second host process finds the changed file and the test no longer
    // holds it open.
    settings.close();

    ASSERT_EQ(runHeadless("--seconds 1 --seed 1 --data-dir " + dir).exitCode, 0);
    ASSERT_TRUE(settings.open(dir + "/settings.sqlite"));
    EXPECT_EQ(settings.getInt("gold", -1), gold + 77);
    // Both runs share the data directory, so each start adds one to the same counter.
    EXPECT_EQ(settings.getInt("APP_START_TIMES", 0), 2);
    settings.close();
}

TEST_F(HeadlessRun, BackgroundPausesTheBattleAndBothAreReportedInOrder) {
    const RunResult run =
        runHeadless("--level 1-1 --seconds 3 --seed 1 --background-at 1 --foreground-at 2 --data-dir " + dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The battle is the receiver of "PAUSE_Game": it pauses once and stays paused in the foreground.
    EXPECT_EQ(occurrences(readFile(dir + "/vormak.log"), "battle: paused"), 1);
    const std::string reports = readFile(dir + "/analytics.jsonl");
    const auto background = reports.find("background");
    const auto foreground = reports.find("foreground");
    ASSERT_NE(background, std::string::npos) << reports;
    ASSERT_NE(foreground, std::string::npos) << reports;
    // The reports are compared by their place in the file, so the earlier one must have been
    // written first. Both were checked against npos above, which would otherwise distort the
    // comparison.
    EXPECT_LT(background, foreground);
}

// Cut short by --seconds or held in the pause dialog, the battle is reported as it stands, not as zeros.
TEST_F(HeadlessRun, AnUnfinishedAutoplayRunReportsTheBattleSoFar) {
    const RunResult run = runHeadless("--level 1-1 --autoplay --seconds 20 --seed 1 --data-dir " + dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // This position is also where the field lookup below starts, so text before the result line
    // cannot match.
    const auto at = run.output.find("result: unfinished time=20.0 kills=");
    ASSERT_NE(at, std::string::npos) << run.output;
    // The prefix is skipped by its length, and stoi stops at the first character after the digits.
    EXPECT_GT(std::stoi(run.output.substr(at + std::string("result: unfinished time=20.0 kills=").size())), 0)
        << run.output;
    // Nothing is paid out yet; the gold is what the score so far would pay.
    const auto field = [&](const std::string& name) {
        // The added 2 stands for the leading space and the equals sign: " score=" is 7 characters,
        // which is 5 + 2. The space keeps a longer name that merely ends in this one from
        // matching.
        const auto start = run.output.find(" " + name + "=", at) + name.size() + 2;
        return std::stoi(run.output.substr(start));
    };
    EXPECT_GT(field("score"), 0) << run.output;
    // An unfinished battle must show gold at two for each point, so a score of 40 goes with 80
    // gold.
    EXPECT_EQ(field("gold"), 2 * field("score")) << run.output;
}

// Back from the background the autoplay taps resume as a person would: the battle ends as it does
// without the break, a little later.
TEST_F(HeadlessRun, AnAutoplayBackFromTheBackgroundResumesAndPlaysTheBattleOut) {
    const auto outcome = [](const std::string& output) {
        const auto at = output.find("result: ");
        if (at == std::string::npos) return std::string("(no result)");
        const std::string line = output.substr(at, output.find('\n', at) - at);
        // All but the time, which the break makes longer.
        const auto time = line.find(" time=");
        return line.substr(0, time) + line.substr(line.find(' ', time + 1));
    };
    const RunResult plain = runHeadless("--level 1-1 --seed 1 --autoplay --data-dir " + dir + "/plain");
    const RunResult away = runHeadless("--level 1-1 --seed 1 --autoplay --background-at 10 --foreground-at 12 --data-dir " +
                                       dir + "/away");
    ASSERT_EQ(away.exitCode, 0) << away.output;
    EXPECT_EQ(away.output.find("result: unfinished"), std::string::npos) << away.output;
    EXPECT_EQ(outcome(away.output), outcome(plain.output)) << away.output;
    const std::string log = readFile(dir + "/away/vormak.log");
    EXPECT_LT(log.find("battle: paused"), log.find("autoplay: answers the pause dialog with \"resume\"")) << log;
}

TEST_F(HeadlessRun, ScreenshotsAreSavedAsPng) {
    const std::string shot = dir + "/shot.png";
    // The value is a time and a file joined by a colon, and the shot at 1 falls well inside the 2
    // seconds.
    const RunResult run = runHeadless("--demo --seconds 2 --screenshot-at 1:" + shot + " --data-dir " + dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string bytes = readFile(shot);
    // The PNG signature alone takes 8 bytes, so a longer file holds something after it.
    ASSERT_GT(bytes.size(), 8u);
    // The signature's first byte is not a letter; the three after it spell the name.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
}

TEST_F(HeadlessRun, BadArgumentsAreRefused) {
    for (const char* args : {"--seconds", "--seconds inf", "--background-at 1e300", "--level 21-1", "--endless 4",
                             "--seed 99999999999999999999",
                             "--screenshot-at x.png", "--bogus", "--level 1-1 --tutorial", "--tutorial --endless 1", "--record r.txt"}) {
        const RunResult run = runHeadless(std::string(args) + " --data-dir " + dir);
        EXPECT_EQ(run.exitCode, 2) << args << "\n" << run.output;
    }
}

TEST_F(HeadlessRun, HelpPrintsTheUsageAndSucceeds) {
    // No data directory is given, and the helper adds --quiet, so the usage must appear in spite
    // of both.
    const RunResult run = runHeadless("--help");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("--screenshot-at T:FILE.png"), std::string::npos) << run.output;
}

// A screenshot asked for and not saved passed the run as a success.
TEST_F(HeadlessRun, AScreenshotThatCannotBeSavedFailsTheRun) {
    const RunResult run =
        runHeadless("--seconds 0.5 --screenshot-at 0.2:" + dir + "/no-such-dir/shot.png --data-dir " + dir);
    // The arguments themselves are well formed, so this is a failed run with code 1 and not a
    // refusal with code 2.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("could not be saved"), std::string::npos) << "said even when quiet: " << run.output;
}

TEST_F(HeadlessRun, AMissingAssetsDirectoryFailsTheRun) {
    // The helper has already put an --assets option in front, so this test relies on the later one
    // taking effect.
    const RunResult run = runHeadless("--assets " + dir + "/no-such-assets --seconds 1 --data-dir " + dir);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("no assets directory at"), std::string::npos) << run.output;
}

TEST_F(HeadlessRun, ABattleItsTablesCannotMakePlayableIsRefused) {
    const std::string assets = dir + "/assets";
    std::filesystem::copy(std::string(VK_SOURCE_DIR) + "/assets", assets, std::filesystem::copy_options::recursive);
    std::ofstream(assets + "/Data/Monsters.csv", std::ios::trunc) << "";
    // A quick start, and the campaign through the home screen and the level selection (its tutorial once
    // never ended); the refusal is on stderr although the run is quiet.
    int run = 0;
    for (const char* how : {"--level 1-1 --autoplay", "--campaign 1"}) {
        const std::string data = dir + "/data" + std::to_string(run++);
        const RunResult result = runHeadless("--assets " + assets + " " + how + " --data-dir " + data);
        EXPECT_EQ(result.exitCode, 1) << how << result.output;
        EXPECT_EQ(occurrences(result.output, "the battle cannot be played"), 1) << how << result.output;
        EXPECT_EQ(occurrences(readFile(data + "/vormak.log"), "the battle cannot be played"), 1) << how;
    }
}

// Two games on one data directory raced on its profile and lost one game's earnings without a word. While
// one game holds the directory (here this test), another is refused with a line and exit 1, touching
// nothing of the first one's; once the first is gone, it starts.
TEST_F(HeadlessRun, ASecondGameOnTheSameDataDirectoryIsRefused) {
    const std::string data = dir + "/shared";
    std::filesystem::create_directories(data);
    {
        std::string problem;
        const std::unique_ptr<engine::DirLock> first = engine::DirLock::take(data, problem);
        ASSERT_TRUE(first) << problem;
        const RunResult second = runHeadless("--seconds 0.5 --data-dir " + data);
        EXPECT_EQ(second.exitCode, 1) << second.output;
        EXPECT_NE(second.output.find("Another game (process " + std::to_string(::getpid()) +
                                     ") is using the data directory " + data),
                  std::string::npos)
            << second.output;
        EXPECT_FALSE(std::filesystem::exists(data + "/vormak.log"));
        EXPECT_FALSE(std::filesystem::exists(data + "/settings.sqlite"));
    }
    const RunResult alone = runHeadless("--seconds 0.5 --data-dir " + data);
    EXPECT_EQ(alone.exitCode, 0) << alone.output;
}

TEST_F(HeadlessRun, AFingerHeldFromOneSecondKeepsFiringPastTheFirstMagazine) {
    std::ofstream(dir + "/hold.txt") << "# put the finger on the road and never lift it\n1 down 600 150\n";
    const RunResult run = runHeadless("--level 1-1 --seed 1 --input " + dir + "/hold.txt --data-dir " + dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("result: "), std::string::npos) << "every battle run ends in its result line\n" << run.output;
    // Wave 1's monsters walk about ten seconds before they reach the finger at x 600, long after the six
    // shells of one burst are spent: each of them dying there shows the held finger never stopped firing.
    const std::string log = readFile(dir + "/vormak.log");
    const auto firstWave = log.find("wave 1 of 4 starts");
    ASSERT_NE(firstWave, std::string::npos) << log;
    EXPECT_GE(occurrences(log.substr(firstWave), "dies at ("), 4) << log;
}

TEST_F(HeadlessRun, ScriptedKeysDoWhatTheWindowsKeysDo) {
    const struct {
        const char* key;
        const char* logged;
    } cases[] = {{"escape", "battle: paused"}, {"v", "VungleSuccessHdlr"}, {"f12", "headless: screenshot"}};
    for (const auto& c : cases) {
        // Each key gets its own data directory, so a line logged for one key cannot satisfy the
        // check for another.
        const std::string data = dir + "/" + c.key;
        std::filesystem::create_directories(data);
        // The key comes at 1.5 s of a 2 s run, which leaves half a second for its effect to reach
        // the log.
        std::ofstream(data + "/keys.txt") << "1.5 key " << c.key << "\n";
        const RunResult run = runHeadless("--level 1-1 --seconds 2 --seed 1 --input " + data + "/keys.txt --data-dir " + data);
        ASSERT_EQ(run.exitCode, 0) << c.key << "\n" << run.output;
        EXPECT_NE(readFile(data + "/vormak.log").find(c.logged), std::string::npos) << c.key;
    }
}

TEST_F(HeadlessRun, ABadInputLineIsRefusedWithItsNumber) {
    std::ofstream(dir + "/bad.txt") << "1 down 600 150\n2 tap 600 150\n";
    const RunResult run = runHeadless("--level 1-1 --input " + dir + "/bad.txt --data-dir " + dir);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(dir + "/bad.txt:2: unknown input \"tap\""), std::string::npos) << run.output;
}

TEST_F(HeadlessRun, ProfileValuesAreSetBeforeTheGameStartsWithTheirOwnType) {
    // In order: an unknown key, a word for a number, a word that is not a boolean, and a key with
    // no value.
    for (const char* refused : {"nosuchkey=1", "gold=lots", "china=maybe", "gold"}) {
        const RunResult run = runHeadless(std::string("--seconds 1 --profile-set ") + refused + " --data-dir " + dir);
        EXPECT_EQ(run.exitCode, 2) << refused << "\n" << run.output;
    }
    // The option may be repeated, and each use sets one more key.
    const RunResult run = runHeadless("--level 1-1 --seconds 1 --profile-set def_lv_1=2 --profile-set china=true "
                                      "--profile-set gold=150 --data-dir " + dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("result: unfinished"), std::string::npos) << run.output;
    auto& settings = engine::Settings::instance();
    ASSERT_TRUE(settings.open(dir + "/settings.sqlite"));
    // The defaults here differ from the values set, so a key that was never stored fails its
    // check.
    EXPECT_EQ(settings.getInt("def_lv_1", -1), 2);
    EXPECT_TRUE(settings.getBool("china", false));
    EXPECT_EQ(settings.getInt("gold", -1), 150);
    settings.close();
}

}  // namespace

// Between battles the campaign's autoplay shops through the shop's buttons and says what it bought; told
// not to, it still leaves the shop the tutorial's result sends it to and plays on.
TEST_F(HeadlessRun, ACampaignShopsBetweenBattlesUnlessToldNotTo) {
    const RunResult shopping = runHeadless("--campaign 2 --seed 1 --data-dir " + dir);
    ASSERT_EQ(shopping.exitCode, 0) << shopping.output;
    EXPECT_NE(shopping.output.find("campaign: played 2,"), std::string::npos) << shopping.output;
    const auto bought = shopping.output.find(", bought ");
    ASSERT_NE(bought, std::string::npos) << shopping.output;
    // The search starts at the purchase text, so a zero amount printed before it does not matter.
    EXPECT_EQ(shopping.output.find(" for 0 gold", bought), std::string::npos) << "it bought something";
    EXPECT_NE(readFile(dir + "/vormak.log").find("autoplay: bought "), std::string::npos);

    // The second campaign needs a new profile, or it would start with the first one's progress and
    // purchases. Since dir is reassigned, TearDown removes the new directory.
    vktest::removeTree(dir);
    dir = vktest::makeTempDir("vk-headless");
    const RunResult plain = runHeadless("--campaign 2 --seed 1 --autoplay-no-shop --data-dir " + dir);
    ASSERT_EQ(plain.exitCode, 0) << plain.output;
    EXPECT_NE(plain.output.find("campaign: played 2,"), std::string::npos) << plain.output;
    EXPECT_EQ(plain.output.find("bought"), std::string::npos) << plain.output;
}
