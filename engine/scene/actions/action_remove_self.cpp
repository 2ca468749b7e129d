#include "engine/scene/actions/action_remove_self.h"

#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace engine {

void RemoveSelfAction::update(float t) {
    (void)t;
    if (!target_) return;
    RefPtr<Action> hold(this);
    target_->removeFromParentAndCleanup(true);
}

}  // namespace engine
