// The battle's side of the shooter: the field's touches go to it (only the first touch of an event
// counts; buttons and dialogs in front swallow their own), its arrows are moved every frame while one
// flies, and it may aim at a live monster standing over the car.
#include "engine/media/armature.h"
#include "game/battle/game_scene.h"
#include "game/monsters/monster.h"

#include <algorithm>

void GameScene::initShooting() {
    auto* listener = engine::MultiTouchListener::create();
    listener->onBegan = [this](const std::vector<engine::Touch>& touches) { onTouchesBegan(touches); };
    listener->onMoved = [this](const std::vector<engine::Touch>& touches) { onTouchesMoved(touches); };
    listener->onEnded = [this](const std::vector<engine::Touch>& touches) { onTouchesEnded(touches); };
    listener->onCancelled = [this](const std::vector<engine::Touch>& touches) { onTouchesEnded(touches); };
    addTouchListener(listener);
    shooter_.followHeroMovements();
}

void GameScene::onTouchesBegan(const std::vector<engine::Touch>& touches) {
    if (touches.empty()) return;
    if (mode == GAME_MODE_TEACH && tipsWave == 0) hideTipsWhenTouch();
    shooter_.fingerPressed(touches.front().location);
}

void GameScene::onTouchesMoved(const std::vector<engine::Touch>& touches) {
    if (touches.empty()) return;
    shooter_.fingerMoved(touches.front().location);
}

void GameScene::onTouchesEnded(const std::vector<engine::Touch>&) { shooter_.fingerLifted(); }

bool GameScene::monsterAt(engine::Vec2 at) const {
    return std::any_of(liveMonsters.begin(), liveMonsters.end(), [at](const engine::RefPtr<Monster>& monster) {
        const engine::Armature* armature = monster->armature.get();
        return monster->state != MonsterState::dead && armature && armature->isVisible() &&
               armature->boundingBox().containsPoint(at);
    });
}

void GameScene::update(float) { shooter_.updateArrows(); }

void GameScene::gunButtonReleased() {
    if (mode == GAME_MODE_TEACH && tipsWave == 2) hideTipsWhenTouch();
}
