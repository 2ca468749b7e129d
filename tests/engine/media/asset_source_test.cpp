// Every loader takes its bytes from the asset source: with a source that is no directory at all (an
// archive or a phone's package would be one), pictures, armatures and texts still load, on the main
// thread and on the load workers, and what it lacks is missing as on disk.
#include "engine/base/asset_source.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/main_thread_queue.h"
#include "engine/base/string_dictionary.h"
#include "engine/media/armature_data_cache.h"
#include "engine/media/texture_cache.h"
#include "tests/engine/media/render_fixture.h"

namespace {

// Files held in a map under their plain names. locate puts "memory:" in front of a name and read
// takes it off again, so a located string is no path that a disk could open.
class MemoryAssets : public engine::AssetSource {
public:
    std::map<std::string, std::string> files;

    std::string locate(const std::string& name) const override { return files.count(name) ? "memory:" + name : ""; }
    std::string locateAny(const std::vector<std::string>& names) const override {
        // The caller's order decides: the first name that is held wins, even if later ones are
        // held too.
        for (const std::string& name : names)
            if (files.count(name)) return locate(name);
        return {};
    }
    std::optional<std::string> read(const std::string& located) const override {
        // Drops everything up to the first colon, so "memory:pics/solid.png" looks up
        // "pics/solid.png". Without a colon, npos + 1 wraps to 0 and the whole string is the name.
        const auto it = files.find(located.substr(located.find(':') + 1));
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
};

class AssetSourceTest : public vktest::RenderFixture {
protected:
    void TearDown() override {
        // The engine was given a plain pointer to memory, which dies with the fixture after this
        // method, so it is detached here, even when a failed ASSERT ended the test early.
        engine::setAssetSource(nullptr);
        engine::ArmatureDataCache::instance().removeAll();
        RenderFixture::TearDown();
    }
    MemoryAssets memory;
};

TEST_F(AssetSourceTest, LoadersTakeTheirBytesFromTheSourceInUse) {
    writeSolidPicture("pics/solid.png", 3, 2, {40, 50, 60, 255});
    // Copied while the file is still on disk and before the source is switched; the file is
    // removed further down.
    memory.files["pics/solid.png"] = *engine::Files::instance().readAll("pics/solid.png");
    memory.files["armatures/Crate.json"] =
        R"({"bones": [{"name": "crate", "box": [0, 0, 40, 30]}], "movements": [{"name": "Idle", "frames": 30, "loop": true}]})";
    memory.files["Strings.plist"] = "<plist><dict><key>hello</key><string>there</string></dict></plist>";
    engine::setAssetSource(&memory);
    auto& textures = engine::TextureCache::instance();
    textures.removeAllTextures();
    ASSERT_TRUE(engine::Files::instance().remove("pics/solid.png")) << "only the source has it now";

    engine::Texture* picture = textures.addImage("pics/solid.png");
    EXPECT_FALSE(picture->isPlaceholder());
    // The far corner of the 3 by 2 picture, so the whole size must have been decoded.
    EXPECT_EQ(picture->pixelAt(2, 1), (engine::Color4B{40, 50, 60, 255}));
    EXPECT_TRUE(textures.addImage("pics/absent.png")->isPlaceholder());
    // The source holds no such path, only armatures/Crate.json, so the load succeeds by the
    // armature's name and not by the directory or extension asked for.
    EXPECT_TRUE(engine::ArmatureDataCache::instance().addArmatureFile("game/Crate/Crate.csb"));
    EXPECT_EQ(engine::StringDictionary::fromFile("Strings.plist").text("hello"), "there");

    // Forgets the picture loaded above, so that the asynchronous request has to decode it again.
    textures.removeAllTextures();
    engine::Texture* decodedByAWorker = nullptr;
    textures.addImageAsync("pics/solid.png", [&](engine::Texture* t) { decodedByAWorker = t; });
    // The callback arrives through the queue that this thread drains, so sleeping alone would
    // never see it. The limit of two seconds turns a lost callback into a failed assertion instead
    // of a hang.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!decodedByAWorker && std::chrono::steady_clock::now() < limit) {
        engine::MainThreadQueue::instance().drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(decodedByAWorker, nullptr);
    EXPECT_FALSE(decodedByAWorker->isPlaceholder());
}

}  // namespace
