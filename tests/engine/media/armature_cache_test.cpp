/*
 * Checks how armature descriptions, JSON files under armatures/, are loaded and cached, and how
 * armatures built from them are drawn. A description can be loaded directly or by a worker; in the
 * second case the result waits in the main-thread queue, and the progress callback runs when that
 * queue is drained. The cache is shared by the whole process, so the fixture empties it around
 * each test. The drawing tests place an armature, draw it and read pixels back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/main_thread_queue.h"
#include "engine/media/armature.h"
#include "engine/media/armature_data_cache.h"
#include "tests/engine/media/render_fixture.h"

using engine::Armature;
using engine::ArmatureDataCache;

namespace {

// The box is x, y, width and height relative to the armature: at position (60, 80) it covers x
// from 60 to 100 and y from 80 to 110.
constexpr const char* kCrate = R"({
  "bones": [{"name": "crate", "box": [0, 0, 40, 30]}],
  "movements": [{"name": "Animation1", "frames": 30, "loop": true}]
})";

class ArmatureCacheTest : public vktest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        ArmatureDataCache::instance().removeAll();
    }
    void TearDown() override {
        ArmatureDataCache::instance().removeAll();
        RenderFixture::TearDown();
    }

    // Writes only the file. An armature that is already cached does not change until the cache is
    // emptied.
    void describe(const std::string& name, const std::string& json) {
        const auto path = std::filesystem::path(dataDir) / "armatures" / (name + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << json;
    }

    // Drains the main-thread queue until `done` holds or two seconds pass (the worker parses meanwhile).
    template <class Done>
    bool pumpUntil(Done done) {
        for (int i = 0; i < 400 && !done(); ++i) {
            engine::MainThreadQueue::instance().drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Asked once more after the loop, so a condition met by the very last drain still counts.
        return done();
    }
};

TEST_F(ArmatureCacheTest, EditorFileNamesMapToDescriptions) {
    // The name is the last part of the path without its extension; the folders play no role, and a
    // bare name stays as it is.
    const struct {
        const char* file;
        const char* name;
    } cases[] = {
        {"monster/IceDragon/IceDragon.csb", "IceDragon"},
        {"game/Gold/Gold.ExportJson", "Gold"},
        {"HomeScene/HomeAmmo_CN/HomeAmmo_CN.ExportJson", "HomeAmmo_CN"},
        {"smoke_01", "smoke_01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArmatureDataCache::armatureNameForFile(c.file), c.name) << c.file;
    }
    EXPECT_EQ(ArmatureDataCache::descriptionPathFor("Gold"), "armatures/Gold.json");
}

TEST_F(ArmatureCacheTest, SynchronousLoadCachesAndReportsMissingFiles) {
    describe("Crate", kCrate);
    ArmatureDataCache& cache = ArmatureDataCache::instance();
    EXPECT_TRUE(cache.addArmatureFile("game/Crate/Crate.ExportJson"));
    EXPECT_TRUE(cache.hasArmatureData("Crate"));
    EXPECT_FALSE(cache.addArmatureFile("game/Nothing/Nothing.csb"));
    EXPECT_TRUE(log.contains("Armature \"Nothing\": no description armatures/Nothing.json on the search paths"));
    // The failed load leaves no entry behind, so only Crate is counted.
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(ArmatureCacheTest, AsynchronousLoadsCompleteOnTheMainThreadAfterTheQueueDrains) {
    describe("Crate", kCrate);
    describe("Barrel", kCrate);
    ArmatureDataCache& cache = ArmatureDataCache::instance();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<float> progress;
    bool offMainThread = false;
    const auto record = [&](float p) {
        // Once set, the flag stays set, so a single callback on a wrong thread is enough to fail
        // the check below.
        offMainThread = offMainThread || std::this_thread::get_id() != mainThread;
        progress.push_back(p);
    };
    // The list holds two good files, a missing one and a repeat. Each request counts as one load,
    // whatever becomes of it.
    for (const char* file : {"game/Crate/Crate.csb", "game/Barrel/Barrel.csb", "game/Nothing/Nothing.csb",
                             "game/Crate/Crate.csb"}) {
        cache.addArmatureFileAsync(file, record);
    }
    EXPECT_EQ(cache.pendingAsyncLoads(), 4);
    // The pause gives the worker time to parse. Without it, an empty progress list could just mean
    // that parsing had not finished.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(progress.empty()) << "nothing completes before the main thread drains its queue";
    EXPECT_FALSE(cache.hasArmatureData("Crate"));

    ASSERT_TRUE(pumpUntil([&] { return progress.size() == 4; }));
    EXPECT_FALSE(offMainThread);
    // Each value is the share of requests settled so far, so four requests move it in steps of
    // 0.25, the missing file included.
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(cache.pendingAsyncLoads(), 0);
    EXPECT_TRUE(cache.hasArmatureData("Crate"));
    EXPECT_TRUE(cache.hasArmatureData("Barrel"));
    EXPECT_TRUE(log.contains("no description armatures/Nothing.json"));

    // Already cached: still reported, on a later drain, so callers can count completions uniformly.
    progress.clear();
    cache.addArmatureFileAsync("game/Crate/Crate.csb", record);
    EXPECT_TRUE(progress.empty());
    ASSERT_TRUE(pumpUntil([&] { return progress.size() == 1; }));
    EXPECT_EQ(progress.front(), 1.0f);
}

// Loads dropped by a cleared queue left the count of pending loads above 0, so progress never reached 1.
TEST_F(ArmatureCacheTest, ClearingTheQueueSettlesPendingLoadsAndOwnersGoneDropTheirProgress) {
    describe("Crate", kCrate);
    ArmatureDataCache& cache = ArmatureDataCache::instance();
    std::vector<float> progress;
    cache.addArmatureFileAsync("game/Nothing/Nothing.csb", [&](float p) { progress.push_back(p); });
    cache.addArmatureFileAsync("game/Crate/Crate.csb", [&](float p) { progress.push_back(p); });
    // Both answers wait in the queue: the missing one at once, the parsed one soon after.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // The time limit keeps a lost answer from hanging the test; the assertion after the loop then
    // reports it.
    while (engine::MainThreadQueue::instance().size() < 2 && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(engine::MainThreadQueue::instance().size(), 2u);
    engine::MainThreadQueue::instance().clear();
    // The tasks were dropped without running, yet both loads count as settled, and neither
    // callback was called.
    EXPECT_EQ(cache.pendingAsyncLoads(), 0);
    EXPECT_TRUE(progress.empty());

    {
        // The handle goes out of scope while its load is still pending. The callback would record
        // a negative number, so a call made after its owner is gone would show in the list.
        engine::CancelHandle leaving;
        cache.addArmatureFileAsync("game/Crate/Crate.csb", [&](float p) { progress.push_back(-p); }, leaving.owner());
    }
    cache.addArmatureFileAsync("game/Crate/Crate.csb", [&](float p) { progress.push_back(p); });
    ASSERT_TRUE(pumpUntil([&] { return cache.pendingAsyncLoads() == 0; }));
    EXPECT_EQ(progress, std::vector<float>{1.0f});
}

TEST_F(ArmatureCacheTest, RemoveAllDropsDataButLiveArmaturesKeepTheirs) {
    describe("Crate", kCrate);
    Armature* crate = Armature::create("Crate");
    ASSERT_NE(crate, nullptr);
    // The reference keeps this armature alive across removeAll(), which empties the cache but must
    // not take the description from an armature in use.
    engine::RefPtr<Armature> keep(crate);
    ArmatureDataCache::instance().removeAll();
    EXPECT_EQ(ArmatureDataCache::instance().size(), 0u);
    EXPECT_TRUE(crate->play("Animation1"));
    EXPECT_EQ(crate->armatureName(), "Crate");
    EXPECT_NE(Armature::create("Crate"), nullptr) << "a described armature loads again on demand";
}

TEST_F(ArmatureCacheTest, WithoutPicturesBonesDrawAsPlaceholdersCaptionedOnlyWhenCaptionsAreOn) {
    describe("Crate", kCrate);
    Armature* crate = Armature::create("Crate");
    ASSERT_NE(crate, nullptr);
    crate->setPosition(60, 80);
    crate->play("Animation1");
    draw(crate);
    // The point lies 10 to the right of and 5 above the box's corner at (60, 80), so well inside
    // it.
    const engine::Color4B inside = pixel(70, 85);
    EXPECT_GT(inside.r + inside.g + inside.b, 100) << "the crate's placeholder fills its box";
    // The box begins at y 80; one row is allowed for its edge.
    EXPECT_GE(drawnBounds().minY(), 79) << "no caption unless asked for";

    Armature::setCaptionsShown(true);
    draw(crate);
    // The switch is static and would carry over to other tests, so it is turned off straight after
    // the draw.
    Armature::setCaptionsShown(false);
    const engine::Rect drawn = drawnBounds();
    EXPECT_LT(drawn.minY(), 78) << "the caption is written under the box";
    // The top of the box is 80 + 30 = 110, with one row allowed either way.
    EXPECT_GE(drawn.maxY(), 109);
    EXPECT_LE(drawn.maxY(), 111);
}

TEST_F(ArmatureCacheTest, ABoneWithoutADeclaredPictureShowsItsDefaultPictureWhenThereIsOne) {
    // The picture lies in a folder named after the armature and is itself named after the bone;
    // the description below names no picture.
    writeSolidPicture("armatures/Crate/crate.png", 8, 8, {20, 20, 230, 255});
    describe("Crate", R"({"bones": [{"name": "crate", "box": [0, 0, 40, 30]}], "movements": []})");
    Armature* crate = Armature::create("Crate");
    ASSERT_NE(crate, nullptr);
    crate->setPosition(60, 80);
    draw(crate);
    EXPECT_TRUE(vktest::colourNear(pixel(80, 95), {20, 20, 230, 255}));
    EXPECT_FALSE(crate->bone("crate")->showsPlaceholder());
}

TEST_F(ArmatureCacheTest, PlaceholderNamesReadNormallyInAnArmatureFacingTheOtherWay) {
    // The box reaches from -40 to 40, so mirroring leaves it in the same place, and a difference
    // can only come from what is drawn in it.
    describe("Crate", R"({"bones": [{"name": "crate", "box": [-40, 0, 80, 30]}], "movements": []})");
    const auto boxPixels = [this](float scaleX) {
        Armature* crate = Armature::create("Crate");
        crate->setPosition(kWidth / 2.0f, 80);
        crate->setScaleX(scaleX);
        draw(crate);
        std::vector<engine::Color4B> pixels;
        for (int y = 80; y < 110; ++y)
            for (int x = 0; x < kWidth; ++x) pixels.push_back(pixel(x, y));
        return pixels;
    };
    EXPECT_EQ(boxPixels(-1), boxPixels(1));
}

TEST_F(ArmatureCacheTest, BonePictureReplacesThePlaceholder) {
    writeSolidPicture("pics/red.png", 8, 8, {230, 20, 20, 255});
    describe("Crate", R"({"bones": [{"name": "crate", "box": [0, 0, 40, 30], "display": "pics/red.png"}],
                          "movements": []})");
    Armature* crate = Armature::create("Crate");
    ASSERT_NE(crate, nullptr);
    crate->setPosition(60, 80);
    draw(crate);
    EXPECT_TRUE(vktest::colourNear(pixel(80, 95), {230, 20, 20, 255}));
    // The picture is 8 by 8 but fills the bone's box of 40 by 30, so it is stretched to the box
    // and not drawn at its own size.
    EXPECT_EQ(drawnBounds(), (engine::Rect{60, 80, 40, 30}));

    // The earlier picture must not stay on screen when its replacement cannot be loaded, hence the
    // second check of the colour.
    crate->bone("crate")->setDisplay("pics/missing.png");
    draw(crate);
    EXPECT_TRUE(crate->bone("crate")->showsPlaceholder()) << "a missing picture falls back to the placeholder";
    EXPECT_FALSE(vktest::colourNear(pixel(80, 95), {230, 20, 20, 255}));
}

}  // namespace
