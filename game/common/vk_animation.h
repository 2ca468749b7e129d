// VkAnimation: ready-made action sequences the screens share.
#pragma once

#include "engine/scene/geometry.h"

namespace engine {
class FiniteTimeAction;
}

class VkAnimation {
public:
    // Brings a panel in from the side to just right of the screen's centre and settles it with a wobble.
    static engine::FiniteTimeAction* getLeftSideFlyInSeq();
    // Where that fly-in ends on the screen as it is now.
    static engine::Vec2 leftSideFlyInRest();
};
