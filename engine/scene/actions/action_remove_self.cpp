/*
 * Detaches the target from its parent on update, whatever the progress value.
 */
#include "engine/scene/actions/action_remove_self.h"

#include "engine/scene/node.h"

namespace engine {

void RemoveSelfAction::update(float t) {
    (void)t;
    if (!target_) return;
    target_->removeFromParentAndCleanup(true);
}

}  // namespace engine
