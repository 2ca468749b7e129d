/*
 * Blends a node's colour channel by channel from the one it had at start to an end colour. Both
 * actions share one update, and the relative one only replaces the end.
 */
#include "engine/scene/actions/action_tint.h"

#include <algorithm>

#include "engine/scene/actions/lerp.h"
#include "engine/scene/node.h"

namespace engine {

TintToAction* TintToAction::create(float duration, Color3B color) {
    return createObject<TintToAction>(duration, color);
}

void TintToAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target->color();
    end_ = to_;
}

void TintToAction::update(float t) {
    if (!target_) return;
    target_->setColor({detail::lerpByte(from_.r, end_.r, t), detail::lerpByte(from_.g, end_.g, t),
                       detail::lerpByte(from_.b, end_.b, t)});
}

TintByAction* TintByAction::create(float duration, int deltaRed, int deltaGreen, int deltaBlue) {
    return createObject<TintByAction>(duration, deltaRed, deltaGreen, deltaBlue);
}

void TintByAction::startWithTarget(Node* target) {
    // Must run first: it fills from_, which the shifts below need, and its end_ is then
    // overwritten.
    TintToAction::startWithTarget(target);
    const auto shifted = [](std::uint8_t channel, int delta) {
        // The sum is an int, so it can leave the byte range before the clamp: 200 + 100 is stored
        // as 255, not wrapped to 44.
        return static_cast<std::uint8_t>(std::clamp(channel + delta, 0, 255));
    };
    end_ = {shifted(from_.r, delta_[0]), shifted(from_.g, delta_[1]), shifted(from_.b, delta_[2])};
}

}  // namespace engine
