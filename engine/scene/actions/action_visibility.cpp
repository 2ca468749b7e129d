/*
 * Sets or flips the target's visibility on update, ignoring the progress value and doing nothing
 * without a target.
 */
#include "engine/scene/actions/action_visibility.h"

#include "engine/scene/node.h"

namespace engine {

void ShowAction::update(float t) {
    (void)t;
    if (target_) target_->setVisible(true);
}

void HideAction::update(float t) {
    (void)t;
    if (target_) target_->setVisible(false);
}

void ToggleVisibilityAction::update(float t) {
    (void)t;
    if (target_) target_->setVisible(!target_->isVisible());
}

}  // namespace engine
