#include "host/common/engine_setup.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "engine/media/armature.h"
#include "engine/media/asset_caches.h"
#include "engine/media/audio_engine.h"
#include "engine/media/texture_cache.h"
#include "engine/scene/director.h"

namespace host {
namespace {

// The assets beside the working directory, or beside the build folder the program was started from.
std::string defaultAssetsDir() {
    std::error_code ec;
    std::vector<std::filesystem::path> candidates{"assets", "../assets"};
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) candidates.push_back(exe.parent_path().parent_path() / "assets");
    for (const auto& candidate : candidates) {
        if (std::filesystem::is_directory(candidate / "Data", ec)) return candidate.string();
    }
    return "assets";
}

// The generated pack the build writes beside the programs.
std::string defaultPackDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : (exe.parent_path() / "pack").string();
}

// The generated pack a run with these options reads, absolute; empty when there is none.
std::string packDirFor(const HostOptions& options) {
    std::error_code ec;
    const std::string pack = options.packDir.empty() ? defaultPackDir() : options.packDir;
    if (pack.empty() || !std::filesystem::is_directory(pack, ec)) return {};
    return std::filesystem::absolute(pack, ec).lexically_normal().string();
}

std::string makeTemporaryDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vormak-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

std::string assetsDirFor(const HostOptions& options) {
    std::error_code ec;
    // Absolute, so a file found through the search paths is not looked up under them a second time.
    return std::filesystem::absolute(options.assetsDir.empty() ? defaultAssetsDir() : options.assetsDir, ec)
        .lexically_normal()
        .string();
}

std::vector<std::string> searchPathsFor(const HostOptions& options) {
    std::vector<std::string> paths{assetsDirFor(options)};
    if (std::string pack = packDirFor(options); !pack.empty()) paths.push_back(pack);
    return paths;
}

bool setUpEngine(const HostOptions& options, TimeSource time, EngineSetup& out) {
    std::error_code ec;
    out.assetsDir = assetsDirFor(options);
    // Without its assets the game has no tables or pictures; a mistyped path must not pass for a run.
    if (!std::filesystem::is_directory(out.assetsDir, ec)) {
        std::fprintf(stderr, "no assets directory at '%s' (give one with --assets DIR)\n", out.assetsDir.c_str());
        return false;
    }
    if (!options.dataDir.empty()) {
        out.dataDir = options.dataDir;
    } else if (time == TimeSource::Simulated) {
        out.dataDir = makeTemporaryDir();
        out.temporaryDataDir = true;
    } else {
        const char* home = std::getenv("HOME");
        out.dataDir = std::string(home ? home : ".") + "/.local/share/vormak";
    }
    std::filesystem::create_directories(out.dataDir, ec);
    if (out.dataDir.empty() || !std::filesystem::is_directory(out.dataDir, ec)) {
        out.refusal = "cannot create the writable directory '" + out.dataDir + "'";
        std::fprintf(stderr, "%s\n", out.refusal.c_str());
        return false;
    }
    // Before the log: a second game must not write into the first one's files at all.
    out.dirLock = engine::DirLock::take(out.dataDir, out.refusal);
    if (!out.dirLock) {
        std::fprintf(stderr, "%s\n", out.refusal.c_str());
        return false;
    }

    engine::Log::setEchoToStderr(!options.quiet);
    engine::Log::setFile(out.dataDir + "/vormak.log");
    auto& files = engine::Files::instance();
    files.setWritableDir(out.dataDir);
    // A file under the assets wins over the generated pack, which wins over a labelled placeholder.
    if (packDirFor(options).empty() && !options.packDir.empty())
        engine::log("no generated pack at '%s'; missing pictures show as placeholders", options.packDir.c_str());
    files.setSearchPaths(searchPathsFor(options));
    engine::forgetLoadedAssets();
    // The pictures of a screen left behind are freed; the next screen decodes what it shows.
    engine::Director::instance().setAfterSceneLeft(engine::releaseUnusedPictures);
    engine::Armature::setCaptionsShown(options.captions);

    engine::Clock::instance().useSimulated(options.clockStart ? *options.clockStart : std::time(nullptr));
    if (options.seed) engine::Random::seed(*options.seed);
    engine::Settings::instance().open(out.dataDir + "/settings.sqlite", out.temporaryDataDir
                                                                            ? engine::Settings::Durability::Scratch
                                                                            : engine::Settings::Durability::SyncedToDisk);
    return true;
}

void tearDownEngine(EngineSetup& setup) {
    engine::log("Assets: %zu placeholder pictures, %zu silent sounds", engine::TextureCache::placeholderCount(),
                engine::Audio::instance().silentSoundCount());
    engine::Settings::instance().close();
    engine::Log::setFile("");
    removeTemporaryDir(setup);
    setup.dirLock.reset();
}

void removeTemporaryDir(const EngineSetup& setup) {
    if (!setup.temporaryDataDir) return;
    std::error_code ignored;
    std::filesystem::remove_all(setup.dataDir, ignored);
}

}  // namespace host
