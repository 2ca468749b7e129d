/*
 * Works out visibility from t alone, so skipped frames do not upset the pattern.
 */
#include "engine/scene/actions/action_blink.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {

BlinkAction* BlinkAction::create(float duration, int times) { return createObject<BlinkAction>(duration, times); }

BlinkAction::BlinkAction(float duration, int times) : requestedDuration_(duration), times_(times) {
    if (times_ < 0) {
        log("Error!!! BlinkAction: %d blinks makes no sense, using 0", times);
        times_ = 0;
    }
}

void BlinkAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    wasVisible_ = target->isVisible();
}

void BlinkAction::stop() {
    // Must come before the base stop, which clears target_; a repeated stop then leaves the node
    // alone.
    if (target_) target_->setVisible(wasVisible_);
    IntervalAction::stop();
}

void BlinkAction::update(float t) {
    if (!target_) return;
    if (t >= 1 || times_ == 0) {
        target_->setVisible(wasVisible_);
        return;
    }
    const float blinks = t * static_cast<float>(times_);
    // With 3 blinks, t = 0.25 gives 0.75, so the node shows; t = 0.4 gives 1.2, whose fraction 0.2
    // hides it.
    target_->setVisible(blinks - std::floor(blinks) >= 0.5f);
}

}  // namespace engine
