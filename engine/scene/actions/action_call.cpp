#include "engine/scene/actions/action_call.h"

#include "engine/scene/ref.h"

namespace engine {

void CallAction::update(float t) {
    (void)t;
    if (!fn_ || !target_) return;
    RefPtr<Action> hold(this);
    fn_();
}

void CallWithNodeAction::update(float t) {
    (void)t;
    if (!fn_ || !target_) return;
    RefPtr<Action> hold(this);
    fn_(target_);
}

}  // namespace engine
