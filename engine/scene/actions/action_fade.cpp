/*
 * Blends the opacity from the value read at start to to_, so a restarted fade sets out from the
 * node's opacity at that time.
 */
#include "engine/scene/actions/action_fade.h"

#include "engine/scene/actions/lerp.h"
#include "engine/scene/node.h"

namespace engine {

FadeToAction* FadeToAction::create(float duration, std::uint8_t opacity) {
    return createObject<FadeToAction>(duration, opacity);
}

void FadeToAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target->opacity();
}

void FadeToAction::update(float t) {
    if (target_) target_->setOpacity(detail::lerpByte(from_, to_, t));
}

}  // namespace engine
