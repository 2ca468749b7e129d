// Where the hosts find pictures and sounds: a file under the assets wins over the generated pack, which
// wins over a placeholder or silence; a sound named ".mp3" is found in any format the mixer reads.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "engine/base/files.h"
#include "engine/media/audio_engine.h"
#include "engine/media/texture_cache.h"
#include "engine/scene/ref.h"
#include "host/common/engine_setup.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

// Writes a solid picture of the given size, so a test can tell by its width which file was loaded.
// It returns void because a failed ASSERT returns from the function it stands in; that ends only
// this helper, and the calling test goes on.
void writePng(const fs::path& file, int w, int h) {
    fs::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
}

// Makes a file that exists under the given name but holds only four bytes, whatever its extension.
// That is enough for a lookup, which is judged by the path it returns. The temporary stream closes
// at the end of its statement, so the file is complete on return.
void touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "RIFF";
}

class AssetLookup : public ::testing::Test {
protected:
    void SetUp() override {
        root = vktest::makeTempDir("vk-lookup");
        fs::create_directories(fs::path(root) / "assets");
        fs::create_directories(fs::path(root) / "pack");
        options.assetsDir = root + "/assets";
        options.packDir = root + "/pack";
        options.dataDir = root + "/data";
        options.quiet = true;
    }
    void TearDown() override {
        // No frame runs here, so the pictures the cache let go of are freed by draining the pool at once.
        engine::ReleasePool::instance().drain();
        // The engine goes down before its directories are removed, since the asset, pack and data
        // directories all lie under root.
        host::tearDownEngine(setup);
        // Files is shared by the whole process, so the paths of this test's directory must not
        // stay behind for the next one.
        engine::Files::instance().setSearchPaths({});
        vktest::removeTree(root);
    }
    // Not part of SetUp: each test first writes its files and adjusts the options, then calls
    // this.
    void start() { ASSERT_TRUE(host::setUpEngine(options, host::TimeSource::Simulated, setup)); }

    std::string root;
    host::HostOptions options;
    host::EngineSetup setup;
};

TEST_F(AssetLookup, APictureUnderTheAssetsReplacesTheGeneratedOneAndThePackFillsTheRest) {
    writePng(fs::path(root) / "assets/lookup/dropped.png", 4, 6);
    writePng(fs::path(root) / "pack/lookup/dropped.png", 10, 10);
    writePng(fs::path(root) / "pack/lookup/generated.png", 8, 8);
    start();
    auto& cache = engine::TextureCache::instance();
    engine::Texture* dropped = cache.addImage("lookup/dropped.png");
    EXPECT_FALSE(dropped->isPlaceholder());
    EXPECT_EQ(dropped->pixelsWide(), 4) << "the designer's picture, not the generated one";
    engine::Texture* generated = cache.addImage("lookup/generated.png");
    EXPECT_FALSE(generated->isPlaceholder());
    EXPECT_EQ(generated->pixelsWide(), 8);
    EXPECT_TRUE(cache.addImage("lookup/nowhere.png")->isPlaceholder());
    // The missing name is removed too, because its placeholder is cached under that name like a
    // real picture.
    for (const char* name : {"lookup/dropped.png", "lookup/generated.png", "lookup/nowhere.png"}) {
        cache.removeTextureForKey(name);
    }
}

TEST_F(AssetLookup, ASoundIsFoundInAnyFormatAndTheAssetsWinWhateverFormatTheyHold) {
    // The folder outranks the format: asked for dropped.mp3, the lookup takes the .ogg under the
    // assets although the pack holds a .wav. Within the pack the asked extension comes first, so
    // exact.mp3 is chosen over exact.wav.
    touch(fs::path(root) / "assets/sfx/04_Guns/dropped.ogg");
    touch(fs::path(root) / "pack/sfx/04_Guns/dropped.wav");
    touch(fs::path(root) / "pack/sfx/04_Guns/generated.wav");
    touch(fs::path(root) / "pack/sfx/04_Guns/exact.mp3");
    touch(fs::path(root) / "pack/sfx/04_Guns/exact.wav");
    start();
    const struct {
        const char* asked;
        std::string found;
    } cases[] = {
        {"sfx/04_Guns/dropped.mp3", root + "/assets/sfx/04_Guns/dropped.ogg"},
        {"sfx/04_Guns/generated.mp3", root + "/pack/sfx/04_Guns/generated.wav"},
        {"sfx/04_Guns/exact.mp3", root + "/pack/sfx/04_Guns/exact.mp3"},
        {"sfx/04_Guns/nowhere.mp3", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::Audio::findSoundFile(c.asked), c.found) << c.asked;

    auto& audio = engine::Audio::instance();
    // Switched before the first effect is played, as the touched files hold no real sound.
    audio.useRecordingBackend();
    audio.playEffect("sfx/04_Guns/generated.mp3");
    EXPECT_EQ(audio.silentSoundCount(), 0u);
    audio.playEffect("sfx/04_Guns/nowhere.mp3");
    audio.playEffect("sfx/04_Guns/nowhere.mp3");
    EXPECT_EQ(audio.silentSoundCount(), 1u) << "each missing sound counts once";
}

TEST_F(AssetLookup, ASecondRunInTheProcessFindsItsOwnPicturesAndCountsItsOwnPlaceholders) {
    // This directory is never created, so generated.png is found nowhere and the first run has to
    // cache a placeholder for it.
    options.packDir = root + "/no-pack";
    start();
    EXPECT_TRUE(engine::TextureCache::instance().addImage("lookup/generated.png")->isPlaceholder());
    EXPECT_GE(engine::TextureCache::placeholderCount(), 1u);
    // Ends the first run in the order TearDown uses, pool first and engine second. The same setup
    // is then filled again by the second start, and TearDown closes that one.
    engine::ReleasePool::instance().drain();
    host::tearDownEngine(setup);

    writePng(fs::path(root) / "pack/lookup/generated.png", 8, 8);
    options.packDir = root + "/pack";
    start();
    engine::Texture* generated = engine::TextureCache::instance().addImage("lookup/generated.png");
    EXPECT_FALSE(generated->isPlaceholder()) << "not the placeholder the first run cached";
    EXPECT_EQ(engine::TextureCache::placeholderCount(), 0u);
    engine::TextureCache::instance().removeTextureForKey("lookup/generated.png");
}

TEST_F(AssetLookup, WithoutAPackTheAssetsAloneAreSearched) {
    options.packDir = root + "/no-pack";
    start();
    // A pack directory that does not exist is left out of the search paths, not kept as a second
    // entry.
    EXPECT_EQ(engine::Files::instance().searchPaths(), std::vector<std::string>{setup.assetsDir});
}

}  // namespace
