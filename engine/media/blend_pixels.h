// The pixel arithmetic of the engine's software blitter, four RGBA pixels at a time in the compiler's
// generic vectors (SSE2 on x86-64, NEON on ARM; no intrinsics). Colour and alpha modulation and blending
// round as SDL's software blitters do, each product divided by 255 and cut, so a picture drawn by
// either differs by at most a step of rounding.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace engine::blend {

static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words: alpha is the top byte");

using Pixels4 = std::uint8_t __attribute__((vector_size(16)));     // four pixels, R G B A each
using Pixels2 = std::uint8_t __attribute__((vector_size(8)));      // two of them
using Lanes8 = std::uint16_t __attribute__((vector_size(16)));     // two pixels, one 16-bit lane per channel

// What a copy does with each pixel of the picture.
enum class Mix : std::uint8_t {
    Copy,          // replaces the target (an opaque picture at full opacity)
    CopyTinted,    // the same, colour multiplied by the tint
    Blend,         // over the target by the picture's alpha
    BlendColoured, // the same after colour is multiplied by the tint (at full opacity)
    BlendTinted,   // the same after colour and alpha are multiplied by the tint
    Premultiplied, // over the target, the colour already multiplied by its alpha
};

constexpr bool tinted(Mix mix) { return mix == Mix::CopyTinted || mix == Mix::BlendColoured || mix == Mix::BlendTinted; }
constexpr bool blends(Mix mix) { return mix != Mix::Copy && mix != Mix::CopyTinted; }

// A tint as one factor per lane: r g b a, twice.
inline Lanes8 tintLanes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return Lanes8{r, g, b, a, r, g, b, a};
}

// x / 255, cut, for x up to 255 × 255.
inline Lanes8 div255(Lanes8 x) { return (x + 1 + (x >> 8)) >> 8; }

template <Mix mix>
inline Lanes8 mixTwo(Lanes8 s, Lanes8 t, Lanes8 tint) {
    if constexpr (tinted(mix)) s = div255(s * tint);
    if constexpr (!blends(mix)) {
        return s;
    } else if constexpr (mix == Mix::Premultiplied) {
        return s + div255(t * (255 - __builtin_shufflevector(s, s, 3, 3, 3, 3, 7, 7, 7, 7)));
    } else {
        const Lanes8 a = __builtin_shufflevector(s, s, 3, 3, 3, 3, 7, 7, 7, 7);
        constexpr Lanes8 alphaLane = {0, 0, 0, 0xffff, 0, 0, 0, 0xffff};
        const Lanes8 premultiplied = (div255(s * a) & ~alphaLane) | (a & alphaLane);
        return premultiplied + div255(t * (255 - a));
    }
}

inline Pixels4 load(const std::uint32_t* four) {
    Pixels4 p;
    std::memcpy(&p, four, sizeof p);
    return p;
}
inline void store(std::uint32_t* four, Pixels4 p) { std::memcpy(four, &p, sizeof p); }

// Source over target: colour × alpha + target × (255 − alpha); the target's alpha gains the source's.
template <Mix mix>
inline Pixels4 mixFour(Pixels4 source, Pixels4 target, Lanes8 tint) {
    const auto low = [](Pixels4 p) {
        return __builtin_convertvector(__builtin_shufflevector(p, p, 0, 1, 2, 3, 4, 5, 6, 7), Lanes8);
    };
    const auto high = [](Pixels4 p) {
        return __builtin_convertvector(__builtin_shufflevector(p, p, 8, 9, 10, 11, 12, 13, 14, 15), Lanes8);
    };
    const Pixels2 first = __builtin_convertvector(mixTwo<mix>(low(source), low(target), tint), Pixels2);
    const Pixels2 second = __builtin_convertvector(mixTwo<mix>(high(source), high(target), tint), Pixels2);
    return __builtin_shufflevector(first, second, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
}

using Words4 = std::uint32_t __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));

// Alpha of four pixels at once: none shows, or all are opaque.
inline bool allClear(Pixels4 p) {
    const Halves h = reinterpret_cast<Halves>(p);
    return ((h[0] | h[1]) & 0xff000000ff000000ull) == 0;
}
inline bool allOpaque(Pixels4 p) {
    const Halves h = reinterpret_cast<Halves>(p);
    return (h[0] & h[1] & 0xff000000ff000000ull) == 0xff000000ff000000ull;
}

// Mixes `count` picture pixels into the target row, four at a time: `four(i)` gives the picture's
// pixels for target pixels i .. i + 3, `part(i, n)` the last n < 4 with zeros after them. Four that
// cannot change the target are skipped.
template <Mix mix, typename Four, typename Part>
inline void mixFours(std::uint32_t* target, int count, Lanes8 tint, Four&& four, Part&& part) {
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const Pixels4 s = four(i);
        if constexpr (blends(mix)) {
            if (allClear(s)) continue;
            // Opaque pixels at full opacity replace the target.
            if ((mix == Mix::Blend || mix == Mix::Premultiplied) && allOpaque(s)) {
                store(target + i, s);
                continue;
            }
            if (mix == Mix::BlendColoured && allOpaque(s)) {
                store(target + i, mixFour<Mix::CopyTinted>(s, s, tint));
                continue;
            }
        }
        store(target + i, mixFour<mix>(s, load(target + i), tint));
    }
    if (i == count) return;
    // The last one to three through a copy of four, so nothing past the row's end is touched.
    const int rest = count - i;
    std::uint32_t tail[4] = {0, 0, 0, 0};
    std::memcpy(tail, target + i, static_cast<std::size_t>(rest) * 4);
    store(tail, mixFour<mix>(part(i, rest), load(tail), tint));
    std::memcpy(target + i, tail, static_cast<std::size_t>(rest) * 4);
}

// Picture pixels fetched one by one: `fetch()` gives the next target pixel's, called once for each
// pixel in order (so it may walk), never past `count`.
template <Mix mix, typename Fetch>
inline void mixSpan(std::uint32_t* target, int count, Lanes8 tint, Fetch&& fetch) {
    mixFours<mix>(
        target, count, tint,
        [&](int) {
            const std::uint32_t p0 = fetch(), p1 = fetch(), p2 = fetch(), p3 = fetch();
            return reinterpret_cast<Pixels4>(Words4{p0, p1, p2, p3});
        },
        [&](int, int n) {
            Words4 w{0, 0, 0, 0};
            for (int k = 0; k < n; ++k) w[k] = fetch();
            return reinterpret_cast<Pixels4>(w);
        });
}

// Picture pixels side by side in memory.
template <Mix mix>
inline void mixRun(std::uint32_t* target, int count, Lanes8 tint, const std::uint32_t* source) {
    mixFours<mix>(
        target, count, tint, [&](int i) { return load(source + i); },
        [&](int i, int n) {
            std::uint32_t part[4] = {0, 0, 0, 0};
            std::memcpy(part, source + i, static_cast<std::size_t>(n) * 4);
            return load(part);
        });
}

}  // namespace engine::blend
