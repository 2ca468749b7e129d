// A run played in the window's fixed steps with its mouse and keys recorded replays headless with the
// same log, byte for byte. The window's loop is driven here with synthetic events arriving between frames
// of uneven wall time (late frames catch up), exactly as the window feeds it. The autoplay, stepped by
// the window's loop, plays the battle the headless host plays.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "engine/media/audio_engine.h"
#include "engine/media/load_workers.h"
#include "engine/scene/director.h"
#include "game/economy/profile_presets.h"
#include "game/platform/host_bridge.h"
#include "host/common/autoplay_driver.h"
#include "host/common/engine_setup.h"
#include "host/common/fixed_step_loop.h"
#include "host/common/game_session.h"
#include "host/common/host_keys.h"
#include "host/common/input_recorder.h"
#include "host/common/step_input.h"
#include "tests/support/engine_fixture.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct WindowEvent {
    double wallSeconds;
    host::TouchPhase phase;
    engine::Vec2 at;
    const char* key;   // non-null: a key instead of a touch
};

class RecordReplay : public ::testing::Test {
protected:
    void SetUp() override { root = vktest::makeTempDir("vk-replay"); }
    void TearDown() override { if (!std::getenv("VK_KEEP")) vktest::removeTree(root); }

    // The window's side: its options (these and `extraArgs`), the recorder, the autoplay if the options
    // ask for it, and the loop fed with `events` over `wallSeconds`.
    void playInWindow(const std::vector<WindowEvent>& events, double wallSeconds,
                      const std::vector<std::string>& extraArgs = {}) {
        std::vector<std::string> args = {"--seed", "5", "--quiet", "--profile-set", "def_lv_1=1",
                                         "--assets", std::string(VK_SOURCE_DIR) + "/assets", "--data-dir",
                                         root + "/window", "--pack", packDir()};
        args.insert(args.end(), start.begin(), start.end());
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        host::HostOptions options = host::parseHostOptions(args);
        ASSERT_TRUE(options.errors.empty());
        options.clockStart = vktest::kStartUnixTime;
        host::InputRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.open(recording(), error)) << error;

        host::EngineSetup setup;
        ASSERT_TRUE(host::setUpEngine(options, host::TimeSource::WindowSteps, setup));
        engine::Audio::instance().useRecordingBackend();
        auto& director = engine::Director::instance();
        director.setFrameSize({1024, 768});
        vk::RecordingHostBridge bridge(true);
        // As the window does: each step takes the loads that have finished decoding.
        auto& workers = engine::LoadWorkers::instance();
        std::promise<void> decoded;
        if (loadsFinishAt > 0) {
            // A slow machine: nothing the game asks for reaches it before then (the workers hand over in
            // order); queued before holding begins, so the recording does not count it.
            workers.submit([done = decoded.get_future().share()]() -> engine::LoadWorkers::Finished {
                done.wait();
                return {};
            });
        }
        workers.setHeld(true);
        auto game = host::startGame(options, &bridge, [&] {
            recorder.writeStart(*options.seed, *options.clockStart, host::recordedArguments(options));
            recorder.writeProfile(vk::profileSnapshot());
        });
        ASSERT_TRUE(game);
        host::StepInput input([](const std::string& key) { host::pressHostKey(key, {}); });
        input.setRecorder(&recorder);
        host::FixedStepLoop loop(input);
        loop.setLoads(host::FixedStepLoop::Loads::AsFinished);
        const auto autoplay = host::AutoplayDriver::create(options);
        if (autoplay) {
            loop.setBeforeStep([&] {
                if (autoplayLine.empty()) autoplay->step();
                if (autoplayLine.empty() && autoplay->finished()) autoplayLine = autoplay->summaryLine();
            });
        }

