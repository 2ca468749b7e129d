// Saving what was drawn as a PNG: the file reads back as the same pixels, and a path that cannot be
// written is refused with a log line and leaves no file. The screenshot writer, which compresses on
// threads of its own, writes the very same files.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/media/png_writer.h"
#include "engine/media/screenshot_writer.h"
#include "engine/scene/color_layer.h"
#include "tests/engine/media/render_fixture.h"

namespace {

class ScreenshotTest : public vktest::RenderFixture {};
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The CRC every PNG chunk ends with, bit by bit, independent of the writer's own.
std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// Names of the chunks whose CRC is wrong, and "truncated" when the chunks do not fill the file.
std::vector<std::string> badChunks(const std::string& file) {
    std::vector<std::string> bad;
    std::size_t at = 8;
    const auto word = [&file](std::size_t i) {
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k) v = v << 8 | static_cast<std::uint8_t>(file[i + static_cast<std::size_t>(k)]);
        return v;
    };
    while (at + 12 <= file.size()) {
        const std::size_t length = word(at);
        if (at + 12 + length > file.size()) break;
        if (crc32(file.substr(at + 4, 4 + length)) != word(at + 8 + length)) bad.push_back(file.substr(at + 4, 4));
        at += 12 + length;
    }
    if (at != file.size()) bad.push_back("truncated");
    return bad;
}

TEST_F(ScreenshotTest, SavedPictureReadsBackAsTheDrawnPixels) {
    engine::Node* root = engine::Node::create();
    root->addChild(engine::ColorLayer::create({200, 40, 10, 255}, {64, 32}));
    engine::ColorLayer* glass = engine::ColorLayer::create({0, 90, 250, 255}, {16, 16});
    glass->setPosition(100, 100);
    glass->setOpacity(100);
    root->addChild(glass);
    draw(root);
    const std::string path = dataDir + "/shot.png";
    ASSERT_TRUE(renderer->savePng(path));

    EXPECT_EQ(badChunks(fileBytes(path)), std::vector<std::string>{});
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, kWidth);
    EXPECT_EQ(rgba->h, kHeight);
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{104, 104}, std::pair{200, 150}, std::pair{0, kHeight - 1}}) {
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


// More pictures than threads, each different, while the first are still being compressed.
TEST_F(ScreenshotTest, TheWriterWritesWhatWritePngWritesWhileThePictureChanges) {
    engine::ScreenshotWriter writer(2);
    std::vector<std::string> expected;
    for (int i = 0; i < 5; ++i) {
        engine::Node* root = engine::Node::create();
        engine::ColorLayer* square = engine::ColorLayer::create({static_cast<std::uint8_t>(40 * i), 90, 200, 255}, {30, 20});
        square->setPosition(10.f * i, 5.f * i);
        root->addChild(square);
        draw(root);
        SDL_Surface* picture = const_cast<SDL_Surface*>(&renderer->picture());
        const std::string direct = dataDir + "/direct-" + std::to_string(i) + ".png";
        std::string error;
        ASSERT_TRUE(engine::writePng(picture, direct, error)) << error;
        expected.push_back(fileBytes(direct));
        ASSERT_TRUE(writer.save(*picture, dataDir + "/shot-" + std::to_string(i) + ".png", error)) << error;
    }
    EXPECT_TRUE(writer.finish().empty());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(fileBytes(dataDir + "/shot-" + std::to_string(i) + ".png"), expected[static_cast<std::size_t>(i)]) << i;
}

TEST_F(ScreenshotTest, TheWriterRefusesAFileItCannotOpenAtOnce) {
    draw(engine::Node::create());
    engine::ScreenshotWriter writer(1);
    std::string error;
    const std::string path = dataDir + "/no-such-folder/shot.png";
    EXPECT_FALSE(writer.save(renderer->picture(), path, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(writer.finish().empty());
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
