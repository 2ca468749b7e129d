// How a thing a monster drops reaches the ground and bounces before it times out: the motion every
// dropped gun follows. All positions are in the battle layer's coordinates; random draws come from the
// game's one stream, in a fixed order.
#pragma once

#include "engine/scene/geometry.h"

#include <functional>

namespace engine {
class FiniteTimeAction;
}

namespace vk {

// The ground band a dropped thing lands in.
inline constexpr int LAND_MIN_Y = 80;
inline constexpr int LAND_MAX_Y = 170;
// Above the back lane a dropped thing first falls to the ground.
inline constexpr float DROP_FALL_ABOVE_Y = 150;

inline constexpr float COIN_JUMP_TIME1 = 0.5f;
inline constexpr float COIN_JUMP_TIME2 = 0.3f;
inline constexpr float COIN_JUMP_TIME3 = 0.15f;
inline constexpr float COIN_FADE_OUT_TIME = 1.0f;
inline constexpr float COIN_AUTO_PICKUP_TIMEOUT = 9.05f;

float getDrop2GroundTime(int fromY, int toY);
// Straight down to a random ground height, then `then`.
engine::FiniteTimeAction* getDrop2GroundAndJumpSeq(engine::Vec2 position, std::function<void()> then);
// Three shrinking bounces (drifting left near the right edge), a wait, a fade-out, then `then`.
engine::FiniteTimeAction* getJumpSequence(engine::Vec2 position, std::function<void()> then);

}  // namespace vk
