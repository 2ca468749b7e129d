// Run control of GameScene: pause, freezing everything, the continue offer, continuing, the end of a run
// and the level won when its last wave is cleared.
#include "game/battle/game_scene.h"

#include "engine/base/log.h"
#include "engine/media/armature.h"
#include "engine/media/audio_engine.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/battle/battle_dialogs.h"
#include "game/battle/hero.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/economy/profile_commit.h"
#include "game/equipment/attack_equip_panel.h"
#include "game/monsters/monster.h"

#include <algorithm>

void GameScene::pauseBtnTouchEvent(engine::Widget*, engine::TouchEventType event) {
    if (event == engine::TouchEventType::Began) {
        Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_HOME_BUTTON);
    } else if (event == engine::TouchEventType::Ended) {
        pauseGame();
    }
}

void GameScene::pauseGame() {
    if (paused) return;
    paused = true;
    // A drag the pause (or the trip to the background) broke off puts its prop back.
    if (AttackEquipPanel* panel = attackEquipPanel.get()) panel->cancelDrags();
    Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_FRAME_BUTTON);
    engine::log("battle: paused");
    const vk::BattleDialogs& dialogs = vk::battleDialogs();
    addChild(dialogs.pause ? dialogs.pause(dialogSceneIdx(), run_.levelIdx, this) : nullptr, Z_ORDER_GAME_PAUSE_LAYER);
}

bool GameScene::onBackKey() {
    if (paused) return false;
    if (!continueDialog && battleState != BattleState::ended) pauseGame();
    return true;
}

void GameScene::pauseAllElements() {
    if (mode == GAME_MODE_ENDLESS) {
        unschedule(GAME_TIME_TIMER_KEY);
        unschedule(vk::ENDLESS_WAVE_TIMER_KEY);
    }
    unschedule(RELOAD_TIMER_KEY);
    pauseDefences();
    shooter_.stopShootingForFreeze();
    stopAllActions();
    pause();
    for (const engine::RefPtr<Monster>& monster : liveMonsters) {
        monster->pauseMonster();
        monster->pauseMonsterFlyBullets();
    }
    if (heroArmature) heroArmature->pauseAnimation();
    Utils::pauseBGM();
    engine::Audio::instance().stopAllEffects();
}

void GameScene::showContinueDialog() {
    if (mode != GAME_MODE_NORMAL) {
        GameOver();
        return;
    }
    if (continueDialog) return;
    pauseAllElements();
    Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_FRAME_BUTTON);
    const vk::BattleDialogs& dialogs = vk::battleDialogs();
    engine::Node* dialog = dialogs.offerContinue ? dialogs.offerContinue(run_.sceneIdx, run_.levelIdx, this) : nullptr;
    continueDialog = dialog;
    engine::Node* host = engine::Director::instance().runningScene();
    (host ? host : static_cast<engine::Node*>(this))->addChild(dialog, Z_ORDER_GAME_PAUSE_LAYER);
    engine::log("battle: continue offered in wave %d of %d", waves_.waveIndex() + 1, waves_.waveCount());
}

void GameScene::continueGame() {
    if_game_over = false;
    unscheduleAll();
    shooter_.openShotgunGate();
    resume();
    resumeDefences();
    Utils::resumeBGM();

    // The list holds its own references, so monsters that vanish here are still safe to walk.
    const std::vector<engine::RefPtr<Monster>> vanishing = std::move(liveMonsters);
    liveMonsters.clear();
    for (const engine::RefPtr<Monster>& monster : vanishing) monster->disappear();
    roadblocks.clear();

    if (heroArmature) heroArmature->resumeAnimation();
    engine::log("battle: continued, wave %d of %d starts again", waves_.waveIndex() + 1, waves_.waveCount());
    Hero::_life = HERO_TOTAL_LIFE;
    updateHeroBlood(100);
    resetCarStatus();
    waves_.restartWave();

    shooter_.reloadAfterContinue();
}

void GameScene::GameOver(float) { GameOver(); }

