/*
 * Draws loading bars and progress timers offscreen and checks which pixels light up. The pictures
 * are solid white on a black background, so the box of drawn pixels is exactly the part a widget
 * shows. The loading bar and the bar timer are checked by that box, the timer's barRect() as well,
 * while the radial timer is sampled at single points around its centre. Coordinates have y
 * pointing up.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/media/loading_bar.h"
#include "engine/media/progress_timer.h"
#include "tests/engine/media/render_fixture.h"

using engine::Color4B;
using engine::LoadingBar;
using engine::ProgressTimer;
using engine::Rect;
using engine::Sprite;

namespace {

constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

class BarTest : public vktest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        writeSolidPicture("bar.png", 100, 20, kWhite);
        writeSolidPicture("dial.png", 80, 80, kWhite);
    }
};

TEST_F(BarTest, LoadingBarShowsItsPercentFromTheChosenSide) {
    LoadingBar* bar = LoadingBar::create("bar.png", 30);
    // With the anchor in the lower left corner, the position is also the origin of the drawn box.
    bar->setAnchorPoint({0, 0});
    bar->setPosition(20, 20);
    EXPECT_EQ(bar->contentSize(), (engine::Size{100, 20}));
    draw(bar);
    EXPECT_EQ(drawnBounds(), (Rect{20, 20, 30, 20}));

    bar->setDirection(engine::LoadingBarDirection::Right);
    draw(bar);
    // The right end stays fixed at 20 + 100 = 120, so 30 percent of the width starts at 90.
    EXPECT_EQ(drawnBounds(), (Rect{90, 20, 30, 20}));

    // A percent above 100 is held at 100. At 0 no pixel is drawn, which drawnBounds() reports as
    // an empty rectangle.
    bar->setPercent(140);
    EXPECT_EQ(bar->percent(), 100);
    bar->setPercent(0);
    draw(bar);
    EXPECT_EQ(drawnBounds(), Rect{});
}

// The midpoint is the place the bar grows from, as a fraction of the picture. A rate of 1 lets
// that axis follow the percent, and 0 keeps it at full size.
struct BarCase {
    engine::Vec2 midpoint;
    engine::Vec2 rate;
    float percent;
    Rect shown;   // in the 100 × 20 picture
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const BarCase& c, std::ostream* out) { *out << "{" << "midpoint=" << "(" << c.midpoint.x << ", " << c.midpoint.y << ")" << ", rate=" << "(" << c.rate.x << ", " << c.rate.y << ")" << ", percent=" << c.percent << "}"; }


class BarRectTest : public BarTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarRectTest, BarGrowsFromTheMidpointAlongTheChangingAxes) {
    const BarCase c = GetParam();
    ProgressTimer* timer = ProgressTimer::create(Sprite::create("bar.png"));
    timer->setType(engine::ProgressTimerType::Bar);
    timer->setMidpoint(c.midpoint);
    timer->setBarChangeRate(c.rate);
    timer->setPercentage(c.percent);
    const Rect r = timer->barRect();
    EXPECT_NEAR(r.minX(), c.shown.minX(), 1e-3f);
    EXPECT_NEAR(r.minY(), c.shown.minY(), 1e-3f);
    EXPECT_NEAR(r.size.width, c.shown.size.width, 1e-3f);
    EXPECT_NEAR(r.size.height, c.shown.size.height, 1e-3f);
    // barRect() is in the picture's own units. Anchored at its corner and placed at (10, 10), the
    // picture must show the same rectangle shifted by 10 both ways.
    timer->setAnchorPoint({0, 0});
    timer->setPosition(10, 10);
    draw(timer);
    const Rect drawn = drawnBounds();
    const Rect expected{c.shown.minX() + 10, c.shown.minY() + 10, c.shown.size.width, c.shown.size.height};
    // At 0 percent the expected rectangle still has a height of 20, but without width it lights no
    // pixel, so the drawn box is empty and has no origin to compare.
    if (c.shown.size.width * c.shown.size.height == 0) {
        EXPECT_EQ(drawn, Rect{});
    } else {
        EXPECT_EQ(drawn, expected);
    }
}

// The hidden part is shared out by the midpoint: at 40 percent and midpoint 1 the bar starts at 1
// × (100 − 40) = 60, and at 50 percent and midpoint 0.5 at 0.5 × (100 − 50) = 25.
INSTANTIATE_TEST_SUITE_P(Cases, BarRectTest,
                         ::testing::Values(BarCase{{0, 0}, {1, 0}, 40, {0, 0, 40, 20}},
                                           BarCase{{1, 0}, {1, 0}, 40, {60, 0, 40, 20}},
                                           BarCase{{0.5f, 0}, {1, 0}, 50, {25, 0, 50, 20}},
                                           BarCase{{0, 0}, {0, 1}, 50, {0, 0, 100, 10}},
                                           BarCase{{0, 1}, {0, 1}, 50, {0, 10, 100, 10}},
                                           BarCase{{0, 0}, {1, 0}, 0, {0, 0, 0, 20}},
                                           BarCase{{0, 0}, {1, 0}, 100, {0, 0, 100, 20}}));

TEST_F(BarTest, RadialSweepsClockwiseFromTwelveOClock) {
    // No type is set here, so this also relies on a new timer being radial.
    ProgressTimer* timer = ProgressTimer::create(Sprite::create("dial.png"));
    timer->setPosition(100, 100);   // centred: the picture spans 60..140
    timer->setPercentage(25);
    draw(timer);
    EXPECT_TRUE(vktest::colourNear(pixel(120, 120), kWhite));   // upper right
    EXPECT_TRUE(vktest::colourNear(pixel(80, 120), kBlack));    // upper left
    EXPECT_TRUE(vktest::colourNear(pixel(120, 80), kBlack));    // lower right

    // 60 percent is 216 degrees from the top. The point (90, 70) lies at about 198 degrees and is
    // lit; (70, 110) lies at about 288 and stays dark.
    timer->setPercentage(60);
    draw(timer);
    EXPECT_TRUE(vktest::colourNear(pixel(120, 80), kWhite));
    EXPECT_TRUE(vktest::colourNear(pixel(90, 70), kWhite));     // just past six o'clock
    EXPECT_TRUE(vktest::colourNear(pixel(70, 110), kBlack));

    // Reversed, the same quarter turn runs anticlockwise from the top and fills the upper left
    // instead.
    timer->setReverseDirection(true);
    timer->setPercentage(25);
    draw(timer);
    EXPECT_TRUE(vktest::colourNear(pixel(80, 120), kWhite));
    EXPECT_TRUE(vktest::colourNear(pixel(120, 120), kBlack));
}

}  // namespace
