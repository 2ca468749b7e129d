/*
 * Gives a rendering test an empty start, a renderer to draw a node tree into, and pictures made on
 * the spot. SetUp empties the manifest and both picture caches, which are shared by the whole
 * process and would otherwise carry pictures from one test into the next; TearDown empties them
 * again. A test writes or declares its pictures, builds nodes, calls draw and then reads single
 * pixels or the drawn bounds.
 */
#include "tests/engine/media/render_fixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/media/asset_manifest.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/media/texture_cache.h"
#include "engine/scene/ref.h"

namespace vktest {

void RenderFixture::SetUp() {
    EngineFixture::SetUp();
    engine::AssetManifest::instance().clear();
    engine::SpriteFrameCache::instance().removeSpriteFrames();
    engine::TextureCache::instance().removeAllTextures();
    renderer = engine::SoftwareRenderer::create(kWidth, kHeight);
    ASSERT_TRUE(renderer);
}

// The pool is drained first, so references waiting in it do not keep nodes alive while the caches
// are emptied. The renderer goes after the textures, and the base class, set up first, is torn
// down last.
void RenderFixture::TearDown() {
    engine::ReleasePool::instance().drain();
    engine::SpriteFrameCache::instance().removeSpriteFrames();
    engine::TextureCache::instance().removeAllTextures();
    engine::AssetManifest::instance().clear();
    renderer.reset();
    EngineFixture::TearDown();
}

void RenderFixture::draw(engine::Node* root) {
    renderer->clear({0, 0, 0, 255});
    root->visit(*renderer, engine::AffineTransform::identity(), engine::DrawState{});
}

// Starts from an inside-out box, so the first lit pixel sets all four sides and x1 stays -1 when
// nothing is lit. Both ends are inclusive, hence the + 1: a single pixel at (5, 7) gives {5, 7, 1,
// 1}. Something drawn in pure black is not found.
engine::Rect RenderFixture::drawnBounds() const {
    int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const engine::Color4B c = renderer->readPixel(x, y);
            if (c.r == 0 && c.g == 0 && c.b == 0) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {};
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
            static_cast<float>(y1 - y0 + 1)};
}

// The number goes before the last dot, or at the end when there is none: the first call turns
// "ui/a.png" into "ui/a-1.png".
std::string RenderFixture::unseenName(const std::string& name) {
    static int count = 0;
    const std::size_t dot = name.rfind('.');
    const std::string number = "-" + std::to_string(++count);
    return dot == std::string::npos ? name + number : name.substr(0, dot) + number + name.substr(dot);
}

void RenderFixture::writePicture(const std::string& name, int w, int h,
                                 const std::function<engine::Color4B(int, int)>& colourAt) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            const engine::Color4B c = colourAt(x, y);
            row[x * 4 + 0] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    const std::filesystem::path path = std::filesystem::path(dataDir) / name;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

void RenderFixture::declare(const std::string& json) {
    ASSERT_TRUE(engine::AssetManifest::instance().loadText(json, "test manifest"));
}

::testing::AssertionResult colourNear(engine::Color4B actual, engine::Color4B expected, int tolerance) {
    // A difference equal to the tolerance passes: with 2, 10 against 12 is near and 10 against 13
    // is not. Alpha is not compared.
    const auto off = [tolerance](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b)) {
        return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", "
                                             << int(actual.b) << "), expected (" << int(expected.r) << ", "
                                             << int(expected.g) << ", " << int(expected.b) << ")";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace vktest
