/*
 * Checks how frames cut from an atlas become sprites and how the manifest that declares them
 * treats bad entries. The fixture writes one sheet, declares an upright, a turned and a trimmed
 * frame on it and loads them into the shared frame cache. Sprites made by frame name are then
 * checked for size, drawn box and colour, while the manifest tests load text or shipped files and
 * count log lines.
 */
#include <gtest/gtest.h>

#include "engine/media/asset_manifest.h"
#include "engine/media/menu_item_image.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "tests/engine/media/render_fixture.h"

using engine::AssetManifest;
using engine::Color4B;
using engine::Sprite;
using engine::SpriteFrameCache;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

class FrameTest : public vktest::RenderFixture {
protected:
    void SetUp() override {
        // The base must run first, because it empties the manifest and the frame cache and would
        // wipe out what is set up below.
        RenderFixture::SetUp();
        // A 40 × 20 atlas: left 20 × 20 red; right part holds a 10 × 20 piece stored turned clockwise,
        // whose shown top (green) lies on the stored right and shown bottom (blue) on the stored left.
        writePicture("atlas/sheet.png", 40, 20, [](int x, int) -> Color4B {
            if (x < 20) return kRed;
            return x < 30 ? kBlue : kGreen;
        });
        // No plist file is written; its name is the manifest key by which the frames are found.
        // The rect of the turned frame gives its stored size, 20 × 10, while it is shown as 10 ×
        // 20.
        declare(R"({"atlases": {"atlas/sheet.plist": {"picture": "atlas/sheet.png", "frames": {
                     "red.png": {"rect": [0, 0, 20, 20]},
                     "turned.png": {"rect": [20, 0, 20, 10], "rotated": true},
                     "trimmed.png": {"rect": [0, 0, 20, 20], "offset": [5, 0], "originalSize": [40, 30]}}}}})");
        ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("atlas/sheet.plist"));
    }
};

TEST_F(FrameTest, FramesCutTheirPieceAndRotatedPiecesStandUpright) {
    Sprite* red = Sprite::createWithSpriteFrameName("red.png");
    red->setPosition(30, 30);
    draw(red);
    EXPECT_EQ(drawnBounds(), (engine::Rect{20, 20, 20, 20}));
    EXPECT_TRUE(vktest::colourNear(pixel(30, 30), kRed));

    Sprite* turned = Sprite::createWithSpriteFrameName("turned.png");
    EXPECT_EQ(turned->contentSize(), (engine::Size{10, 20}));
    turned->setAnchorPoint({0, 0});
    turned->setPosition(50, 50);
    draw(turned);
    EXPECT_EQ(drawnBounds(), (engine::Rect{50, 50, 10, 20}));
    // The sprite spans y 50 to 70, so 66 is in its upper half and 53 in its lower. A turn the
    // wrong way would swap the two colours, though size and box would still match.
    EXPECT_TRUE(vktest::colourNear(pixel(55, 66), kGreen));
    EXPECT_TRUE(vktest::colourNear(pixel(55, 53), kBlue));
}

TEST_F(FrameTest, TrimmedFrameSitsByItsOffsetInsideItsOriginalSize) {
    Sprite* s = Sprite::createWithSpriteFrameName("trimmed.png");
    EXPECT_EQ(s->contentSize(), (engine::Size{40, 30}));
    s->setAnchorPoint({0, 0});
    s->setPosition(100, 100);
    draw(s);
    // The 20 × 20 piece sits centred in 40 × 30, at (10, 5), and the offset adds (5, 0): 100 + 10
    // + 5 = 115 and 100 + 5 + 0 = 105.
    EXPECT_EQ(drawnBounds(), (engine::Rect{115, 105, 20, 20}));
}

TEST_F(FrameTest, SetSpriteFrameSwapsThePicture) {
    Sprite* s = Sprite::createWithSpriteFrameName("red.png");
    s->setSpriteFrame("turned.png");
    // The size follows the new frame instead of staying at the 20 × 20 the sprite was created
    // with.
    EXPECT_EQ(s->contentSize(), (engine::Size{10, 20}));
    EXPECT_TRUE(s->isFrameDisplayed(SpriteFrameCache::instance().spriteFrameByName("turned.png")));
    SpriteFrameCache::instance().removeSpriteFramesFromFile("atlas/sheet.plist");
    EXPECT_FALSE(SpriteFrameCache::instance().hasSpriteFrame("red.png"));
}

TEST_F(FrameTest, BadManifestEntriesAreLoggedAndSkipped) {
    AssetManifest& manifest = AssetManifest::instance();
    // Text that does not parse fails the whole load, whereas readable text with bad entries
    // succeeds and keeps the good ones.
    EXPECT_FALSE(manifest.loadText("{not json", "broken.json"));
    // A zero width, a size that is not a pair and a frame without a picture are each dropped, with
    // a log line that names the source and the entry.
    EXPECT_TRUE(manifest.loadText(R"({"pictures": {"ok.png": {"size": [3, 4]}, "bad.png": {"size": [0, 4]},
                                     "worse.png": {"size": "big"}},
                                     "frames": {"nopicture.png": {"rect": [0, 0, 1, 1]}}})",
                                  "mixed.json"));
    EXPECT_EQ(manifest.pictureSize("ok.png"), (engine::Size{3, 4}));
    EXPECT_FALSE(manifest.pictureSize("bad.png"));
    EXPECT_FALSE(manifest.pictureSize("worse.png"));
    EXPECT_EQ(manifest.frame("nopicture.png"), nullptr);
    EXPECT_EQ(log.count("broken.json is not a JSON object"), 1);
    EXPECT_EQ(log.count("mixed.json: picture \"bad.png\""), 1);
    EXPECT_EQ(log.count("mixed.json: picture \"worse.png\""), 1);
    EXPECT_EQ(log.count("mixed.json: frame \"nopicture.png\""), 1);
    EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile("nowhere.plist"));
}

TEST_F(FrameTest, ShippedManifestFilesAllRead) {
    AssetManifest& manifest = AssetManifest::instance();
    // Drops the atlas declared in SetUp(), so the picture size found below comes from files on the
    // search paths.
    manifest.clear();
    EXPECT_GE(manifest.loadFromSearchPaths(), 1);
    // Counting the bare prefix catches a complaint about any entry, whatever its wording.
    EXPECT_EQ(log.count("AssetManifest:"), 0) << "every shipped declaration is well formed";
    EXPECT_TRUE(manifest.pictureSize("demo/car.png"));
}

TEST_F(FrameTest, MenuItemImageTakesItsNormalPicturesSize) {
    // The sides differ, so a swapped width and height would show.
    writeSolidPicture("button.png", 30, 12, kRed);
    engine::MenuItemImage* item = engine::MenuItemImage::create("button.png", "", "");
    EXPECT_EQ(item->contentSize(), (engine::Size{30, 12}));
    EXPECT_EQ(item->selectedLook(), nullptr);
}

}  // namespace
