/*
 * Centres an item's anchor, hit-tests its box and passes the item itself to its callback on
 * activation.
 */
#include "engine/scene/menu_item.h"

namespace engine {

bool MenuItem::init() {
    // Items are placed by their centre.
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void MenuItem::activate() {
    if (enabled_ && callback_) callback_(this);
}

bool MenuItem::containsWorldPoint(Vec2 worldPoint) const {
    // In node space the box starts at (0, 0), wherever the item is placed.
    const Vec2 p = convertToNodeSpace(worldPoint);
    return Rect{0, 0, contentSize().width, contentSize().height}.containsPoint(p);
}

}  // namespace engine
