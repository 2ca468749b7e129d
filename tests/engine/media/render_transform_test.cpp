/*
 * Draws sprites under rotation, scale, anchor and flip settings and checks where their pixels
 * land. One parameterised test compares the computed world bounding box with the bounds of the
 * drawn pixels. A box alone cannot show that a picture is upside down or unturned, so further
 * tests probe coloured halves and quarters of a picture. Sprites are drawn again after a change,
 * which also shows that new settings reach the next frame.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/media/sprite.h"
#include "tests/engine/media/render_fixture.h"

using engine::Rect;
using engine::Sprite;

namespace {

// One sprite set-up. Rotation is in degrees, clockwise, and the anchor is a fraction of the
// sprite's size, so {0.5, 0.5} is its middle.
struct TransformCase {
    float rotation;
    float scaleX;
    float scaleY;
    engine::Vec2 anchor;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const TransformCase& c, std::ostream* out) { *out << "{" << "rotation=" << c.rotation << ", scaleX=" << c.scaleX << ", scaleY=" << c.scaleY << ", anchor=" << "(" << c.anchor.x << ", " << c.anchor.y << ")" << "}"; }


class SpriteTransformTest : public vktest::RenderFixture, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(SpriteTransformTest, WorldBoundingBoxMatchesTheDrawnPixels) {
    const TransformCase c = GetParam();
    // Unequal sides make a mix-up of width and height visible in the bounds.
    writeSolidPicture("bar.png", 40, 16, {255, 255, 255, 255});
    engine::Node* root = engine::Node::create();
    // The offset parent makes the box depend on the whole chain of nodes: the sprite's anchor ends
    // up at (120, 90). Unturned, unscaled and anchored in the middle, its box is x 100 to 140 and
    // y 82 to 98.
    root->setPosition(20, 10);
    Sprite* sprite = Sprite::create("bar.png");
    sprite->setPosition(100, 80);
    sprite->setAnchorPoint(c.anchor);
    sprite->setRotation(c.rotation);
    sprite->setScale(c.scaleX, c.scaleY);
    root->addChild(sprite);
    draw(root);

    const Rect expected = sprite->worldBoundingBox();
    const Rect drawn = drawnBounds();
    // Turned edges fall between pixels, while drawn bounds are whole pixels, hence the tolerance.
    EXPECT_NEAR(drawn.minX(), expected.minX(), 1.5f);
    EXPECT_NEAR(drawn.minY(), expected.minY(), 1.5f);
    EXPECT_NEAR(drawn.maxX(), expected.maxX(), 1.5f);
    EXPECT_NEAR(drawn.maxY(), expected.maxY(), 1.5f);
}

// For example, scale (2, 0.5) with anchor (0, 0) gives 80 × 8 starting at (120, 90). A turn of 90
// degrees about the middle gives 16 × 40, x 112 to 128 and y 70 to 110. The last case combines a
// half turn with a negative scale.
INSTANTIATE_TEST_SUITE_P(Cases, SpriteTransformTest,
                         ::testing::Values(TransformCase{0, 1, 1, {0.5f, 0.5f}}, TransformCase{0, 2, 0.5f, {0, 0}},
                                           TransformCase{90, 1, 1, {0.5f, 0.5f}}, TransformCase{30, 1.5f, 1.5f, {0.5f, 0.5f}},
                                           TransformCase{-45, 1, 2, {1, 0}}, TransformCase{180, -1, 1, {0.5f, 0}}));

// Pictures are stored top row first; design y grows up, so the top row must land at the top.
class PictureOrientationTest : public vktest::RenderFixture {};

TEST_F(PictureOrientationTest, PictureKeepsItsUprightOrientationAndFlips) {
    writePicture("split.png", 20, 20, [](int x, int y) -> engine::Color4B {
        if (y < 10) return {255, 0, 0, 255};    // top half red
        return x < 10 ? engine::Color4B{0, 255, 0, 255} : engine::Color4B{0, 0, 255, 255};
    });
    Sprite* s = Sprite::create("split.png");
    s->setAnchorPoint({0, 0});
    s->setPosition(50, 50);
    draw(s);
    // The picture covers 50 to 69 on both axes. Its first row lands at y 69, so red fills y 60 to
    // 69, with green below on the left and blue below on the right.
    EXPECT_TRUE(vktest::colourNear(pixel(60, 65), {255, 0, 0, 255}));
    EXPECT_TRUE(vktest::colourNear(pixel(54, 54), {0, 255, 0, 255}));
    EXPECT_TRUE(vktest::colourNear(pixel(66, 54), {0, 0, 255, 255}));

    // With both flips red moves to the bottom half, green to the top right and blue to the top
    // left.
    s->setFlippedX(true);
    s->setFlippedY(true);
    draw(s);
    EXPECT_TRUE(vktest::colourNear(pixel(60, 54), {255, 0, 0, 255}));
    EXPECT_TRUE(vktest::colourNear(pixel(66, 65), {0, 255, 0, 255}));
    EXPECT_TRUE(vktest::colourNear(pixel(54, 65), {0, 0, 255, 255}));
}

// A quarter turn keeps the picture's axes on the screen's axes: the turn must still show.
TEST_F(PictureOrientationTest, QuarterTurnsTurnThePicture) {
    // The colour depends on the row alone, so the dividing line changes direction after a quarter
    // turn, although the square's outline stays the same.
    writePicture("split.png", 20, 20, [](int, int y) -> engine::Color4B {
        return y < 10 ? engine::Color4B{255, 0, 0, 255} : engine::Color4B{0, 255, 0, 255};   // red over green
    });
    Sprite* s = Sprite::create("split.png");
    s->setPosition(60, 60);
    s->setRotation(90);   // clockwise: the red top half turns to the right
    draw(s);
    EXPECT_TRUE(vktest::colourNear(pixel(65, 60), {255, 0, 0, 255}));
    EXPECT_TRUE(vktest::colourNear(pixel(55, 60), {0, 255, 0, 255}));
    // The angle replaces the earlier 90 degrees and is not added to it. A half turn from upright
    // puts red at the bottom, whereas a total of 270 would put it on the left.
    s->setRotation(180);
    draw(s);
    EXPECT_TRUE(vktest::colourNear(pixel(60, 55), {255, 0, 0, 255}));
    EXPECT_TRUE(vktest::colourNear(pixel(60, 65), {0, 255, 0, 255}));
}

}  // namespace
