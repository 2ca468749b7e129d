// The desktop host: a resizable SDL2 window on the wall clock. Until the game's application object is
// wired in, it shows the engine demo scene.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "host/common/demo_scene.h"
#include "host/common/engine_setup.h"
#include "host/common/host_options.h"
#include "host/desktop/desktop_window.h"

int main(int argc, char** argv) {
    const host::HostOptions options = host::parseHostOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.errors.empty()) {
        for (const std::string& error : options.errors) std::fprintf(stderr, "%s\n", error.c_str());
        std::fprintf(stderr, "%s", host::hostUsage().c_str());
        return 2;
    }
    host::EngineSetup setup;
    if (!host::setUpEngine(options, host::TimeSource::Wall, setup)) return 1;

    int status = 0;
    {
        auto& director = engine::Director::instance();
        director.setDesignResolution({1024, 768}, engine::ResolutionPolicy::FixedHeight);
        host::DesktopWindow window;
        if (window.open("Vormak Game")) {
            window.setTimedScreenshots(options.screenshots);
            director.runWithScene(host::createDemoScene());
            window.run({[&director] {
                            engine::log("Vormak: entering the background");
                            director.stopAnimation();
                        },
                        [&director] {
                            engine::log("Vormak: back in the foreground");
                            director.startAnimation();
                        }});
            engine::log("Vormak: shutting down");
            director.reset();
        } else {
            status = 1;
        }
    }
    host::tearDownEngine(setup);
    return status;
}
