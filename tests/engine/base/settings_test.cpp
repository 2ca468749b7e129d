/*
 * Exercises the key-value store on real SQLite files: typed values and conversions, files that are
 * damaged, locked, read-only or another program's, full disks, killed writers and competing ones.
 * Each test gets its own directory from the fixture and shows that a value was saved by closing
 * the store and opening the file again. What the store reports is read from a LogCapture, which
 * has to exist before the call that logs. Trouble from outside is staged with forked children,
 * plain sqlite3 connections and a simulated disk whose room the test sets.
 */
#include "engine/base/settings.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "tests/engine/base/temp_dir.h"
#include "tests/support/full_disk.h"
#include "tests/support/killed_child.h"

namespace {

namespace fs = std::filesystem;

// Gives each test an open store in a directory of its own. The order of the members matters: path
// is built from dir, and the store, declared last, is destroyed first, so it lets go of its file
// while dir still exists.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is set before the store opens, so a file moved aside gets a name the test can
        // work out from kNow.
        engine::Clock::instance().useSimulated(kNow);
        ASSERT_TRUE(store.open(path));
    }

    static constexpr std::int64_t kNow = 1'700'000'000;
    vk::test::TempDir dir;
    const std::string path = dir / "settings.sqlite";
    engine::Settings store;
};

