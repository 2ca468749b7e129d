/*
 * Moves the target along a cubic curve. Starting fixes from_ and absolute_, either by adding the
 * start position to the given points or by copying them; update then evaluates that fixed curve
 * and overwrites the position.
 */
#include "engine/scene/actions/action_bezier.h"

#include "engine/scene/node.h"

namespace engine {

namespace {

float cubic(float p0, float c1, float c2, float p1, float t) {
    const float u = 1 - t;
    // The four weights sum to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p1;
}

}  // namespace

BezierByAction* BezierByAction::create(float duration, const BezierPath& path) {
    return createObject<BezierByAction>(duration, path);
}

void BezierByAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target->position();
    // path_ stays as given, so a second start resolves the curve afresh. From (10, 0), an end of
    // (5, 0) becomes (15, 0).
    absolute_ = {from_ + path_.control1, from_ + path_.control2, from_ + path_.end};
}

void BezierByAction::update(float t) {
    if (!target_) return;
    if (t == 1) {
        target_->setPosition(absolute_.end);
        return;
    }
    target_->setPosition(cubic(from_.x, absolute_.control1.x, absolute_.control2.x, absolute_.end.x, t),
                         cubic(from_.y, absolute_.control1.y, absolute_.control2.y, absolute_.end.y, t));
}

BezierToAction* BezierToAction::create(float duration, const BezierPath& path) {
    return createObject<BezierToAction>(duration, path);
}

void BezierToAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target->position();
    absolute_ = path_;
}

}  // namespace engine
