/*
 * Passes starts, stops and scaled time steps on to an inner action. The rate is read on each step,
 * so a change affects only the time that follows.
 */
#include "engine/scene/actions/action_speed.h"

#include "engine/base/log.h"

namespace engine {

SpeedAction* SpeedAction::create(Action* action, float rate) { return createObject<SpeedAction>(action, rate); }

SpeedAction::SpeedAction(Action* action, float rate) : inner_(action) {
    if (!action) log("Error!!! SpeedAction: no action to run");
    setRate(rate);
}

SpeedAction* SpeedAction::clone() const { return create(inner_ ? inner_->clone() : nullptr, rate_); }

void SpeedAction::setRate(float rate) {
    // Written as a negated test so that NaN, which fails every ordering comparison, is caught too.
    if (!(rate >= 0)) {
        log("Error!!! SpeedAction: rate %g makes no sense, using 0", static_cast<double>(rate));
        rate = 0;
    }
    rate_ = rate;
}

void SpeedAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void SpeedAction::stop() {
    if (target_ && inner_) inner_->stop();
    Action::stop();
}

void SpeedAction::step(float dt) {
    // At rate 2 a step of 0.1 s arrives as 0.2 s.
    if (inner_ && target_) inner_->step(dt * rate_);
}

}  // namespace engine
