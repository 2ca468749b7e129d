/*
 * Builds the shared fly-in from the screen size in AppState. The targets are fixed when the
 * sequence is built, so a later resize does not move them.
 */
#include "game/common/app_state.h"
#include "game/common/vk_animation.h"

#include "engine/scene/actions/action_move.h"
#include "engine/scene/actions/action_sequence.h"

namespace {

constexpr float kRestOffsetFromCentre = 386.5f;
constexpr float kWobble = 7;

}  // namespace

engine::Vec2 VkAnimation::leftSideFlyInRest() {
    const engine::Size screen = AppState::_ScreenSize;
    // The cast drops the fraction of x: a width of 1024 gives 898.5, hence 898. The y value keeps
    // its fraction.
    return {static_cast<float>(static_cast<int>(screen.width / 2 + kRestOffsetFromCentre)), screen.height / 2};
}

engine::FiniteTimeAction* VkAnimation::getLeftSideFlyInSeq() {
    const engine::Vec2 rest = leftSideFlyInRest();
    const float x = rest.x;
    const float y = rest.y;
    return engine::SequenceAction::create({
        engine::MoveToAction::create(0.2f, {x - kWobble, y}),
        engine::MoveToAction::create(0.05f, {x + kWobble, y}),
        engine::MoveToAction::create(0.05f, {x - kWobble, y}),
        engine::MoveToAction::create(0.05f, {x, y}),
    });
}
