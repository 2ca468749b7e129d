// A coin lying on the field (or flying to the counter) and what it is worth.
#pragma once

#include "engine/scene/ref.h"

namespace engine {
class Node;
}

namespace vk {

struct FieldCoin {
    engine::WeakRef<engine::Node> node;
    int value = 0;
};

}  // namespace vk
