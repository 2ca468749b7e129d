/*
 * Prepares the data and the profile on entering, copies stored values into the globals that other
 * screens read, and then leaves for home. init() only lays a plain background under the layer.
 */
#include "game/scenes/stand_in_scene.h"

#include "engine/base/settings.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/scene.h"
#include "game/app/app_delegate.h"
#include "game/app/language.h"
#include "game/economy/profile.h"
#include "game/economy/profile_first_run.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_mirrors.h"
#include "game/scenes/scene_switch.h"

engine::Scene* StandInScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (StandInScene* layer = create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

bool StandInScene::init() {
    if (!Layer::init()) return false;
    addChild(engine::ColorLayer::create({24, 32, 40, 255}), -1);
    return true;
}

void StandInScene::onEnter() {
    Layer::onEnter();
    AppDelegate::loadDataFromFiles();
    // Must come before the reads below, so that a first run picks up the values written here.
    vk::profile::initializeFirstRun();
    const auto& store = engine::Settings::instance();
    TIRED = vk::profile::stamina();
    AppDelegate::enableBGM = store.getBool(vk::key::BGM);
    AppDelegate::enableSoundEffectt = store.getBool(vk::key::Sound);
    if_china = store.getBool(vk::key::china);
    // Comes last because it replaces this scene; the globals have to be set by then.
    vk::scenes::goHome();
}
