// FrameDigest: a Renderer that draws nothing and sums up what it is asked to draw (every picture, piece,
// transform, size, tint, flip, fill and triangle) into one 64-bit digest. Two frames with the same
// digest make the same calls and so the same picture, which lets a window skip drawing and presenting a
// frame that would show nothing new: walking the scene costs a fraction of filling its pixels.
#pragma once

#include <cstdint>

#include "engine/media/renderer.h"

namespace engine {

// Keep one for a window: captions are rendered once per renderer, and a new one would give them new
// textures, and so new digests, every frame.
class FrameDigest : public Renderer {
public:
    // The digest of the running scene as `target` would draw it (the same view and output size).
    std::uint64_t ofScene(const Renderer& target);

    Size outputPixels() const override { return outputPixels_; }
    void clear(Color4B color) override;
    void present() override {}
    void drawTexture(Texture& texture, const Rect& source, bool rotated, const AffineTransform& world, Size size,
                     Color4B tint, bool flipX = false, bool flipY = false) override;
    void drawTexturedTriangles(Texture& texture, const TexturedVertex* vertices, int count,
                               const AffineTransform& world, Color4B tint) override;
    void fillRect(const AffineTransform& world, const Rect& rect, Color4B color) override;
    void strokeRect(const AffineTransform& world, const Rect& rect, Color4B color, float width = 1) override;
    void forgetTexture(std::uint64_t) override {}

private:
    void add(const void* bytes, std::size_t size);
    template <typename T>
    void add(const T& value) {
        add(&value, sizeof value);
    }

    static constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;   // FNV-1a

    Size outputPixels_;
    std::uint64_t digest_ = kOffsetBasis;
};

}  // namespace engine
