/*
 * Covers the screen with a black loading display, requests a batch of resources and replaces the
 * running scene once all of them have reported back. A loader first claims the single loading slot
 * through begin, may empty the caches, and then lets startMenuLoads build the display, set target_
 * and queue the requests. Each completion arrives in menuLoadDone, which raises count_ and, on
 * reaching target_, hands the stored factory to switchTo. Setting switched_ there ends the
 * loading: late completions are ignored and another loading may begin.
 */
#include "game/scenes/loading.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/media/armature.h"
#include "engine/media/armature_data_cache.h"
#include "engine/media/label.h"
#include "engine/media/progress_timer.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "game/common/scene_tags.h"
#include "game/common/screen_fit.h"
#include "game/common/utils.h"
#include "game/common/words.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_store.h"
#include "game/scenes/loading_targets.h"
#include "game/scenes/loading_tips.h"
#include "game/scenes/menu_assets.h"

namespace {

// The loading that is under way, if any: at most one runs at a time.
engine::WeakRef<Loading> activeLoading;

// The random pick in addLoadingArmatures draws below 10, so that number must change with the
// length of this list. Each name serves both as the file's name and as the armature's.
constexpr std::array<const char*, 10> LOADING_MONSTERS = {
    "IceDragon", "FieryDragon", "LittleZombie", "FemaleZombie", "wolf",
    "CrowZombie", "LittleDryad", "Orangutan", "WildBoar", "Eagle",
};

// Folder and file share the name: "wolf" gives "monster/wolf/wolf.csb".
std::string monsterFile(const std::string& name) { return "monster/" + name + "/" + name + ".csb"; }

}  // namespace

// If the layer cannot be created the scene is still returned, only empty, and inScene then gives
// null for it.
engine::Scene* Loading::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (Loading* layer = create()) scene->addChild(layer, 0, LOAD_LAYER_TAG);
    return scene;
}

Loading* Loading::inScene(engine::Scene* scene) {
    return scene ? dynamic_cast<Loading*>(scene->getChildByTag(LOAD_LAYER_TAG)) : nullptr;
}

bool Loading::init() { return Layer::init(); }

// The weak reference reads as null once its layer is destroyed, so a loading that was torn down
// halfway does not block the next one.
bool Loading::anyUnderWay() {
    const Loading* active = activeLoading.get();
    return active && active->isUnderWay();
}

float Loading::barPercentage() const { return progressBar_ ? progressBar_->percentage() : 0; }

// target_ is never set back to 0, so a layer accepts one loader in its whole life, even after that
// loader has finished.
bool Loading::begin(const char* loader) {
    if (target_ > 0) {
        engine::log("Loading: %s refused: this loading layer already runs %s", loader, loaderName_.c_str());
        return false;
    }
    if (anyUnderWay()) {
        engine::log("Loading: %s refused: another loading is under way (%s)", loader,
                    activeLoading.get()->loaderName_.c_str());
        return false;
    }
    // Claims the slot, but isUnderWay stays false until the loader sets target_, which it must
    // therefore do before it returns.
    activeLoading = this;
    loaderName_ = loader;
    count_ = 0;
    failed_.clear();
    engine::log("Loading: %s", loader);
    return true;
}

