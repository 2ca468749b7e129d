// AppFixture: a clean engine plus the game's process-wide application state: switches off, no fixed
// seed, the recording host bridge, fresh analytics, the recording audio back end, the data tables
// freed at the end. Launches the application on demand.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/media/audio_backend_recording.h"
#include "game/app/app_delegate.h"
#include "game/common/app_state.h"
#include "game/monsters/data_tables.h"
#include "game/platform/host_bridge.h"
#include "tests/support/engine_fixture.h"

namespace vktest {

class AppFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the application object and runs its start-up, then one frame so the first scene enters.
    AppDelegate& launch();
    // Destroys the application object, which runs the shutdown path.
    void exitApp() { app.reset(); }

    // Each line of the analytics file, parsed.
    std::vector<nlohmann::json> analyticsLines() const;
    std::vector<std::string> analyticsTypes() const;
    void writeDataFile(const std::string& name, const std::string& bytes) const;

    std::unique_ptr<AppDelegate> app;
    // The process-wide values as the test found them, put back afterwards for the tests that follow.
    bool savedMusic = false;
    bool savedEffects = false;
    engine::Size savedScreenSize;
    vk::RecordingHostBridge bridge;
    engine::RecordingAudioBackend* audio = nullptr;
};

}  // namespace vktest
