// Interpolation helpers shared by the concrete actions. They return the end value exactly at t = 1,
// so every action lands on its target on its last step.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/scene/geometry.h"

namespace engine::detail {

inline float lerp(float a, float b, float t) { return t == 1 ? b : a + (b - a) * t; }

inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }

// Rounded to the nearest step and clamped: an overshooting ease must not wrap a byte.
inline std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float t) {
    const float v = std::clamp(lerp(static_cast<float>(a), static_cast<float>(b), t), 0.0f, 255.0f);
    return static_cast<std::uint8_t>(v + 0.5f);
}

}  // namespace engine::detail
