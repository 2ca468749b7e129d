#include "host/common/battle_result.h"

#include <cstdio>

#include "engine/base/clock.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/battle/game_scene.h"

namespace host {
namespace {

double nowSeconds() { return static_cast<double>(engine::Clock::instance().nowMicros()) / 1e6; }

}  // namespace

GameScene* findRunningBattle() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->children()) {
        if (auto* battle = dynamic_cast<GameScene*>(child)) return battle;
    }
    return nullptr;
}

GameScene* BattleResult::watch() {
    if (finished_) return nullptr;
    GameScene* battle = battle_.get();
    if (!battle) {
        battle = findRunningBattle();
        if (!battle) return nullptr;
        battle_ = battle;
        found_ = true;
        startSeconds_ = nowSeconds();
    }
    if (battle->runEnded()) {
        finished_ = true;
        record(*battle);
        return nullptr;
    }
    return battle;
}

void BattleResult::stop() {
    if (finished_) return;
    if (const GameScene* battle = battle_.get()) record(*battle);
}

void BattleResult::record(const GameScene& battle) {
    seconds_ = nowSeconds() - startSeconds_;
    result_ = battle.runResult();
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
