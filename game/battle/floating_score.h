// The number that rises over a kill or a collected coin: what it was worth, and for a multiple kill a
// yellow "+bonus" beside it a little later. Each removes itself once it has faded.
#pragma once

#include "engine/scene/geometry.h"

namespace engine {
class Node;
}

namespace vk {

// Nothing shows for a value below 1; the bonus shows only when it is 1 or more.
void showFloatingScore(engine::Node& layer, engine::Vec2 at, int value, int bonus);

}  // namespace vk
