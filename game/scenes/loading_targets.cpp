#include "game/scenes/loading_targets.h"

#include "engine/base/log.h"
#include "game/economy/shop_scene.h"
#include "game/scenes/home_scene.h"

namespace vk::targets {

engine::Scene* homeScene() { return HomeScene::createScene(); }

engine::Scene* levelSelectionScene() {
    engine::log("Loading: the level selection is not in the game yet; back to the home screen");
    return HomeScene::createScene();
}

engine::Scene* shopScene() { return ShopScene::createScene(); }

}  // namespace vk::targets
