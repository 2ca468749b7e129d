/*
 * Puts a loading layer over the running scene and sends it to the level selection or the shop, and
 * fills the shop's two exit hooks. The way home replaces the scene at once, without a loader.
 */
#include "game/scenes/scene_flow.h"

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/economy/shop_scene.h"
#include "game/scenes/home_scene.h"
#include "game/scenes/loading.h"

namespace vk {

namespace {

constexpr int kLoadingZ = 100;

// Returns null when there is no scene to carry the layer or a loading is under way, so callers
// must test the result.
Loading* loadingOverRunningScene() {
    engine::Scene* running = engine::Director::instance().runningScene();
    if (!running || Loading::anyUnderWay()) {
        engine::log("Scene flow: a loading is under way; the switch waits for it");
        return nullptr;
    }
    Loading* loading = Loading::create();
    running->addChild(loading, kLoadingZ);
    return loading;
}

}  // namespace

void loadLevelSelectionOverRunningScene(bool freeCaches) {
    if (Loading* loading = loadingOverRunningScene()) loading->playGame(freeCaches);
}

void loadShopOverRunningScene(bool freeCaches) {
    if (Loading* loading = loadingOverRunningScene()) loading->shopGame(freeCaches);
}

void connectSceneFlow() {
    ShopScene::leaveToHome = [] { engine::Director::instance().replaceScene(HomeScene::createScene()); };
    ShopScene::leaveToLevelSelection = [] { loadLevelSelectionOverRunningScene(false); };
}

}  // namespace vk
