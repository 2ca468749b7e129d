// Touch input: touches in design units, single-touch and multi-touch listeners attached to nodes, and
// the dispatcher that hands touches to them front to back (the node drawn last asks first).
// A claimed, swallowed touch reaches no listener behind. Listeners of paused, stopped or hidden nodes
// are skipped. The dispatcher does not know window pixels; the host converts through the Director.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {

class Node;

struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

// One finger reported by the host.
struct TouchPoint {
    int id = 0;
    Vec2 location;
};

class TouchListenerBase : public Ref {
public:
    Node* node() const { return node_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isAttached() const { return node_ != nullptr; }

protected:
    friend class Node;
    Node* node_ = nullptr;
    bool enabled_ = true;
};

// Sees one touch at a time. onBegan returning true claims the touch: only then do moved, ended and
// cancelled follow. With swallowing on, a claimed touch stops here.
class TouchListener : public TouchListenerBase {
public:
    static TouchListener* create();
    bool init() { return true; }

    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;

    bool swallowTouches() const { return swallow_; }
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }

private:
    bool swallow_ = false;
};

// Sees every touch that is not swallowed in front of it, several per call; it never claims or swallows.
class MultiTouchListener : public TouchListenerBase {
public:
    static MultiTouchListener* create();
    bool init() { return true; }

    std::function<void(const std::vector<Touch>&)> onBegan;
    std::function<void(const std::vector<Touch>&)> onMoved;
    std::function<void(const std::vector<Touch>&)> onEnded;
    std::function<void(const std::vector<Touch>&)> onCancelled;
};

class TouchDispatcher {
public:
    void touchesBegan(const std::vector<TouchPoint>& points);
    void touchesMoved(const std::vector<TouchPoint>& points);
    void touchesEnded(const std::vector<TouchPoint>& points);
    void touchesCancelled(const std::vector<TouchPoint>& points);

    std::size_t activeTouchCount() const { return touches_.size(); }
    void reset();

private:
    enum class Phase { Moved, Ended, Cancelled };

    struct ActiveTouch {
        Touch touch;
        std::vector<RefPtr<TouchListenerBase>> receivers;   // in dispatch order
    };

    std::vector<RefPtr<TouchListenerBase>> listenersFrontToBack() const;
    void dispatchFollowUp(const std::vector<TouchPoint>& points, Phase phase);

    std::map<int, ActiveTouch> touches_;
};

}  // namespace engine
