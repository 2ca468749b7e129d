/*
 * Runs the stored function from update(), which does nothing without a function or a target.
 */
#include "engine/scene/actions/action_call.h"

namespace engine {

void CallAction::update(float t) {
    (void)t;
    if (!fn_ || !target_) return;
    fn_();
}

void CallWithNodeAction::update(float t) {
    (void)t;
    if (!fn_ || !target_) return;
    fn_(target_);
}

}  // namespace engine