// Each case pairs a write with a check, and the check runs twice: on the store just written, then
// on a second Settings object that can know the value only from the file. The cases share one
// file, so their keys must differ, or a later write would break an earlier check after reopening.
TEST_F(SettingsTest, TypedValuesRoundTrip) {
    // The values sit at the edges of their types: INT_MIN and INT_MAX, 5e-324 as the smallest
    // positive double, 0.1 as a number without an exact binary form. The raw string is built with
    // its length, 5, because its second byte is a NUL that would otherwise end it after "a". Where
    // a check passes a fallback, it differs from the stored value, so a lost key cannot pass.
    const struct {
        const char* what;
        std::function<void(engine::Settings&)> write;
        std::function<void(const engine::Settings&)> check;
    } cases[] = {
        {"int", [](auto& s) { s.setInt("gold", 1250); }, [](auto& s) { EXPECT_EQ(s.getInt("gold"), 1250); }},
        {"int min", [](auto& s) { s.setInt("lo", INT_MIN); }, [](auto& s) { EXPECT_EQ(s.getInt("lo"), INT_MIN); }},
        {"int max", [](auto& s) { s.setInt("hi", INT_MAX); }, [](auto& s) { EXPECT_EQ(s.getInt("hi"), INT_MAX); }},
        {"slot -1", [](auto& s) { s.setInt("first_prop", -1); },
         [](auto& s) { EXPECT_EQ(s.getInt("first_prop", 0), -1); }},
        {"bool true", [](auto& s) { s.setBool("BGM", true); },
         [](auto& s) { EXPECT_TRUE(s.getBool("BGM", false)); }},
        {"bool false", [](auto& s) { s.setBool("Sound", false); },
         [](auto& s) { EXPECT_FALSE(s.getBool("Sound", true)); }},
        {"string", [](auto& s) { s.setString("MORE_GAME_LOCAL_1", "id|name|http://x/y.png"); },
         [](auto& s) { EXPECT_EQ(s.getString("MORE_GAME_LOCAL_1"), "id|name|http://x/y.png"); }},
        {"empty string", [](auto& s) { s.setString("blank", ""); },
         [](auto& s) { EXPECT_EQ(s.getString("blank", "fallback"), ""); }},
        {"string with NUL and UTF-8", [](auto& s) { s.setString("raw", std::string("a\0b\xC3\xA9", 5)); },
         [](auto& s) { EXPECT_EQ(s.getString("raw"), std::string("a\0b\xC3\xA9", 5)); }},
        {"float", [](auto& s) { s.setFloat("volume", 0.1f); },
         [](auto& s) { EXPECT_EQ(s.getFloat("volume"), 0.1f); }},
        {"double", [](auto& s) { s.setDouble("ratio", 0.1); },
         [](auto& s) { EXPECT_EQ(s.getDouble("ratio"), 0.1); }},
        {"tiny double", [](auto& s) { s.setDouble("tiny", 5e-324); },
         [](auto& s) { EXPECT_EQ(s.getDouble("tiny"), 5e-324); }},
        {"overwrite with another type", [](auto& s) { s.setInt("x", 5); s.setString("x", "five"); },
         [](auto& s) { EXPECT_EQ(s.getString("x"), "five"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.write(store);
        c.check(store);
    }
    store.close();
    engine::Settings reopened;
    ASSERT_TRUE(reopened.open(path));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " after reopening");
        c.check(reopened);
    }
}

// A missing key gives the caller's fallback, or 0, false or an empty string when none is passed.
// remove() brings a key back to that state: gold reads 7, the fallback, and no longer the 10
// stored before.
TEST_F(SettingsTest, MissingKeysYieldTheFallback) {
    EXPECT_FALSE(store.has("gold"));
    EXPECT_EQ(store.getInt("gold"), 0);
    EXPECT_EQ(store.getInt("gem", 3), 3);
    EXPECT_FALSE(store.getBool("isONE"));
    EXPECT_TRUE(store.getBool("firstTimeOfEndlessLevel", true));
    EXPECT_EQ(store.getString("MORE_GAME_SERVER_1"), "");
    EXPECT_EQ(store.getString("s", "dflt"), "dflt");
    EXPECT_EQ(store.getFloat("f", 2.5f), 2.5f);
    EXPECT_EQ(store.getDouble("d", -1.0), -1.0);

    store.setInt("gold", 10);
    EXPECT_TRUE(store.has("gold"));
    store.remove("gold");
    EXPECT_FALSE(store.has("gold"));
    EXPECT_EQ(store.getInt("gold", 7), 7);
}

// A getter converts a value stored as another type when it can: "12.75" read as an int is cut to
// 12, and "TRUE" counts as true in capitals too. The int 0.5 is the case to watch: it is a
// successful conversion to 0, so the fallback 9 must not appear.
TEST_F(SettingsTest, ReadingAnotherTypeConverts) {
    store.setString("twelve", "12");
    store.setString("real", "12.75");
    store.setString("word", "abc");
    store.setString("huge", "3000000000");
    store.setString("yes", "TRUE");
    store.setBool("flag", true);
    store.setInt("zero", 0);
    store.setInt("three", 3);
    store.setDouble("half", 0.5);

    EXPECT_EQ(store.getInt("twelve"), 12);
    EXPECT_EQ(store.getDouble("twelve"), 12.0);
    EXPECT_EQ(store.getInt("real"), 12);
    EXPECT_EQ(store.getFloat("real"), 12.75f);
    EXPECT_TRUE(store.getBool("yes"));
    EXPECT_EQ(store.getInt("flag"), 1);
    EXPECT_EQ(store.getString("flag"), "true");
    EXPECT_FALSE(store.getBool("zero", true));
    EXPECT_TRUE(store.getBool("three"));
    EXPECT_EQ(store.getString("three"), "3");
    EXPECT_EQ(store.getDouble("three"), 3.0);
    EXPECT_EQ(store.getInt("half", 9), 0);
    EXPECT_EQ(store.getString("half"), "0.5");

    // Text that is no number, and a number too large for an int (3000000000 against 2147483647),
    // give the caller's fallback. Each such read logs a line, so the four reads below make four.
    engine::LogCapture capture;
    EXPECT_EQ(store.getInt("word", 4), 4);
    EXPECT_EQ(store.getInt("huge", 5), 5);
    EXPECT_TRUE(store.getBool("word", true));
    EXPECT_EQ(store.getDouble("word", 1.5), 1.5);
    EXPECT_EQ(capture.count("using the default"), 4);
    EXPECT_TRUE(capture.contains("\"word\""));

    // A damaged value megabytes long is shown by its start only.
    store.setString("damaged", std::string(2'000'000, 'x'));
    capture.clear();
    EXPECT_EQ(store.getInt("damaged", 6), 6);
    // Asserted, since back() on an empty list would be undefined.
    ASSERT_EQ(capture.count("using the default"), 1);
    EXPECT_LT(capture.lines().back().size(), 200u);
}

// Each text serves as key and as value, so a quoting mistake on either side would show. The canary
// is stored first: if a DROP or DELETE inside a text were run as SQL, its 77 would be missing
// after reopening. The last text holds printf and SQL placeholders, which must come back
// unexpanded.
TEST_F(SettingsTest, SqlTextInKeysAndValuesIsStoredLiterally) {
    const std::string nasty[] = {
        "'; DROP TABLE kv; --",
        "it's",
        "\"quoted\"",
        "a'); DELETE FROM kv WHERE ('1'='1",
        "%s%n?1",
    };
    store.setInt("canary", 77);
    for (const std::string& text : nasty) store.setString(text, text + " value");
    store.close();

    engine::Settings reopened;
    ASSERT_TRUE(reopened.open(path));
    EXPECT_EQ(reopened.getInt("canary"), 77);
    for (const std::string& text : nasty) EXPECT_EQ(reopened.getString(text), text + " value") << text;
}

// A file SQLite cannot read is renamed and kept byte for byte, and open() still succeeds, on an
// empty store that saves as usual.
TEST_F(SettingsTest, UnreadableStoreIsMovedAsideAndAFreshOneStarts) {
    // The cases depend on their order. The clock stands at kNow, so both want the name ending in
    // ".corrupt-1700000000"; the second finds it taken by the first and gets "-2" added.
    const std::string aside = path + ".corrupt-" + std::to_string(kNow);
    const struct {
        const char* what;
        std::function<void()> damage;
        std::string expectedAside;
    } cases[] = {
        {"garbage bytes",
         [&] {
             std::ofstream out(path, std::ios::binary | std::ios::trunc);
             for (int i = 0; i < 4096; ++i) out.put(static_cast<char>(i * 7 + 3));
         },
         aside},
        {"a damaged page",
         [&] {
             ASSERT_TRUE(store.open(path));
             // 400 values of 200 bytes come to 80,000 bytes, so the file reaches well beyond the
             // stretch overwritten below.
             for (int i = 0; i < 400; ++i) store.setString("key" + std::to_string(i), std::string(200, 'v'));
             store.close();
             std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
             // With pages of 4096 bytes this starts at the third one. The header on the first page
             // stays intact, so the file still looks like a database and the damage shows only
             // when its contents are checked.
             file.seekp(4096 * 2);
             for (int i = 0; i < 4096; ++i) file.put('\x5a');
         },
         aside + "-2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store.close();
        // The companions go too: a journal left from the previous file must not be read together
        // with the new one.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path + suffix);
        c.damage();
        std::ifstream original(path, std::ios::binary);
        // Read before open() renames the file, to compare with the copy it keeps.
        const std::string damagedBytes((std::istreambuf_iterator<char>(original)), std::istreambuf_iterator<char>());

        engine::LogCapture capture;
        ASSERT_TRUE(store.open(path));
        EXPECT_EQ(capture.count("moved it aside to " + c.expectedAside), 1);
        EXPECT_TRUE(capture.contains("store " + path + " is unreadable"));
        std::ifstream kept(c.expectedAside, std::ios::binary);
        EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()) ==
                    damagedBytes)
            << "the damaged file is kept as it was";

        // In the second case key1 was in the damaged file, so the fallback shows that the new
        // store started empty.
        EXPECT_EQ(store.getInt("key1", -1), -1);
        store.setInt("gem", 3);
        store.close();
        ASSERT_TRUE(store.open(path));
        EXPECT_EQ(store.getInt("gem"), 3);
    }
}

