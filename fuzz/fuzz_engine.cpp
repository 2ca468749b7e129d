/*
 * Prepares one engine per process and gives each fuzz input a way in: a file on disk, a new scene,
 * frames stepped and drawn. setUpEngine() has to run first, because the other functions rely on
 * the directory path and the renderer it fills in, both held in function-local statics.
 * freshScene() resets the director, and drawFrames() then steps whatever scene is running.
 */
#include "fuzz/fuzz_engine.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/main_thread_queue.h"
#include "engine/base/random.h"
#include "engine/media/audio_engine.h"
#include "engine/media/software_renderer.h"
#include "engine/scene/director.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

namespace vkfuzz {
namespace {

std::string& dir() {
    static std::string path;
    return path;
}

std::unique_ptr<engine::SoftwareRenderer>& renderer() {
    static std::unique_ptr<engine::SoftwareRenderer> made;
    return made;
}

}  // namespace

void setUpEngine() {
    // A non-empty path marks the set-up as done, so a target can call this for every input.
    if (!dir().empty()) return;
    // mkdtemp() replaces the X characters in place, so the pattern must be a mutable string and
    // holds the real name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "vk-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    dir() = pattern;
    // Registered after the static path was constructed, so it runs before that string is destroyed
    // at exit.
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(dir(), ignored);
    });
    engine::Log::setEchoToStderr(false);
    auto& files = engine::Files::instance();
    files.setWritableDir(dir());
    files.setSearchPaths({dir(), VK_FUZZ_ASSETS_DIR});
    engine::Clock::instance().useSimulated(1767614400);
    engine::Random::seed(1);
    engine::Audio::instance().useRecordingBackend();
    auto& director = engine::Director::instance();
    director.setFrameSize({1024, 768});
    director.setDesignResolution({1024, 768}, engine::ResolutionPolicy::FixedHeight);
    renderer() = engine::SoftwareRenderer::create(1024, 768);
    if (!renderer()) std::abort();
}

const std::string& writableDir() { return dir(); }

void writeFile(const std::string& relative, const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path path = std::filesystem::path(dir()) / relative;
    std::error_code ignored;
    // The relative path may name subfolders. An error here is dropped; the stream then fails to
    // open and nothing is written.
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
}

engine::Scene* freshScene() {
    auto& director = engine::Director::instance();
    director.reset();
    director.setFrameSize({1024, 768});
    director.setDesignResolution({1024, 768}, engine::ResolutionPolicy::FixedHeight);
    engine::Scene* scene = engine::Scene::create();
    director.runWithScene(scene);
    director.frame(1.0 / 60.0);
    return scene;
}

void drawFrames(int frames) {
    auto& director = engine::Director::instance();
    for (int i = 0; i < frames; ++i) {
        // The clock moves by the same step as the director, so three frames take both forward by
        // 0.05 s.
        engine::Clock::instance().advance(1.0 / 60.0);
        director.frame(1.0 / 60.0);
    }
    // Drawn once, after the last step, so only the final state reaches the surface.
    renderer()->clear({0, 0, 0, 255});
    director.drawScene(*renderer());
    engine::MainThreadQueue::instance().drain();
}

}  // namespace vkfuzz
