/*
 * Wraps a new battle layer in a scene of its own, and keeps the last recorded run so that it can
 * be started again.
 */
#include "game/battle/battle_factory.h"

#include "engine/scene/scene.h"
#include "game/battle/game_scene.h"
#include "game/common/game_mode.h"

namespace vk {
namespace {

CurrentRun& lastRun() {
    static CurrentRun run;
    return run;
}

engine::Scene* sceneWith(GameScene* battle) {
    engine::Scene* scene = engine::Scene::create();
    // When no battle could be made, the caller still gets a scene, only an empty one.
    if (battle) scene->addChild(battle);
    return scene;
}

}  // namespace

const CurrentRun& currentRun() { return lastRun(); }

void recordCurrentRun(const CurrentRun& run) { lastRun() = run; }

engine::Scene* battleScene(unsigned sceneIdx, unsigned levelIdx) {
    return sceneWith(GameScene::create(sceneIdx, levelIdx));
}

engine::Scene* endlessBattleScene(int tier) { return sceneWith(GameScene::create(ENDLESS_LEVEL_SCENE_ID, 0, tier)); }

engine::Scene* tutorialBattleScene() { return battleScene(TEACH_LEVEL_SCENE_ID, 0); }

// Only the scene and level are passed on, not an endless tier.
engine::Scene* restartBattleScene() { return battleScene(currentRun().sceneIdx, currentRun().levelIdx); }

}  // namespace vk
