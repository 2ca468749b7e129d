/*
 * Adds its items as children and turns one finger's touch into selected, unselected and activate
 * calls on them. tracking_ says whether a finger is being followed, while tracked_ is the item
 * under it and may be null when the finger has slid off. Sliding back onto an item selects it
 * again.
 */
#include "engine/scene/menu.h"

#include "engine/scene/touch.h"

namespace engine {

Menu::Menu(std::vector<MenuItem*> items) {
    for (MenuItem* item : items) {
        // Null entries are skipped; the rest are held until init adds them.
        if (item) initialItems_.emplace_back(item);
    }
}

bool Menu::init() {
    if (!Layer::init()) return false;
    for (const auto& item : initialItems_) addChild(item.get());
    initialItems_.clear();
    TouchListener* listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onBegan = [this](const Touch& t) { return touchBegan(t); };
    listener->onMoved = [this](const Touch& t) { touchMoved(t); };
    listener->onEnded = [this](const Touch& t) { touchEnded(t); };
    listener->onCancelled = [this](const Touch& t) { touchCancelled(t); };
    addTouchListener(listener);
    return true;
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Disabling in mid-touch drops the highlight, and the rest of that touch is then ignored.
    if (!enabled && tracking_) {
        if (MenuItem* item = tracked_.get()) item->unselected();
        tracked_ = nullptr;
        tracking_ = false;
    }
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    const auto& items = children();
    // Walks the children from last to first so that the frontmost match is found first.
    for (std::size_t i = items.size(); i > 0; --i) {
        auto* item = dynamic_cast<MenuItem*>(items[i - 1]);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(const Touch& touch) {
    // A second finger is refused while one is being followed.
    if (!enabled_ || tracking_) return false;
    MenuItem* item = itemAt(touch.location);
    if (!item) return false;
    tracking_ = true;
    trackedTouch_ = touch.id;
    tracked_ = item;
    item->selected();
    return true;
}

void Menu::touchMoved(const Touch& touch) {
    if (!tracking_ || touch.id != trackedTouch_) return;
    MenuItem* under = itemAt(touch.location);
    // The weak reference may have turned null if the item was destroyed during the touch.
    MenuItem* current = tracked_.get();
    if (under == current) return;
    if (current) current->unselected();
    tracked_ = under;
    if (under) under->selected();
}

void Menu::touchEnded(const Touch& touch) {
    if (!tracking_ || touch.id != trackedTouch_) return;
    // Tracking is cleared before activate() and a strong reference holds the item, because its
    // callback may disable the menu or remove the item.
    tracking_ = false;
    RefPtr<MenuItem> item(tracked_.get());
    tracked_ = nullptr;
    if (item) {
        item->unselected();
        item->activate();
    }
}

void Menu::touchCancelled(const Touch& touch) {
    if (!tracking_ || touch.id != trackedTouch_) return;
    tracking_ = false;
    if (MenuItem* item = tracked_.get()) item->unselected();
    tracked_ = nullptr;
}

}  // namespace engine