// A store another program holds locked is healthy: moving it aside would lose the profile.
TEST_F(SettingsTest, LockedStoreIsLeftInPlaceAndReadAgainOnceFree) {
    store.setInt("gold", 900);
    store.close();
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    // In WAL mode an ordinary write transaction still lets others read; the exclusive locking mode
    // keeps them out altogether. The inserted row is never committed, so the ROLLBACK below leaves
    // the file with the values stored before.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                                   "INSERT OR REPLACE INTO kv(key, value, type) VALUES('held', '1', 0)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);

    engine::LogCapture capture;
    engine::Settings blocked;
    EXPECT_FALSE(blocked.open(path));
    EXPECT_TRUE(capture.contains("cannot open store"));
    EXPECT_TRUE(capture.contains("progress will not be saved"));
    EXPECT_FALSE(capture.contains("moved it aside"));
    // Nothing could be read, so the answer is the caller's fallback and not the 900 in the file.
    EXPECT_EQ(blocked.getInt("gold", -1), -1);
    blocked.close();
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    EXPECT_FALSE(fs::exists(path + ".corrupt-" + std::to_string(kNow)));
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("gold"), 900);
}

// A store without a file still works as a map in memory. The warning is given once for each
// object: after a failed open() the sets add no line, while an object that was never opened says
// it at the first set and is quiet at the second. The missing directory is not created either.
TEST_F(SettingsTest, UnopenedStoreKeepsValuesInMemoryAndSaysSoOnce) {
    engine::Settings memoryOnly;
    engine::LogCapture capture;
    EXPECT_FALSE(memoryOnly.open(dir / "missing-dir/settings.sqlite"));
    EXPECT_TRUE(capture.contains("cannot open store"));
    EXPECT_FALSE(memoryOnly.isOpen());
    EXPECT_EQ(memoryOnly.getInt("gold", 5), 5);

    const auto linesAfterOpen = capture.lines().size();
    memoryOnly.setInt("gold", 40);
    memoryOnly.setBool("BGM", true);
    EXPECT_EQ(memoryOnly.getInt("gold"), 40);
    EXPECT_TRUE(memoryOnly.getBool("BGM"));
    EXPECT_EQ(capture.lines().size(), linesAfterOpen);
    EXPECT_FALSE(fs::exists(dir / "missing-dir"));

    engine::Settings neverOpened;
    neverOpened.setString("a", "b");
    neverOpened.setString("c", "d");
    EXPECT_EQ(neverOpened.getString("a"), "b");
    EXPECT_EQ(capture.count("kept in memory only"), 1);
}

