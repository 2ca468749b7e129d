#include "game/app/startup_hooks.h"

#include "engine/scene/scene.h"
#include "game/platform/more_games_layer.h"
#include "game/scenes/loading.h"
#include "game/scenes/rate_layer.h"

namespace vk::startup {

namespace {
std::function<engine::Scene*()> firstSceneOverride;
}  // namespace

void setFirstScene(std::function<engine::Scene*()> make) { firstSceneOverride = std::move(make); }

engine::Scene* createFirstScene() {
    if (firstSceneOverride) {
        // A quick start that cannot be played leaves an empty scene: the host refuses to go on.
        engine::Scene* scene = firstSceneOverride();
        return scene ? scene : engine::Scene::create();
    }
    engine::Scene* scene = Loading::scene();
    if (Loading* loading = Loading::inScene(scene)) loading->homeGame();
    return scene;
}

void iconDownloadedMsgHandler(engine::Ref* payload) { MoreGamesLayer::iconDownloadedMsgHandler(payload); }

void initMoreGameData() { MoreGamesLayer::initMoreGameData(); }

void clearRatePromptShown() { RateLayer::sRateLayerShowed = false; }

}  // namespace vk::startup
