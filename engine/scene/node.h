// Node: the scene graph element. Owns its children (ordered by local z, then by insertion), carries the
// transform, visibility, opacity and colour, and fronts the scheduler, action manager and touch
// listeners for itself. Drawing goes through a Renderer defined by the media module; Node draws nothing.
// Removal runs onExit and cleanup at once but the object dies only when the frame's release pool drains.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {

class Action;
class Renderer;
class TouchListenerBase;

// What a node has inherited when it is drawn: its displayed opacity and colour.
struct DrawState {
    std::uint8_t opacity = 255;
    Color3B color = Color3B::white();
};

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    static Node* create() { return createObject<Node>(); }
    virtual bool init() { return true; }

    // Children.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Node* parent() const { return parent_; }
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);

    // Identity and ordering.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int localZOrder() const { return localZOrder_; }
    void setLocalZOrder(int z);   // moves the node behind its new z-order peers

    // Geometry. The position is where the anchor point sits in the parent.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    float positionX() const { return position_.x; }
    float positionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
    Vec2 anchorPoint() const { return anchorPoint_; }        // fractions of the content size
    void setAnchorPoint(Vec2 anchor);
    Vec2 anchorPointInPoints() const;
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    float scale() const { return scaleX_; }                 // scale X; meaningful when X and Y agree
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float s);
    void setScale(float sx, float sy);
    void setScaleX(float sx);
    void setScaleY(float sy);
    float rotation() const { return rotation_; }            // degrees, clockwise
    void setRotation(float degrees);

    // Appearance.
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    std::uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    Color3B color() const { return color_; }
    virtual void setColor(Color3B color) { color_ = color; }
    // With cascading on, a node passes its displayed value on to its children (off by default, so a
    // dimmed dialog layer does not dim what it shows).
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    std::uint8_t displayedOpacity() const;
    Color3B displayedColor() const;

    // Transforms and spaces.
    const AffineTransform& nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverted(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    Rect boundingBox() const;        // the content rectangle in the parent's space
    Rect worldBoundingBox() const;   // the content rectangle in world (scene) space

    // Life cycle. onEnter/onExit follow the node into and out of the running scene; cleanup stops its
    // actions, timers and touch listeners for good (run on removal with cleanup, and by the director).
    virtual void onEnter();
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // Timers. A node's timers and actions run only while it is running and not paused.
    void scheduleUpdate(int priority = 0);   // calls update(dt) every frame
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }
    void schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void schedule(std::function<void(float)> fn, float interval, const std::string& key) {
        schedule(std::move(fn), interval, kRepeatForever, 0, key);
    }
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
        schedule(std::move(fn), 0, 0, delay, key);
    }
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAll();

    // Stops this node's timers, actions and touch listeners without touching its children.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // Touch listeners attached to this node (retained; dispatched while the node runs, dropped on cleanup).
    void addTouchListener(TouchListenerBase* listener);
    void removeTouchListener(TouchListenerBase* listener);
    void removeAllTouchListeners();
    const std::vector<TouchListenerBase*>& touchListeners() const { return touchListeners_; }

    // Drawing: visit walks children with negative z, then draws itself, then the rest.
    virtual void draw(Renderer& renderer, const AffineTransform& world, const DrawState& state);
    virtual void visit(Renderer& renderer, const AffineTransform& parentWorld, const DrawState& inherited);

    // Calls fn on this node and its subtree in drawing order (what visit would draw, visible or not).
    void forEachInDrawOrder(const std::function<void(Node*)>& fn);

    // Public so createObject can build any subclass; objects are still owned through reference counts.
    Node();
    ~Node() override;

private:
    void insertChild(Node* child, int localZOrder);
    std::vector<Node*>::iterator findChild(Node* child);   // children_.end() when not a child
    void detachChild(std::size_t index, bool cleanup);
    void syncPauseState();
    void markTransformDirty() { transformDirty_ = true; }

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::vector<TouchListenerBase*> touchListeners_;
    std::string name_;
    int tag_ = kInvalidTag;
    int localZOrder_ = 0;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;

    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_ = Color3B::white();
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    bool running_ = false;
    bool paused_ = false;
    bool schedulerPaused_ = true;
};

}  // namespace engine
