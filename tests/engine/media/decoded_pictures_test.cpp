// Pictures decoded before a fork and handed to every run: the same pixels a fresh decode gives, and a
// file changed since it was kept is decoded again.
#include "engine/media/decoded_pictures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "tests/engine/media/render_fixture.h"

namespace {

class DecodedPicturesTest : public vktest::RenderFixture {};

// Width, height and every pixel; the surface is freed.
std::vector<std::uint8_t> contentOf(SDL_Surface* s) {
    if (!s) return {};
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(s->w), static_cast<std::uint8_t>(s->h)};
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        bytes.insert(bytes.end(), row, row + s->w * 4);
    }
    SDL_FreeSurface(s);
    return bytes;
}

TEST_F(DecodedPicturesTest, AKeptPictureIsTheDecodedOneUntilItsFileChanges) {
    const auto gradient = [](int x, int y) {
        return engine::Color4B{static_cast<std::uint8_t>(x * 20), static_cast<std::uint8_t>(y * 30), 7, 200};
    };
    writePicture("kept/gradient.png", 9, 5, gradient);
    const std::string path = dataDir + "/kept/gradient.png";
    const auto fresh = contentOf(engine::DecodedPictures::decodeRgba(path));
    ASSERT_EQ(fresh.size(), 2u + 9 * 5 * 4);

    engine::DecodedPictures::keepEverythingUnder({dataDir}, 2);
    EXPECT_EQ(contentOf(engine::DecodedPictures::decodeRgba(path)), fresh);
    // Handed out twice from the same kept pixels, each surface freed on its own.
    EXPECT_EQ(contentOf(engine::DecodedPictures::decodeRgba(path)), fresh);

    writeSolidPicture("kept/gradient.png", 3, 2, {1, 2, 3, 255});
    const auto changed = contentOf(engine::DecodedPictures::decodeRgba(path));
    ASSERT_EQ(changed.size(), 2u + 3 * 2 * 4);
    EXPECT_EQ(changed[0], 3);
    EXPECT_EQ(changed[2], 1);
    EXPECT_TRUE(contentOf(engine::DecodedPictures::decodeRgba(dataDir + "/kept/absent.png")).empty());
}

}  // namespace