void GameScene::GameOver() {
    if (battleState == BattleState::ended) return;
    battleState = BattleState::ended;
    pauseAllElements();
    if_game_over = true;

    const bool lastWaveCleared = waves_.waveIndex() + 1 == waves_.waveCount();
    // The life itself, not the bar's whole percent, which shows 0 for the last few points.
    const bool carStanding = Hero::_life > 0;
    const bool won = mode != GAME_MODE_ENDLESS && lastWaveCleared && carStanding;
    runWon = won;
    Utils::playEffect(SOUND_FOLDER_OTHERS, won ? SOUND_WIN : SOUND_LOSE);
    engine::log("battle: run over, %s, wave %d of %d, score %d", won ? "won" : "lost", waves_.waveIndex() + 1,
                waves_.waveCount(), ledger_.score());

    // The earnings and the level opened by the result are one commit.
    vk::profile::writeTogether([&] {
        settleRun();
        showEndDialog(won);
    });
}

unsigned GameScene::dialogSceneIdx() const {
    if (mode == GAME_MODE_TEACH) return TEACH_LEVEL_SCENE_ID;
    if (mode == GAME_MODE_ENDLESS) return ENDLESS_LEVEL_SCENE_ID;
    return run_.sceneIdx;
}

void GameScene::showEndDialog(bool won) {
    const vk::BattleDialogs& dialogs = vk::battleDialogs();
    engine::Node* dialog =
        dialogs.result ? dialogs.result(won, static_cast<unsigned>(std::max(ledger_.score(), 0)), dialogSceneIdx(), run_.levelIdx, this)
                       : nullptr;
    if (!dialog) {
        // Without its dialog the run would be a dead end.
        engine::log("battle: no result dialog; back to the level selection");
        if (dialogs.leave) dialogs.leave();
        return;
    }
    addChild(dialog, Z_ORDER_GAME_PAUSE_LAYER);
}

void GameScene::clearPlacedObstacles() {
    for (const vk::RoadblockRecord& roadblock : roadblocks) {
        if (engine::Node* node = roadblock.node.get()) node->removeFromParent();
    }
    roadblocks.clear();
    clearGroundCylinders();
}

void GameScene::putOnField(Monster* monster) {
    if (!monster) return;
    if (monster->parent() != this) addChild(monster);
    liveMonsters.emplace_back(monster);
}

void GameScene::clearField() {
    for (const engine::RefPtr<Monster>& monster : liveMonsters) monster->disappear();
    liveMonsters.clear();
}

bool GameScene::eraseLiveMonster(Monster* monster) {
    std::erase_if(liveMonsters, [monster](const engine::RefPtr<Monster>& m) { return m.get() == monster; });
    return liveMonsters.empty();
}

void GameScene::fieldClearedHandler() {
    if (mode == GAME_MODE_ENDLESS || battleState == BattleState::ended) return;
    // The last monster can die under the continue offer (a straw attacker's own blow): a frozen run starts
    // no wave, or the continue would bring that wave a second time. The answer decides what comes next.
    if (continueDialog) {
        engine::log("battle: wave %d of %d cleared under the continue offer; no wave starts",
                    waves_.waveIndex() + 1, waves_.waveCount());
        return;
    }
    engine::log("battle: wave %d of %d cleared", waves_.waveIndex() + 1, waves_.waveCount());
    if (waves_.startNextWave(true)) return;
    if (waves_.spawnsPending()) {
        engine::log("battle: the last wave's field is clear, but monsters are still to come");
        return;
    }
    engine::log("battle: level cleared; the result follows in %.1f s", GAME_OVER_AFTER_WIN_DELAY);
    scheduleOnce([this](float) { coins_.collectAll(); }, COIN_GAME_OVER_PICKUP_DELAY,
                 "pickUpAllCoinsBeforeGameOver");
    scheduleOnce([this](float dt) { GameOver(dt); }, GAME_OVER_AFTER_WIN_DELAY, GAME_OVER_TIMER_KEY);
}
