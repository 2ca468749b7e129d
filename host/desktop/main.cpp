// The desktop host: a resizable SDL2 window stepping the game at the wall clock's pace, running the game (or, with --demo, the
// engine demo scene). The store page and the feedback channel are logged, not opened.
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/media/audio_engine.h"
#include "engine/media/load_workers.h"
#include "engine/net/http_client.h"
#include "engine/scene/director.h"
#include "game/economy/profile_presets.h"
#include "game/platform/host_bridge.h"
#include "host/common/autoplay_driver.h"
#include "host/common/demo_scene.h"
#include "host/common/engine_setup.h"
#include "host/common/game_session.h"
#include "host/common/host_options.h"
#include "host/common/input_recorder.h"
#include "host/desktop/desktop_window.h"

int main(int argc, char** argv) {
    host::HostOptions options = host::parseHostOptions(std::vector<std::string>(argv + 1, argv + argc));
    // The balance report's snapshots come from headless campaigns; the window would silently write none.
    if (!options.profileSnapshots.empty()) options.errors.push_back("--profile-snapshots: only the headless host writes them");
    if (options.help) {
        std::printf("usage: vormak [options]\n%s", host::hostUsage().c_str());
        return 0;
    }
    if (!options.errors.empty()) {
        for (const std::string& error : options.errors) std::fprintf(stderr, "%s\n", error.c_str());
        std::fprintf(stderr, "%s", host::hostUsage().c_str());
        return 2;
    }
    // A recording names the seed and the clock's start, so its replay draws the same numbers.
    if (!options.clockStart) options.clockStart = std::time(nullptr);
    if (!options.seed) options.seed = static_cast<long>(*options.clockStart);
    host::InputRecorder recorder;
    if (!options.recordFile.empty()) {
        std::string error;
        if (!recorder.open(options.recordFile, error)) {
            std::fprintf(stderr, "--record %s\n", error.c_str());
            return 1;
        }
    }
    host::EngineSetup setup;
    if (!host::setUpEngine(options, host::TimeSource::WindowSteps, setup)) {
        // A player who started the game twice sees why the second window does not open.
        if (!setup.refusal.empty()) host::DesktopWindow::showError("Vormak", setup.refusal);
        return 1;
    }
    engine::Audio::instance().useMixerBackend();

    int status = 0;
    {
        auto& director = engine::Director::instance();
        director.setDesignResolution({1024, 768}, engine::ResolutionPolicy::FixedHeight);
        director.setFrameSize({host::DesktopWindow::kStartWidth, host::DesktopWindow::kStartHeight});
        host::DesktopWindow window;
        vk::RecordingHostBridge bridge(true);
        // The game starts before the window opens, so its first pictures decode while SDL sets up the
        // window and its renderer; the window then tells the director its real size. Its steps take the
        // loads as they finish (the loading screen moves meanwhile), held back from the first one on.
        engine::LoadWorkers::instance().setHeld(true);
        window.takeLoadsAsFinished();
        std::unique_ptr<vk::GameLauncher> game;
        if (options.demo) {
            director.runWithScene(host::createDemoScene());
        } else {
            game = host::startGame(options, &bridge, [&] {
                if (options.recordFile.empty()) return;
                recorder.writeStart(*options.seed, *options.clockStart, host::recordedArguments(options));
                recorder.writeProfile(vk::profileSnapshot());
            });
        }
        if ((options.demo || game) && window.open("Vormak Game")) {
            window.setTimedScreenshots(options.screenshots);
            window.setInputScript(options.inputs);
            if (!options.recordFile.empty()) window.setRecorder(&recorder);
            const std::unique_ptr<host::AutoplayDriver> autoplay = game ? host::AutoplayDriver::create(options) : nullptr;
            bool autoplayDone = false;
            // Said once, when the player is done or the window closes before it is.
            auto finishAutoplay = [&] {
                if (!autoplay || autoplayDone) return;
                autoplayDone = true;
                autoplay->stop();
                std::printf("%s\n", autoplay->summaryLine().c_str());
                std::fflush(stdout);
            };
            if (autoplay) {
                // The player plays until its battle (or campaign) is over; the window stays open on what it left.
                window.setBeforeStep([&] {
                    if (autoplayDone) return;
                    autoplay->step();
                    if (autoplay->finished()) finishAutoplay();
                });
            }
            window.run({[&] { game ? game->enterBackground() : director.stopAnimation(); },
                        [&] { game ? game->enterForeground() : director.startAnimation(); }});
            finishAutoplay();
            recorder.finish(window.simulatedSeconds());
            if (!window.timedScreenshotsSaved()) status = 1;
        } else {
            status = 1;
        }
        engine::log("Vormak: shutting down");
        if (game) game->shutdown();
        // Pictures still decoding arrive first, so the reset drops and frees them with the scene.
        engine::LoadWorkers::instance().waitUntilIdle();
        director.reset();
        engine::Audio::instance().shutdown();   // before the window quits SDL
    }
    engine::HttpClient::instance().shutdown();
    host::tearDownEngine(setup);
    return status;
}
