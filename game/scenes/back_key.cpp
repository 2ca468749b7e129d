#include "game/scenes/back_key.h"

#include "engine/base/log.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/battle/game_scene.h"
#include "game/economy/consume_scene.h"
#include "game/scenes/choose_scene.h"
#include "game/scenes/loading.h"
#include "game/scenes/pause_scene.h"
#include "game/scenes/shop_scene.h"

namespace vk {

void backKeyPressed() {
    auto& director = engine::Director::instance();
    engine::Scene* scene = director.runningScene();
    if (!scene || Loading::anyUnderWay()) return;
    // The home screen, its panels and questions, and the rate prompt answer for themselves.
    if (director.dispatchBackKey()) return;
    if (GameScene* battle = engine::findFirstOfType<GameScene>(scene)) {
        if (PauseScene* pause = engine::findFirstOfType<PauseScene>(battle)) {
            pause->back();
        } else if (!battle->continueDialog && battle->battleState != BattleState::ended) {
            battle->pauseGame();
        }
        return;
    }
    if (ChooseScene* selection = engine::findFirstOfType<ChooseScene>(scene)) {
        if (!selection->popupOpen()) {
            selection->homeCloseCallback();
        } else if (!(selection->consume() && selection->consume()->signInDialog())) {
            selection->cancelTiredLayer();
        }
        return;
    }
    if (ShopScene* shop = engine::findFirstOfType<ShopScene>(scene)) shop->homeCloseCallback();
}

}  // namespace vk
