/*
 * Moves along the line from from_ to to_ and adds each hop's arc to y. The to variant runs the
 * base start and then replaces the end point, so both share update().
 */
#include "engine/scene/actions/action_jump.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/actions/lerp.h"
#include "engine/scene/node.h"

namespace engine {

JumpByAction* JumpByAction::create(float duration, Vec2 offset, float height, int jumps) {
    return createObject<JumpByAction>(duration, offset, height, jumps);
}

JumpByAction::JumpByAction(float duration, Vec2 offset, float height, int jumps)
    : requestedDuration_(duration), offset_(offset), height_(height), jumps_(jumps) {
    if (jumps_ < 0) {
        log("Error!!! JumpByAction: %d jumps makes no sense, using 0", jumps);
        jumps_ = 0;
    }
}

void JumpByAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target->position();
    to_ = from_ + offset_;
}

void JumpByAction::update(float t) {
    if (!target_) return;
    Vec2 p = detail::lerp(from_, to_, t);
    if (t > 0 && t < 1) {
        const float hop = t * static_cast<float>(jumps_);
        const float f = hop - std::floor(hop);
        // The factor 4f(1 - f) is 0 at both ends of a hop and 1 in its middle: with 2 jumps, t =
        // 0.25 gives f = 0.5 and adds the full height.
        p.y += height_ * 4 * f * (1 - f);
    }
    target_->setPosition(p);
}

JumpToAction* JumpToAction::create(float duration, Vec2 to, float height, int jumps) {
    return createObject<JumpToAction>(duration, to, height, jumps);
}

void JumpToAction::startWithTarget(Node* target) {
    JumpByAction::startWithTarget(target);
    // Set after the base start, which has just worked out to_ from an offset that is zero at first
    // and out of date on a restart.
    to_ = end_;
    offset_ = end_ - from_;
}

}  // namespace engine
