// The digest of a frame changes with anything that changes the picture and stays while nothing does,
// so the window can skip frames that would show nothing new.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/media/armature.h"
#include "engine/media/armature_data_cache.h"
#include "engine/media/frame_digest.h"
#include "engine/media/label_atlas.h"
#include "engine/media/software_renderer.h"
#include "engine/media/sprite.h"
#include "engine/media/texture_cache.h"
#include "engine/scene/scene.h"
#include "tests/support/engine_fixture.h"

namespace {

// One box that turns from 0 to 90 degrees over 60 frames and loops, so its picture differs from
// its resting one while it plays.
constexpr const char* kSwinger = R"({
  "bones": [{"name": "arm", "box": [0, 0, 30, 10], "pivot": [0, 5]}],
  "movements": [{"name": "swing", "frames": 60, "loop": true, "tracks": {
    "arm": [{"frame": 0}, {"frame": 60, "rotation": 90}]
  }}]
})";

// Builds a small scene with a sprite, a label and an armature, and takes digests of it through one
// digester that lives as long as the test.
class FrameDigestTest : public vktest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The cache outlives a single test, so it is emptied before the armature file is written
        // and again in TearDown.
        engine::ArmatureDataCache::instance().removeAll();
        const auto path = std::filesystem::path(dataDir) / "armatures" / "Swinger.json";
        std::filesystem::create_directories(path.parent_path());
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // Armature::create asks for it.
        std::ofstream(path, std::ios::binary) << kSwinger;
        scene = runEmptyScene();
        sprite = engine::Sprite::createWithTexture(engine::TextureCache::makePlaceholder("box", {20, 20}));
        sprite->setPosition(100, 100);
        scene->addChild(sprite);
        // The texture is 120 wide with cells of 12, which makes ten cells starting at '0'. Both
        // "12" and the later "13" therefore have their digits.
        label = engine::LabelAtlas::create("12", engine::TextureCache::makePlaceholder("digits", {120, 16}), 12, 16, '0');
        scene->addChild(label);
        armature = engine::Armature::create("Swinger");
        // A failure here leaves SetUp early, and the test body is then skipped, so the tests can
        // use armature without checking it.
        ASSERT_NE(armature, nullptr);
        scene->addChild(armature);
        step();
    }
    void TearDown() override {
        engine::ArmatureDataCache::instance().removeAll();
        EngineFixture::TearDown();
    }

    std::uint64_t digest() { return digester.ofScene(*target); }

    std::unique_ptr<engine::SoftwareRenderer> target = engine::SoftwareRenderer::create(1024, 768);
    engine::FrameDigest digester;
    engine::Scene* scene = nullptr;
    engine::Sprite* sprite = nullptr;
    engine::LabelAtlas* label = nullptr;
    engine::Armature* armature = nullptr;
};

TEST_F(FrameDigestTest, StaysWhileNothingChangesOrMoves) {
    const std::uint64_t first = digest();
    step(10);
    EXPECT_EQ(digest(), first);
    armature->play("swing");
    armature->pauseAnimation();
    // Taken anew after play and pause, since starting the movement may itself change the picture;
    // only the steps after the pause must leave the digest alone.
    const std::uint64_t paused = digest();
    step(10);
    EXPECT_EQ(digest(), paused);
}

TEST_F(FrameDigestTest, ChangesWithWhatThePictureShows) {
    // The changes pile up on one scene, so their order matters. The sprite is moved, turned and
    // coloured before it is hidden, and the label gets its new text before it is removed; no later
    // case touches either of them.
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"a move", [this] { sprite->setPosition(101, 100); }},
        {"a turn", [this] { sprite->setRotation(5); }},
        {"the opacity", [this] { sprite->setOpacity(200); }},
        {"the colour", [this] { sprite->setColor({255, 0, 0}); }},
        {"hiding", [this] { sprite->setVisible(false); }},
        {"the text", [this] { label->setString("13"); }},
        {"a new node",
         [this] { scene->addChild(engine::Sprite::createWithTexture(engine::TextureCache::makePlaceholder("new", {8, 8}))); }},
        {"a removed node", [this] { label->removeFromParent(); }},
        {"a playing movement",
         [this] {
             armature->play("swing");
             // Moves the arm away from its starting angle, so the digest differs by the pose and
             // not merely because play was called.
             step(5);
         }},
    };
    for (const auto& c : cases) {
        // Read again for each case, so every change is compared with the state the previous one
        // left, not with the first picture.
        const std::uint64_t before = digest();
        c.change();
        EXPECT_NE(digest(), before) << c.what;
    }
}

}  // namespace
