// Touch survey: every place of a node tree where a finger acts now, and every node that keeps touches
// from what is drawn before it, in drawing order. It reads the tree only (no touch is dispatched), for
// tools that check a screen: enabled, visible menu items with an action, touch-enabled widgets and the
// areas of TouchAreaOwner nodes.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/geometry.h"

namespace engine {

class Node;

struct Touchable {
    enum class Kind { MenuItem, Widget, Area };
    Kind kind = Kind::MenuItem;
    const Node* node = nullptr;      // the item, the widget, or the area's owner
    const Node* picture = nullptr;   // what it is drawn as: the item or widget itself, or the area's picture
    std::string name;                // the node's name, or the area's
    Rect world;                      // its touch rectangle in world coordinates
    std::size_t order = 0;           // its node's place in drawing order
};

// A node that claims every touch on its rectangle: a swallowing colour layer or widget, a shield item.
struct TouchBlocker {
    const Node* node = nullptr;
    Rect world;
    std::size_t order = 0;
};

struct TouchSurvey {
    std::vector<Touchable> touchables;
    std::vector<TouchBlocker> blockers;
};

// Only what is visible (with every ancestor) and running counts.
TouchSurvey surveyTouches(Node& root);

}  // namespace engine
