/*
 * Wraps each screen's createScene in a plain function that the loading layer can keep and call
 * when its loads are done.
 */
#include "game/scenes/loading_targets.h"

#include "game/scenes/choose_scene.h"
#include "game/scenes/home_scene.h"
#include "game/scenes/shop_scene.h"

namespace vk::targets {

engine::Scene* homeScene() { return HomeScene::createScene(); }

engine::Scene* levelSelectionScene(ChooseScene::Opening opening) { return ChooseScene::createScene(opening); }

engine::Scene* shopScene() { return ShopScene::createScene(); }

}  // namespace vk::targets
