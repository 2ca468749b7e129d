// Scene: the root of a tree the director runs. Its content size is the director's canvas.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create() { return createObject<Scene>(); }
    bool init() override;
};

}  // namespace engine
