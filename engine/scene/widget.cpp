/*
 * Connects a touch listener to the widget's highlight and to its reported events. The dispatcher
 * calls the four callbacks built in setTouchEnabled(), and each updates the stored position and
 * the highlight before it reports, so the widget's listener sees the new state. Subclasses follow
 * changes of look through onLookStateChanged(), which the setters call only on a real change.
 */
#include "engine/scene/widget.h"

namespace engine {

bool Widget::init() {
    // Layout files place widgets by their centre.
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled()) return;
    if (!enabled) {
        // Switching touch off during a press clears the highlight but reports no event from here.
        removeTouchListener(touchListener_.get());
        touchListener_.reset();
        setHighlighted(false);
        return;
    }
    TouchListener* l = TouchListener::create();
    l->setSwallowTouches(swallow_);
    l->onBegan = [this](const Touch& t) {
        // Returning false leaves the touch to the listeners behind.
        if (!enabled_ || !hitTest(t.location)) return false;
        touchBegan_ = t.location;
        setHighlighted(true);
        report(TouchEventType::Began);
        return true;
    };
    l->onMoved = [this](const Touch& t) {
        touchMoved_ = t.location;
        // The highlight follows the finger: it goes off when dragged outside and comes back on
        // return.
        setHighlighted(hitTest(t.location));
        report(TouchEventType::Moved);
    };
    l->onEnded = [this](const Touch& t) {
        touchEnded_ = t.location;
        const bool inside = hitTest(t.location);
        setHighlighted(false);
        report(inside ? TouchEventType::Ended : TouchEventType::Cancelled);
    };
    l->onCancelled = [this](const Touch& t) {
        touchEnded_ = t.location;
        setHighlighted(false);
        report(TouchEventType::Cancelled);
    };
    addTouchListener(l);
    touchListener_ = l;
}

void Widget::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    if (touchListener_) touchListener_->setSwallowTouches(swallow);
}

void Widget::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Set directly, not through setHighlighted(), so that onLookStateChanged() runs once rather
    // than twice.
    if (!enabled) highlighted_ = false;
    onLookStateChanged();
}

void Widget::setBright(bool bright) {
    if (bright_ == bright) return;
    bright_ = bright;
    onLookStateChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    onLookStateChanged();
}

bool Widget::hitTest(Vec2 worldPoint) const {
    const Vec2 p = convertToNodeSpace(worldPoint);
    // Compared in the node's own space, where the rectangle starts at 0, 0 whatever the anchor: a
    // 100 x 40 widget spans x from 0 to 100 and y from 0 to 40.
    return Rect{0, 0, contentSize().width, contentSize().height}.containsPoint(p);
}

void Widget::report(TouchEventType type) {
    if (!listener_) return;
    // The listener may remove this widget; it lives to the end of the frame, the copy to the end of the call.
    const TouchEventListener listener = listener_;
    listener(this, type);
}

}  // namespace engine
