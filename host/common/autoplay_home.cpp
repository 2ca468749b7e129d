/*
 * Acts on the scene that is running, at most one answer or tap per call. A rate prompt is dealt
 * with first, then the screen is named and logged, and on the home screen the dialogs come before
 * the tap on play. The weak references at the top remember between calls what was logged and
 * tapped.
 */
#include "host/common/autoplay_home.h"

#include <string>

#include "engine/base/log.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/button.h"
#include "engine/scene/director.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/scene.h"
#include "game/battle/battle_view.h"
#include "game/scenes/choose_scene.h"
#include "game/scenes/home_scene.h"
#include "game/scenes/loading.h"
#include "game/scenes/rate_layer.h"
#include "game/scenes/shop_scene.h"
#include "host/common/autoplay_dialogs.h"

namespace host::home {

namespace {

engine::WeakRef<engine::Scene> lastScene;
std::string lastScreen;
engine::WeakRef<HomeScene> playTapped;

// The big screen a scene shows; a loading layer over a screen counts as loading.
std::string screenOf(engine::Scene& scene) {
    if (Loading::anyUnderWay()) return "loading";
    if (vk::BattleView::in(&scene)) return "battle";
    if (engine::findFirstOfType<HomeScene>(&scene)) return "home";
    if (engine::findFirstOfType<ChooseScene>(&scene)) return "level selection";
    if (engine::findFirstOfType<ShopScene>(&scene)) return "shop";
    return "other";
}

void noteScreen(engine::Scene& scene, const std::string& screen) {
    // Scene and name are both compared, so a new scene showing the same screen is logged again,
    // and so is a change of screen within one scene.
    if (lastScene.get() == &scene && lastScreen == screen) return;
    lastScene = &scene;
    lastScreen = screen;
    engine::log("autoplay: screen %s", screen.c_str());
}

}  // namespace

bool step() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return false;
    // The rate prompt covers whatever screen it comes on; a player answers "later".
    if (RateLayer* prompt = engine::findFirstOfType<RateLayer>(scene)) {
        engine::log("autoplay: answers the rate prompt with \"later\"");
        dialogs::tap(prompt->laterButton());
        return true;
    }
    const std::string screen = screenOf(*scene);
    noteScreen(*scene, screen);
    if (screen == "loading") return true;
    if (screen != "home") return false;
    HomeScene* homeScreen = engine::findFirstOfType<HomeScene>(scene);
    // While a dialog is being answered playTapped stays as it was, so play is still tapped on a
    // later look.
    if (dialogs::answerAllowanceDialogs(homeScreen->consume())) return true;
    // Later looks at this same home screen only wait; a new HomeScene gets its own tap.
    if (playTapped.get() != homeScreen) {
        playTapped = homeScreen;
        engine::log("autoplay: taps play on the home screen");
        dialogs::tap(homeScreen->menuButton(HomeScene::PLAY));
    }
    return true;
}

}  // namespace host::home
