/*
 * Interpolates X and Y scale from the values found at start. Both actions share one update; they
 * differ in how the end values are set.
 */
#include "engine/scene/actions/action_scale.h"

#include "engine/scene/actions/lerp.h"
#include "engine/scene/node.h"

namespace engine {

ScaleToAction* ScaleToAction::create(float duration, float scaleX, float scaleY) {
    return createObject<ScaleToAction>(duration, scaleX, scaleY);
}

void ScaleToAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    fromX_ = target->scaleX();
    fromY_ = target->scaleY();
    endX_ = toX_;
    endY_ = toY_;
}

void ScaleToAction::update(float t) {
    if (target_) target_->setScale(detail::lerp(fromX_, endX_, t), detail::lerp(fromY_, endY_, t));
}

ScaleByAction* ScaleByAction::create(float duration, float factorX, float factorY) {
    return createObject<ScaleByAction>(duration, factorX, factorY);
}

void ScaleByAction::startWithTarget(Node* target) {
    ScaleToAction::startWithTarget(target);
    // The base start must come first, since it reads fromX_ and fromY_ and writes plain ends that
    // are replaced here. A scale of 2 with factor 1.5 ends at 3.
    endX_ = fromX_ * toX_;
    endY_ = fromY_ * toY_;
}

}  // namespace engine
