/*
 * Follows one battle from the first look that finds it to its end, then formats the figures. Calls
 * to watch() set the start time and, at the end, copy the result once. After that watch() returns
 * nothing, so a later battle is not picked up.
 */
#include "host/common/battle_result.h"

#include <cstdio>

#include "engine/base/clock.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace host {
namespace {

double nowSeconds() { return static_cast<double>(engine::Clock::instance().nowMicros()) / 1e6; }

}  // namespace

std::optional<vk::BattleView> findRunningBattle() {
    return vk::BattleView::in(engine::Director::instance().runningScene());
}

std::optional<vk::BattleView> BattleResult::watch() {
    if (finished_) return std::nullopt;
    // The battle already held is tried first; a fresh search, which restarts the timing, happens
    // only when that gives none.
    std::optional<vk::BattleView> battle = vk::BattleView::of(battle_.get());
    if (!battle) {
        battle = findRunningBattle();
        if (!battle) return std::nullopt;
        battle_ = &battle->layer();
        found_ = true;
        startSeconds_ = nowSeconds();
    }
    if (battle->ended()) {
        finished_ = true;
        record(*battle);
        return std::nullopt;
    }
    return battle;
}

void BattleResult::stop() {
    if (finished_) return;
    // finished_ stays false, so the line gives the figures of this moment without claiming a win
    // or a loss.
    if (std::optional<vk::BattleView> battle = vk::BattleView::of(battle_.get())) record(*battle);
}

void BattleResult::record(const vk::BattleView& battle) {
    seconds_ = nowSeconds() - startSeconds_;
    result_ = battle.result();
}

std::string BattleResult::line() const {
    char text[192];
    // A run stopped in the frame it ended was still going when the host last looked: it reads unfinished.
    const char* outcome = !finished_ ? "unfinished" : result_.outcome == vk::RunResult::Outcome::won ? "won" : "lost";
    std::snprintf(text, sizeof text, "result: %s time=%.1f kills=%d score=%d gold=%d life=%d wave=%d", outcome,
                  seconds_, result_.kills, result_.score, result_.gold, result_.life, result_.wave);
    return text;
}

}  // namespace host
