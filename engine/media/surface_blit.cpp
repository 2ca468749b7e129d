#include "engine/media/surface_blit.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// n / 255 for n up to 255 × 255, without a division.
inline Uint32 div255(Uint32 n) { return (n + 1 + (n >> 8)) >> 8; }

// One source-over step of SDL's software blitters for modulated, blended copies.
inline Uint32 blendPixel(Uint32 src, Uint32 dst, Color4B tint, bool modulate) {
    Uint32 sr = (src >> 16) & 0xff, sg = (src >> 8) & 0xff, sb = src & 0xff, sa = src >> 24;
    if (modulate) {
        sr = div255(sr * tint.r);
        sg = div255(sg * tint.g);
        sb = div255(sb * tint.b);
        sa = div255(sa * tint.a);
    }
    if (sa == 0) return dst;
    if (sa == 255) return (0xffu << 24) | (sr << 16) | (sg << 8) | sb;
    const Uint32 keep = 255 - sa;
    const Uint32 dr = div255(sr * sa) + div255(keep * ((dst >> 16) & 0xff));
    const Uint32 dg = div255(sg * sa) + div255(keep * ((dst >> 8) & 0xff));
    const Uint32 db = div255(sb * sa) + div255(keep * (dst & 0xff));
    const Uint32 da = sa + div255(keep * (dst >> 24));
    return (da << 24) | (dr << 16) | (dg << 8) | db;
}

// Narrows [from, to) to the x where start + step·(x - x0) lies in [low, high); a margin of one pixel
// each way leaves the exact test to the loop.
void narrow(float start, float step, int x0, float low, float high, int& from, int& to) {
    if (step == 0) {
        if (start < low || start >= high) to = from;
        return;
    }
    float a = (low - start) / step + static_cast<float>(x0);
    float b = (high - start) / step + static_cast<float>(x0);
    if (std::isnan(a) || std::isnan(b)) {
        to = from;
        return;
    }
    if (a > b) std::swap(a, b);
    // A step near zero puts the ends far out (or at infinity): keep them where an int holds them.
    const auto bounded = [&](float x) { return std::clamp(x, static_cast<float>(from - 2), static_cast<float>(to + 2)); };
    from = std::max(from, static_cast<int>(std::floor(bounded(a))) - 1);
    to = std::min(to, static_cast<int>(std::ceil(bounded(b))) + 1);
}

}  // namespace

void blitTurned(const SDL_Surface& source, SDL_Surface& target, const TurnedCopy& copy) {
    const int x0 = std::max(0, static_cast<int>(std::floor(copy.minX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(copy.minY)));
    const int x1 = std::min(target.w, static_cast<int>(std::ceil(copy.maxX)));
    const int y1 = std::min(target.h, static_cast<int>(std::ceil(copy.maxY)));
    const int sx0 = std::max(0, copy.sourceX0), sy0 = std::max(0, copy.sourceY0);
    const int sx1 = std::min(source.w, copy.sourceX1), sy1 = std::min(source.h, copy.sourceY1);
    if (x0 >= x1 || y0 >= y1 || sx0 >= sx1 || sy0 >= sy1) return;
    const float lowU = static_cast<float>(sx0), highU = static_cast<float>(sx1);
    const float lowV = static_cast<float>(sy0), highV = static_cast<float>(sy1);
    const AffineTransform& m = copy.targetToSource;
    const bool modulate = !(copy.tint == Color4B{255, 255, 255, 255});
    const auto* sourcePixels = static_cast<const std::uint8_t*>(source.pixels);
    auto* targetPixels = static_cast<std::uint8_t*>(target.pixels);
    for (int y = y0; y < y1; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        // The texel position at this row's first pixel centre; it moves by (a, b) per pixel.
        const float u0 = m.a * (static_cast<float>(x0) + 0.5f) + m.c * cy + m.tx;
        const float v0 = m.b * (static_cast<float>(x0) + 0.5f) + m.d * cy + m.ty;
        int from = x0, to = x1;
        narrow(u0, m.a, x0, lowU, highU, from, to);
        narrow(v0, m.b, x0, lowV, highV, from, to);
        from = std::max(from, x0);
        to = std::min(to, x1);
        auto* row = reinterpret_cast<Uint32*>(targetPixels + static_cast<std::ptrdiff_t>(y) * target.pitch);
        for (int x = from; x < to; ++x) {
            const float dx = static_cast<float>(x - x0);
            const float u = u0 + m.a * dx;
            const float v = v0 + m.b * dx;
            // Inside the piece both are at least 0, so truncation is the floor.
            if (!(u >= lowU && u < highU && v >= lowV && v < highV)) continue;
            const auto* texelRow = reinterpret_cast<const Uint32*>(
                sourcePixels + static_cast<std::ptrdiff_t>(static_cast<int>(v)) * source.pitch);
            row[x] = blendPixel(texelRow[static_cast<int>(u)], row[x], copy.tint, modulate);
        }
    }
}

}  // namespace engine
