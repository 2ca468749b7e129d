// Layer: a full-canvas container; every screen and dialog of the game is one.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create() { return createObject<Layer>(); }
    bool init() override;
};

}  // namespace engine
