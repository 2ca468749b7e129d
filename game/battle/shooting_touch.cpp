// The battlefield's touches: a finger put down on the field starts a burst toward it, moving aims the
// burst and sweeps coins up, lifting it (or sliding back over the car) ends the burst. Only the first
// touch of an event counts; buttons and dialogs in front swallow their own touches.
#include "engine/media/armature.h"
#include "game/battle/game_scene.h"
#include "game/battle/shooting.h"
#include "game/monsters/monster_constants.h"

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
    if (mode == GAME_MODE_TEACH && waveIndex == 0) hideTipsWhenTouch();
    if (shootDisabled) return;
    fingerDown = true;
    touchPos = touches.front().location;
    // A tap on a coin picks it up instead of firing.
    if (coinClickHandler(touchPos) || isHeroFrozen()) return;
    if (touchPos.x > SHOOT_MIN_TOUCH_X) startShoot();
}

void GameScene::onTouchesMoved(const std::vector<engine::Touch>& touches) {
    if (touches.empty()) return;
    touchPos = touches.front().location;
    coinClickHandler(touchPos);
    if (touchPos.x < MONSTER_MIN_X) {
        fingerDown = false;
        stopShoot();
    }
}

void GameScene::onTouchesEnded(const std::vector<engine::Touch>&) { onTouchesEndedHandler(); }

void GameScene::onTouchesCancelled(const std::vector<engine::Touch>&) { onTouchesEndedHandler(); }

void GameScene::onTouchesEndedHandler() {
    if (shootDisabled) return;
    fingerDown = false;
    stopShoot();
}
