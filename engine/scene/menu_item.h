// MenuItem: a node a Menu activates. The menu calls selected() when a finger lands on it or slides
// back onto it, unselected() when the finger leaves or lifts, and activate() (the callback) only when
// the finger lifts on it. A disabled item is skipped by the menu. An item with no looks is a plain
// touch area (handy for swallowing touches behind a dialog).
#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    static MenuItem* create(Callback callback = {}) { return createObject<MenuItem>(std::move(callback)); }
    explicit MenuItem(Callback callback = {}) : callback_(std::move(callback)) {}
    bool init() override;

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // False for a plain shield (an area that only swallows touches behind a dialog).
    bool hasCallback() const { return static_cast<bool>(callback_); }
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    virtual void activate();
    bool isSelected() const { return selected_; }

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }

    // Whether a world point falls on the item's content rectangle (rotation and scale included).
    bool containsWorldPoint(Vec2 worldPoint) const;

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace engine