        // Uneven frames: mostly on time, some early, and now and then a stall the loop catches up on.
        const double frames[] = {1.0 / 60, 1.0 / 60, 0.021, 0.012, 1.0 / 60, 0.09, 0.004, 1.0 / 60, 0.4};
        double wall = 0;
        auto next = events.begin();
        for (int f = 0; wall < wallSeconds; ++f) {
            const double before = wall;
            wall += frames[f % std::size(frames)];
            if (loadsFinishAt > 0 && before < loadsFinishAt && wall >= loadsFinishAt) {
                decoded.set_value();
                workers.waitUntilIdle();   // this wall time runs far ahead of the real decoding
            }
            for (; next != events.end() && next->wallSeconds <= wall; ++next) {
                if (next->key) {
                    input.queueKey(next->key);
                } else {
                    input.queueTouches(next->phase, {{0, next->at}});
                }
            }
            loop.advance(frames[f % std::size(frames)]);
        }
        recorder.finish(loop.simulatedSeconds());
        if (loadsFinishAt > 0 && wall < loadsFinishAt) decoded.set_value();
        game->shutdown();
        workers.waitUntilIdle();
        workers.setHeld(false);
        director.reset();
        host::tearDownEngine(setup);
    }

    static std::string packDir() {
        return (std::filesystem::path(VK_HEADLESS_BIN).parent_path() / "pack").string();
    }
    std::string recording() const { return root + "/run.txt"; }

    // The replay of the recording, headless: its log.
    std::string replayed() {
        const std::string command = std::string(VK_HEADLESS_BIN) + " --quiet --assets " + VK_SOURCE_DIR +
                                    "/assets --input " + recording() + " --data-dir " + root + "/replay > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command << "\n" << readFile(recording());
        return readFile(root + "/replay/vormak.log");
    }

    std::string root;
    std::vector<std::string> start{"--level", "1-1"};   // where the run starts
    double loadsFinishAt = 0;   // wall seconds before which no load finishes decoding; 0: as fast as they can
    std::string autoplayLine;   // the autoplay's result line, once its battle is over
};

TEST_F(RecordReplay, ARunRecordedInTheWindowReplaysHeadlessWithTheSameLog) {
    using P = host::TouchPhase;
    const std::vector<WindowEvent> events = {
        {1.003, P::Began, {600, 150}, nullptr},  {2.5, P::Moved, {640.25f, 131.5f}, nullptr},
        {2.51, P::Moved, {660, 120}, nullptr},   {6.2, P::Ended, {661, 121}, nullptr},
        {6.9, P::Began, {520.7f, 140.1f}, nullptr}, {9.05, P::Moved, {700, 100}, nullptr},
        {11, P::Began, {}, "v"}, {14.33, P::Cancelled, {700, 100}, nullptr},
        {15, P::Began, {450, 160}, nullptr},
    };
    playInWindow(events, 30);
    const std::string windowLog = readFile(root + "/window/vormak.log");
    ASSERT_NE(windowLog.find("dies"), std::string::npos) << "the recorded run shot monsters\n" << windowLog;

    const std::string replayLog = replayed();
    EXPECT_TRUE(replayLog == windowLog) << "window log:\n" << windowLog << "\nreplay log:\n" << replayLog;
}

// The home screen's pictures finish decoding late in the window, so a tap where the sign-in dialog's
// first chest will be is swallowed by the loading screen. The replay takes the loads at the steps the
// window did: one that took them all at once would show the dialog under the tap and pay the chest.
TEST_F(RecordReplay, ARunWhoseLoadsFinishedLateReplaysWithThemAtTheSameSteps) {
    using P = host::TouchPhase;
    start.clear();
    loadsFinishAt = 1.5;
    const engine::Vec2 firstChest{304, 426};
    playInWindow({{0.7, P::Began, firstChest, nullptr}, {0.75, P::Ended, firstChest, nullptr}}, 3);
    const std::string windowLog = readFile(root + "/window/vormak.log");
    ASSERT_NE(windowLog.find("sign-in award, day 1"), std::string::npos) << windowLog;
    ASSERT_EQ(windowLog.find("pays"), std::string::npos) << "the loading screen swallowed the tap\n" << windowLog;
    ASSERT_NE(readFile(recording()).find(" loaded 61"), std::string::npos) << readFile(recording());

    const std::string replayLog = replayed();
    EXPECT_TRUE(replayLog == windowLog) << "window log:\n" << windowLog << "\nreplay log:\n" << replayLog;
}

TEST_F(RecordReplay, TheAutoplayInTheWindowsStepsPlaysTheHeadlessBattle) {
    playInWindow({}, 120, {"--autoplay"});
    ASSERT_EQ(autoplayLine.rfind("result: ", 0), 0u) << "the battle ended within the window's two minutes";

    const std::string command = std::string(VK_HEADLESS_BIN) + " --quiet --assets " + VK_SOURCE_DIR +
                                "/assets --level 1-1 --seed 5 --profile-set def_lv_1=1 --autoplay --data-dir " +
                                root + "/headless";
    FILE* run = popen(command.c_str(), "r");
    ASSERT_NE(run, nullptr);
    char line[512] = {};
    ASSERT_NE(std::fgets(line, sizeof line, run), nullptr);
    pclose(run);
    EXPECT_EQ(autoplayLine + "\n", std::string(line));
}

}  // namespace
