/*
 * Carries out the switches between the big screens. Most of them first ask refusedWhileLoading(),
 * then put up a loading scene and tell its loader where to go; restartBattle() and
 * goHomeDirectly() replace the running scene without a loader.
 */
#include "game/scenes/scene_switch.h"

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/battle/battle_factory.h"
#include "game/common/game_mode.h"
#include "game/scenes/home_scene.h"
#include "game/scenes/loading.h"

namespace vk::scenes {

namespace {

constexpr int kLoadingZ = 100;

// Returns true when the caller must give up; the text only names the refused target in the log.
bool refusedWhileLoading(const char* what) {
    if (!Loading::anyUnderWay()) return false;
    engine::log("scenes: %s refused: a loading is under way", what);
    return true;
}

// A new loading scene replaces the running one; the loader runs on it at once.
Loading* replaceWithLoading() {
    engine::Scene* scene = Loading::scene();
    engine::Director::instance().replaceScene(scene);
    // The loader is looked up in the new scene; callers test the result and start nothing when it
    // is null.
    return Loading::inScene(scene);
}

}  // namespace

void goToLevelSelection(bool freeCaches) {
    if (refusedWhileLoading("level selection")) return;
    if (Loading* loading = replaceWithLoading()) loading->playGame(freeCaches);
}

void goToShop(bool freeCaches) {
    if (refusedWhileLoading("shop")) return;
    if (Loading* loading = replaceWithLoading()) loading->shopGame(freeCaches);
}

void goHome() {
    if (refusedWhileLoading("home")) return;
    if (Loading* loading = replaceWithLoading()) loading->homeGame();
}

void startBattle(int scene, int level) {
    if (refusedWhileLoading("battle")) return;
    if (Loading* loading = replaceWithLoading()) loading->chooselevel(scene, level);
}

void restartBattle(unsigned sceneIdx) {
    engine::log("scenes: restart");
    // The index only tells the endless mode from the rest. Campaign and tutorial share one call
    // that is given no scene or level.
    engine::Director::instance().replaceScene(sceneIdx == ENDLESS_LEVEL_SCENE_ID ? vk::endlessBattleScene()
                                                                                  : vk::restartBattleScene());
}

void loadLevelSelectionOverRunningScene(bool freeCaches) {
    engine::Scene* running = engine::Director::instance().runningScene();
    // Without a running scene there is nothing to put the layer on, so the call ends silently.
    if (!running || refusedWhileLoading("level selection")) return;
    Loading* loading = Loading::create();
    // The running scene is not replaced here: the loader covers it at z 100 and works from there.
    running->addChild(loading, kLoadingZ);
    loading->playGame(freeCaches, ChooseScene::Opening::furthestCardOpen);
}

void goHomeDirectly() {
    if (refusedWhileLoading("home")) return;
    engine::Director::instance().replaceScene(HomeScene::createScene());
}

}  // namespace vk::scenes
