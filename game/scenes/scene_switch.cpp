#include "game/scenes/scene_switch.h"

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "game/app/utils.h"
#include "game/battle/game_scene.h"
#include "game/economy/shop_scene.h"
#include "game/monsters/choose_scene.h"

namespace vk::scenes {

void goToLevelSelection(bool freeCaches) {
    if (freeCaches) Utils::myRemoveArmatureAndTexture();
    engine::Director::instance().replaceScene(ChooseScene::createScene());
}

void goToShop(bool freeCaches) {
    if (freeCaches) Utils::myRemoveArmatureAndTexture();
    engine::Director::instance().replaceScene(ShopScene::createScene());
}

void goHome() { goToLevelSelection(false); }

void startBattle(int scene, int level) {
    Utils::myRemoveArmatureAndTexture();
    Utils::playBGM(8, 2);
    engine::Scene* battle = nullptr;
    if (scene != 0 && level > 0) {
        battle = GameScene::createScene(static_cast<unsigned>(scene - 1), static_cast<unsigned>(level - 1));
    } else if (level == -1) {
        battle = GameScene::createEndlessScene();
    } else {
        battle = GameScene::createTeachScene();
    }
    engine::Director::instance().replaceScene(battle);
}

void restartBattle(unsigned sceneIdx) {
    engine::log("scenes: restart");
    engine::Director::instance().replaceScene(sceneIdx == ENDLESS_LEVEL_SCENE_ID ? GameScene::createEndlessScene()
                                                                                  : GameScene::restartScene());
}

}  // namespace vk::scenes
