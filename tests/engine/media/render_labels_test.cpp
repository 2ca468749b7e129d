/*
 * Draws text labels and number labels through the shared render fixture and compares the size a
 * label reports with the pixels it leaves. A test builds the label, places it, calls draw, and
 * then reads the frame with drawnBounds or pixel, so position, text and colour have to be set
 * before the draw. The number labels take their glyphs from cells of a picture that the test
 * writes or just declares. Missing fonts and pictures are covered too: they have to end in a
 * fallback, not a failure.
 */
#include <gtest/gtest.h>

#include "engine/media/label.h"
#include "engine/media/label_atlas.h"
#include "tests/engine/media/render_fixture.h"

using engine::Color4B;
using engine::Label;
using engine::LabelAtlas;

namespace {

class LabelTest : public vktest::RenderFixture {};

TEST_F(LabelTest, ContentSizeFollowsTheTextAndTheDrawingStaysInside) {
    Label* label = Label::createWithTTF("Score", "", 24);
    const engine::Size one = label->contentSize();
    // Glyph widths depend on the font, so these are loose lower limits and the later checks
    // compare one text with another.
    EXPECT_GT(one.width, 30);
    EXPECT_GT(one.height, 20);
    label->setString("Score 12345");
    EXPECT_GT(label->contentSize().width, one.width);
    label->setString("Score\nline two");
    // A second line has to add real height. The factor 1.5 leaves room for line spacing while
    // still ruling out a label that ignores the line break.
    EXPECT_GT(label->contentSize().height, one.height * 1.5f);

    label->setString("Vormak");
    label->setPosition(128, 96);
    label->setTextColor({255, 0, 0, 255});
    draw(label);
    const engine::Rect drawn = drawnBounds();
    const engine::Rect box = label->worldBoundingBox();
    ASSERT_GT(drawn.size.width, 0);
    // One pixel of slack on each side allows for box edges that fall between whole pixels.
    EXPECT_GE(drawn.minX(), box.minX() - 1);
    EXPECT_LE(drawn.maxX(), box.maxX() + 1);
    EXPECT_GE(drawn.minY(), box.minY() - 1);
    EXPECT_LE(drawn.maxY(), box.maxY() + 1);
    bool sawRed = false;
    // Walks the middle row of the drawn area until one pixel is almost pure red. Glyph edges blend
    // into the black background and gaps between letters stay black, so a single fixed probe could
    // miss the text colour.
    for (int x = static_cast<int>(drawn.minX()); x < drawn.maxX() && !sawRed; ++x) {
        const Color4B c = pixel(x, static_cast<int>(drawn.midY()));
        sawRed = c.r > 200 && c.g < 40 && c.b < 40;
    }
    EXPECT_TRUE(sawRed);
}

TEST_F(LabelTest, DimensionsFixTheBoxAndAlignmentPlacesTheText) {
    Label* label = Label::createWithTTF("Hi", "", 20, {200, 60}, engine::TextHAlignment::Right,
                                        engine::TextVAlignment::Bottom);
    EXPECT_EQ(label->contentSize(), (engine::Size{200, 60}));
    label->setAnchorPoint({0, 0});
    label->setPosition(20, 20);
    draw(label);
    const engine::Rect drawn = drawnBounds();
    // The box spans x 20 to 220 and y 20 to 80. Right alignment puts two short letters past x 150,
    // and bottom alignment keeps their top below y 50, the middle of the box.
    EXPECT_GT(drawn.minX(), 150);
    EXPECT_LT(drawn.maxY(), 50);
}

TEST_F(LabelTest, EmptyTextAndMissingFontDrawNothingAndDoNotFail) {
    const std::string font = unseenName("fonts/none.ttf");
    Label* label = Label::createWithTTF("", font, 20);
    EXPECT_EQ(label->contentSize(), (engine::Size{0, 0}));
    draw(label);
    EXPECT_EQ(drawnBounds(), engine::Rect{});
    label->setString("still drawn");
    EXPECT_GT(label->contentSize().width, 0) << "falls back to the default font";
    // The label was given two texts with the same absent font, yet the log may name the font just
    // once.
    EXPECT_EQ(log.count("\"" + font + "\" not found"), 1);
}

TEST_F(LabelTest, NumberLabelDrawsEachCharacterFromItsCell) {
    // Three cells in a row of 4 × 6 pixels: '0' red, '1' green, '2' blue.
    writePicture("digits.png", 12, 6, [](int x, int) -> Color4B {
        // Columns 0 to 3 are red, 4 to 7 green and 8 to 11 blue, which makes three cells of width
        // 4.
        return x < 4 ? Color4B{255, 0, 0, 255} : x < 8 ? Color4B{0, 255, 0, 255} : Color4B{0, 0, 255, 255};
    });
    LabelAtlas* number = LabelAtlas::create("2013", "digits.png", 4, 6, '0');
    // Four characters of 4 pixels make 16. The '3' takes up its width although the picture has no
    // cell for it.
    EXPECT_EQ(number->contentSize(), (engine::Size{16, 6}));
    number->setPosition(10, 10);
    draw(number);
    // The characters start at x 10, 14, 18 and 22, and each probe lands two pixels into one of
    // them. '2' gives the third cell (blue), '0' the first (red) and '1' the second (green). '3'
    // would start at column 12 of a picture 12 wide, so the background shows.
    EXPECT_TRUE(vktest::colourNear(pixel(12, 13), {0, 0, 255, 255}));
    EXPECT_TRUE(vktest::colourNear(pixel(16, 13), {255, 0, 0, 255}));
    EXPECT_TRUE(vktest::colourNear(pixel(20, 13), {0, 255, 0, 255}));
    EXPECT_TRUE(vktest::colourNear(pixel(24, 13), {0, 0, 0, 255})) << "'3' is outside the map";

    number->setString("1");
    EXPECT_EQ(number->contentSize(), (engine::Size{4, 6}));
}

TEST_F(LabelTest, NumberLabelOfAMissingPictureFallsBackToText) {
    declare(R"({"pictures": {"game/number.png": {"size": [200, 30]}}})");
    LabelAtlas* number = LabelAtlas::create("88", "game/number.png", 20, 30, '0');
    // The size comes from the cells alone, 2 × 20 by 30, even though the picture does not exist.
    EXPECT_EQ(number->contentSize(), (engine::Size{40, 30}));
    number->setPosition(50, 50);
    draw(number);
    const engine::Rect drawn = drawnBounds();
    // The fallback text must be visible yet stay within the 40 pixels the digits would have used,
    // x 50 to 90 with one pixel of slack.
    EXPECT_GT(drawn.size.width, 10);
    EXPECT_GE(drawn.minX(), 49);
    EXPECT_LE(drawn.maxX(), 91);
}

}  // namespace
