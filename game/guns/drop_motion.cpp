/*
 * Builds the fall and the bounces of a dropped thing as actions for the caller to run; random
 * values are drawn while a sequence is built, not while it plays.
 */
#include "game/guns/drop_motion.h"

#include "engine/base/random.h"
#include "engine/scene/actions/actions.h"
#include "engine/scene/director.h"

#include <algorithm>

namespace vk {

// A fall over the whole visible height takes 0.8 s, half of it 0.4 s.
float getDrop2GroundTime(int fromY, int toY) {
    // A drop just above the back lane may land a little higher than it started: that takes no time.
    return std::max(0.0f, static_cast<float>(fromY - toY) / engine::Director::instance().visibleSize().height * 0.8f);
}

engine::FiniteTimeAction* getDrop2GroundAndJumpSeq(engine::Vec2 position, std::function<void()> then) {
    const int groundY = LAND_MIN_Y + engine::Random::below(LAND_MAX_Y - LAND_MIN_Y + 1);
    return engine::SequenceAction::create({
        engine::MoveToAction::create(getDrop2GroundTime(static_cast<int>(position.y), groundY),
                                     {position.x, static_cast<float>(groundY)}),
        engine::CallAction::create(std::move(then)),
    });
}

// The jump targets are absolute, so `position` must be where the node stands when the sequence
// starts.
engine::FiniteTimeAction* getJumpSequence(engine::Vec2 position, std::function<void()> then) {
    engine::Vec2 drift;
    const int limit = static_cast<int>(engine::Director::instance().visibleSize().width - 31);
    if (position.x > static_cast<float>(limit)) {
        // Three drifts add up to the way back to `limit` plus three random steps: with limit 993,
        // x 1020 and a draw of 5, drift is -9 - 30 = -39 and the last bounce ends at 903.
        drift.x = (static_cast<float>(limit) - position.x) / 3 - static_cast<float>(engine::Random::below(16) + 25);
    }
    return engine::SequenceAction::create({
        engine::JumpToAction::create(COIN_JUMP_TIME1, position + drift, 80, 1),
        engine::JumpToAction::create(COIN_JUMP_TIME2, position + drift * 2, 40, 1),
        engine::JumpToAction::create(COIN_JUMP_TIME3, position + drift * 3, 20, 1),
        engine::DelayAction::create(COIN_FADE_OUT_TIME + COIN_AUTO_PICKUP_TIMEOUT + 0.1f),
        engine::FadeOutAction::create(COIN_FADE_OUT_TIME),
        engine::CallAction::create(std::move(then)),
    });
}

}  // namespace vk
