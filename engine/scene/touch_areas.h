// TouchAreaOwner: a node that answers touches by rectangles of its own (a screen whose single listener
// tells its cards, slots or switches apart by position) names those rectangles here, with the node each
// one is drawn as, so a tool that checks a screen sees every place a finger can act, not only widgets.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/geometry.h"

namespace engine {

class Node;

struct TouchArea {
    std::string name;
    Rect world;                      // where a touch acts, in world (design) coordinates
    const Node* picture = nullptr;   // what the player sees there; null when nothing is drawn for it
};

class TouchAreaOwner {
public:
    virtual ~TouchAreaOwner() = default;
    // The areas that act now (a closed panel's switches are not among them).
    virtual std::vector<TouchArea> touchAreas() const = 0;
};

}  // namespace engine