// The shared store opens its default file once per process, so the check runs in a fresh process of this
// test alone: a repeated or shuffled run has touched the shared store before.
TEST_F(SettingsTest, InstanceOpensTheDefaultFileInTheWritableDirectory) {
    // This test body runs in two processes. The parent finds the variable unset, forks and starts
    // this same program again, filtered to this test; the new process finds it set, makes the
    // checks and returns.
    constexpr const char* kChildDir = "VK_SETTINGS_DEFAULT_DIR";
    if (const char* childDir = std::getenv(kChildDir)) {
        // Has to come before the first instance() call, which opens the file in the directory set
        // by then.
        engine::Files::instance().setWritableDir(childDir);
        engine::Settings& shared = engine::Settings::instance();
        EXPECT_TRUE(shared.isOpen());
        EXPECT_EQ(shared.path(), std::string(childDir) + "/settings.sqlite");
        EXPECT_EQ(&engine::Settings::instance(), &shared);
        shared.close();
        return;
    }
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    // execl returns only when it fails. The child then leaves with 127 through _exit, so it
    // doesn't go on to run the parent's remaining tests.
    if (child == 0) {
        ::setenv(kChildDir, dir.path().c_str(), 1);
        ::execl("/proc/self/exe", "engine_base_tests",
                "--gtest_filter=SettingsTest.InstanceOpensTheDefaultFileInTheWritableDirectory", "--gtest_repeat=1",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that crashed fails here; one whose expectations failed ends with a status other than
    // 0 and fails on the next line.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(fs::exists(dir / "settings.sqlite"));
}

// A child writes fresh keys as fast as it can and reports each one after its set returned; the parent
// kills it at a different point each round. Every reported value (this round's and all earlier ones)
// must be there after reopening, and the store must never need to be moved aside.
TEST_F(SettingsTest, SigkillDuringWritesLosesNoCompletedWrite) {
    // An SQLite connection must not be carried across a fork, so the fixture's is closed before
    // the children start.
    store.close();
    const int killAfter[] = {1, 23, 64, 7, 150};
    std::vector<int> reportedPerRound;
    auto keyOf = [](int round, int i) {
        char key[32];
        std::snprintf(key, sizeof key, "r%d_k%d", round, i);
        return std::string(key);
    };
    // No two pairs of round and index used here give the same number, so a value that landed under
    // a wrong key would show: round 2, index 5 gives 200016.
    auto valueOf = [](int round, int i) { return round * 100000 + i * 3 + 1; };

    for (int round = 0; round < static_cast<int>(std::size(killAfter)); ++round) {
        const vktest::KilledChild killed = vktest::killAfterReports(killAfter[round], [&](const auto& report) {
            engine::Settings writer;
            if (!writer.open(path)) ::_exit(2);
            for (int i = 0; i < 100000; ++i) {
                writer.setInt(keyOf(round, i), valueOf(round, i));
                report(i);
            }
        });
        const int reported = killed.lastReport;
        ASSERT_TRUE(killed.killedBySignal) << "the writer stopped on its own with status " << killed.status;
        // Reports count from 0, so 23 reports end with number 22. The last one may be higher, as
        // the child goes on writing until the signal stops it.
        ASSERT_GE(reported, killAfter[round] - 1);
        reportedPerRound.push_back(reported);

        engine::LogCapture capture;
        engine::Settings reader;
        ASSERT_TRUE(reader.open(path));
        EXPECT_FALSE(capture.contains("unreadable"));
        for (int r = 0; r <= round; ++r) {
            for (int i = 0; i <= reportedPerRound[r]; ++i) {
                ASSERT_EQ(reader.getInt(keyOf(r, i), -1), valueOf(r, i)) << keyOf(r, i);
            }
        }
        // The write after the last report may have been cut off at any point. Missing and complete
        // are both right; another value would mean a write that was only half done.
        const int inProgress = reader.getInt(keyOf(round, reported + 1), -1);
        EXPECT_TRUE(inProgress == -1 || inProgress == valueOf(round, reported + 1));
    }
}

}  // namespace

namespace {

// Adds a store whose file lies on a disk the test can fill. The disk is declared before the store
// and so outlives it, which keeps it in place while the store closes. SetUp closes the fixture's
// own store, leaving held as the only connection to the file.
class SettingsHeldTest : public SettingsTest {
protected:
    vktest::FullDisk disk;   // installed before the store below opens its file through it
    engine::Settings held;
    void SetUp() override {
        SettingsTest::SetUp();
        store.close();
        ASSERT_TRUE(held.open(path));
    }
    // Closes held first, so the value comes from the file and includes what close() still managed
    // to write. It leaves held closed: a test that goes on using it has to open it again.
    int reopenedInt(const std::string& key) {
        held.close();
        engine::Settings reader;
        EXPECT_TRUE(reader.open(path));
        return reader.getInt(key, -1);
    }
};

// Seen on a small full disk: gold held in memory while full was dropped at exit once another key wrote.
TEST_F(SettingsHeldTest, EveryHeldValueIsWrittenByTheFirstWriteThatWorksAgain) {
    // Reaches the file while there is room, so a lost 1600 would show as 100 later.
    held.setInt("gold", 100);
    engine::LogCapture capture;
    disk.setFull(true);
    held.setInt("gold", 1600);
    held.setBool("sound", false);
    EXPECT_EQ(capture.count("cannot write"), 1) << "one line while the disk stays full";
    EXPECT_EQ(held.getInt("gold"), 1600);
    disk.setFull(false);
    // Setting a third key is enough to write the two held ones along with it. The message has to
    // be there before reopenedInt runs, because its close() would write held values as well.
    held.setInt("stamina", 4);
    EXPECT_TRUE(capture.contains("works again"));
    EXPECT_EQ(reopenedInt("gold"), 1600);
    engine::Settings reader;
    ASSERT_TRUE(reader.open(path));
    EXPECT_TRUE(reader.has("sound"));
}

// Goes through close() twice with a value held. With room again, 700 is written; on a full disk,
// close() names the key it could not save, and the file keeps 700.
TEST_F(SettingsHeldTest, CloseWritesWhatIsHeldAndNamesWhatItCannot) {
    disk.setFull(true);
    held.setInt("gold", 700);
    disk.setFull(false);
    EXPECT_EQ(reopenedInt("gold"), 700) << "written at close once there is room";

    ASSERT_TRUE(held.open(path));
    disk.setFull(true);
    held.setInt("gold", 900);
    engine::LogCapture capture;
    held.close();
    EXPECT_TRUE(capture.contains("\"gold\" not saved"));
    // Room comes back only after close(), too late for 900, which was given up with the open
    // store.
    disk.setFull(false);
    EXPECT_EQ(reopenedInt("gold"), 700);
}

// A Transaction gathers the sets and removes made on its store while it lives. Groups nest, and
// the outermost commit decides: an inner commit only joins the outer group, and a group that ends
// without commit undoes its changes. The blocks build on each other, so gold 50 and gems 3 from
// the first are what each later block must leave behind.
TEST_F(SettingsHeldTest, TransactionCommitsAllOrNone) {
    {
        engine::Settings::Transaction run(held);
        held.setInt("gold", 50);
        held.setBool("level_2", true);
        EXPECT_EQ(held.getInt("gold"), 50) << "reads see the open group";
        {
            engine::Settings::Transaction inner(held);
            held.setInt("gems", 3);
            EXPECT_TRUE(inner.commit());
        }
        EXPECT_TRUE(run.commit());
    }
    EXPECT_EQ(reopenedInt("gems"), 3);
    ASSERT_TRUE(held.open(path));
    EXPECT_TRUE(held.getBool("level_2"));

    {
        // Ends at the closing brace without commit(), so both the changed gold and the removed
        // gems must come back.
        engine::Settings::Transaction abandoned(held);
        held.setInt("gold", 0);
        held.remove("gems");
    }
    EXPECT_EQ(held.getInt("gold"), 50) << "a group dropped without commit changes nothing";
    {
        engine::Settings::Transaction outer(held);
        held.setInt("gold", 1);
        {
            engine::Settings::Transaction inner(held);
            held.setInt("gems", 0);
        }
        // False although the disk has room: the inner group ended without commit, so the outer one
        // cannot be saved, and its own gold = 1 goes with it.
        EXPECT_FALSE(outer.commit());
    }
    EXPECT_EQ(held.getInt("gems"), 3) << "an abandoned inner group abandons the outer one";

    disk.setFull(true);
    {
        engine::Settings::Transaction purchase(held);
        held.setInt("gold", 10);
        held.setBool("gun_2", true);
        EXPECT_FALSE(purchase.commit());
    }
    // Closed while the disk is still full, so no later write can complete the group. The file must
    // then show the state from before it: gold 50 and no gun_2.
    held.close();
    disk.setFull(false);
    engine::Settings reader;
    ASSERT_TRUE(reader.open(path));
    EXPECT_EQ(reader.getInt("gold"), 50);
    EXPECT_FALSE(reader.has("gun_2")) << "neither value of the failed group reached the file";
}

// A child commits rounds of 40 keys that all hold the round's number; however it is killed, every key
// holds the same round afterwards.
TEST_F(SettingsTest, SigkillDuringATransactionLeavesAllOrNone) {
    // The three children work on the same file one after another, and each starts again at round
    // 1. The last report therefore gives a lower bound for what the file holds.
    store.close();
    for (const int killAfter : {1, 9, 30}) {
        const int round = vktest::killAfterReports(killAfter, [&](const auto& report) {
            engine::Settings writer;
            if (!writer.open(path)) ::_exit(2);
            for (int r = 1; r < 100000; ++r) {
                engine::Settings::Transaction group(writer);
                for (int k = 0; k < 40; ++k) writer.setInt("k" + std::to_string(k), r);
                group.commit();
                report(r);
            }
        }).lastReport;

        engine::Settings reader;
        ASSERT_TRUE(reader.open(path));
        const int first = reader.getInt("k0", -1);
        // The child can be killed between a commit and its report, so the file may be one round
        // ahead of the last report, but must not be behind it.
        EXPECT_GE(first, round);
        for (int k = 1; k < 40; ++k) ASSERT_EQ(reader.getInt("k" + std::to_string(k), -1), first) << k;
    }
}

// The host opens the store the shared instance has already opened: one open, one line.
TEST_F(SettingsTest, OpeningTheOpenPathAgainDoesNothing) {
    // Opening the path that is already open returns true and keeps the values. A failed path
    // behaves alike: trying it a second time adds no second line to the log.
    store.setInt("gold", 8);
    engine::LogCapture capture;
    EXPECT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("gold"), 8);
    engine::Settings missing;
    missing.open(dir / "missing-dir/settings.sqlite");
    missing.open(dir / "missing-dir/settings.sqlite");
    EXPECT_EQ(capture.count("cannot open store"), 1);
}

}  // namespace

