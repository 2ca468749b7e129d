/*
 * Turns a throw's distance into a share of the way from its start to the screen's top-right
 * corner, and uses that share as both the flight time in seconds and the part of the full spin to
 * turn.
 */
#include "game/equipment/throw_motion.h"

#include "engine/scene/actions/actions.h"
#include "engine/scene/node.h"
#include "game/common/app_state.h"
#include "game/common/utils.h"

#include <algorithm>

namespace {

// A throw that short still takes this long.
constexpr float THROW_MIN_REACH = 0.1f;
constexpr float THROW_MIN_SECONDS = 0.2f;
// The spin ends a little before the throw lands.
constexpr float THROW_SPIN_LEAD = 0.1f;

// On a 1000 by 600 screen, a throw from (200, 0) to (500, 400) covers 500 of 1000, so 0.5. A start
// exactly on the corner gives 0 rather than dividing by zero.
float reachOf(engine::Vec2 from, engine::Vec2 to) {
    const engine::Size screen = AppState::_ScreenSize;
    const float diagonal = Utils::getDistanceBetween2Points(from, {screen.width, screen.height});
    return diagonal > 0 ? Utils::getDistanceBetween2Points(from, to) / diagonal : 0;
}

}  // namespace

namespace vk {

float throwSeconds(engine::Vec2 from, engine::Vec2 to) {
    const float reach = reachOf(from, to);
    return reach < THROW_MIN_REACH ? THROW_MIN_SECONDS : reach;
}

void runThrowAndRotateAction(engine::Node* node, engine::Vec2 from, engine::Vec2 to, bool rotate,
                             std::function<void()> then, float degrees) {
    const float seconds = throwSeconds(from, to);
    const auto arc = static_cast<float>(static_cast<int>(node->contentSize().height / 2));
    if (rotate) {
        // At a reach of 0.5 the default spin is 720 degrees over 0.4 seconds. It runs beside the
        // flight below.
        node->runAction(engine::RotateByAction::create(std::max(seconds - THROW_SPIN_LEAD, 0.0f), reachOf(from, to) * degrees));
    }
    // The sequence holds `then` back until the flight is over.
    node->runAction(engine::SequenceAction::create({
        Utils::createParabolaAction(from, to, arc, seconds),
        engine::CallAction::create(std::move(then)),
    }));
}

}  // namespace vk
