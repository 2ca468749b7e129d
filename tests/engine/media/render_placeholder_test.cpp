/*
 * Checks what is drawn when a picture or sprite frame cannot be found: a coloured, bordered
 * placeholder labelled with a name. A declared picture gets a placeholder of its declared size and
 * no log line, while an undeclared one gets 64 × 64 and a single log line per name. The
 * declarations have to be made before the sprites are created, because the size is taken from
 * them. Tests that ask twice for the same picture empty the texture cache in between, so that the
 * second answer is made afresh.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/media/texture_cache.h"
#include "tests/engine/media/render_fixture.h"

using engine::Color4B;
using engine::Sprite;
using engine::TextureCache;

namespace {

class PlaceholderTest : public vktest::RenderFixture {};

TEST_F(PlaceholderTest, DeclaredMissingPictureDrawsItsColourAndBorderAtTheDeclaredSize) {
    declare(R"({"pictures": {"game/crate.png": {"size": [120, 80]}}})");
    Sprite* sprite = Sprite::create("game/crate.png");
    EXPECT_EQ(sprite->contentSize(), (engine::Size{120, 80}));
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(40, 30);
    draw(sprite);

    const Color4B body = sprite->texture()->pixelAt(10, 10);
    const Color4B edge = sprite->texture()->pixelAt(0, 0);
    EXPECT_TRUE(sprite->texture()->isPlaceholder());
    // The border is recognised as darker than the body by its channel sum, so the test does not
    // depend on the exact colours chosen.
    EXPECT_LT(edge.r + edge.g + edge.b, body.r + body.g + body.b);
    // The sprite covers x 40 to 159 and y 30 to 109. The second probe, (155, 105), is only 4
    // pixels from the right and top edges, so it also limits how thick the border may be.
    EXPECT_TRUE(vktest::colourNear(pixel(50, 40), body));     // inside, away from the centred name
    EXPECT_TRUE(vktest::colourNear(pixel(155, 105), body));
    EXPECT_TRUE(vktest::colourNear(pixel(40, 60), edge));     // left border
    EXPECT_TRUE(vktest::colourNear(pixel(159, 60), edge));    // right border
    EXPECT_TRUE(vktest::colourNear(pixel(100, 109), edge));   // top border
    // Columns 39 and 160 are the first ones outside the sprite and must still be background.
    EXPECT_TRUE(vktest::colourNear(pixel(39, 60), {0, 0, 0, 255}));
    EXPECT_TRUE(vktest::colourNear(pixel(160, 60), {0, 0, 0, 255}));
    EXPECT_EQ(drawnBounds(), (engine::Rect{40, 30, 120, 80}));
    EXPECT_EQ(log.count("crate.png"), 0) << "a declared picture is expected to be missing for now";
}

TEST_F(PlaceholderTest, FlippedOrMirroredPlaceholderKeepsItsNameReadable) {
    declare(R"({"pictures": {"game/monster.png": {"size": [120, 60]}}})");
    // Draws one sprite and returns the whole frame, so two variants can be compared pixel for
    // pixel. The sprite sits in the middle of the frame, where flipping or mirroring leaves its
    // outline in place and only a reversed name could make a difference.
    const auto drawnPixels = [this](bool flipX, bool flipY, float scaleX = 1) {
        Sprite* sprite = Sprite::create("game/monster.png");
        sprite->setFlippedX(flipX);
        sprite->setFlippedY(flipY);
        sprite->setScaleX(scaleX);
        sprite->setPosition(kWidth / 2.0f, kHeight / 2.0f);
        draw(sprite);
        std::vector<Color4B> pixels;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) pixels.push_back(pixel(x, y));
        return pixels;
    };
    const std::vector<Color4B> upright = drawnPixels(false, false);
    EXPECT_EQ(drawnPixels(true, false), upright);
    EXPECT_EQ(drawnPixels(false, true), upright);
    EXPECT_EQ(drawnPixels(false, false, -1), upright) << "mirrored by a negative scale";
    // A flip and a negative scale cancel out. Correcting for each of them separately, without
    // looking at their combined effect, could turn the name the wrong way round here.
    EXPECT_EQ(drawnPixels(true, false, -1), upright);
}

TEST_F(PlaceholderTest, DeclaredSizesBeyondAnyPictureAreSkippedAndPlaceholdersStayBounded) {
    // 100000 and 1e300 are too large and are refused, while 4096 is still accepted.
    declare(R"({"pictures": {"huge.png": {"size": [100000, 50]}, "overflow.png": {"size": [1e300, 5]},
                             "wide.png": {"size": [4096, 2]}}})");
    for (const char* name : {"huge.png", "overflow.png"}) {
        // The log line is already there before a sprite asks for the picture, so it comes from the
        // declaration. The refused picture then counts as undeclared and gets the 64 × 64 size.
        EXPECT_EQ(log.count(std::string("picture \"") + name + "\" needs \"size\""), 1) << name;
        EXPECT_EQ(Sprite::create(name)->contentSize(), (engine::Size{64, 64})) << name;
    }
    EXPECT_EQ(Sprite::create("wide.png")->contentSize(), (engine::Size{4096, 2}));

    // Oversized finite values are cut to 4096. NaN, infinity, negative values and fractions below
    // one become 1, so infinity is treated as unusable and not as very large.
    const struct {
        engine::Size asked;
        engine::Size made;
    } cases[] = {{{1e7f, 3}, {4096, 3}}, {{NAN, -5}, {1, 1}}, {{INFINITY, 0.2f}, {1, 1}}};
    for (const auto& c : cases) {
        // Calls makePlaceholder directly, past the size check that declarations go through, so its
        // own limits are what is tested.
        engine::RefPtr<engine::Texture> made(TextureCache::makePlaceholder("bone", c.asked));
        ASSERT_NE(made.get(), nullptr);
        EXPECT_EQ(made->contentSize(), c.made) << c.asked.width << " x " << c.asked.height;
    }
}

TEST_F(PlaceholderTest, ColourFollowsTheNameAndNotTheRun) {
    declare(R"({"pictures": {"a/one.png": {"size": [40, 40]}, "b/one.png": {"size": [40, 40]},
                             "a/two.png": {"size": [40, 40]}}})");
    const Color4B one = TextureCache::instance().addImage("a/one.png")->pixelAt(20, 5);
    // Without this the next call could hand back the texture already cached, and equal colours
    // would prove nothing.
    TextureCache::instance().removeAllTextures();
    EXPECT_EQ(TextureCache::instance().addImage("a/one.png")->pixelAt(20, 5), one);
    EXPECT_EQ(TextureCache::instance().addImage("b/one.png")->pixelAt(20, 5), one) << "labelled by base name";
    EXPECT_NE(TextureCache::instance().addImage("a/two.png")->pixelAt(20, 5), one);
}

TEST_F(PlaceholderTest, UndeclaredMissingPictureLogsOnceAndDrawsSmall) {
    const std::string name = unseenName("nowhere/ghost.png");
    for (int i = 0; i < 3; ++i) {
        Sprite* sprite = Sprite::create(name);
        EXPECT_EQ(sprite->contentSize(), (engine::Size{64, 64}));
        draw(sprite);
        // Emptying the cache makes the next round look for the file again. The single log line
        // expected below therefore has to be remembered somewhere other than in the cached
        // texture.
        TextureCache::instance().removeAllTextures();
    }
    EXPECT_EQ(log.count("\"" + name + "\" is missing and not declared"), 1);
}

TEST_F(PlaceholderTest, UnknownSpriteFrameLogsOnceAndDrawsSmall) {
    const std::string name = unseenName("no_such_frame.png");
    Sprite* a = Sprite::createWithSpriteFrameName(name);
    Sprite* b = Sprite::createWithSpriteFrameName(name);
    EXPECT_EQ(a->contentSize(), (engine::Size{64, 64}));
    EXPECT_EQ(b->contentSize(), (engine::Size{64, 64}));
    EXPECT_EQ(log.count("\"" + name + "\" is not declared"), 1);
}

TEST_F(PlaceholderTest, FrameOfAMissingAtlasPictureIsItsOwnLabelledPlaceholder) {
    declare(R"({"atlases": {"game/top.plist": {"picture": "game/top.png", "frames": {
                 "left.png": {"rect": [0, 0, 30, 20]}, "right.png": {"rect": [30, 0, 50, 20], "rotated": true}}}}})");
    ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile("game/top.plist"));
    Sprite* right = Sprite::createWithSpriteFrameName("right.png");
    // The rectangle is 50 × 20 in the atlas but marked as rotated, so the upright frame is 20 wide
    // and 50 high.
    EXPECT_EQ(right->contentSize(), (engine::Size{20, 50}));
    EXPECT_TRUE(right->texture()->isPlaceholder());
    // The point (10, 10) lies inside both frames, 30 × 20 and 20 × 50. Different colours show that
    // each frame has a placeholder of its own and not a cut from one shared atlas placeholder.
    EXPECT_NE(right->texture()->pixelAt(10, 10),
              Sprite::createWithSpriteFrameName("left.png")->texture()->pixelAt(10, 10));
}

}  // namespace
