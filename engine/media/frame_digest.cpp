/*
 * Runs the scene through a renderer whose drawing calls only feed their arguments into a running
 * hash. ofScene() resets the digest, takes over the target's view and output size, mixes both in
 * and then has the Director draw into this object. Textures count by id, not by their pixels, and
 * the order of the calls matters as well as their content.
 */
#include "engine/media/frame_digest.h"

#include <cstring>

#include "engine/media/texture.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

// Goes in ahead of each call's arguments, so that calls of different kinds with equal values, such
// as a clear and a fill, do not feed in the same data.
enum class Call : std::uint8_t { Clear, Texture, Triangles, Fill, Stroke };

}  // namespace

std::uint64_t FrameDigest::ofScene(const Renderer& target) {
    digest_ = kOffsetBasis;
    outputPixels_ = target.outputPixels();
    // Set before drawing, because scene code may ask this renderer for its view or size and must
    // get the target's answers.
    setView(target.view());
    add(target.view());
    add(outputPixels_);
    Director::instance().drawScene(*this);
    return digest_;
}

// FNV-1a over 32-bit words (bytes for a tail): every value added is a whole number of floats or ints.
void FrameDigest::add(const void* bytes, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(bytes);
    std::size_t i = 0;
    for (; i + 4 <= size; i += 4) {
        std::uint32_t word;
        std::memcpy(&word, p + i, 4);
        digest_ = (digest_ ^ word) * 1099511628211ull;
    }
    for (; i < size; ++i) digest_ = (digest_ ^ p[i]) * 1099511628211ull;
}

void FrameDigest::clear(Color4B color) {
    add(Call::Clear);
    add(color);
}

void FrameDigest::drawTexture(Texture& texture, const Rect& source, bool rotated, const AffineTransform& world,
                              Size size, Color4B tint, bool flipX, bool flipY) {
    add(Call::Texture);
    add(texture.id());
    add(source);
    add(world);
    add(size);
    add(tint);
    // One bit per flag keeps the combinations apart: rotated with flipY gives 5.
    add(static_cast<std::uint8_t>((rotated ? 1 : 0) | (flipX ? 2 : 0) | (flipY ? 4 : 0)));
}

void FrameDigest::drawTexturedTriangles(Texture& texture, const TexturedVertex* vertices, int count,
                                        const AffineTransform& world, Color4B tint) {
    add(Call::Triangles);
    add(texture.id());
    add(count);
    // A count of zero or less adds no vertices; cast to size_t, a negative one would become an
    // enormous length.
    if (count > 0) add(vertices, sizeof(TexturedVertex) * static_cast<std::size_t>(count));
    add(world);
    add(tint);
}

void FrameDigest::fillRect(const AffineTransform& world, const Rect& rect, Color4B color) {
    add(Call::Fill);
    add(world);
    add(rect);
    add(color);
}

void FrameDigest::strokeRect(const AffineTransform& world, const Rect& rect, Color4B color, float width) {
    add(Call::Stroke);
    add(world);
    add(rect);
    add(color);
    add(width);
}

}  // namespace engine
