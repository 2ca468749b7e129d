/*
 * Decides from the stored count of application runs whether to ask for a rating, and shows the
 * prompt when the answer is yes. showRateLayerIfNeeded() applies shouldShow(), records the offer
 * and adds the layer; init() builds panel, words, buttons and a screen-wide blocker through
 * initHldr(). Both answers remove the layer, and accepting also overwrites the run count with a
 * marker that shouldShow() recognises.
 */
#include "game/scenes/rate_layer.h"

#include "engine/base/log.h"
#include "engine/media/armature.h"
#include "engine/media/armature_data_cache.h"
#include "engine/media/label.h"
#include "engine/media/menu_item_image.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "game/common/dialog_text.h"
#include "game/common/screen_fit.h"
#include "game/common/utils.h"
#include "game/common/words.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_limits.h"
#include "game/economy/profile_store.h"
#include "game/platform/ad_and_analysis.h"
#include "game/scenes/dialog_parts.h"

// Lives as long as the process and is not stored, so the next start of the game may ask again if
// enough runs have passed.
bool RateLayer::sRateLayerShowed = false;

bool RateLayer::shouldShow() {
    const vk::ProfileStore& store = vk::profileStore();
    const int runs = store.getInt(APP_START_TIMES);
    const int last = store.getInt(LAST_RATE_SHOW_TIME);
    // An accepted prompt leaves this marker in place of the run count, so it is tested before the
    // value is used as a number.
    if (runs == RATE_PROMPT_ACCEPTED) return false;
    // Widened, so a damaged huge or negative value cannot wrap the difference.
    return static_cast<long long>(runs) - last > kRunsBetweenPrompts && !sRateLayerShowed;
}

RateLayer* RateLayer::showRateLayerIfNeeded(engine::Node* parent, int z) {
    if (!parent || !shouldShow()) return nullptr;
    // The offer is recorded before the layer is made, so it counts as shown even if creation fails
    // and null is returned.
    sRateLayerShowed = true;
    vk::profileStore().setInt(LAST_RATE_SHOW_TIME, vk::profileStore().getInt(APP_START_TIMES));
    RateLayer* prompt = create();
    if (prompt) parent->addChild(prompt, z);
    engine::log("RateLayer: asking for a rating");
    return prompt;
}

// Shows the prompt as a scene of its own, without the offer rule; if the layer cannot be made, the
// scene stays empty.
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

namespace {

constexpr int kBlockerZ = 1;
constexpr int kPanelZ = 3;
constexpr int kWordsZ = 4;   // the words and the buttons over the panel

// Uses one picture for both button states and centres the words on it, so the label follows the
// picture's size.
engine::MenuItem* answer(const char* picture, const std::string& words, engine::MenuItem::Callback callback) {
    auto* item = engine::MenuItemImage::create(picture, picture, std::move(callback));
    engine::Label* label = engine::Label::create(words, 30);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(item->contentSize().width / 2, item->contentSize().height / 2);
    item->addChild(label, 1);
    return item;
}

}  // namespace

void RateLayer::initHldr() {
    const engine::Size visible = engine::Director::instance().visibleSize();
    // The file has to be in the cache before an armature can be created from it by name.
    engine::ArmatureDataCache::instance().addArmatureFile("RateLayer/rate/rate.csb");
    armature_ = engine::Armature::create("rate");
    // Without the armature the prompt still works: words and buttons are added regardless.
    if (armature_) {
        armature_->play("Animation1", 1);
        addChild(armature_, kPanelZ);
    }
    // Title and body over the panel's light face, between the stars and the buttons.
    words_ = engine::Node::create();
    engine::Label* title = engine::Label::create(vk::say("rate_title", "Enjoying Vormak?"), 34);
    title->setTextColor({70, 40, 24, 255});
    title->setAnchorPoint({0.5f, 0.5f});
    // Measured from the screen centre, since words_ itself is placed there; the same holds for the
    // buttons in their menu.
    title->setPosition(0, 145);
    words_->addChild(title);
    // One line just over the buttons, clear of the result dialog's words and coins under the prompt.
    vk::addDialogBody(words_, vk::say("rate_body", "A rating in the store helps us a lot!"), {-300, -80, 600, 40}, 22);
    addChild(words_, kWordsZ);

    // The prompt comes over a result a player may still be tapping: its answers wait a moment.
    engine::MenuItem* later = answer("RateLayer/leftDialogBtn.png", vk::say("rate_later", "Later"),
                                     vk::dialogs::afterAMoment([this] { laterCallback(); }));
    later->setAnchorPoint({0, 0});
    later->setPosition(-323, -178);
    later_ = later;
    engine::MenuItem* ok = answer("RateLayer/rightDialogBtn.png", vk::say("rate_now", "Rate Now"),
                                  vk::dialogs::afterAMoment([this] { okCallback(); }));
    ok->setAnchorPoint({1, 0});
    // Anchored at its right edge, which lands at 322; with the left button starting at -323 the
    // pair spans 645 units, whatever the width of the pictures.
    ok->setPosition(-323 + 645, -178);
    buttons_ = engine::Menu::create({later, ok});
    addChild(buttons_, kWordsZ);

    // An item without picture or callback covers the whole screen. It lies at z 1 under the
    // buttons at z 4, so the answers come before it.
    engine::MenuItem* screen = engine::MenuItem::create();
    screen->setContentSize(visible);
    screen->setAnchorPoint({0, 0});
    blocker_ = engine::Menu::create({screen});
    blocker_->setPosition(0, 0);
    addChild(blocker_, kBlockerZ);

    // Sets the first positions as well as those after a resize, so nothing above places these
    // nodes at the centre. The blocker grows with the screen.
    vk::followVisibleSize(this, [this, screen](engine::Size size) {
        const engine::Vec2 centre{size.width * 0.5f, size.height * 0.5f};
        if (armature_) armature_->setPosition(centre);
        words_->setPosition(centre);
        buttons_->setPosition(centre);
        screen->setContentSize(size);
    });
}

void RateLayer::removeAll() { Utils::myRemoveFromParentAndCleanup(this); }

void RateLayer::laterCallback() { removeAll(); }

void RateLayer::okCallback() {
    // The layer may be gone after this, so the steps below use no members. The marker replaces the
    // run count and leaves the run of the last prompt as it was.
    removeAll();
    AdAndAnalysis::viewCurAppInStore();
    vk::profileStore().setInt(APP_START_TIMES, RATE_PROMPT_ACCEPTED);
}

// The back key answers "later".
bool RateLayer::onBackKey() {
    laterCallback();
    return true;
}
