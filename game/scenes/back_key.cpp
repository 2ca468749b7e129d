#include "game/scenes/back_key.h"

#include "engine/base/log.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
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
    // The home screen, its panels and questions, the rate prompt and a running battle answer for themselves.
    if (director.dispatchBackKey()) return;
    // Over a paused battle.
    if (PauseScene* pause = engine::findFirstOfType<PauseScene>(scene)) {
        pause->back();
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
