#include "host/headless/headless_runner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

#include <unistd.h>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/media/audio_engine.h"
#include "engine/media/load_workers.h"
#include "engine/scene/director.h"
#include "game/platform/host_bridge.h"
#include "host/balance/profile_snapshots.h"
#include "host/common/autoplay_driver.h"
#include "host/common/battle_result.h"
#include "host/common/demo_scene.h"
#include "host/common/engine_setup.h"
#include "host/common/fixed_step_loop.h"
#include "host/common/game_session.h"
#include "host/common/host_keys.h"
#include "host/common/step_input.h"
#include "host/headless/headless_screenshots.h"

namespace host {
namespace {

constexpr double kStep = kStepSeconds;

// Frame number at which something planned at `seconds` happens: the first frame that reaches it.
long frameAt(double seconds) { return static_cast<long>(std::ceil(seconds / kStep - 1e-9)); }

struct PlannedEvent {
    long frame;
    enum class Kind { Background, Foreground, Screenshot, ClockJump } kind;
    std::string file;
    double seconds = 0;
};

std::vector<PlannedEvent> planEvents(const HostOptions& options) {
    std::vector<PlannedEvent> events;
    for (double t : options.backgroundAt) events.push_back({frameAt(t), PlannedEvent::Kind::Background, {}});
    for (double t : options.foregroundAt) events.push_back({frameAt(t), PlannedEvent::Kind::Foreground, {}});
    for (const auto& s : options.screenshots)
        events.push_back({frameAt(s.atSeconds), PlannedEvent::Kind::Screenshot, s.file});
    for (const ClockJump& jump : options.clockJumps)
        events.push_back({frameAt(jump.atSeconds), PlannedEvent::Kind::ClockJump, {}, jump.seconds});
    std::stable_sort(events.begin(), events.end(),
                     [](const PlannedEvent& a, const PlannedEvent& b) { return a.frame < b.frame; });
    return events;
}

}  // namespace

int runHeadless(const HostOptions& options, RunEnd end) {
    EngineSetup setup;
    if (!setUpEngine(options, TimeSource::Simulated, setup)) return 1;
    engine::Audio::instance().useRecordingBackend();

    auto& director = engine::Director::instance();
    director.setFrameSize({1024, 768});

    // A recording of the window says at which steps its loads reached the game; they reach it at the
    // same steps here, held back until then from the game's first load on.
    const bool scriptedLoads = std::any_of(options.inputs.begin(), options.inputs.end(), [](const ScriptedInput& in) {
        return in.kind == ScriptedInput::Kind::Loaded;
    });
    engine::LoadWorkers::instance().setHeld(scriptedLoads);

    // Store pages and feedback open nothing here; the bridge logs and keeps what the game asked for.
    vk::RecordingHostBridge bridge(true);
    std::unique_ptr<vk::GameLauncher> game;
    if (options.demo) {
        director.setDesignResolution({1024, 768}, engine::ResolutionPolicy::FixedHeight);
        director.runWithScene(createDemoScene());
    } else {
        game = startGame(options, &bridge);
        if (!game) {
            // Pictures still decoding arrive first, so the reset drops and frees them with the scene.
            engine::LoadWorkers::instance().waitUntilIdle();
            engine::LoadWorkers::instance().setHeld(false);
            director.reset();
            tearDownEngine(setup);
            return 1;
        }
    }

    const auto events = planEvents(options);
    auto nextEvent = events.begin();
    // Drawing happens only for screenshots, so a run without them never needs pixels.
    HeadlessScreenshots screenshots;
    const auto wallStart = std::chrono::steady_clock::now();
    const long frames = static_cast<long>(std::lround(runSeconds(options) / kStep));
    std::function<void(const std::string&)> snapshot;
    if (!options.profileSnapshots.empty())
        snapshot = [dir = options.profileSnapshots](const std::string& name) { balance::writeFirstSnapshot(dir, name); };
    const std::unique_ptr<AutoplayDriver> autoplay = game ? AutoplayDriver::create(options, snapshot) : nullptr;
    // F12 from a script saves its picture in the writable directory, named after the step.
    long step = 0;
    StepInput input([&](const std::string& key) {
        pressHostKey(key, [&] {
            screenshots.take(engine::Files::instance().confine("screenshot-" + std::to_string(step) + ".png"));
        });
    });
    input.setScript(options.inputs);
    FixedStepLoop steps(input);
    if (scriptedLoads) steps.setLoads(FixedStepLoop::Loads::AsScripted);
    BattleResult result;
    // A script without a length plays its battle to the end.
    const bool untilTheBattleEnds = !options.inputFile.empty() && !options.seconds && !options.scriptEnd;
    long played = frames;
    bool screenshotsSaved = true;
    for (long f = 0; f <= frames; ++f) {
        step = f;
        for (; nextEvent != events.end() && nextEvent->frame == f; ++nextEvent) {
            switch (nextEvent->kind) {
                case PlannedEvent::Kind::Background:
                    if (game) game->enterBackground();
                    break;
                case PlannedEvent::Kind::Foreground:
                    if (game) game->enterForeground();
                    break;
                case PlannedEvent::Kind::Screenshot:
                    screenshotsSaved = screenshots.take(nextEvent->file) && screenshotsSaved;
                    break;
                case PlannedEvent::Kind::ClockJump:
                    engine::Clock::instance().jump(nextEvent->seconds);
                    engine::log("headless: the wall clock jumps %+.0f s", nextEvent->seconds);
                    break;
            }
        }
        if (f == frames) break;
        if (autoplay) {
            autoplay->step();
            // The run ends with the battle, or with the campaign's last one.
            if (autoplay->finished()) {
                played = f;
                break;
            }
        } else {
            result.watch();
            if (untilTheBattleEnds && result.finished()) {
                played = f;
                break;
            }
        }
        steps.runStep();
        if (director.isEndRequested()) {
            engine::log("headless: the game asked to end");
            played = f + 1;
            break;
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    if (autoplay) autoplay->stop();
    result.stop();
    const std::string autoplayLine = autoplay ? autoplay->summaryLine() : std::string();
    const bool refused = autoplay && autoplay->refused();

    screenshotsSaved = screenshots.finish() && screenshotsSaved;
    const int code = screenshotsSaved && !refused ? 0 : 1;
    const auto printLines = [&] {
        if (autoplay) {
            std::printf("%s\n", autoplayLine.c_str());
        } else if (result.found()) {
            std::printf("%s\n", result.line().c_str());
        }
        std::printf("headless: %.2f s simulated, %ld frames, %.3f s wall\n", played * kStep, played, wall);
    };
    if (end == RunEnd::EndTheProcess) {
        printLines();
        std::fflush(nullptr);
        removeTemporaryDir(setup);
        _exit(code);
    }
    if (game) game->shutdown();
    // Loads still decoding hand their results over first, so the reset drops and frees them with the scene.
    engine::LoadWorkers::instance().waitUntilIdle();
    engine::LoadWorkers::instance().setHeld(false);
    director.reset();
    printLines();
    tearDownEngine(setup);
    return code;
}

}  // namespace host
