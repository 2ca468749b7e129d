/*
 * Makes a battle and hands out that same object under each of its interfaces; the shooter and the
 * waves are parts the battle returns.
 */
#include "game/battle/battle_handles.h"

#include "game/battle/game_scene.h"

namespace vk {

BattleHandles BattleHandles::make(unsigned sceneIdx, unsigned levelIdx, int endlessTier) {
    return BattleHandles(GameScene::create(sceneIdx, levelIdx, endlessTier));
}

// This and every accessor below dereference battle_ unchecked, so test battle() for null first
// when make may have failed.
engine::Node& BattleHandles::layer() const { return *battle_; }
BattleServices& BattleHandles::services() const { return *battle_; }
RunControl& BattleHandles::run() const { return *battle_; }
BattleRun& BattleHandles::battleRun() const { return *battle_; }
WaveField& BattleHandles::waveField() const { return *battle_; }
ShooterHost& BattleHandles::shooterHost() const { return *battle_; }
Shooter& BattleHandles::shooter() const { return battle_->shooter(); }
WaveScheduler& BattleHandles::waves() const { return battle_->waves(); }
void BattleHandles::putOnField(Monster* monster) const { battle_->putOnField(monster); }
void BattleHandles::clearField() const { battle_->clearField(); }

}  // namespace vk
