#include "game/common/vk_animation.h"

#include "engine/scene/actions/action_move.h"
#include "engine/scene/actions/action_sequence.h"
#include "game/app/app_delegate.h"

namespace {

constexpr float kRestOffsetFromCentre = 386.5f;
constexpr float kWobble = 7;

}  // namespace

engine::FiniteTimeAction* VkAnimation::getLeftSideFlyInSeq() {
    const engine::Size screen = AppDelegate::_ScreenSize;
    const float x = static_cast<float>(static_cast<int>(screen.width / 2 + kRestOffsetFromCentre));
    const float y = screen.height / 2;
    return engine::SequenceAction::create({
        engine::MoveToAction::create(0.2f, {x - kWobble, y}),
        engine::MoveToAction::create(0.05f, {x + kWobble, y}),
        engine::MoveToAction::create(0.05f, {x - kWobble, y}),
        engine::MoveToAction::create(0.05f, {x, y}),
    });
}