// Has to run before any completion is handled, since the completion handlers use progressBar_
// unchecked.
void Loading::loadingScene() {
    auto& director = engine::Director::instance();
    const engine::Size visible = director.visibleSize();
    const float cx = visible.width * 0.5f;

    engine::ColorLayer* black = engine::ColorLayer::create({0, 0, 0, 255}, visible);
    addChild(black, 20);
    // Set before addLoadingArmatures and addTip, which both hang their nodes on it.
    screen_ = black;
    // Swallows every touch while the screen loads.
    engine::MenuItem* blocker = engine::MenuItem::create();
    blocker->setContentSize(visible);
    blocker->setAnchorPoint({0, 0});
    engine::Menu* blockerMenu = engine::Menu::create({blocker});
    blockerMenu->setPosition(0, 0);
    black->addChild(blockerMenu, -1);

    engine::Sprite* frame = engine::Sprite::create("gameloadingpic/frame.png");
    frame->setPosition(cx, 510);
    black->addChild(frame, 2);

    addLoadingArmatures();

    engine::Sprite* barBackground = engine::Sprite::create("gameloadingpic/Progress-barbg.png");
    barBackground->setPosition(cx, 180);
    black->addChild(barBackground, 2);
    progressBar_ = engine::ProgressTimer::create(engine::Sprite::create("gameloadingpic/Progress-bar.png"));
    progressBar_->setType(engine::ProgressTimerType::Bar);
    // With the midpoint at the left and a change rate of 1 in x and 0 in y, the bar grows from
    // left to right at full height.
    progressBar_->setMidpoint({0, 0});
    progressBar_->setBarChangeRate({1, 0});
    progressBar_->setPercentage(0);
    progressBar_->setPosition(cx, 180);
    black->addChild(progressBar_, 25);

    addTip();
    // After a resize the black screen covers the new width and its pieces stay centred on it.
    vk::followVisibleSize(black, [black, blocker, blockerMenu, width = visible.width](engine::Size size) mutable {
        black->setContentSize(size);
        blocker->setContentSize(size);
        // Half of the width gained since the last call: going from 960 to 1160 moves each piece by
        // 100. The lambda keeps the new width, so the next resize is measured from there. The
        // blocker's menu stays put, as its item starts at the left edge and is widened instead.
        const float shift = (size.width - width) / 2;
        width = size.width;
        for (engine::Node* child : black->children()) {
            if (child != blockerMenu) child->setPositionX(child->positionX() + shift);
        }
    });
}

// These files are loaded synchronously, because the armatures are created from them right away. An
// armature that cannot be created is left out and the loading goes on.
void Loading::addLoadingArmatures() {
    engine::Node* black = screen_;
    const float cx = engine::Director::instance().visibleSize().width * 0.5f;
    auto& armatures = engine::ArmatureDataCache::instance();
    armatures.addArmatureFile(monsterFile("WildBoarZombie"));

    const std::string name = LOADING_MONSTERS[static_cast<std::size_t>(engine::Random::below(10))];
    armatures.addArmatureFile(monsterFile(name));
    if (engine::Armature* monster = engine::Armature::create(name)) {
        monster->setPosition(cx, 510);
        monster->setAnchorPoint({0.5f, 0.5f});
        monster->play("walk", 1);
        black->addChild(monster, 3);
    }

    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(
        "gameloadingpic/loadwordAnimation/loadwordAnimation0.plist");
    armatures.addArmatureFile("gameloadingpic/loadwordAnimation/loadwordAnimation.ExportJson");
    if (engine::Armature* word = engine::Armature::create("loadwordAnimation")) {
        word->setPosition(cx, 235);
        word->play("Animation1", 1);
        black->addChild(word, 2);
    }
    // The word before the armature's blinking dots.
    engine::Label* loadingWord = engine::Label::create(vk::say("loading", "Loading"), 44);
    loadingWord->setTextColor({255, 200, 58, 255});
    // Pins the right edge, so a longer word in another language grows to the left and not into the
    // dots.
    loadingWord->setAnchorPoint({1, 0.5f});
    loadingWord->setPosition(cx + 150, 235);
    black->addChild(loadingWord, 2);
}

// Takes the language from the stored profile; the font size and the layer order depend on it too.
void Loading::addTip() {
    engine::Node* black = screen_;
    const bool chinese = vk::profileStore().getBool(vk::key::china);
    tip_ = loadingTip(chinese, engine::Random::below(LOADING_TIP_COUNT));
    engine::Label* label = engine::Label::create(tip_, chinese ? 22 : 24);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(engine::Director::instance().visibleSize().width * 0.5f, 80);
    black->addChild(label, chinese ? 2 : 3);
}

