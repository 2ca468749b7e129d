// Saving what was drawn as a PNG: the file reads back as the same pixels, and a path that cannot be
// written is refused with a log line and leaves no file.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/scene/color_layer.h"
#include "tests/engine/media/render_fixture.h"

namespace {

class ScreenshotTest : public vktest::RenderFixture {};

TEST_F(ScreenshotTest, SavedPictureReadsBackAsTheDrawnPixels) {
    engine::Node* root = engine::Node::create();
    root->addChild(engine::ColorLayer::create({200, 40, 10, 255}, {64, 32}));
    engine::ColorLayer* glass = engine::ColorLayer::create({0, 90, 250, 255}, {16, 16});
    glass->setPosition(100, 100);
    // At 100 of 255 the square is blended with what lies behind it, so the saved picture also has
    // to match for mixed colours.
    glass->setOpacity(100);
    root->addChild(glass);
    draw(root);
    const std::string path = dataDir + "/shot.png";
    ASSERT_TRUE(renderer->savePng(path));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any platform, whatever format
    // the PNG was loaded in. The indexing by p[0] to p[3] below relies on that.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, kWidth);
    EXPECT_EQ(rgba->h, kHeight);
    // The points lie in the solid layer, in the translucent square, on bare background and in the
    // top left corner.
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{104, 104}, std::pair{200, 150}, std::pair{0, kHeight - 1}}) {
        // Surface rows run from the top while design y grows upwards, so y = kHeight - 1 reads row
        // 0. Rows are stepped by pitch because a surface may pad them beyond 4 bytes per pixel.
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + (kHeight - 1 - y) * rgba->pitch + x * 4;
        const engine::Color4B drawn = pixel(x, y);
        EXPECT_EQ((engine::Color4B{p[0], p[1], p[2], p[3]}), drawn) << "at " << x << ", " << y;
    }
    SDL_FreeSurface(rgba);
}

TEST_F(ScreenshotTest, UnwritablePathIsRefusedWithALogLineAndNoFile) {
    // Something has been drawn first, so the refusal comes from the path, whose parent folder does
    // not exist.
    draw(engine::Node::create());
    const std::string path = dataDir + "/no-such-folder/shot.png";
    EXPECT_FALSE(renderer->savePng(path));
    EXPECT_TRUE(log.contains("cannot save " + path));
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
