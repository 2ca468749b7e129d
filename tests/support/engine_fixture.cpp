/*
 * Puts the engine's shared singletons into a known state before a test, drives them frame by frame
 * during it and clears them afterwards. SetUp creates the directory first, because the file search
 * paths and the settings store are both built on it. Waiting, advancing and dragging all move time
 * through step, which feeds the same kStep to the clock and the director. Touches go straight to
 * the director's dispatcher and move no time themselves.
 */
#include "tests/support/engine_fixture.h"

#include <chrono>
#include <thread>

#include <cstdlib>
#include <filesystem>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/main_thread_queue.h"
#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "engine/media/asset_caches.h"
#include "engine/media/audio_engine.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/touch.h"

namespace vktest {

std::string assetsDir() { return std::string(VK_TEST_SOURCE_DIR) + "/assets"; }

// mkdtemp overwrites the six X characters in place, so the pattern is a mutable string that then
// holds the real path. A failure returns an empty string, which SetUp asserts against and
// removeTree skips.
std::string makeTempDir(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

void removeTree(const std::string& path) {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

void EngineFixture::SetUp() {
    engine::Log::setEchoToStderr(std::getenv("VK_TEST_LOG") != nullptr);
    dataDir = makeTempDir("vk-test");
    ASSERT_FALSE(dataDir.empty());
    auto& files = engine::Files::instance();
    files.setWritableDir(dataDir);
    files.setSearchPaths({dataDir, assetsDir()});
    engine::forgetLoadedAssets();
    // The store may still be open from earlier code in the process, so it is closed before it is
    // pointed at this test's file.
    engine::Settings::instance().close();
    ASSERT_TRUE(engine::Settings::instance().open(dataDir + "/settings.sqlite"));
    engine::Clock::instance().useSimulated(kStartUnixTime);
    engine::Random::seed(1);
    engine::MainThreadQueue::instance().clear();
    engine::Audio::instance().useRecordingBackend();
    auto& director = engine::Director::instance();
    director.reset();
    director.setFrameSize({1024, 768});
    director.setDesignResolution({1024, 768}, engine::ResolutionPolicy::FixedHeight);
}

void EngineFixture::TearDown() {
    engine::Director::instance().reset();
    engine::MainThreadQueue::instance().clear();
    engine::Settings::instance().close();
    removeTree(dataDir);
}

void EngineFixture::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::Clock::instance().advance(kStep);
        engine::Director::instance().frame(kStep);
    }
}

// Adding 0.5 rounds to the nearest frame, since the cast truncates and a quotient can land just
// under a whole number. 0.01 s is 0.6 frames and runs one; 0.008 s is 0.48 and runs none.
void EngineFixture::advance(double seconds) { step(static_cast<int>(seconds / kStep + 0.5)); }

// The condition is tested before each step, so one that already holds costs no frame, and once
// more after the last step.
bool EngineFixture::runUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        step();
    }
    return done();
}

engine::Scene* EngineFixture::runEmptyScene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    return scene;
}

void EngineFixture::touchDown(engine::Vec2 at, int id) {
    engine::Director::instance().touchDispatcher().touchesBegan({{id, at}});
}

void EngineFixture::touchMove(engine::Vec2 at, int id) {
    engine::Director::instance().touchDispatcher().touchesMoved({{id, at}});
}

void EngineFixture::touchUp(engine::Vec2 at, int id) {
    engine::Director::instance().touchDispatcher().touchesEnded({{id, at}});
}

void EngineFixture::tap(engine::Vec2 at, int id) {
    touchDown(at, id);
    touchUp(at, id);
}

// With 5 moves the touch goes to 0.2, 0.4, 0.6, 0.8 and 1.0 of the way, with a frame after each,
// so it is released where it last moved. Zero moves gives a press and a release with no frame
// between.
void EngineFixture::drag(engine::Vec2 from, engine::Vec2 to, int moves, int id) {
    touchDown(from, id);
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        touchMove(from + (to - from) * t, id);
        step();
    }
    touchUp(to, id);
}

void EngineFixture::reopenSettings() {
    auto& settings = engine::Settings::instance();
    settings.close();
    ASSERT_TRUE(settings.open(dataDir + "/settings.sqlite"));
}

}  // namespace vktest
