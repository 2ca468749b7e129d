/*
 * Checks file lookup across search paths and the rule that writes, renames and removals stay
 * inside the writable directory. The FilesTest fixture gives each test two fresh temporary
 * directories, a writable one searched first and an assets one behind it. Tests place files
 * directly on disk with put, then look at them through engine::Files, so the setup does not rely
 * on the code being tested. The last two tests build their own Files because they need it without
 * the fixture's directories.
 */
#include "engine/base/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "tests/engine/base/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so it is flushed and closed when the statement ends and the file is
// complete before the caller reads it.
void put(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        files.setWritableDir(writable.path());
        files.setSearchPaths({writable.path(), assets.path()});
    }

    vk::test::TempDir writable;
    vk::test::TempDir assets;
    engine::Files files;
};

TEST_F(FilesTest, LookupTriesTheWritableDirectoryFirst) {
    put(assets / "Data/Guns.csv", "packaged");
    put(assets / "pic.png", "packaged picture");
    put(writable / "Data/Guns.csv", "downloaded");

    EXPECT_EQ(files.fullPathFor("Data/Guns.csv"), writable / "Data/Guns.csv");
    EXPECT_EQ(files.readAll("Data/Guns.csv"), "downloaded");
    EXPECT_EQ(files.fullPathFor("pic.png"), assets / "pic.png");
    EXPECT_EQ(files.fullPathFor(assets / "pic.png"), assets / "pic.png");

    // Adding a path already in the list with true moves it to the front instead of duplicating it:
    // the size stays 2, and the packaged copy now wins over the downloaded one.
    files.addSearchPath(assets.path(), true);
    EXPECT_EQ(files.searchPaths().front(), assets.path());
    EXPECT_EQ(files.searchPaths().size(), 2u);
    EXPECT_EQ(files.readAll("Data/Guns.csv"), "packaged");
}

// readAll returns an optional without a value here, which lets callers tell a missing file from
// one that exists with no bytes.
TEST_F(FilesTest, MissingFileIsEmptyNotAnError) {
    for (const std::string name : {"none.png", "", "/nonexistent/none.png"}) {
        EXPECT_EQ(files.fullPathFor(name), "") << name;
        EXPECT_FALSE(files.exists(name)) << name;
        EXPECT_FALSE(files.readAll(name).has_value()) << name;
    }
}

TEST_F(FilesTest, WriteRenameRemoveStayInTheWritableDirectory) {
    // The length is explicit because the text holds a NUL: built from the bare literal, the string
    // would stop after the 4 bytes of "icon" and the test would not cover binary data.
    const std::string bytes("icon\0data\n", 10);
    ASSERT_TRUE(files.writeAll("icons/1.png", bytes));
    EXPECT_EQ(files.readAll("icons/1.png"), bytes);
    ASSERT_TRUE(files.writeAll("icons/1.png", "second"));
    EXPECT_EQ(files.readAll("icons/1.png"), "second");
    EXPECT_EQ(std::distance(fs::directory_iterator(writable / "icons"), fs::directory_iterator()), 1)
        << "no temporary file is left behind";

    ASSERT_TRUE(files.rename("icons/1.png", "icons/2.png"));
    EXPECT_FALSE(files.exists("icons/1.png"));
    EXPECT_EQ(files.readAll("icons/2.png"), "second");

    EXPECT_TRUE(files.remove("icons/2.png"));
    EXPECT_FALSE(files.exists("icons/2.png"));
    // A second removal and a rename of a missing source report failure through their result.
    EXPECT_FALSE(files.remove("icons/2.png"));
    EXPECT_FALSE(files.rename("icons/2.png", "icons/3.png"));
}

// Paths are judged by where they lead, not by whether they contain two dots: "a/..b/c" passes
// since "..b" is an ordinary name, while "a/../../x" steps into a, back out, then above the root.
// "a/.." is rejected too, as it names the writable directory itself. The NUL case has length 10,
// so the part after the NUL reaches confine.
TEST_F(FilesTest, ConfineKeepsNamesInsideTheWritableDirectory) {
    const struct {
        std::string name;
        std::string expected;   // relative to the writable directory; empty when rejected
    } cases[] = {
        {"a/b.png", "a/b.png"},
        {"./a//b.png", "a/b.png"},
        {"a/..b/c", "a/..b/c"},
        {"/etc/passwd", ""},
        {"../x", ""},
        {"a/../../x", ""},
        {"a/..", ""},
        {"..", ""},
        {"", ""},
        {".", ""},
        {std::string("a\0/../../x", 10), ""},
    };
    for (const auto& c : cases) {
        engine::LogCapture capture;
        const std::string confined = files.confine(c.name);
        if (c.expected.empty()) {
            EXPECT_EQ(confined, "") << c.name;
            // Read before writeAll runs, so the count covers the confine call alone; a new capture
            // per case keeps earlier lines out.
            EXPECT_EQ(capture.count("Files: rejected"), 1) << c.name;
            EXPECT_FALSE(files.writeAll(c.name, "x")) << c.name;
        } else {
            EXPECT_EQ(confined, writable / c.expected) << c.name;
            EXPECT_TRUE(capture.lines().empty()) << c.name;
        }
    }
}

// Covers a linked directory, a linked file and a link whose target does not exist yet, which a
// write could otherwise create outside. Links as such are allowed: "alias" points to a directory
// within the writable one, so writing through it works.
TEST_F(FilesTest, SymlinksCannotLeadOutside) {
    vk::test::TempDir outside;
    put(outside / "secret.txt", "keep");
    fs::create_directory_symlink(outside.path(), writable / "out");
    fs::create_symlink(outside / "secret.txt", writable / "link.txt");
    fs::create_symlink(outside / "not-yet", writable / "dangling");
    fs::create_directory(writable / "real");
    fs::create_directory_symlink(writable / "real", writable / "alias");

    engine::LogCapture capture;
    for (const std::string name : {"out/new.txt", "out/secret.txt", "link.txt", "dangling", "dangling/x"}) {
        EXPECT_EQ(files.confine(name), "") << name;
        EXPECT_FALSE(files.writeAll(name, "overwritten")) << name;
        EXPECT_FALSE(files.remove(name)) << name;
    }
    EXPECT_TRUE(capture.contains("leads outside the writable directory"));
    // An absolute path can still be read outside the writable directory; the limit applies to
    // changes.
    EXPECT_EQ(files.readAll(outside / "secret.txt"), "keep");
    EXPECT_FALSE(fs::exists(outside / "new.txt"));
    EXPECT_FALSE(fs::exists(outside / "not-yet"));

    EXPECT_TRUE(files.writeAll("alias/inside.txt", "fine"));
    EXPECT_EQ(files.readAll("real/inside.txt"), "fine");
}

// Uses no fixture, since FilesTest would set a writable directory before the test body runs.
TEST(FilesWithoutWritableDirTest, WritesAreRefused) {
    engine::Files files;
    engine::LogCapture capture;
    EXPECT_FALSE(files.writeAll("a.txt", "x"));
    EXPECT_TRUE(capture.contains("no writable directory"));
}

// Both missing levels are created, and the trailing slash is dropped from the stored path.
TEST(FilesWritableDirTest, IsCreatedWhenMissing) {
    vk::test::TempDir root;
    engine::Files files;
    files.setWritableDir(root / "profile/nested/");
    EXPECT_EQ(files.writableDir(), root / "profile/nested");
    EXPECT_TRUE(fs::is_directory(root / "profile/nested"));
}

}  // namespace
