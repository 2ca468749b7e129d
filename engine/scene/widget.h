// Widget: a touchable node for UI layouts. With touch enabled it claims touches that start on its
// content rectangle and swallows them, and reports began, moved, ended (lifted inside) or cancelled
// (lifted outside, or taken away) to its listener. Touch is off by default; Button turns it on.
// It draws nothing itself; looks are child nodes.
#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "engine/scene/touch.h"

namespace engine {

enum class TouchEventType { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

class Widget : public Node {
public:
    using TouchEventListener = std::function<void(Widget*, TouchEventType)>;

    static Widget* create() { return createObject<Widget>(); }
    bool init() override;

    void addTouchEventListener(TouchEventListener listener) { listener_ = std::move(listener); }

    bool isTouchEnabled() const { return touchListener_ && touchListener_->isAttached(); }
    void setTouchEnabled(bool enabled);
    void setSwallowTouches(bool swallow);
    bool isSwallowingTouches() const { return swallow_; }

    // A disabled widget ignores touches; a dimmed (not bright) one still answers them.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isBright() const { return bright_; }
    void setBright(bool bright);
    bool isHighlighted() const { return highlighted_; }

    virtual bool hitTest(Vec2 worldPoint) const;
    Vec2 touchBeganPosition() const { return touchBegan_; }
    Vec2 touchMovePosition() const { return touchMoved_; }
    Vec2 touchEndPosition() const { return touchEnded_; }

protected:
    // Called whenever enabled, bright or highlighted changes, so subclasses can switch their looks.
    virtual void onLookStateChanged() {}

private:
    void setHighlighted(bool highlighted);
    void report(TouchEventType type);

    TouchEventListener listener_;
    RefPtr<TouchListener> touchListener_;
    Vec2 touchBegan_, touchMoved_, touchEnded_;
    bool swallow_ = true;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
};

}  // namespace engine
