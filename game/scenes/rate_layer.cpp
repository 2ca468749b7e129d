#include "game/scenes/rate_layer.h"

#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/media/armature.h"
#include "engine/media/armature_data_cache.h"
#include "engine/media/menu_item_image.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "game/common/utils.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_limits.h"
#include "game/platform/ad_and_analysis.h"

bool RateLayer::sRateLayerShowed = false;

bool RateLayer::shouldShow() {
    const auto& store = engine::Settings::instance();
    const int runs = store.getInt(APP_START_TIMES);
    const int last = store.getInt(LAST_RATE_SHOW_TIME);
    if (runs == RATE_PROMPT_ACCEPTED) return false;
    // Widened, so a damaged huge or negative value cannot wrap the difference.
    return static_cast<long long>(runs) - last > kRunsBetweenPrompts && !sRateLayerShowed;
}

RateLayer* RateLayer::showRateLayerIfNeeded(engine::Node* parent, int z) {
    if (!parent || !shouldShow()) return nullptr;
    sRateLayerShowed = true;
    engine::Settings::instance().setInt(LAST_RATE_SHOW_TIME, engine::Settings::instance().getInt(APP_START_TIMES));
    RateLayer* prompt = create();
    if (prompt) parent->addChild(prompt, z);
    engine::log("RateLayer: asking for a rating");
    return prompt;
}

engine::Scene* RateLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (RateLayer* layer = create()) scene->addChild(layer);
    return scene;
}

bool RateLayer::init() {
    if (!Layer::init()) return false;
    initHldr();
    return true;
}

void RateLayer::initHldr() {
    const engine::Size visible = engine::Director::instance().visibleSize();
    const engine::Vec2 centre{visible.width * 0.5f, visible.height * 0.5f};
    engine::ArmatureDataCache::instance().addArmatureFile("RateLayer/rate/rate.csb");
    armature_ = engine::Armature::create("rate");
    if (armature_) {
        armature_->play("Animation1", 1);
        armature_->setPosition(centre);
        addChild(armature_, 3);
    }

    auto* later = engine::MenuItemImage::create("RateLayer/leftDialogBtn.png", "RateLayer/leftDialogBtn.png",
                                                [this](engine::MenuItem*) { laterCallback(); });
    later->setAnchorPoint({0, 0});
    later->setPosition(-323, -178);
    later_ = later;
    auto* ok = engine::MenuItemImage::create("RateLayer/rightDialogBtn.png", "RateLayer/rightDialogBtn.png",
                                             [this](engine::MenuItem*) { okCallback(); });
    ok->setAnchorPoint({1, 0});
    ok->setPosition(-323 + 645, -178);
    buttons_ = engine::Menu::create({later, ok});
    buttons_->setPosition(centre);
    addChild(buttons_, 2);

    engine::MenuItem* screen = engine::MenuItem::create();
    screen->setContentSize(visible);
    screen->setAnchorPoint({0, 0});
    blocker_ = engine::Menu::create({screen});
    blocker_->setPosition(0, 0);
    addChild(blocker_, 1);
}

void RateLayer::removeAll() {
    Utils::myRemoveFromParentAndCleanup(blocker_);
    Utils::myRemoveFromParentAndCleanup(buttons_);
    Utils::myRemoveFromParentAndCleanup(armature_);
    Utils::myRemoveFromParentAndCleanup(this);
}

void RateLayer::laterCallback() { removeAll(); }

void RateLayer::okCallback() {
    removeAll();
    AdAndAnalysis::viewCurAppInStore();
    engine::Settings::instance().setInt(APP_START_TIMES, RATE_PROMPT_ACCEPTED);
}

// The back key answers "later".
bool RateLayer::onBackKey() {
    laterCallback();
    return true;
}
