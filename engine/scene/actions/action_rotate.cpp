/*
 * Turns a node by interpolating between two angles fixed when the action starts. Each start reads
 * the node's angle afresh, so a reused action works from where the node then is, while updates
 * rely on the stored ends alone.
 */
#include "engine/scene/actions/action_rotate.h"

#include <cmath>

#include "engine/scene/actions/lerp.h"
#include "engine/scene/node.h"

namespace engine {

RotateToAction* RotateToAction::create(float duration, float degrees) {
    return createObject<RotateToAction>(duration, degrees);
}

void RotateToAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target->rotation();
    // The turn, brought into (-180, 180].
    float turn = std::fmod(to_ - from_, 360.0f);
    // fmod keeps the sign of the difference, so one correction is enough: from 350 to 10 gives
    // -340, then 20, and end_ becomes 370.
    if (turn > 180) turn -= 360;
    if (turn <= -180) turn += 360;
    end_ = from_ + turn;
}

void RotateToAction::update(float t) {
    // It ends on the angle asked for, not on an equivalent one a turn away.
    if (target_) target_->setRotation(t == 1 ? to_ : detail::lerp(from_, end_, t));
}

RotateByAction* RotateByAction::create(float duration, float degrees) {
    return createObject<RotateByAction>(duration, degrees);
}

void RotateByAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target->rotation();
    end_ = from_ + by_;
}

void RotateByAction::update(float t) {
    if (target_) target_->setRotation(detail::lerp(from_, end_, t));
}

}  // namespace engine
