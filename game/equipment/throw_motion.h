// The spinning throw of the equipment items, which the monkey's bananas share: a parabola whose time
// grows with the distance against the way from the start to the screen's top-right corner.
#pragma once

#include "engine/scene/geometry.h"

#include <functional>

namespace engine {
class Node;
}

namespace vk {

inline constexpr float THROW_SPIN_DEGREES = 1440;

// Flies `node` from `from` to `to`, turning by `degrees` on the way when `rotate`, then calls `then`.
void runThrowAndRotateAction(engine::Node* node, engine::Vec2 from, engine::Vec2 to, bool rotate,
                             std::function<void()> then, float degrees = THROW_SPIN_DEGREES);
// The flight time of that throw.
float throwSeconds(engine::Vec2 from, engine::Vec2 to);

}  // namespace vk
