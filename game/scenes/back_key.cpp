#include "game/scenes/back_key.h"

#include "engine/base/log.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/battle/game_scene.h"
#include "game/economy/consume_scene.h"
#include "game/monsters/choose_scene.h"
#include "game/scenes/pause_scene.h"

namespace vk {

void backKeyPressed() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return;
    if (GameScene* battle = engine::findFirstOfType<GameScene>(scene)) {
        if (PauseScene* pause = engine::findFirstOfType<PauseScene>(battle)) {
            pause->back();
        } else if (!battle->continueDialog && battle->battleState != 3) {
            battle->pauseGame();
        }
        return;
    }
    if (ChooseScene* selection = engine::findFirstOfType<ChooseScene>(scene)) {
        if (selection->popupOpen() && !(selection->consume() && selection->consume()->signInDialog())) {
            selection->cancelTiredLayer();
        }
    }
}

}  // namespace vk
