/*
 * Runs the shop: three pages side by side under a fixed top bar, slid by moving their common
 * parent. Card buttons end in buy() or rearrange(), which apply a rule to shop_, give a sound or a
 * floating text and then call refresh(), so the display is drawn from the stock and not patched.
 * Both refuse while a dialog is shown. layOut() keeps pages, background and edge-bound items in
 * place when the visible size changes, measuring from the size kept in visible_.
 */
#include "game/scenes/shop_scene.h"

#include "engine/media/armature.h"
#include "engine/media/label.h"
#include "engine/media/label_atlas.h"
#include "engine/media/sprite.h"
#include "engine/scene/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "engine/scene/touch.h"
#include "game/common/screen_fit.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/common/vk_menu_item_image.h"
#include "game/common/words.h"
#include "game/economy/consume_scene.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_store.h"
#include "game/scenes/scene_switch.h"
#include "game/scenes/shop_layout.h"
#include "game/scenes/shop_widgets.h"

#include <algorithm>
#include <cmath>

namespace layout = vk::shop_layout;

namespace {

constexpr int Z_PAGES = 0;
constexpr int Z_TOP_BAR = 20;
constexpr int Z_GUIDE_FINGER = 36;
// Above the top bar and the hint, so a stamina or sign-in dialog covers everything of the shop.
constexpr int Z_CONSUME = 38;
constexpr int Z_FLUTTER = 40;

constexpr const char* GUIDE_FINGER = "Guidefinger";
constexpr const char* GUIDE_FINGER_MOVEMENT = "drag_shop";
constexpr engine::Color3B TAB_SHOWN = {255, 255, 255};
constexpr engine::Color3B TAB_HIDDEN = {140, 140, 140};

}  // namespace

