/*
 * Drives a wrapped action by feeding its update() an eased t. The wrapper keeps the time, using
 * the inner duration read at init, and passes on start, update and stop but not step, so the inner
 * action's own elapsed time does not advance.
 */
#include "engine/scene/actions/action_ease.h"

#include "engine/base/log.h"

namespace engine {

namespace {

bool usesParameter(Ease ease) { return defaultEaseParameter(ease) > 0; }

}  // namespace

EasedAction* EasedAction::create(FiniteTimeAction* action, Ease ease) {
    return create(action, ease, defaultEaseParameter(ease));
}

EasedAction* EasedAction::create(FiniteTimeAction* action, Ease ease, float parameter) {
    return createObject<EasedAction>(action, ease, parameter);
}

EasedAction::EasedAction(FiniteTimeAction* action, Ease ease, float parameter)
    : inner_(action), ease_(ease), parameter_(parameter) {
    if (!action) log("Error!!! EasedAction: no action to ease");
    // The negated test also catches NaN, for which parameter <= 0 would be false.
    if (usesParameter(ease) && !(parameter > 0)) {
        log("Error!!! EasedAction: parameter %g makes no sense, using %g", static_cast<double>(parameter),
            static_cast<double>(defaultEaseParameter(ease)));
        parameter_ = defaultEaseParameter(ease);
    }
}

bool EasedAction::init() { return initWithDuration(inner_ ? inner_->duration() : 0.0f); }

EasedAction* EasedAction::clone() const {
    // The cast relies on a finite action cloning itself as a finite action.
    return create(inner_ ? static_cast<FiniteTimeAction*>(inner_->clone()) : nullptr, ease_, parameter_);
}

void EasedAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void EasedAction::stop() {
    // target_ is cleared by the base stop, so a second stop does not reach the inner action again.
    if (target_ && inner_) inner_->stop();
    IntervalAction::stop();
}

void EasedAction::update(float t) {
    if (inner_ && target_) inner_->update(easeValue(ease_, t, parameter_));
}

}  // namespace engine
