/*
 * Turns the host's touch points into listener calls. A begin walks the running scene front to back
 * and records, per touch id, which listeners take part; moves, ends and cancels then go to those
 * receivers without another walk, wherever the finger is by then. Single-touch listeners are
 * called while the points are processed, and multi-touch ones afterwards with all their touches in
 * one batch.
 */
#include "engine/scene/touch.h"

#include <algorithm>

#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

// Reverse drawing order: what is drawn last is asked first. Hidden or stopped subtrees get no touches.
void collectFrontToBack(Node* node, std::vector<RefPtr<TouchListenerBase>>& out) {
    // Cuts off the whole subtree, whereas the pause check below skips only this node's own
    // listeners.
    if (!node->isVisible() || !node->isRunning()) return;
    const auto& children = node->children();
    // Counts the leading children with negative z, which lie behind their parent. This relies on
    // the children being sorted by z: for -2, -1, 0, 3 it gives 2, and the visiting order is 3, 0,
    // the node itself, -1, -2.
    std::size_t firstFront = 0;
    while (firstFront < children.size() && children[firstFront]->localZOrder() < 0) ++firstFront;
    for (std::size_t i = children.size(); i > firstFront; --i) collectFrontToBack(children[i - 1], out);
    if (!node->isPaused()) {
        for (TouchListenerBase* l : node->touchListeners()) out.emplace_back(l);
    }
    for (std::size_t i = firstFront; i > 0; --i) collectFrontToBack(children[i - 1], out);
}

// A listener may have been removed, disabled or paused by an earlier callback of the same dispatch.
bool canReceive(const TouchListenerBase& l) {
    // Visibility is not checked again here, so a node hidden during a touch can still get its
    // moves and its end.
    const Node* node = l.node();
    return node && l.isEnabled() && node->isRunning() && !node->isPaused();
}

using Batches = std::vector<std::pair<RefPtr<MultiTouchListener>, std::vector<Touch>>>;

// Batches stay in the order their listeners were first met, which is also the order they are
// called in.
void addToBatch(Batches& batches, MultiTouchListener* l, const Touch& touch) {
    auto it = std::find_if(batches.begin(), batches.end(), [l](const auto& b) { return b.first.get() == l; });
    if (it == batches.end()) {
        batches.emplace_back(l, std::vector<Touch>{});
        it = batches.end() - 1;
    }
    it->second.push_back(touch);
}

}  // namespace

TouchListener* TouchListener::create() { return createObject<TouchListener>(); }

MultiTouchListener* MultiTouchListener::create() { return createObject<MultiTouchListener>(); }

std::vector<RefPtr<TouchListenerBase>> TouchDispatcher::listenersFrontToBack() const {
    std::vector<RefPtr<TouchListenerBase>> out;
    if (Scene* scene = Director::instance().runningScene()) collectFrontToBack(scene, out);
    return out;
}

void TouchDispatcher::touchesBegan(const std::vector<TouchPoint>& points) {
    // Taken once for all points, so a listener added by a callback does not see the rest of this
    // call.
    const auto listeners = listenersFrontToBack();
    Batches batches;
    for (const TouchPoint& p : points) {
        // A finger the host never lifted is cancelled for whoever holds it, then starts over.
        if (auto old = touches_.find(p.id); old != touches_.end()) {
            // Uses the last known location, so delta() is zero. The call also erases the old
            // entry.
            dispatchFollowUp({{p.id, old->second.touch.location}}, Phase::Cancelled);
        }
        ActiveTouch active;
        active.touch = Touch{p.id, p.location, p.location, p.location};
        for (const auto& base : listeners) {
            if (!canReceive(*base)) continue;
            if (auto* multi = dynamic_cast<MultiTouchListener*>(base.get())) {
                // Recorded without asking, even when onBegan is unset, so moves and ends still
                // reach this listener.
                active.receivers.push_back(base);
                addToBatch(batches, multi, active.touch);
                continue;
            }
            // Whatever is not multi-touch is taken to be a TouchListener. A third kind of listener
            // would need its own branch here and in dispatchFollowUp().
            auto* single = static_cast<TouchListener*>(base.get());
            // A listener without onBegan cannot claim a touch and so gets no follow-ups either.
            if (!single->onBegan || !single->onBegan(active.touch)) continue;
            active.receivers.push_back(base);
            // Ends the walk for this point only, and for multi-touch listeners further back as
            // well.
            if (single->swallowTouches()) break;
        }
        // Stored even with no receivers, so the finger counts as active until it ends or is
        // cancelled.
        touches_[p.id] = std::move(active);
    }
    // Runs after every point has been offered, so a multi-touch listener in front hears of a touch
    // later than the single-touch ones behind it.
    for (auto& [listener, touches] : batches) {
        if (canReceive(*listener) && listener->onBegan) listener->onBegan(touches);
    }
}

void TouchDispatcher::touchesMoved(const std::vector<TouchPoint>& points) { dispatchFollowUp(points, Phase::Moved); }

void TouchDispatcher::touchesEnded(const std::vector<TouchPoint>& points) { dispatchFollowUp(points, Phase::Ended); }

void TouchDispatcher::touchesCancelled(const std::vector<TouchPoint>& points) {
    dispatchFollowUp(points, Phase::Cancelled);
}

void TouchDispatcher::dispatchFollowUp(const std::vector<TouchPoint>& points, Phase phase) {
    Batches batches;
    for (const TouchPoint& p : points) {
        auto it = touches_.find(p.id);
        // Ids with no recorded begin, such as those dropped by reset(), are ignored.
        if (it == touches_.end()) continue;
        it->second.touch.previousLocation = it->second.touch.location;
        it->second.touch.location = p.location;
        // The touch and its receivers are copied because a callback may change touches_, for
        // example through reset().
        const Touch touch = it->second.touch;
        const auto receivers = it->second.receivers;
        // Erased before the callbacks, which therefore see activeTouchCount() without this finger.
        if (phase != Phase::Moved) touches_.erase(it);
        for (const auto& base : receivers) {
            if (!canReceive(*base)) continue;
            if (auto* multi = dynamic_cast<MultiTouchListener*>(base.get())) {
                addToBatch(batches, multi, touch);
                continue;
            }
            auto* single = static_cast<TouchListener*>(base.get());
            const auto& fn = phase == Phase::Moved   ? single->onMoved
                             : phase == Phase::Ended ? single->onEnded
                                                     : single->onCancelled;
            if (fn) fn(touch);
        }
    }
    for (auto& [listener, touches] : batches) {
        if (!canReceive(*listener)) continue;
        const auto& fn = phase == Phase::Moved   ? listener->onMoved
                         : phase == Phase::Ended ? listener->onEnded
                                                 : listener->onCancelled;
        if (fn) fn(touches);
    }
}

// Forgets the touches without sending cancelled to their receivers.
void TouchDispatcher::reset() { touches_.clear(); }

}  // namespace engine
