// A stop sign standing on the road, in placing order; monsters read the node's x.
#pragma once

#include "engine/scene/ref.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace vk {

struct RoadblockRecord {
    engine::WeakRef<engine::Node> node;
    engine::WeakRef<engine::Sprite> bloodBar;   // empty until its first hit
    int hitPoints = 0;
    engine::WeakRef<engine::Node> item;         // the equipment item that placed it
};

}  // namespace vk