namespace {

// Runs check in a child process that cannot override file permissions (root's child becomes nobody),
// with its stderr going to a file; the child's exit status is check's result.
int runUnprivileged(const std::string& stderrPath, const std::function<int()>& check) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::FILE* err = std::freopen(stderrPath.c_str(), "w", stderr);
        if (!err) ::_exit(100);
        // Root ignores permission bits, so the child gives its rights up. The group has to change
        // first, since after setuid the process may no longer do it. 100 and 101 keep failures of
        // this preparation apart from the small numbers check returns.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(101);
        const int result = check();
        std::fflush(stderr);
        ::_exit(result);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    // An exit status lies between 0 and 255, so -1 for a child ended by a signal cannot be taken
    // for a result of check.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened gives an empty string.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A read-only profile was hidden: the game played first-run values and dropped everything at exit.
TEST_F(SettingsTest, AReadOnlyStoreIsPlayedFromButNeverWritten) {
    store.setInt("gold", 1600);
    store.close();
    // There are two ways to be read-only. A 0555 directory keeps SQLite from creating its journal
    // files beside a file that is itself writable; a 0444 file refuses the write although the
    // directory would take new files.
    const struct {
        const char* what;
        fs::perms dirPerms;
        fs::perms filePerms;
    } cases[] = {
        {"read-only directory", fs::perms(0555), fs::perms(0666)},
        {"read-only file", fs::perms(0777), fs::perms(0444)},
    };
    // The child's stderr file needs a directory of its own, because dir may be read-only. It is
    // open to everyone, since a child that gave up root no longer owns it.
    vk::test::TempDir outside;
    fs::permissions(outside.path(), fs::perms(0777));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::permissions(dir.path(), c.dirPerms);
        fs::permissions(path, c.filePerms);
        const std::string saved = fileText(path);
        const std::string errPath = outside / "stderr.txt";
        const int result = runUnprivileged(errPath, [&] {
            // With the echo off, only a line that is printed regardless can end up in the stderr
            // file searched below.
            engine::Log::setEchoToStderr(false);
            engine::LogCapture capture;
            engine::Settings readOnly;
            // open() gives false here although the stored values can be read, so its result tells
            // whether progress will be saved. The numbers returned from 1 to 4 tell the parent
            // which step failed.
            if (readOnly.open(path) || readOnly.isWritable()) return 1;
            if (readOnly.getInt("gold") != 1600) return 2;
            readOnly.setInt("gold", 1700);
            if (readOnly.getInt("gold") != 1700) return 3;
            readOnly.close();
            return capture.contains("\"gold\" not saved") ? 0 : 4;
        });
        fs::permissions(dir.path(), fs::perms(0700));
        EXPECT_EQ(result, 0);
        EXPECT_NE(fileText(errPath).find("progress will not be saved"), std::string::npos) << "said even when quiet";
        EXPECT_TRUE(fileText(path) == saved) << "the file is left as it was";
        fs::permissions(path, fs::perms(0644));
    }
}

