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
    // Drawn for a screenshot with the new kind on screen, so every picture it shows is fetched.
    const RunResult run = vktest::runHeadless("--assets " + assets + " --campaign 1 --seed 3 --data-dir " + dir +
                                              " --profile-set teach_level=false --profile-set level_big=5"
                                              " --profile-set level_little=1 --screenshot-at 30:" + dir + "/5-1.png");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("campaign: played 1,"), std::string::npos) << run.output;
    const std::string log = readFile(dir + "/vormak.log");
    EXPECT_NE(log.find("level selection: level 5-1 for one stamina"), std::string::npos) << log;
    EXPECT_NE(log.find("Assets: 0 placeholder pictures"), std::string::npos) << log;
    EXPECT_EQ(log.find("a placeholder stands in"), std::string::npos) << log;
    EXPECT_EQ(log.find("show placeholders"), std::string::npos) << log;
}

// A kind given an armature the art pack has no look for (its own copy of the goblin's bones): the lint
// refuses it, and where it is played anyway its labelled boxes are counted as the placeholders they are.
TEST_F(NewContent, AnArmatureWithoutALookFailsTheLintAndIsCountedAsPlaceholders) {
    namespace fs = std::filesystem;
    fs::copy_file(fs::path(assets) / "armatures/Goblin.json", fs::path(assets) / "armatures/Yeti.json");
    auto monsters = vktest::newcontent::readLines(fs::path(assets) / "Data/Monsters.csv");
    monsters.back().replace(monsters.back().find(",Goblin,"), 8, ",Yeti,");
    vktest::newcontent::writeLines(fs::path(assets) / "Data/Monsters.csv", monsters);

    const std::string lint = std::string(VK_DATA_LINT_BIN) + " " + assets + " > " + dir + "/lint.txt 2>&1";
    EXPECT_NE(std::system(lint.c_str()), 0);
    EXPECT_NE(readFile(dir + "/lint.txt").find("Data/Monsters.csv:27:6: armature \"Yeti\" has no look"),
              std::string::npos)
        << readFile(dir + "/lint.txt");

    const RunResult run = vktest::runHeadless("--assets " + assets + " --campaign 1 --seed 2 --data-dir " + dir +
                                              " --profile-set teach_level=false --profile-set level_big=5"
                                              " --profile-set level_little=1 --screenshot-at 30:" + dir + "/yeti.png");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string log = readFile(dir + "/vormak.log");
    EXPECT_EQ(log.find("Assets: 0 placeholder pictures"), std::string::npos) << log;
    EXPECT_NE(log.find("spawn kind 26"), std::string::npos) << log;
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