engine::Scene* ShopScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    // The tag lets the layer be found again inside its scene.
    if (ShopScene* layer = create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

bool ShopScene::init() {
    if (!Layer::init()) return false;
    // Read first, because the pages, the guide finger and the level button are all placed from it.
    visible_ = engine::Director::instance().visibleSize();
    background_ = engine::Sprite::create("ShopScene2/gamebg.png");
    addChild(background_, -1);
    addConsumeLayers();
    teachShop();
    // The tabs must exist before showPage() colours them, and the level button before layOut()
    // moves it.
    buttonFun();
    pages_ = engine::Node::create();
    addChild(pages_, Z_PAGES);
    weaponID(addPage(layout::PAGE_GUNS));
    boomID(addPage(layout::PAGE_PROPS));
    defenseID(addPage(layout::PAGE_DEFENCES));
    goldCreate();
    listeningFun();
    // Comes after the pages and the gold number are built, since it redraws all of them.
    refresh();
    showPage(layout::PAGE_GUNS, false);
    scheduleUpdate();
    // Registered last, because layOut() touches nearly everything made above. The size has not
    // changed on the first call, so the shift is zero and nothing moves twice.
    vk::followVisibleSize(this, [this](engine::Size visible) { layOut(visible); });
    // Gold may arrive while the shop is open (the sign-in award); the display follows it.
    schedule([this](float) {
        if (shop_.refreshGold()) refresh();
    }, 1.0f, "shop_gold");
    return true;
}

// After a resize (and once when built): the background covers the screen, the pages lie one new width
// apart with the shown one in place, and what stands from the centre or the right edge moves with them.
void ShopScene::layOut(engine::Size visible) {
    // Half the change in width, taken before visible_ is overwritten: from 1024 to 1280 it is 128,
    // just as far as the centre moves from 512 to 640.
    const float shift = (visible.width - visible_.width) / 2;
    visible_ = visible;
    const engine::Size picture = background_->contentSize();
    // The larger ratio wins so that no edge stays bare, and the picture is not shrunk below its
    // own size. A 1024 by 768 picture on a 1280 by 768 screen is scaled by 1.25.
    background_->setScale(std::max({1.0f, visible.width / picture.width, visible.height / picture.height}));
    background_->setPosition(visible.width / 2, visible.height / 2);
    levelButton_->setPosition(visible.width - layout::LEVEL_BUTTON_FROM_RIGHT, layout::TOP_BAR_Y);
    if (guideFinger_) guideFinger_->setPositionX(guideFinger_->positionX() + shift);
    // These are moved by the difference, not placed anew, so each keeps its own distance from the
    // centre.
    for (engine::Node* node : centred_) node->setPositionX(node->positionX() + shift);
    for (int page = 1; page <= layout::PAGE_COUNT; ++page) {
        pageNodes_[static_cast<std::size_t>(page - 1)]->setPosition(visible.width * static_cast<float>(page - 1), 0);
    }
    // Moves the common parent to the new width without a slide; otherwise the shown page would
    // stand off by the change.
    showPage(page_, false);
}

// The allowances start ticking only when the shop is shown, as in the level selection.
void ShopScene::onEnter() {
    Layer::onEnter();
    Utils::playBGM(SOUND_FOLDER_SHOP, MUSIC_SHOP);
    if (staminaTimer_) staminaTimer_->timerTired(false);
    if (staminaBar_) staminaBar_->timerTired(true);
}

// One layer keeps the stamina clock (and shows its dialogs over the shop), the other draws the stamina
// bar inside the score bar.
void ShopScene::addConsumeLayers() {
    staminaTimer_ = ConsumeScene::create();
    addChild(staminaTimer_, Z_CONSUME);
    engine::Sprite* scoreBar = engine::Sprite::create("ChooseScene/scorebg.png");
    scoreBar->setPosition(layout::SCORE_BAR);
    addChild(scoreBar, Z_TOP_BAR);
    staminaBar_ = ConsumeScene::create();
    // As a child of the score bar it takes its position in the bar's coordinates, here half the
    // bar's height.
    scoreBar->addChild(staminaBar_);
    staminaBar_->visiTired(layout::STAMINA_IN_SCORE_BAR.x, scoreBar->contentSize().height / 2);
}

// Runs once a frame and opens buying again; buy() closes it after a purchase, so two taps within
// one frame buy once.
void ShopScene::update(float) { boughtThisFrame_ = false; }

void ShopScene::teachShop() {
    // The finger appears only while this flag is stored as true. Otherwise guideFinger_ stays
    // null, which layOut() allows for.
    if (!vk::profileStore().getBool(vk::key::one_shop)) return;
    guideFinger_ = engine::Armature::create(GUIDE_FINGER);
    if (!guideFinger_) return;
    guideFinger_->setPosition(visible_.width / 2 + layout::GUIDE_FINGER_FROM_CENTRE.x,
                              layout::GUIDE_FINGER_FROM_CENTRE.y);
    guideFinger_->play(GUIDE_FINGER_MOVEMENT, 1);
    addChild(guideFinger_, Z_GUIDE_FINGER);
}

void ShopScene::buttonFun() {
    engine::Menu* menu = engine::Menu::create();
    addChild(menu, Z_TOP_BAR);
    auto* home = VkMenuItemImage::create("ShopScene2/homebtn.png", [this](engine::MenuItem*) { homeCloseCallback(); });
    home->setPosition(layout::HOME_BUTTON);
    menu->addItem(home);
    homeButton_ = home;
    auto* level = VkMenuItemImage::create(vk::shop_widgets::levelsPicture(), [this](engine::MenuItem*) { chooseCloseCallback(); });
    level->setPosition(visible_.width - layout::LEVEL_BUTTON_FROM_RIGHT, layout::TOP_BAR_Y);
    menu->addItem(level);
    levelButton_ = level;
    for (int page = 1; page <= layout::PAGE_COUNT; ++page) {
        // Pages count from 1 and the arrays from 0, hence page - 1. The page is captured by value
        // because the loop variable is gone when the tab is tapped.
        auto* tab = VkMenuItemImage::create(vk::shop_widgets::tabPicture(page), [this, page](engine::MenuItem*) {
            Utils::playEffect(SOUND_FOLDER_SHOP, 0);
            showPage(page);
        });
        tab->setPosition(layout::TAB_X[static_cast<std::size_t>(page - 1)], layout::TOP_BAR_Y);
        menu->addItem(tab);
        tabs_[static_cast<std::size_t>(page - 1)] = tab;
    }
}

void ShopScene::goldCreate() {
    engine::Sprite* coin = engine::Sprite::create("ChooseScene/coinicon.png");
    coin->setPosition(layout::GOLD_ICON);
    addChild(coin, Z_TOP_BAR);
    // Anchored at its left edge, so the number grows to the right, away from the coin, as gold
    // gains digits.
    goldLabel_ = Utils::addFormatNum(this, layout::GOLD_NUMBER, shop_.stock().gold, {0, 0.5f},
                                     "ChooseScene/scorenumber.png");
    // The z order is set afterwards because the helper is not given one.
    if (goldLabel_) goldLabel_->setLocalZOrder(Z_TOP_BAR);
}

engine::Node* ShopScene::addPage(int page) {
    engine::Node* node = engine::Node::create();
    // At a width of 1024 the three pages start at 0, 1024 and 2048 inside pages_.
    node->setPosition(visible_.width * static_cast<float>(page - 1), 0);
    pages_->addChild(node);
    pageNodes_[static_cast<std::size_t>(page - 1)] = node;
    return node;
}

void ShopScene::showPage(int page, bool animated) {
    // A page number out of range is brought to the nearest end, so a drag beyond the first or last
    // page returns to it.
    page_ = std::clamp(page, 1, layout::PAGE_COUNT);
    // The pages stay where they are and their parent moves the other way: page 3 at a width of
    // 1024 means x = -2048.
    const engine::Vec2 target = {-visible_.width * static_cast<float>(page_ - 1), 0};
    // A slide still under way would keep moving the parent towards the old page.
    pages_->stopAllActions();
    if (animated) {
        pages_->runAction(engine::MoveToAction::create(layout::PAGE_SLIDE_SECONDS, target));
    } else {
        pages_->setPosition(target);
    }
    for (int i = 0; i < layout::PAGE_COUNT; ++i) {
        tabs_[static_cast<std::size_t>(i)]->setColor(i + 1 == page_ ? TAB_SHOWN : TAB_HIDDEN);
    }
}

engine::Vec2 ShopScene::tabPosition(int page) const {
    return tabs_[static_cast<std::size_t>(std::clamp(page, 1, layout::PAGE_COUNT) - 1)]->position();
}

void ShopScene::refresh() {
    weaBulletVisite();
    refreshProps();
    refreshDefences();
    goldVisite();
}

void ShopScene::goldVisite() { Utils::updateFormatNum(goldLabel_, shop_.stock().gold); }

// Either flag is enough to block buying and rearranging.
bool ShopScene::dialogShown() const { return _Shadow || onSign; }

// Lets shop_ apply the rule and turns the outcome into sound and text. A tap during a dialog or
// after a purchase in the same frame is dropped without either.
void ShopScene::buy(const std::function<vk::Purchase(vk::ShopStock&)>& rule, const ShopButton& button,
                    int boughtSound) {
    if (dialogShown() || boughtThisFrame_) return;
    const vk::Purchase result = shop_.purchase(rule);
    // The top middle of the button in world coordinates, for the text that rises from it: (50, 40)
    // inside a button of 100 by 40.
    const engine::Vec2 above = button.item->convertToWorldSpace({button.item->contentSize().width / 2,
                                                                 button.item->contentSize().height});
    switch (result.outcome) {
        case vk::BuyOutcome::Bought:
            // Set for a successful purchase only, so refusals do not hold up the next tap.
            boughtThisFrame_ = true;
            Utils::playEffect(SOUND_FOLDER_SHOP, boughtSound);
            consumptionFlutterRun(result.price, above);
            break;
        case vk::BuyOutcome::TooLittleGold:
            Utils::playEffect(SOUND_FOLDER_SHOP, SOUND_NO_MONEY);
            refusalFlutterRun(vk::say("shop_no_gold", "Not enough gold"), above);
            break;
        case vk::BuyOutcome::AtMaximum:
            Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_BUTTON_ERROR);
            refusalFlutterRun(vk::say("shop_at_maximum", "Already at the top"), above);
            break;
        case vk::BuyOutcome::Unavailable:
            Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_BUTTON_ERROR);
            refusalFlutterRun(vk::say("shop_unavailable", "Not available yet"), above);
            break;
    }
    // Redraws after refusals too, so the cards match the stock whatever the outcome.
    refresh();
}