// A database holding somebody else's tables is not damaged, so it is neither moved nor written.
// open() succeeds on a file of its own next to it, and path() names that file, not the one asked
// for.
TEST_F(SettingsTest, AnotherProgramsDatabaseIsLeftUntouched) {
    store.close();
    fs::remove(path);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE photos(name TEXT); INSERT INTO photos VALUES('cat')", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    const std::string theirs = fileText(path);

    engine::LogCapture capture;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.path(), dir / "settings.vormak.sqlite");
    EXPECT_EQ(capture.count("another program's database"), 1);
    EXPECT_FALSE(capture.contains("moved it aside"));
    store.setInt("gold", 30);
    store.close();
    // The same path is asked for again and must lead to the same neighbouring file, or the
    // progress saved there would seem lost.
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("gold"), 30) << "the store beside it is found again";
    store.close();
    EXPECT_TRUE(fileText(path) == theirs);
    // Not even SQLite's companion files may be left beside the other database.
    for (const char* companion : {"-wal", "-shm"}) EXPECT_FALSE(fs::exists(path + companion));
}

// A file at the store's path is ours when it says so; an older store of ours, from before the mark,
// has exactly our one table with our columns. Anything else (our table among others, another program's
// mark, other columns) once got the profile written into it.
TEST_F(SettingsTest, OnlyAFileMarkedOursOrAnOlderStoreOfOursIsWrittenInto) {
    // This layout sets no application_id, which SQLite then reports as 0, so the table and its
    // columns are all there is to recognise it by.
    constexpr const char* kOurTable =
        "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL, type INTEGER NOT NULL);"
        "INSERT INTO kv VALUES('gold', '5', 0);";
    // Each foreign case misses by a single thing: one table too many, a different mark on the
    // right table, or a fourth column. Only the last one may be taken over.
    const struct {
        const char* what;
        std::string sql;
        bool foreign;
    } cases[] = {
        {"our table among others", std::string(kOurTable) + "CREATE TABLE users(name TEXT);", true},
        {"another program's mark", std::string(kOurTable) + "PRAGMA application_id = 1234;", true},
        {"other columns", "CREATE TABLE kv(key TEXT, value TEXT, type INTEGER, owner TEXT);", true},
        {"an older store of ours", kOurTable, false},
    };
    const std::string beside = dir / "settings.vormak.sqlite";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store.close();
        // Both files go before each case, or a neighbouring store written in an earlier one would
        // be found again.
        for (const std::string& file : {path, beside}) {
            for (const char* companion : {"", "-wal", "-shm"}) fs::remove(file + companion);
        }
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, c.sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
        const std::string theirs = fileText(path);

        engine::LogCapture capture;
        ASSERT_TRUE(store.open(path));
        store.setInt("gold", 30);
        store.close();
        if (c.foreign) {
            EXPECT_EQ(capture.count("another program's database"), 1);
            EXPECT_TRUE(fileText(path) == theirs) << "left untouched";
            for (const char* companion : {"-wal", "-shm"}) EXPECT_FALSE(fs::exists(path + companion));
            continue;
        }
        EXPECT_FALSE(capture.contains("another program"));
        sqlite3* ours = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &ours), SQLITE_OK);
        sqlite3_stmt* mark = nullptr;
        // SQLite keeps application_id in the file's header. Reading it over a plain connection
        // checks the file itself and not what the store says about it.
        ASSERT_EQ(sqlite3_prepare_v2(ours, "PRAGMA application_id", -1, &mark, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(mark), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(mark, 0), 0x564B4D4B) << "marked ours once adopted";
        sqlite3_finalize(mark);
        sqlite3_close(ours);
        // Now that it is marked, the old store must be opened at its own path and not at the one
        // beside it.
        ASSERT_TRUE(store.open(path));
        EXPECT_EQ(store.path(), path);
        EXPECT_EQ(store.getInt("gold"), 30);
    }
}

