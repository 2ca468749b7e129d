// The lint's picture coverage: a bone's own picture must be declared, and with the generated pack every
// picture the data names must have a file under the assets or in the pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/support/engine_fixture.h"
#include "tools/data_lint/data_lint.h"

namespace {

namespace fs = std::filesystem;

// Creates the folders first, since an ofstream does not. The stream is a temporary, so the file is
// flushed and closed by the end of the statement and the lint reads it whole.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

class LintPackTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = vktest::makeTempDir("vk-lint-pack");
        assets = root + "/assets";
        pack = root + "/pack";
        // Both pictures are declared, but each file exists in one place only: ui/ok.png in the
        // pack and ui/dropped.png under the assets.
        write(fs::path(assets) / "manifest/screen.json", R"({"pictures": {"ui/ok.png": {"size": [40, 20]},
            "ui/dropped.png": {"size": [10, 10]}}})");
        // Three kinds of bone: "root" has an empty box and needs no picture, "plain" falls back to
        // armatures/Thing/plain.png, and "dressed" names a picture that the manifest lacks.
        write(fs::path(assets) / "armatures/Thing.json", R"({"bones": [{"name": "root", "box": [0, 0, 0, 0]},
            {"name": "plain", "box": [0, 0, 10, 10]},
            {"name": "dressed", "box": [0, 0, 10, 10], "display": "ui/undeclared.png"}]})");
        write(fs::path(assets) / "ui/dropped.png", "png");
        write(fs::path(pack) / "ui/ok.png", "png");
    }
    void TearDown() override { vktest::removeTree(root); }

    static std::vector<std::string> messages(const vk::LintReport& report) {
        std::vector<std::string> out;
        for (const vk::LintProblem& p : report.problems) out.push_back(p.message);
        return out;
    }
    static bool mentions(const std::vector<std::string>& found, const std::string& piece) {
        return std::any_of(found.begin(), found.end(), [&](const std::string& m) { return m.find(piece) != std::string::npos; });
    }

    std::string root, assets, pack;
};

TEST_F(LintPackTest, ABonePictureMustBeDeclared) {
    vk::LintReport report;
    vk::lintBonePictures(assets, report);
    const auto found = messages(report);
    // Only "dressed" is reported. "plain" names no picture of its own, so it has nothing to
    // declare.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(mentions(found, "bone picture \"ui/undeclared.png\" is not declared"));
}

TEST_F(LintPackTest, EveryNamedPictureNeedsAFileUnderTheAssetsOrInThePack) {
    vk::LintReport report;
    vk::lintPack(assets, pack, report);
    const auto found = messages(report);
    // The exact count also shows that the empty "root" bone asks for no file.
    EXPECT_EQ(found.size(), 2u);
    EXPECT_TRUE(mentions(found, "\"armatures/Thing/plain.png\" has no file")) << "a bone without a picture of its own";
    EXPECT_TRUE(mentions(found, "\"ui/undeclared.png\" has no file"));
    EXPECT_FALSE(mentions(found, "ui/ok.png")) << "found in the pack";
    EXPECT_FALSE(mentions(found, "ui/dropped.png")) << "found under the assets";

    // Adding just the two reported files must be enough to pass. A second report is used because
    // the first still holds its problems.
    write(fs::path(pack) / "armatures/Thing/plain.png", "png");
    write(fs::path(pack) / "ui/undeclared.png", "png");
    vk::LintReport again;
    vk::lintPack(assets, pack, again);
    EXPECT_TRUE(again.passed());
}

}  // namespace
