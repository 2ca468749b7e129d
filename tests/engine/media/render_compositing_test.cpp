/*
 * Draws small solid squares that overlap and reads single pixels to check blending, drawing order,
 * hiding and tinting. As each square has one colour, a pixel inside the overlap tells which was
 * drawn last. The z order given to addChild() decides what covers what, and insertion order
 * settles ties.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/media/sprite.h"
#include "engine/scene/color_layer.h"
#include "tests/engine/media/render_fixture.h"

using engine::Color4B;
using engine::Sprite;

namespace {

class CompositingTest : public vktest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        writeSolidPicture("red.png", 16, 16, {255, 0, 0, 255});
        writeSolidPicture("green.png", 16, 16, {0, 255, 0, 255});
    }
    // The position is the centre of the 16 × 16 square: at (40, 40) it covers 32 to 48 both ways.
    Sprite* square(const char* file, float x, float y) {
        Sprite* s = Sprite::create(file);
        s->setPosition(x, y);
        return s;
    }
};

TEST_F(CompositingTest, HalfTransparentRedOverBlueMixes) {
    engine::Node* root = engine::Node::create();
    root->addChild(engine::ColorLayer::create({0, 0, 255, 255}, {64, 64}));
    Sprite* red = square("red.png", 32, 32);
    // 128 of 255 is about half, so the mix is 255 × 128 / 255 = 128 red and 255 × 127 / 255 = 127
    // blue. The second pixel, (5, 5), lies outside the red square and stays pure blue.
    red->setOpacity(128);
    root->addChild(red);
    draw(root);
    EXPECT_TRUE(vktest::colourNear(pixel(32, 32), {128, 0, 127, 255}));
    EXPECT_TRUE(vktest::colourNear(pixel(5, 5), {0, 0, 255, 255}));
}

struct ZCase {
    int redZ;
    int greenZ;
    bool greenAddedFirst;
    Color4B expected;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const ZCase& c, std::ostream* out) { *out << "{" << "redZ=" << c.redZ << ", greenZ=" << c.greenZ << ", greenAddedFirst=" << c.greenAddedFirst << "}"; }


class ZOrderTest : public CompositingTest, public ::testing::WithParamInterface<ZCase> {};

TEST_P(ZOrderTest, HigherZDrawsOnTopAndEqualZKeepsInsertionOrder) {
    const ZCase c = GetParam();
    engine::Node* root = engine::Node::create();
    Sprite* red = square("red.png", 40, 40);
    Sprite* green = square("green.png", 44, 44);
    if (c.greenAddedFirst) {
        root->addChild(green, c.greenZ);
        root->addChild(red, c.redZ);
    } else {
        root->addChild(red, c.redZ);
        root->addChild(green, c.greenZ);
    }
    draw(root);
    // Red covers 32 to 48 and green 36 to 52, so (42, 42) lies in both and shows the one on top.
    EXPECT_TRUE(vktest::colourNear(pixel(42, 42), c.expected));
}

// The pair 1 and 2 runs in both insertion orders to show that a different z outweighs the order of
// adding. With both at 0, the square added later wins.
INSTANTIATE_TEST_SUITE_P(Cases, ZOrderTest,
                         ::testing::Values(ZCase{1, 2, false, {0, 255, 0, 255}}, ZCase{2, 1, false, {255, 0, 0, 255}},
                                           ZCase{1, 2, true, {0, 255, 0, 255}}, ZCase{0, 0, false, {0, 255, 0, 255}},
                                           ZCase{0, 0, true, {255, 0, 0, 255}}, ZCase{-1, 0, true, {0, 255, 0, 255}}));

TEST_F(CompositingTest, ChildWithNegativeZDrawsBehindItsParent) {
    Sprite* parent = square("red.png", 50, 50);
    Sprite* child = Sprite::create("green.png");
    // Child positions count from the parent's lower left corner, so (8, 8) lays the child exactly
    // over the parent and drawing order alone decides the pixel.
    child->setPosition(8, 8);
    parent->addChild(child, -1);
    draw(parent);
    EXPECT_TRUE(vktest::colourNear(pixel(50, 50), {255, 0, 0, 255}));
}

TEST_F(CompositingTest, HiddenNodeAndItsChildrenDrawNothing) {
    Sprite* parent = square("red.png", 50, 50);
    // The child itself stays visible and reaches beyond the parent's corner, so it would leave a
    // box if hiding did not pass down to it.
    parent->addChild(Sprite::create("green.png"));
    parent->setVisible(false);
    draw(parent);
    EXPECT_EQ(drawnBounds(), engine::Rect{});
}

TEST_F(CompositingTest, TintMultipliesThePicture) {
    writeSolidPicture("white.png", 16, 16, {255, 255, 255, 255});
    Sprite* s = square("white.png", 30, 30);
    // The tint scales each channel by its value / 255, so a white picture takes on the tint colour
    // itself.
    s->setColor({255, 128, 0});
    draw(s);
    EXPECT_TRUE(vktest::colourNear(pixel(30, 30), {255, 128, 0, 255}));
}

}  // namespace