// On a 2 MB disk the store's own journal once filled it: a campaign's commits failed by the dozen and
// the earnings with them. The journal now stays small, so every commit of a long run is kept.
TEST_F(SettingsTest, ASmallDiskTakesEveryCommitOfALongRun) {
    // The store must open its file after the disk is installed for its writes to count there, so
    // the fixture's store is closed and its file removed first.
    store.close();
    fs::remove(path);
    vktest::FullDisk disk;
    disk.setCapacity(2 * 1024 * 1024);
    ASSERT_TRUE(store.open(path));
    const std::string note(600, 'n');
    for (int i = 1; i <= 300; ++i) {
        engine::Settings::Transaction settlement(store);
        store.setInt("gold", i);
        // The keys repeat every 20 commits, so the data stays near 20 x 600 = 12,000 bytes. What
        // could fill the disk over 300 commits is the journal.
        store.setString("note" + std::to_string(i % 20), note + std::to_string(i));
        ASSERT_TRUE(settlement.commit()) << "commit " << i;
    }
    // Measured while the store is open: closing the last connection removes the journal file, and
    // file_size would then throw.
    EXPECT_LT(fs::file_size(path + "-wal"), 1024u * 1024u);
    store.close();
    disk.setCapacity(0);
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("gold"), 300);
}

