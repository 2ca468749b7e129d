/*
 * Implements the scene graph's behaviour: attaching and detaching children, building transforms on
 * demand, and walking the tree to draw. Adding a child retains it, places it by z and enters it if
 * the parent is running; removal undoes this through detachChild. The geometry setters just mark
 * the cached matrix stale, and the next reader rebuilds it. Timers and actions live in the
 * Director's scheduler and action manager, keyed by the node's address, so the node keeps its
 * pause state in step with them and withdraws its entries before it dies.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/action.h"
#include "engine/scene/action_manager.h"
#include "engine/scene/director.h"
#include "engine/scene/notification_center.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/touch.h"

namespace engine {

namespace {

// Multiplies two 0..255 fractions; adding 127 rounds to nearest instead of down. For 100 and 150,
// 15000 + 127 over 255 gives 59, where plain division gives 58. 255 is neutral: mix(x, 255) is x.
std::uint8_t mix(std::uint8_t own, std::uint8_t inherited) {
    return static_cast<std::uint8_t>((own * inherited + 127) / 255);
}

Color3B mix(Color3B own, Color3B inherited) {
    return {mix(own.r, inherited.r), mix(own.g, inherited.g), mix(own.b, inherited.b)};
}

Scheduler& scheduler() { return Director::instance().scheduler(); }
ActionManager& actions() { return Director::instance().actionManager(); }

}  // namespace

Node::Node() = default;

// Children held elsewhere outlive this node, so their parent pointer is cleared before the
// reference taken in addChild is dropped. No onExit or cleanup runs on them here.
Node::~Node() {
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    removeAllTouchListeners();
    // The scheduler, action manager and notification center know this node by address, and
    // scheduleUpdate's callback captures it, so these entries must go before the memory does.
    scheduler().unscheduleAllForTarget(this);
    actions().removeAllFromTarget(this);
    NotificationCenter::instance().removeAllObservers(this);
}

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        log("Error!!! Node::addChild: null child");
        return;
    }
    if (child->parent_ || child == this) {
        log("Error!!! Node::addChild: the child already has a parent (tag %d, name \"%s\")", child->tag_,
            child->name_.c_str());
        return;
    }
    // The child is retained, linked and in its sorted place before onEnter runs, so its callback
    // can already use parent() and its siblings. Under a parent that is not running, entering
    // waits for the parent's own onEnter.
    child->retain();
    child->parent_ = this;
    insertChild(child, localZOrder);
    if (running_) child->onEnter();
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // A child that already has a parent keeps its old tag, since the addChild call below refuses
    // it.
    if (child && !child->parent_) child->tag_ = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child && !child->parent_) child->name_ = name;
    addChild(child, localZOrder);
}

// Children stay sorted by z; a newcomer goes after its z peers, which keeps ties in insertion order.
void Node::insertChild(Node* child, int localZOrder) {
    child->localZOrder_ = localZOrder;
    // upper_bound finds the first child with a greater z. With z orders 0, 0, 1, a new 0 goes in
    // at index 2.
    auto at = std::upper_bound(children_.begin(), children_.end(), localZOrder,
                               [](int z, const Node* n) { return z < n->localZOrder_; });
    children_.insert(at, child);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_) {
        if (c->tag_ == tag) return c;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : children_) {
        if (c->name_ == name) return c;
    }
    return nullptr;
}

// Children are kept sorted by z order, so a child is looked for among those of its own z only (a crowd of
// many z orders is not scanned whole for each one that leaves).
std::vector<Node*>::iterator Node::findChild(Node* child) {
    if (!child || child->parent_ != this) return children_.end();
    // The binary search relies on children_ being sorted and on the child's localZOrder_ still
    // being the value it was inserted with.
    const auto [first, last] = std::equal_range(children_.begin(), children_.end(), child,
                                                [](const Node* a, const Node* b) { return a->localZOrder_ < b->localZOrder_; });
    const auto it = std::find(first, last, child);
    return it == last ? children_.end() : it;
}

void Node::removeChild(Node* child, bool cleanup) {
    const auto it = findChild(child);
    if (it != children_.end()) detachChild(static_cast<std::size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::detachChild(std::size_t index, bool cleanup) {
    Node* child = children_[index];
    // The child leaves the list before its callbacks run, so a second removal from inside onExit
    // finds nothing and does nothing. parent_ stays set until after cleanup, so those callbacks
    // can still reach the parent.
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    // The caller may be running inside the child's own callback: it dies when the frame ends.
    child->autorelease();
}

// Detaches from the back until the list is empty, so children added by an onExit along the way are
// removed too.
void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::setLocalZOrder(int z) {
    // Setting the same z keeps the node's place among its peers instead of moving it to the end.
    if (z == localZOrder_) return;
    if (!parent_) {
        localZOrder_ = z;
        return;
    }
    // The erase must come first: findChild searches by the old z, which insertChild overwrites.
    // The parent's reference carries over, so there is no retain or release, and no exit or enter.
    parent_->children_.erase(parent_->findChild(this));
    parent_->insertChild(this, z);
}

void Node::setPosition(Vec2 p) {
    position_ = p;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchorPoint_ = anchor;
    markTransformDirty();
}

Vec2 Node::anchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    markTransformDirty();
}

void Node::setScale(float s) { setScale(s, s); }

void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    markTransformDirty();
}

void Node::setScaleX(float sx) { setScale(sx, scaleY_); }

void Node::setScaleY(float sy) { setScale(scaleX_, sy); }

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

// Climbs towards the root, multiplying as it goes, and stops at the first parent that does not
// cascade; from there up nothing affects the result.
std::uint8_t Node::displayedOpacity() const {
    if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
    return mix(opacity_, parent_->displayedOpacity());
}

Color3B Node::displayedColor() const {
    if (!parent_ || !parent_->cascadeColor_) return color_;
    return mix(color_, parent_->displayedColor());
}

const AffineTransform& Node::nodeToParentTransform() const {
    if (transformDirty_) {
        // Anchor to the origin, scale, rotate clockwise, then move the anchor to the position.
        AffineTransform t = AffineTransform::scaling(scaleX_, scaleY_);
        if (rotation_ != 0) t = AffineTransform::multiply(t, AffineTransform::rotation(rotation_));
        const Vec2 anchor = anchorPointInPoints();
        // Solves for the translation that puts the anchor on position_. For a 100 by 50 node with
        // anchor (0.5, 0.5), scale 2, no rotation and position (300, 200), the anchor is (50, 25),
        // so tx = 300 - 100 = 200 and ty = 200 - 50 = 150.
        t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
        t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
        transform_ = t;
        transformDirty_ = false;
    }
    return transform_;
}

// Composes from this node outwards, each parent applied after its child. The product is not
// cached, so moving an ancestor needs no dirty marks on its descendants.
AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = AffineTransform::multiply(t, p->nodeToParentTransform());
    return t;
}

// When the world transform has determinant 0, as with a zero scale, inverted() yields identity and
// the point comes back unchanged.
Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

Rect Node::worldBoundingBox() const {
    return nodeToWorldTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

void Node::onEnter() {
    running_ = true;
    syncPauseState();
    // A callback may add or remove siblings; children added meanwhile entered on their own.
    const std::vector<Node*> snapshot = children_;
    for (Node* c : snapshot) {
        // The snapshot holds plain pointers. A child removed by a sibling's callback is still
        // alive, because detachChild autoreleases it, and the parent_ test skips it.
        if (c->parent_ == this && !c->running_) c->onEnter();
    }
}

// Children exit before their parent, the reverse of onEnter. Timers and actions are paused, not
// removed, so a node taken out without cleanup picks them up again on re-entry.
void Node::onExit() {
    const std::vector<Node*> snapshot = children_;
    for (Node* c : snapshot) {
        if (c->parent_ == this && c->running_) c->onExit();
    }
    running_ = false;
    syncPauseState();
}

// Covers the whole subtree, running or not. Notification observers are left in place; the
// destructor removes those.
void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    removeAllTouchListeners();
    const std::vector<Node*> snapshot = children_;
    for (Node* c : snapshot) {
        if (c->parent_ == this) c->cleanup();
    }
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // schedulerPaused_ starts true, so an action given to a node that has not entered yet is added
    // paused and starts when onEnter syncs the state.
    actions().add(action, this, schedulerPaused_);
    return action;
}

void Node::stopAllActions() { actions().removeAllFromTarget(this); }

void Node::stopAction(Action* action) {
    // An action whose original target is another node is ignored.
    if (action && action->originalTarget() == this) actions().remove(action);
}

void Node::stopActionByTag(int tag) { actions().removeByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actions().getByTag(tag, this); }

std::size_t Node::numberOfRunningActions() const { return actions().countFor(this); }

void Node::scheduleUpdate(int priority) {
    scheduler().scheduleUpdate(this, priority, [this](float dt) { update(dt); }, schedulerPaused_);
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    scheduler().schedule(this, key, std::move(fn), interval, repeat, delay, schedulerPaused_);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(this, key); }

void Node::unscheduleAll() {
    scheduler().unscheduleAllForTarget(this);
    // The scheduler forgot the pause with the timers; keep it for timers scheduled later.
    if (schedulerPaused_) scheduler().pauseTarget(this);
}

void Node::pause() {
    paused_ = true;
    syncPauseState();
}

// Pauses do not nest: one resume undoes any number of pause calls. On a node that is not running
// it just clears the flag, and timers wait for onEnter.
void Node::resume() {
    paused_ = false;
    syncPauseState();
}

void Node::syncPauseState() {
    // The node counts as paused if it is outside the running scene or was paused explicitly. One
    // paused before it enters therefore stays paused through onEnter, and the managers are told
    // only when the combined state changes.
    const bool shouldPause = !running_ || paused_;
    if (shouldPause == schedulerPaused_) return;
    schedulerPaused_ = shouldPause;
    if (shouldPause) {
        scheduler().pauseTarget(this);
        actions().pauseTarget(this);
    } else {
        scheduler().resumeTarget(this);
        actions().resumeTarget(this);
    }
}

void Node::addTouchListener(TouchListenerBase* listener) {
    if (!listener) return;
    // A listener belongs to one node at a time; node_ records which, and stays set until the
    // listener is removed.
    if (listener->node_) {
        log("Error!!! Node::addTouchListener: the listener already belongs to a node");
        return;
    }
    listener->retain();
    listener->node_ = this;
    touchListeners_.push_back(listener);
}

void Node::removeTouchListener(TouchListenerBase* listener) {
    auto it = std::find(touchListeners_.begin(), touchListeners_.end(), listener);
    if (it == touchListeners_.end()) return;
    touchListeners_.erase(it);
    // The back pointer is cleared first, since release may destroy the listener.
    listener->node_ = nullptr;
    listener->release();
}

void Node::removeAllTouchListeners() {
    std::vector<TouchListenerBase*> listeners;
    // Swapping empties the member list before any release, so code run by a listener's destruction
    // finds no half-removed entries.
    listeners.swap(touchListeners_);
    for (TouchListenerBase* l : listeners) {
        l->node_ = nullptr;
        l->release();
    }
}

void Node::draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) {
    (void)renderer;
    (void)world;
    (void)state;
}

void Node::visit(Renderer& renderer, const AffineTransform& parentWorld, const DrawState& inherited) {
    if (!visible_) return;
    const AffineTransform world = AffineTransform::multiply(nodeToParentTransform(), parentWorld);
    const DrawState mine{mix(opacity_, inherited.opacity), mix(color_, inherited.color)};
    // A node that does not cascade passes on 255 and white, which leave a child's own values
    // unchanged in mix. With cascading on, a displayed opacity of 128 turns a child's 200 into
    // 100.
    const DrawState passed{cascadeOpacity_ ? mine.opacity : std::uint8_t{255},
                           cascadeColor_ ? mine.color : Color3B::white()};
    std::size_t i = 0;
    // The sorted order lets one index split the list: with z orders -1, 0, 3 the first loop visits
    // -1, the node draws itself, and the second loop goes on with 0 and 3.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) children_[i]->visit(renderer, world, passed);
    draw(renderer, world, mine);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world, passed);
}

// Splits the children at z 0 just as visit does, so the two must change together for the order to
// match.
void Node::forEachInDrawOrder(const std::function<void(Node*)>& fn) {
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) children_[i]->forEachInDrawOrder(fn);
    fn(this);
    for (; i < children_.size(); ++i) children_[i]->forEachInDrawOrder(fn);
}

}  // namespace engine
