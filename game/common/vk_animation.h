// VkAnimation: ready-made action sequences the screens share.
#pragma once

namespace engine {
class FiniteTimeAction;
}

class VkAnimation {
public:
    // Brings a panel in from the side to just right of the screen's centre and settles it with a wobble.
    static engine::FiniteTimeAction* getLeftSideFlyInSeq();
};