void Loading::homeGame() {
    if (!begin("homeGame")) return;
    startMenuLoads(kHomeLoads, false, vk::targets::homeScene);
}

void Loading::playGame(bool freeCaches, ChooseScene::Opening opening) {
    if (!begin("playGame")) return;
    // Only after begin has accepted, so a refused call leaves the caches alone, and before the
    // loading display is built, so that its own pictures are not thrown out.
    if (freeCaches) Utils::myRemoveArmatureAndTexture();
    startMenuLoads(kMenuLoads, true, [opening] { return vk::targets::levelSelectionScene(opening); });
}

void Loading::loadShopResAsyn(bool freeCaches) {
    if (!begin("loadShopResAsyn")) return;
    if (freeCaches) Utils::myRemoveArmatureAndTexture();
    startMenuLoads(kMenuLoads, true, vk::targets::shopScene);
}

// `target` must equal the number of requests queued below, here 64 for 3 armatures and 61
// pictures. Too small a value would switch scenes early, too large a one would never switch.
void Loading::startMenuLoads(int target, bool withArmatures, SceneFactory next) {
    loadingScene();
    // Set together with next_ before the first request, so each completion finds both in place.
    target_ = target;
    next_ = std::move(next);
    // Tied to this layer: a load that finishes after the layer is gone is dropped by the cache.
    if (withArmatures) {
        for (const char* file : MENU_ARMATURES) {
            // The null texture and empty name mark this as an armature for menuLoadDone, which
            // then records no failure for it.
            engine::ArmatureDataCache::instance().addArmatureFileAsync(
                file, [this](float) { menuLoadDone(nullptr, {}); }, asyncOwner());
        }
    }
    for (const char* path : MENU_TEXTURES) {
        engine::TextureCache::instance().addImageAsync(
            path, [this, name = std::string(path)](engine::Texture* texture) { menuLoadDone(texture, name); },
            asyncOwner());
    }
}

// Armatures (no texture) add to the count without moving the bar; pictures move it.
void Loading::menuLoadDone(const engine::Texture* texture, const std::string& name) {
    if (switched_) return;
    ++count_;
    if (!name.empty()) {
        if (!texture || texture->isPlaceholder()) failed_.push_back(name);
        // With 3 armatures and 29 pictures done, 32 of 64 gives 50 percent. An armature shows in
        // the bar only with the next picture, so if one comes last the bar stops at 63 of 64,
        // about 98 percent.
        progressBar_->setPercentage(static_cast<float>(count_) / static_cast<float>(target_) * 100.0f);
    }
    if (count_ == target_) switchTo(next_);
}

void Loading::switchTo(SceneFactory next) {
    switched_ = true;
    if (!failed_.empty()) {
        std::string names;
        for (const std::string& name : failed_) names += (names.empty() ? "" : ", ") + name;
        engine::log("Loading: %s: %zu of %d loads failed and show placeholders: %s", loaderName_.c_str(),
                    failed_.size(), target_, names.c_str());
    }
    auto& director = engine::Director::instance();
    // Climbs to the root of the tree, which is the scene holding this layer, to tell its own
    // pending switch from a foreign one.
    const engine::Node* own = this;
    while (own->parent()) own = own->parent();
    // A switch asked for elsewhere (a quick start, the shop's exit) goes first; this loading's own
    // scene, still waiting to be shown, simply gives way to the target.
    if (director.hasPendingSwitch() && director.pendingScene() != own) {
        engine::log("Loading: %s complete, but another scene switch is under way; it goes first", loaderName_.c_str());
        return;
    }
    engine::log("Loading: %s complete after %d loads", loaderName_.c_str(), count_);
    // The factory runs only now, so the next screen is built after its resources have arrived. A
    // null scene leaves the running one in place.
    if (engine::Scene* scene = next ? next() : nullptr) director.replaceScene(scene);
}