// A write the disk refuses because the journal took the room: a checkpoint gives it back and the write
// is tried once more, instead of the value waiting in memory for a close that may never come.
TEST_F(SettingsTest, AWriteTheDiskRefusesGetsACheckpointAndOneRetry) {
    store.close();
    fs::remove(path);
    vktest::FullDisk disk;
    ASSERT_TRUE(store.open(path));
    for (int i = 0; i < 30; ++i) store.setInt("gold", i);   // one key: the journal grows, the file does not
    // The room is set to exactly what is in use, so a file that grows further is refused and the
    // next set depends on space given back by the journal.
    disk.setCapacity(disk.bytesInUse());
    engine::LogCapture capture;
    store.setInt("gold", 4396);
    // The text after << is built only when the check fails, and then a line exists, so front() is
    // not called on an empty list.
    EXPECT_FALSE(capture.contains("cannot write")) << capture.lines().front();
    store.close();
    disk.setCapacity(0);
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("gold"), 4396);
}

// A lock held by another program once made every write wait two seconds, and the frame with it. A write
// now never waits: the value is held (said once) and written off the frame once the lock is gone.
TEST_F(SettingsTest, AWriteBlockedByAnotherProgramsLockIsHeldAndWrittenOnceItIsFree) {
    store.setInt("gold", 1);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    // Takes the write lock without changing anything. Reading stays possible in WAL mode, so only
    // the sets below are blocked.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    engine::LogCapture capture;
    // Four sets of one key are refused, but only the latest value is held: 5 takes the place of 2,
    // 3 and 4, with one line in the log for all of them.
    for (int gold = 2; gold <= 5; ++gold) store.setInt("gold", gold);
    EXPECT_EQ(store.getInt("gold"), 5);
    EXPECT_EQ(capture.count("cannot write"), 1);
    ASSERT_EQ(sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);

    // No further set: the held value reaches the file by itself.
    std::string stored;
    // The write happens in its own time, so the file is polled, up to 500 times 10 ms or about 5
    // seconds. The holder's connection does the reading because the store would answer 5 from
    // memory even if nothing had been written.
    for (int tries = 0; tries < 500 && stored != "5"; ++tries) {
        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(holder, "SELECT value FROM kv WHERE key = 'gold'", -1, &read, nullptr);
        // Copied into the string before finalize, which frees the text. Finalizing in each turn
        // also ends the read, so the next one sees what was written since.
        if (sqlite3_step(read) == SQLITE_ROW) stored = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
        sqlite3_finalize(read);
        if (stored != "5") ::usleep(10000);
    }
    sqlite3_close(holder);
    EXPECT_EQ(stored, "5");
}

// Increments are added to what the file holds when they are written, under its write lock: a change
// another writer made in between is kept (once lost whole, or gold created, with two games on a profile).
TEST_F(SettingsTest, AnIncrementAddsToWhatAnotherWriterStoredMeanwhile) {
    store.setInt("gold", 1000);
    engine::Settings other;
    ASSERT_TRUE(other.open(path));
    {
        engine::Settings::Transaction purchase(store);
        // The group keeps the step of -300, not the result 700. The other store can still write
        // its 1000 + 50 = 1050, and the commit then adds -300 to that and leaves 750. Storing 700
        // would have wiped out the award of 50.
        store.addInt("gold", -300, 0, INT_MAX);
        EXPECT_EQ(store.getInt("gold"), 700) << "read back at once";
        other.setInt("gold", other.getInt("gold") + 50);   // the other game's award, written first
        ASSERT_TRUE(purchase.commit());
    }
    EXPECT_EQ(store.getInt("gold"), 750);
    EXPECT_EQ(other.getInt("gold"), 750);
    // The last two arguments are the bounds: 750 - 5000 = -4250 lies below 0, so 0 is stored.
    store.addInt("gold", -5000, 0, INT_MAX);
    EXPECT_EQ(store.getInt("gold"), 0) << "kept within its range";
    other.close();
}

}  // namespace
