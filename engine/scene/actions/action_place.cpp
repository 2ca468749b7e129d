/*
 * Moves the target outright on update, ignoring the progress value.
 */
#include "engine/scene/actions/action_place.h"

#include "engine/scene/node.h"

namespace engine {

void PlaceAction::update(float t) {
    (void)t;
    if (target_) target_->setPosition(position_);
}

}  // namespace engine