void ShopScene::rearrange(const std::function<bool(vk::ShopStock&)>& rule, int sound) {
    if (dialogShown()) return;
    // The sound is played only when the call reports true; the redraw follows either way.
    if (shop_.rearrange(rule)) Utils::playEffect(SOUND_FOLDER_SHOP, sound);
    refresh();
}

namespace {

// Rises and fades out over the button it is about.
void flutter(engine::Node* words) {
    // Rise and fade run together for 0.8 seconds, then the node removes itself, so callers keep no
    // pointer to it.
    words->runAction(engine::SequenceAction::create(
        {engine::ParallelAction::create({engine::MoveByAction::create(0.8f, {0, 70}), engine::FadeOutAction::create(0.8f)}),
         engine::RemoveSelfAction::create()}));
}

}  // namespace

void ShopScene::consumptionFlutterRun(int price, engine::Vec2 at) {
    engine::LabelAtlas* label =
        Utils::addLabelAtlas(price, vk::shop_widgets::PRICE_DIGITS, this, convertToNodeSpace(at), Z_FLUTTER);
    if (label) flutter(label);
}

// A refused purchase says why, not only by its sound; it stays inside the screen however near the edge.
void ShopScene::refusalFlutterRun(const std::string& why, engine::Vec2 at) {
    engine::Label* label = engine::Label::create(why, 22);
    label->setTextColor({190, 30, 24, 255});   // red ink, readable on the light cards
    label->setAnchorPoint({0.5f, 0});
    const float half = label->contentSize().width / 2;
    // The label is centred on x, so half its width is kept free at both sides. With a half width
    // of 100 on a 1024 screen, x 60 becomes 100 and x 1000 becomes 924. The label must not be
    // wider than the screen, or the bounds of the clamp would cross.
    label->setPosition(convertToNodeSpace({std::clamp(at.x, half, visible_.width - half), at.y}));
    addChild(label, Z_FLUTTER);
    flutter(label);
}

void ShopScene::homeCloseCallback() {
    // The shop's music ends before the switch; onEnter() starts it again on the next visit.
    Utils::stopBGM();
    Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_HOME_BUTTON);
    vk::scenes::goHomeDirectly();
}

void ShopScene::chooseCloseCallback() {
    Utils::stopBGM();
    Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_HOME_BUTTON);
    // Passes false so the picture and armature caches are kept, and leaves the shop in place under
    // the loading layer.
    vk::scenes::loadLevelSelectionOverRunningScene(false);
}
