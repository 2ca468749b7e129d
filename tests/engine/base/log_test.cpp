/*
 * Checks that logged lines reach in-memory captures and the log file complete. A capture collects
 * lines from its construction to its destruction, and captures can overlap; the file named by
 * setFile takes lines until an empty path ends it. File, size limit and echo to stderr belong to
 * the process, so a test that changes one puts it back before it ends.
 */
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "tests/engine/base/temp_dir.h"

namespace {

std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(LogCaptureTest, NestedCapturesSeeEveryLineWhileAlive) {
    engine::LogCapture outer;
    engine::log("first %d", 1);
    {
        engine::LogCapture inner;
        // The message's own newline is not part of the captured line.
        engine::log("second %s\n", "line");
        EXPECT_EQ(inner.lines(), std::vector<std::string>{"second line"});
    }
    engine::log("third");
    EXPECT_EQ(outer.lines(), (std::vector<std::string>{"first 1", "second line", "third"}));
    EXPECT_TRUE(outer.contains("second"));
    // "first 1", "second line" and "third" hold one i each.
    EXPECT_EQ(outer.count("i"), 3);
    outer.clear();
    EXPECT_TRUE(outer.lines().empty());
}

TEST(LogCaptureTest, LongLinesAreKeptWhole) {
    engine::LogCapture capture;
    const std::string text(5000, 'x');
    engine::log("<%s>", text.c_str());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0], "<" + text + ">");
}

TEST(LogCaptureTest, LinesFromWorkerThreadsAllArrive) {
    engine::Log::setEchoToStderr(false);
    engine::LogCapture capture;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([t] {
            for (int i = 0; i < 500; ++i) engine::log("worker %d line %d", t, i);
        });
    }
    // Joined before counting, so all 4 x 500 = 2000 lines are in.
    for (auto& worker : workers) worker.join();
    engine::Log::setEchoToStderr(true);
    EXPECT_EQ(capture.count("worker "), 2000);
}

TEST(LogFileTest, AppendsFlushedLinesUntilStopped) {
    vk::test::TempDir dir;
    const std::string path = dir / "game.log";
    std::ofstream(path) << "earlier run\n";

    engine::Log::setFile(path);
    engine::log("gold %d", 120);
    // Read while the log still has the file, so the line must have been flushed by then.
    EXPECT_EQ(contentsOf(path), "earlier run\ngold 120\n");
    engine::log("gem %d\n", 3);
    engine::Log::setFile("");
    engine::log("not in the file");

    EXPECT_EQ(contentsOf(path), "earlier run\ngold 120\ngem 3\n");
}

TEST(LogFileTest, UnopenableFileIsReported) {
    engine::LogCapture capture;
    engine::Log::setFile("/nonexistent-dir/game.log");
    EXPECT_TRUE(capture.contains("/nonexistent-dir/game.log"));
    engine::Log::setFile("");
}

// A long run cannot grow the log without end: a full file becomes "<file>.1" (one old file kept), also
// when the game starts on a file already full.
TEST(LogFileTest, AFullFileIsRotatedKeepingOneOldFile) {
    vk::test::TempDir dir;
    const std::string path = dir / "vormak.log";
    std::ofstream(path) << std::string(300, 'o') << "\n";
    engine::Log::setFileLimit(256);
    engine::Log::setFile(path);
    // A line takes 28 bytes and a newline, so 8 of them (232 bytes) fit into 256 and 40 lines
    // rotate the file several times.
    for (int i = 0; i < 40; ++i) engine::log("line %02d %s", i, std::string(20, 'x').c_str());
    engine::Log::setFile("");
    engine::Log::setFileLimit(engine::Log::kDefaultFileLimit);
    const std::string now = contentsOf(path);
    const std::string old = contentsOf(path + ".1");
    EXPECT_LE(now.size(), 256u);
    EXPECT_LE(old.size(), 256u);
    EXPECT_NE(now.find("line 39"), std::string::npos);
    // The 301 bytes found at the start move to ".1" first, and a later rotation replaces them
    // there.
    EXPECT_EQ(old.find(std::string(300, 'o')), std::string::npos) << "only one old file is kept";
    EXPECT_FALSE(std::filesystem::exists(path + ".2"));
}

}  // namespace
