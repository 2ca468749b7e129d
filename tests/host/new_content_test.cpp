// A monster kind and a fifth chapter added by the designers' guides alone: the campaign plays the new
// chapter from the level selection, draws the new kind from a borrowed armature without placeholders, and
// the balance report plays and shows the chapter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/host/headless_process.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/new_content_fixture.h"

namespace {

using vktest::readFile;
using vktest::RunResult;

class NewContent : public ::testing::Test {
protected:
    void SetUp() override {
        dir = vktest::makeTempDir("vk-new-content");
        assets = vktest::assetsWithNewContent(std::string(VK_SOURCE_DIR) + "/assets", dir + "/assets");
    }
    void TearDown() override { vktest::removeTree(dir); }
    std::string dir, assets;
};

TEST_F(NewContent, TheFifthChapterIsPlayedFromTheLevelSelectionWithoutPlaceholders) {
    // A player who has opened 5-1 (the tutorial done) plays on from the level selection.
    const RunResult run = vktest::runHeadless("--assets " + assets + " --campaign 1 --seed 3 --data-dir " + dir +
                                              " --profile-set teach_level=false --profile-set level_big=5"
                                              " --profile-set level_little=1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("campaign: played 1,"), std::string::npos) << run.output;
    const std::string log = readFile(dir + "/vormak.log");
    EXPECT_NE(log.find("level selection: level 5-1 for one stamina"), std::string::npos) << log;
    EXPECT_NE(log.find("Assets: 0 placeholder pictures"), std::string::npos) << log;
    EXPECT_EQ(log.find("a placeholder stands in"), std::string::npos) << log;
    EXPECT_EQ(log.find("show placeholders"), std::string::npos) << log;
}

TEST_F(NewContent, TheBalanceReportPlaysTheFifthChapter) {
    const std::string out = dir + "/report";
    const std::string command = std::string(VK_HEADLESS_BIN) + " --balance --assets " + assets +
                                " --cases 5-1,5-5 --stages new --seeds 1 --jobs 2 --out " + out + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string report = readFile(out + "/report.md");
    EXPECT_NE(report.find("| 5-1 |"), std::string::npos) << report;
    EXPECT_NE(report.find("| 5-5 |"), std::string::npos) << report;
    EXPECT_NE(readFile(out + "/report.html").find("chapter 5"), std::string::npos);
}

}  // namespace
