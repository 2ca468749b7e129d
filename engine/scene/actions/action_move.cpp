/*
 * Places the node between two points fixed at start, so each update overwrites the position
 * instead of adding to it.
 */
#include "engine/scene/actions/action_move.h"

#include "engine/scene/actions/lerp.h"
#include "engine/scene/node.h"

namespace engine {

MoveToAction* MoveToAction::create(float duration, Vec2 to) { return createObject<MoveToAction>(duration, to); }

void MoveToAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target->position();
}

void MoveToAction::update(float t) {
    if (target_) target_->setPosition(detail::lerp(from_, to_, t));
}

MoveByAction* MoveByAction::create(float duration, Vec2 offset) {
    return createObject<MoveByAction>(duration, offset);
}

void MoveByAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target->position();
    // offset_ is kept, so a second start moves on from the new position: an offset of (5, 0) leads
    // from (0, 0) to (5, 0), then to (10, 0).
    to_ = from_ + offset_;
}

void MoveByAction::update(float t) {
    if (target_) target_->setPosition(detail::lerp(from_, to_, t));
}

}  // namespace engine
