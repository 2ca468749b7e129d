/*
 * Gives each test the game's process-wide state in a known condition and puts it back afterwards.
 * SetUp saves the sound switches and screen size before changing them, then installs the bridge,
 * the battle dialogs and recording audio; TearDown unwinds this and finishes with the base
 * fixture. In between, a test may call launch() and read the analytics file back from dataDir.
 */
#include "tests/game/app_fixture.h"

#include <fstream>
#include <sstream>

#include "engine/media/audio_engine.h"
#include "game/battle/battle_dialogs.h"
#include "game/common/utils.h"
#include "game/platform/analytics_client.h"
#include "game/scenes/battle_dialog_provider.h"

namespace vktest {

void AppFixture::SetUp() {
    EngineFixture::SetUp();
    savedMusic = AppState::enableBGM;
    savedEffects = AppState::enableSoundEffectt;
    savedScreenSize = AppState::_ScreenSize;
    AppState::enableBGM = false;
    AppState::enableSoundEffectt = false;
    Utils::setFixedRandomSeed(std::nullopt);
    vk::AnalyticsClient::instance().reset();
    vk::setHostBridge(&bridge);
    vk::scenes::provideBattleDialogs();
    audio = &engine::Audio::instance().useRecordingBackend();
}

void AppFixture::TearDown() {
    // The application goes first, while the bridge, dialogs and audio are still installed for its
    // shutdown path.
    app.reset();
    // Tables read by this test's screens or battles may be this test's own shadowing copies.
    DataTables::freeLoadedDataFromFiles();
    // The bridge is a member of this fixture, so the global pointer must not outlive it.
    vk::setHostBridge(nullptr);
    vk::setBattleDialogs({});
    vk::AnalyticsClient::instance().reset();
    engine::Audio::instance().shutdown();
    Utils::setFixedRandomSeed(std::nullopt);
    AppState::enableBGM = savedMusic;
    AppState::enableSoundEffectt = savedEffects;
    AppState::_ScreenSize = savedScreenSize;
    EngineFixture::TearDown();
}

AppDelegate& AppFixture::launch() {
    app = std::make_unique<AppDelegate>();
    EXPECT_TRUE(app->applicationDidFinishLaunching());
    step();
    return *app;
}

std::vector<nlohmann::json> AppFixture::analyticsLines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(dataDir + "/" + vk::ANALYTICS_EVENTS_FILE);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    return lines;
}

std::vector<std::string> AppFixture::analyticsTypes() const {
    std::vector<std::string> types;
    // Needs JSON objects, as value() throws on other kinds; an object without a type yields "?".
    for (const auto& line : analyticsLines()) types.push_back(line.value("type", "?"));
    return types;
}

void AppFixture::writeDataFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(dataDir + "/" + name, std::ios::binary) << bytes;
}

}  // namespace vktest
