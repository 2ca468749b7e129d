// The battlefield's touches: a finger put down on the field starts a burst toward it, moving aims the
// burst and sweeps coins up, lifting it ends the burst. The field is everything right of the car and
// every monster standing over it: a finger slid onto the bare car pauses the burst, and sliding back
// resumes it. Only the first touch of an event counts; buttons and dialogs in front swallow their own
// touches.
#include "engine/media/armature.h"
#include "game/battle/game_scene.h"
#include "game/battle/shooting.h"
#include "game/monsters/monster.h"

#include <algorithm>

void GameScene::initShooting() {
    auto* listener = engine::MultiTouchListener::create();
    listener->onBegan = [this](const std::vector<engine::Touch>& touches) { onTouchesBegan(touches); };
    listener->onMoved = [this](const std::vector<engine::Touch>& touches) { onTouchesMoved(touches); };
    listener->onEnded = [this](const std::vector<engine::Touch>& touches) { onTouchesEnded(touches); };
    listener->onCancelled = [this](const std::vector<engine::Touch>& touches) { onTouchesCancelled(touches); };
    addTouchListener(listener);
    if (heroArmature) {
        heroArmature->setMovementEventCallback(
            [this](engine::Armature* armature, engine::MovementEventType event, const std::string& movement) {
                heroAnimationEvent(armature, event, movement);
            });
    }
}

void GameScene::onTouchesBegan(const std::vector<engine::Touch>& touches) {
    if (touches.empty()) return;
    if (mode == GAME_MODE_TEACH && tipsWave == 0) hideTipsWhenTouch();
    if (shootDisabled) return;
    fingerDown = true;
    fingerOffField = false;
    touchPos = touches.front().location;
    // A tap on a coin picks it up instead of firing.
    if (coins_.collectAt(touchPos) || isHeroFrozen()) return;
    if (aimOnField(touchPos)) {
        startShoot();
    } else {
        fingerOffField = true;
    }
}

void GameScene::onTouchesMoved(const std::vector<engine::Touch>& touches) {
    if (touches.empty()) return;
    touchPos = touches.front().location;
    coins_.collectAt(touchPos);
    if (!aimOnField(touchPos)) {
        if (fingerDown) fingerOffField = true;
        stopShoot();
    } else if (fingerOffField) {
        fingerOffField = false;
        resumeHeldFire();
    }
}

bool GameScene::aimOnField(engine::Vec2 at) const {
    if (at.x > SHOOT_MIN_TOUCH_X) return true;
    // A monster at the goal line stands half over the car: a finger on it aims at it.
    return std::any_of(liveMonsters.begin(), liveMonsters.end(), [at](const engine::RefPtr<Monster>& monster) {
        const engine::Armature* armature = monster->armature.get();
        return monster->state != MonsterState::dead && armature && armature->isVisible() &&
               armature->boundingBox().containsPoint(at);
    });
}

void GameScene::onTouchesEnded(const std::vector<engine::Touch>&) { onTouchesEndedHandler(); }

void GameScene::onTouchesCancelled(const std::vector<engine::Touch>&) { onTouchesEndedHandler(); }

void GameScene::onTouchesEndedHandler() {
    if (shootDisabled) return;
    fingerDown = false;
    fingerOffField = false;
    stopShoot();
}
