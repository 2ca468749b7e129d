#include "game/scenes/stand_in_scene.h"

#include "engine/base/settings.h"
#include "engine/media/label.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/scene.h"
#include "game/app/app_delegate.h"
#include "game/economy/profile.h"
#include "game/economy/profile_first_run.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_mirrors.h"

engine::Scene* StandInScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (StandInScene* layer = create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

bool StandInScene::init() {
    if (!Layer::init()) return false;
    addChild(engine::ColorLayer::create({24, 32, 40, 255}), -1);
    const engine::Size screen = AppDelegate::_ScreenSize;
    engine::Label* title = engine::Label::create(APP_WINDOW_TITLE, 48);
    title->setAnchorPoint({0.5f, 0.5f});
    title->setPosition(screen.width / 2, screen.height / 2);
    addChild(title);
    return true;
}

void StandInScene::onEnter() {
    Layer::onEnter();
    AppDelegate::loadDataFromFiles();
    vk::profile::initializeFirstRun();
    const auto& store = engine::Settings::instance();
    TIRED = vk::profile::stamina();
    AppDelegate::enableBGM = store.getBool(vk::key::BGM);
    AppDelegate::enableSoundEffectt = store.getBool(vk::key::Sound);
}
