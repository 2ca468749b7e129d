/*
 * Runs the level selection: a row of cards, one per campaign chapter, that turn over to show their
 * levels, with status boxes, shop and mode buttons around them. Building the screen reads the
 * progress and computes touch areas before any picture is placed; entering it starts music, timers
 * and the first animation. Cards and levels are not menu items: touches are compared with the
 * computed rectangles, so pictures and rectangles must follow the same scaling. Starting a battle
 * first checks that it is playable, then the allowances, and only then spends them and switches
 * scene. A resize recomputes the rectangles and moves the nodes to match.
 */
#include "game/scenes/choose_scene.h"

#include "game/monsters/level_playability.h"

#include "engine/base/log.h"
#include "engine/media/armature.h"
#include "engine/media/audio_engine.h"
#include "engine/media/label.h"
#include "engine/media/label_atlas.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/scene/actions/actions.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/notification_center.h"
#include "engine/scene/scene.h"
#include "engine/scene/touch.h"
#include "game/common/dialog_text.h"
#include "game/common/game_mode.h"
#include "game/common/language.h"
#include "game/common/screen_fit.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/common/vk_menu_item_image.h"
#include "game/economy/consume_scene.h"
#include "game/economy/profile.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_mirrors.h"
#include "game/economy/profile_store.h"
#include "game/monsters/level_playability.h"
#include "game/monsters/level_table.h"
#include "game/scenes/scene_switch.h"

#include <algorithm>
#include <cstdio>


namespace {

constexpr int Z_BACKGROUND = 0;
constexpr int Z_CARDS = 5;
constexpr int Z_BUTTONS = 10;
constexpr int Z_STATUS = 15;
constexpr int Z_CONSUME = 50;
// The dim lies above cards, buttons and status boxes and directly below the popup. The tutorial
// button uses the z just under the dim, which puts it over the rest of the screen but still behind
// a popup.
constexpr int Z_POPUP_DIM = 39;
constexpr int Z_POPUP = 40;
// Also the height that stays fixed when the row is shrunk: both placed() and the card row scale
// about it.
constexpr float CARD_Y = 425;
// The stamina, gem and gold boxes, in 512ths of the screen width.
constexpr std::array<float, 3> STATUS_BOX_X = {131, 251, 371};
constexpr float BACKGROUND_DELAY = 1.0f;
// How long a locked chapter may show its levels before its card turns back by itself.
constexpr float LOCKED_CARD_OPEN_SECONDS = 3.0f;
// The digit pictures of this screen hold "0123456789,".
constexpr int DIGIT_GLYPHS = 11;

// The format must take exactly one int. Text beyond 63 characters is cut off by snprintf.
std::string formatted(const char* format, int n) {
    char text[64];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// The two stages of each card's turn, in seconds.
// The same again for the cards after the drawn ones.
constexpr std::array<std::array<float, 2>, ChooseScene::DRAWN_CARDS> TURN_SECONDS = {
    {{0.3f, 0.6f}, {0.4f, 0.5f}, {0.5f, 0.4f}, {0.6f, 0.3f}}};

}  // namespace

engine::Scene* ChooseScene::createScene(Opening opening) {
    engine::Scene* scene = engine::Scene::create();
    if (ChooseScene* layer = create()) {
        // Set after create(), so init() has already run and cannot use it; startScene reads it
        // when the screen is entered.
        layer->opening_ = opening;
        scene->addChild(layer);
    }
    return scene;
}

// Chapters and levels count from 1. With the furthest at 2-3, all of chapter 1 and levels 2-1 to
// 2-3 are open, while 2-4 and 3-1 are locked.
bool ChooseScene::isLevelUnlocked(int scene, int level, int furthestScene, int furthestLevel) {
    return scene < furthestScene || (scene == furthestScene && level <= furthestLevel);
}

// Its popup leaves with it, and so does the block the popup put on the other screens.
ChooseScene::~ChooseScene() {
    if (popup_) _Shadow = false;
}

bool ChooseScene::init() {
    if (!Layer::init()) return false;
    size_ = engine::Director::instance().visibleSize();
    const vk::profile::CampaignProgress furthest = vk::profile::furthestLevel();
    furthestScene_ = furthest.chapter;
    furthestLevel_ = furthest.level;
    const int cards = campaignChapterCount();
    cards_.resize(static_cast<std::size_t>(cards));
    closedCardRects_.resize(cards_.size());
    openCardRects_.resize(cards_.size());
    // Up to DRAWN_CARDS cards keep their full size; more shrink to fit the same width, so five
    // cards with four drawn get 0.8. It must be known before computeRects, which scales the touch
    // areas with it.
    cardScale_ = std::min(1.0f, static_cast<float>(DRAWN_CARDS) / static_cast<float>(cards));
    computeRects();

    consume_ = ConsumeScene::create();
    consume_->setTag(ConsumeScene::HOST_WITH_GEM_LABEL_TAG);
    consume_->setGemsChangedHandler([this] { refreshCounts(); });
    // Lets a tap outside the stamina dialog dismiss it.
    consume_->setCloseOnTapBeside(true);
    addChild(consume_, Z_CONSUME);

    buildBackgrounds();
    buildCards();
    buildButtons();
    statusBarCreate();
    consume_->visiTired(staminaBox_.minX() + 40, 724);
    // Needs the locks and stars that buildCards has made.
    ifChooseLevel();
    buildModeButton();
    engine::NotificationCenter::instance().addObserver(this, engine::Director::kVisibleSizeChanged, [this](engine::Ref*) {
        layOut(engine::Director::instance().visibleSize());
    });

    engine::TouchListener* listener = engine::TouchListener::create();
    // onTouchBegan accepts each touch, so with swallowing on, none that reaches this screen goes
    // on to a listener behind it.
    listener->setSwallowTouches(true);
    listener->onBegan = [this](const engine::Touch& touch) { return onTouchBegan(touch); };
    listener->onEnded = [this](const engine::Touch& touch) { onTouchEnded(touch); };
    addTouchListener(listener);
    return true;
}

// Music, the clock-driven allowances and the entry animation start only when the screen is shown, so a
// selection replaced before it enters (a host's quick start) changes nothing.
void ChooseScene::onEnter() {
    Layer::onEnter();
    // A scene can be entered again after another one covered it; the music, the timer and the
    // entry animation are started just the first time.
    if (entered_) return;
    entered_ = true;
    // Music that is already playing goes on instead of starting over.
    if (!engine::Audio::instance().isMusicPlaying()) Utils::playBGM(SOUND_FOLDER_GENERAL, MUSIC_MENU);
    consume_->timerTired(true);
    engine::log("level selection: furthest level %d-%d, stamina %d", furthestScene_, furthestLevel_, TIRED);
    startScene();
}

void ChooseScene::computeRects() {
    const float w = size_.width;
    // Each card's touch areas keep the offsets from its centre they have on a 1024-wide screen, so they
    // stay on the card however wide the screen is.
    for (int i = 1; i <= cardCount(); ++i) {
        // With the card's centre at x 139 and full scale, the area spans x 25 to 263 and y 190 to
        // 680.
        closedCardRects_[static_cast<std::size_t>(i - 1)] = placed({cardX(i) - 114, 190, 238, 490});
        // The area of an open card shifts by two more pixels to the right with each card.
        openCardRects_[static_cast<std::size_t>(i - 1)] = placed({cardX(i) - 112 + 2.0f * (i - 1), 190, 220, 475});
    }
    // Not what triggers the mode button, which is a menu item: onTouchEnded uses this area to keep
    // a tap there from closing the cards.
    modeZone_ = {w / 2 - 317, 104, 317, 55};
    shopZone_ = {w / 2 + 180, 104, 115, 55};
    // Each box's touch area is its picture (224 wide, centred where the picture stands).
    const auto box = [w](float x) { return engine::Rect{x / 512 * w - 112, 700, 224, 54}; };
    staminaBox_ = box(STATUS_BOX_X[0]);
    gemBox_ = box(STATUS_BOX_X[1]);
    goldBox_ = box(STATUS_BOX_X[2]);
}

// After a resize: everything placed from the screen's width moves to where the new width puts it, the
// backgrounds cover it, and the open or closed cards and any popup stay as they are.
void ChooseScene::layOut(engine::Size visible) {
    size_ = visible;
    // Has to come first, because the shop button and the stamina display below take their places
    // from the new rectangles.
    computeRects();
    for (engine::Sprite* bg : backgrounds_) {
        bg->setPosition(size_.width / 2, 0);
        // Enlarged only when the screen is wider than the picture: one 1000 wide gets 1.25 on a
        // screen of 1250. A narrower screen crops the sides instead of shrinking it.
        bg->setScale(std::max(1.0f, size_.width / bg->contentSize().width));
    }
    // These positions are inside cardRow_, which applies the scale, so they stay unscaled here.
    // The level slots are children of the back and move with it.
    for (int i = 1; i <= cardCount(); ++i) {
        Card& card = cards_[static_cast<std::size_t>(i - 1)];
        card.front->setPosition(cardX(i), CARD_Y);
        card.back->setPosition(cardX(i), CARD_Y);
    }
    for (std::size_t b = 0; b < statusBoxes_.size(); ++b) statusBoxes_[b]->setPosition(STATUS_BOX_X[b] / 512 * size_.width, 724);
    consume_->placeTired(staminaBox_.minX() + 40, 724);
    shopButton_->setPosition(rectCentre(shopZone_));
    shopFlash_->setPosition(rectCentre(shopZone_));
    placeModeButton();
}

// Serves both the first build and a resize. Half the button's size goes into the position, so
// pictures of different sizes keep the same right and lower edge, 7 left of the screen's middle
// and at y 100.
void ChooseScene::placeModeButton() {
    const engine::Size button = modeButton_->contentSize();
    modeButton_->setPosition(size_.width / 2 - 7 - button.width / 2, 100 + button.height / 2);
    // Exists only while the tutorial is pending, and gets its size here, not where it is created.
    if (modeSwallow_) {
        modeSwallow_->setContentSize(size_);
        modeSwallow_->setPosition(size_.width / 2, size_.height / 2);
    }
    if (finger_) finger_->setPosition(modeButton_->positionX() + button.width / 2, modeButton_->positionY());
}

engine::Vec2 ChooseScene::cardCentre(int card) const { return rectCentre(closedCardRects_[card - 1]); }

// The centre before the row is scaled: 139, 389, 639 and 889 for the first four cards, passed
// through sx. Use cardCentre for the place on the screen.
float ChooseScene::cardX(int card) const { return sx(139 + 250.0f * (card - 1)); }

// Level 1 is centred at y 600 - 79 + 37.5 = 558.5 and each further level 79 lower, which leaves 4
// between rows 75 high. The result is already scaled by placed().
engine::Vec2 ChooseScene::levelCentre(int card, int level) const {
    return placed(engine::Vec2{cardX(card) - 2.5f, 600 - 79.0f * level + 75 / 2.0f});
}

engine::Rect ChooseScene::levelRect(int card, int level) const {
    const engine::Vec2 c = levelCentre(card, level);
    // The centre has been through placed(), so only the size still needs the scale.
    const float w = 189 * cardScale_, h = 75 * cardScale_;
    return {c.x - w / 2, c.y - h / 2, w, h};
}

// Maps a point of the unscaled layout to the screen by shrinking towards the left edge and CARD_Y.
// At 0.8 the point 139, 558.5 lands at 111.2, 531.8. The node cardRow_ does the same to the
// pictures, and the two must be changed together.
engine::Vec2 ChooseScene::placed(engine::Vec2 p) const { return {p.x * cardScale_, CARD_Y + (p.y - CARD_Y) * cardScale_}; }

engine::Rect ChooseScene::placed(const engine::Rect& r) const {
    const engine::Vec2 corner = placed(r.origin);
    return {corner.x, corner.y, r.size.width * cardScale_, r.size.height * cardScale_};
}

void ChooseScene::buildBackgrounds() {
    for (int b = 0; b < DRAWN_CARDS; ++b) {
        engine::Sprite* bg = engine::Sprite::create(formatted("game/bg%d.jpg", b));
        bg->setAnchorPoint({0.5f, 0});
        bg->setPosition(size_.width / 2, 0);
        // Only the first is visible at the start; showBackground swaps them later.
        bg->setVisible(b == 0);
        // Without it the fades in showBackground would change the picture but leave its top part,
        // a child sprite, fully opaque.
        bg->setCascadeOpacityEnabled(true);
        // The top of this one comes as two sheet frames pinned to the left and right edges; the
        // others have a single centred picture.
        if (b == 2) {
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile("game/bg2_top.plist");
            engine::Sprite* left = engine::Sprite::createWithSpriteFrameName("bg2_topl.png");
            left->setAnchorPoint({0, 0});
            left->setPosition(0, 0);
            bg->addChild(left, 1);
            engine::Sprite* right = engine::Sprite::createWithSpriteFrameName("bg2_topr.png");
            right->setAnchorPoint({1, 0});
            right->setPosition(bg->contentSize().width, 0);
            bg->addChild(right, 1);
        } else {
            engine::Sprite* top = engine::Sprite::create(formatted("game/bg%d_top.png", b));
            top->setAnchorPoint({0.5f, 0});
            top->setPosition(bg->contentSize().width / 2, 0);
            bg->addChild(top, 1);
        }
        backgrounds_[static_cast<std::size_t>(b)] = bg;
        addChild(bg, Z_BACKGROUND);
    }
}

void ChooseScene::buildCards() {
    cardRow_ = engine::Node::create();
    cardRow_->setScale(cardScale_);
    // Scaling alone would pull the row towards y 0. At 0.8 this shift is 425 * 0.2 = 85, and 85 +
    // 0.8 * 425 gives 425 again, so the cards stay at their height.
    cardRow_->setPosition(0, CARD_Y * (1 - cardScale_));
    addChild(cardRow_, Z_CARDS);
    for (int i = 1; i <= cardCount(); ++i) {
        Card& card = cards_[static_cast<std::size_t>(i - 1)];
        // chapterLook counts from 0 and also picks the background, while the picture names on the
        // cards count from 1.
        const int look = chapterLook(i - 1) + 1;
        const engine::Vec2 at{cardX(i), CARD_Y};
        card.front = engine::Sprite::create(formatted("ChooseScene2/level%d.png", look));
        card.front->setPosition(at);
        cardRow_->addChild(card.front);
        engine::Sprite* title = engine::Sprite::create(formatted(if_china ? "ShopSceneC/name_%d.png" : "ChooseScene2/name_%d.png", look));
        title->setPosition(card.front->contentSize().width / 2, card.front->contentSize().height - 40);
        card.front->addChild(title, 1);
        // Chosen by the card's number and not by its look, so cards after the third show no boss.
        if (i <= 3) {
            engine::Sprite* boss = engine::Sprite::create(formatted("ChooseScene2/level%dboss.png", i));
            boss->setPosition(card.front->contentSize().width / 2, 60);
            card.front->addChild(boss, 1);
        }
        card.sceneLock = engine::Sprite::create("ChooseScene2/lock.png");
        card.sceneLock->setPosition(card.front->contentSize().width / 2, card.front->contentSize().height / 2);
        card.front->addChild(card.sceneLock, 2);

        card.back = engine::Sprite::create("ChooseScene2/fan.png");
        card.back->setPosition(at);
        card.back->setVisible(false);
        cardRow_->addChild(card.back);
        for (int l = 1; l <= LEVELS_PER_CARD; ++l) {
            // levelCentre gives a point on the screen; the conversion undoes the row's scale and
            // the back's position, so that a slot is drawn where levelRect tests for touches. The
            // back must therefore already be placed in the row, at its normal scale.
            const engine::Vec2 slotAt = card.back->convertToNodeSpace(levelCentre(i, l));
            engine::Sprite* slot = engine::Sprite::create("ChooseScene2/chooselevelbg.png");
            slot->setPosition(slotAt);
            card.back->addChild(slot, 1);
            Utils::addLabelAtlas(l, "ChooseScene/levelnumber.png", slot,
                                 {slot->contentSize().width / 2, slot->contentSize().height / 2}, 1, DIGIT_GLYPHS);
            engine::Sprite* lock = engine::Sprite::create("ChooseScene2/lock.png");
            lock->setPosition(slot->contentSize().width - 30, slot->contentSize().height / 2);
            slot->addChild(lock, 2);
            // A won level shows a star where a locked one shows its lock.
            engine::Sprite* star = engine::Sprite::create("ChooseScene2/levelstar.png");
            star->setPosition(lock->position());
            slot->addChild(star, 2);
            card.slots[static_cast<std::size_t>(l - 1)] = slot;
            card.locks[static_cast<std::size_t>(l - 1)] = lock;
            card.stars[static_cast<std::size_t>(l - 1)] = star;
        }
    }
}

// Sets each lock and star from the progress read in init() and the wins stored in the profile.
void ChooseScene::ifChooseLevel() {
    for (int i = 1; i <= cardCount(); ++i) {
        Card& card = cards_[static_cast<std::size_t>(i - 1)];
        card.sceneLock->setVisible(i > furthestScene_);
        for (int l = 1; l <= LEVELS_PER_CARD; ++l) {
            card.locks[static_cast<std::size_t>(l - 1)]->setVisible(
                !isLevelUnlocked(i, l, furthestScene_, furthestLevel_));
            // Winning is a separate question from being open: a level that is open but not yet won
            // shows neither picture.
            card.stars[static_cast<std::size_t>(l - 1)]->setVisible(vk::profile::levelWon({i, l}));
        }
    }
}

void ChooseScene::buildButtons() {
    VkMenuItemImage* home = VkMenuItemImage::create("ShopScene2/homebtn.png", [this](engine::MenuItem*) { homeCloseCallback(); });
    home->setPosition(60, size_.height - 60);
    home->setName("home");
    VkMenuItemImage* shop = VkMenuItemImage::create(if_china ? "ShopSceneC/shopbtn.png" : "ChooseScene2/shopbtn.png",
                                                    [this](engine::MenuItem*) { shopCloseCallback(); });
    shop->setPosition(rectCentre(shopZone_));
    shop->setName("shop");
    shopButton_ = shop;
    engine::Sprite* flash = engine::Sprite::create("ShopScene/Cash/special/diamondflash.png");
    flash->setPosition(rectCentre(shopZone_));
    shopFlash_ = flash;
    flash->runAction(engine::RepeatForeverAction::create(engine::SequenceAction::create({
        engine::RotateToAction::create(2.0f, 180),
        engine::RotateToAction::create(2.0f, 360),
    })));
    // One step below the menu, so the turning flash stays behind the shop button.
    addChild(flash, Z_BUTTONS - 1);
    engine::Menu* menu = engine::Menu::create({home, shop});
    menu->setPosition(0, 0);
    addChild(menu, Z_BUTTONS);
}

// Builds either the tutorial button or the endless one, depending on the teach_level flag in the
// profile.
void ChooseScene::buildModeButton() {
    const bool tutorialFirst = vk::profileStore().getBool(vk::key::teach_level);
    std::vector<engine::MenuItem*> items;
    VkMenuItemImage* button = nullptr;
    if (tutorialFirst) {
        // The tutorial is the only way on: a screen-sized item behind its button takes every other touch.
        modeSwallow_ = engine::MenuItem::create();
        // Added before the button, which lies on top of it and so still gets its own taps.
        items.push_back(modeSwallow_);
        button = VkMenuItemImage::create(if_china ? "ShopSceneC/GUIDEbtn_CN.png" : "ChooseScene2/GUIDEbtn.png",
                                         [this](engine::MenuItem*) { teachCloseCallback(); });
        button->setName("tutorial");
    } else {
        // Changes only the picture. A locked button still reacts, because endCloseCallback answers
        // the tap with a notice about the lock.
        const bool open = isEndlessUnlocked(furthestScene_);
        const char* picture = if_china ? (open ? "ShopSceneC/ENDLESSMODEbtn_CN.png" : "ShopSceneC/ENDLESSMODEbtn_CNblack.png")
                                       : (open ? "ChooseScene2/ENDLESSMODEbtn.png" : "ChooseScene2/ENDLESSMODEbtnBlack.png");
        button = VkMenuItemImage::create(picture, [this](engine::MenuItem*) { endCloseCallback(); });
        button->setName("endless");
    }
    modeButton_ = button;
    items.push_back(button);
    modeMenu_ = engine::Menu::create(items);
    modeMenu_->setPosition(0, 0);
    addChild(modeMenu_, tutorialFirst ? Z_POPUP_DIM - 1 : Z_BUTTONS);
    if (tutorialFirst) {
        // The pointing finger is an extra: if its armature cannot be created, the button works
        // without it.
        if ((finger_ = engine::Armature::create("Guidefinger"))) {
            finger_->play("tap", 1);
            addChild(finger_, Z_POPUP_DIM - 1);
        }
    }
    // Comes last because it places the button, the screen-sized item and the finger, whichever of
    // them exist.
    placeModeButton();
}

void ChooseScene::statusBarCreate() {
    // In the order stamina, gems, gold, the same as STATUS_BOX_X; layOut relies on it.
    std::array<engine::Sprite*, 3>& boxes = statusBoxes_;
    for (std::size_t b = 0; b < boxes.size(); ++b) {
        boxes[b] = engine::Sprite::create("ChooseScene/scorebg.png");
        boxes[b]->setPosition(STATUS_BOX_X[b] / 512 * size_.width, 724);
        addChild(boxes[b], Z_STATUS);
    }
    for (auto [box, icon] : {std::pair{boxes[1], "ChooseScene/diamondicon.png"}, std::pair{boxes[2], "ChooseScene/coinicon.png"}}) {
        engine::Sprite* sprite = engine::Sprite::create(icon);
        sprite->setAnchorPoint({1, 0});
        sprite->setPosition(54, box == boxes[1] ? 6 : 8);
        box->addChild(sprite, 1);
    }
    staminaBoxPicture_ = boxes[0];
    gemLabel_ = Utils::addLabelAtlas(0, "game/numbers.png", boxes[1], {62, 27}, 1, DIGIT_GLYPHS);
    goldLabel_ = Utils::addLabelAtlas(0, "game/numbers.png", boxes[2], {62, 27}, 1, DIGIT_GLYPHS);
    for (engine::LabelAtlas* label : {gemLabel_, goldLabel_}) {
        // Anchored at the left, so a number with more digits grows to the right, away from the
        // icon.
        if (label) label->setAnchorPoint({0, 0.5f});
    }
    // The labels are created with 0; this fills in the real amounts instead of waiting half a
    // second for the timer.
    refreshCounts();
    // Gold and gems change under this screen too (the sign-in award, a refill).
    schedule([this](float) { refreshCounts(); }, 0.5f, "refreshCounts");
}

void ChooseScene::refreshCounts() {
    Utils::updateLabelAtlas(gemLabel_, vk::profile::gems());
    Utils::updateLabelAtlas(goldLabel_, vk::profile::gold());
}

// Called once, on the first entry. It shows the endless mode notice if it is due, then either
// opens the furthest card at once or unfolds the whole row.
void ChooseScene::startScene() {
    vk::ProfileStore& store = vk::profileStore();
    // The stored flag makes the notice appear a single time, the first time this screen is entered
    // with chapter 2 as the furthest.
    if (furthestScene_ == 2 && !store.getBool(vk::key::Endless)) {
        store.setBool(vk::key::Endless, true);
        showPopup(vk::EndlessNotice::Unlocked);
        engine::log("level selection: the endless mode is unlocked");
    }
    // Skipped while the tutorial is pending, as its button is then the only way on.
    if (opening_ == Opening::furthestCardOpen && !store.getBool(vk::key::teach_level)) {
        // Backgrounds count chapters from 0 and cards from 1: for chapter 3 this shows background
        // chapter 2 and opens card 3.
        showBackground(furthestScene_ - 1);
        optionCardFun(furthestScene_);
        return;
    }
    for (int i = 0; i < cardCount(); ++i) {
        Card& card = cards_[static_cast<std::size_t>(i)];
        // Each card widens from nothing, 0.15 s after the one before it. The fourth starts at 0.45
        // s and is full at 0.75 s.
        card.front->setScale(0, 1);
        card.front->runAction(engine::SequenceAction::create({
            engine::DelayAction::create(0.15f * i),
            engine::ScaleToAction::create(0.3f, 1, 1),
        }));
    }
}

bool ChooseScene::anyCardBusy() const {
    for (const Card& card : cards_) {
        if (card.busy) return true;
    }
    return false;
}

// Turns a closed card to its levels. A card that is open or still turning is left alone, so a fast
// second tap does nothing.
void ChooseScene::optionCardFun(int i) {
    Card& card = cards_[static_cast<std::size_t>(i - 1)];
    if (card.open || card.busy) return;
    // The unfolding from startScene may still be running; it would fight with the turn over the
    // scale, so it is stopped and the width set to full.
    card.front->stopAllActions();
    card.front->setScale(1);
    turnCard(i, card.front, card.back, true);
    // An open chapter brings its background along after a second. A locked one may be looked at,
    // keeps the current background and closes itself.
    if (i <= furthestScene_) {
        scheduleOnce([this, i](float) { showBackground(i - 1); }, BACKGROUND_DELAY, "background");
    } else {
        // The card number in the timer's name keeps the timers of several locked cards apart.
        scheduleOnce([this, i](float) { closeCard(i); }, LOCKED_CARD_OPEN_SECONDS, formatted("closeCard%d", i));
    }
}

void ChooseScene::closeCard(int i) {
    Card& card = cards_[static_cast<std::size_t>(i - 1)];
    // Makes it harmless for the timer or closeAllCards to call this on a card that is already
    // closed or in the middle of a turn.
    if (!card.open || card.busy) return;
    turnCard(i, card.back, card.front, false);
}

// The shown side narrows to nothing, then the other side widens from nothing: a card turning over.
void ChooseScene::turnCard(int i, engine::Sprite* shown, engine::Sprite* hidden, bool opens) {
    // Set for the whole turn and cleared in the last step, together with the change of open. Until
    // then the touch code passes over this card.
    cards_[static_cast<std::size_t>(i - 1)].busy = true;
    // Card 5 uses the times of card 1 again when four are drawn. Both stages add up to 0.9 s for
    // each card, only the split differs.
    const auto& turn = TURN_SECONDS[static_cast<std::size_t>((i - 1) % DRAWN_CARDS)];
    shown->runAction(engine::SequenceAction::create({
        engine::ScaleToAction::create(turn[0], 0, 1),
        engine::HideAction::create(),
    }));
    hidden->setScale(0, 1);
    // The wait equals the first stage, so this side begins to widen just when the other has shrunk
    // to nothing.
    hidden->runAction(engine::SequenceAction::create({
        engine::DelayAction::create(turn[0]),
        engine::ShowAction::create(),
        engine::ScaleToAction::create(turn[1], 1, 1),
        engine::CallAction::create([this, i, opens] {
            Card& c = cards_[static_cast<std::size_t>(i - 1)];
            c.busy = false;
            c.open = opens;
        }),
    }));
}

void ChooseScene::closeAllCards() {
    for (int i = 1; i <= cardCount(); ++i) closeCard(i);
}

// Takes a chapter counted from 0. Nothing happens for one out of range or one whose look is
// already on the screen, so moving between chapters that share a picture causes no fade.
void ChooseScene::showBackground(int scene) {
    if (scene < 0 || scene >= cardCount() || chapterLook(scene) == shownBackground_) return;
    engine::Sprite* old = backgrounds_[static_cast<std::size_t>(shownBackground_)];
    engine::Sprite* next = backgrounds_[static_cast<std::size_t>(chapterLook(scene))];
    shownBackground_ = chapterLook(scene);
    next->stopAllActions();
    next->setOpacity(0);
    next->setVisible(true);
    next->setLocalZOrder(Z_BACKGROUND + 1);
    old->setLocalZOrder(Z_BACKGROUND);
    // Waits while the old background fades out and then fades in, so the change takes 1.6 s in
    // all.
    next->runAction(engine::SequenceAction::create({engine::DelayAction::create(0.8f), engine::FadeInAction::create(0.8f)}));
    old->runAction(engine::SequenceAction::create({engine::FadeOutAction::create(0.8f), engine::HideAction::create()}));
}

// Covers both kinds of popup: the endless notice owned by this screen and a dialog of the stamina
// display.
bool ChooseScene::popupOpen() const { return popup_ != nullptr || (consume_ && consume_->dialogOpen()); }

void ChooseScene::showPopup(vk::EndlessNotice notice) {
    // Closes whatever is open first, so the pointers below do not lose a popup that is still on
    // the screen.
    cancelTiredLayer();
    engine::ColorLayer* dim = vk::createScreenDim([this] { cancelTiredLayer(); });
    addChild(dim, Z_POPUP_DIM);
    engine::Sprite* popup = engine::Sprite::create(vk::endlessNoticePicture(notice));
    vk::addEndlessNoticeBody(popup, notice);
    // Starts small near the mode button and grows while moving to the middle of the screen.
    popup->setPosition(size_.width / 2 - 157, 150);
    popup->setScale(0.1f);
    popup->runAction(engine::ParallelAction::create({
        engine::MoveToAction::create(0.25f, vk::visibleCentre()),
        engine::ScaleToAction::create(0.25f, 1.0f),
    }));
    VkMenuItemImage* close = VkMenuItemImage::create("publish/pausebanner/Xbtn.png", [this](engine::MenuItem*) { cancelTiredLayer(); });
    close->setPosition(514, 258);
    close->setName("close");
    engine::Menu* menu = engine::Menu::create({close});
    menu->setPosition(0, 0);
    popup->addChild(menu, 1);
    addChild(popup, Z_POPUP);
    vk::followVisibleSize(popup, [popup](engine::Size) {
        // The running move aims at the middle of the old screen, so it is stopped and the popup
        // put in its final state.
        popup->stopAllActions();
        popup->setScale(1);
        popup->setPosition(vk::visibleCentre());
    });
    popup_ = popup;
    popupDim_ = dim;
    // Must be cleared again whenever the popup goes, which cancelTiredLayer and the destructor
    // both do.
    _Shadow = true;
}

// Closes the endless notice or, if there is none, the dialog of the stamina display. With neither
// open it does nothing, so showPopup can call it without a check.
void ChooseScene::cancelTiredLayer() {
    if (popup_) {
        Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_HOME_BUTTON);
        popup_->removeFromParent();
        popupDim_->removeFromParent();
        popup_ = nullptr;
        popupDim_ = nullptr;
        _Shadow = false;
    } else if (consume_ && consume_->dialog()) {
        consume_->cancelTiredLayer();
    }
}

void ChooseScene::popupEndlessWin(bool usedUp) {
    showPopup(usedUp ? vk::EndlessNotice::UsedUp : vk::EndlessNotice::Locked);
}

bool ChooseScene::onTouchBegan(const engine::Touch& touch) {
    // Cards count from 1, so 0 stands for a touch that began beside them all.
    cardAtTouchDown_ = 0;
    for (int i = 1; i <= cardCount(); ++i) {
        if (closedCardRects_[static_cast<std::size_t>(i - 1)].containsPoint(touch.location)) cardAtTouchDown_ = i;
    }
    return true;
}

// Decides what a tap does, in a fixed order: status boxes, an open popup, the levels and faces of
// open cards, closed cards, and finally the space around them. Each match ends the search.
void ChooseScene::onTouchEnded(const engine::Touch& touch) {
    const engine::Vec2 p = touch.location;
    if (staminaBox_.containsPoint(p) && !popupOpen()) {
        consume_->tiredUI();
        return;
    }
    // A tap on the gem or gold box is used up here, so it does not count as a tap beside the cards
    // and close them.
    if ((gemBox_.containsPoint(p) || goldBox_.containsPoint(p)) && !popupOpen()) return;
    // With a popup open, a tap that gets here only closes it; the cards behind do not react.
    if (popupOpen()) {
        cancelTiredLayer();
        return;
    }
    for (int i = 1; i <= cardCount(); ++i) {
        const Card& card = cards_[static_cast<std::size_t>(i - 1)];
        if (!card.open || card.busy) continue;
        // The level rows lie within the card's own area, so they are tested before it; otherwise a
        // tap on a level would just close the card.
        for (int l = 1; l <= LEVELS_PER_CARD; ++l) {
            if (!levelRect(i, l).containsPoint(p)) continue;
            if (!isLevelUnlocked(i, l, furthestScene_, furthestLevel_)) {
                Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_BUTTON_ERROR);
                Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_HOME_BUTTON);
                engine::log("level selection: level %d-%d is locked", i, l);
                closeCard(i);
                return;
            }
            // Checked before the stamina, so a battle that cannot be played costs nothing and does
            // not open the stamina dialog.
            if (refusedAsUnplayable(i, l)) return;
            if (vk::profile::stamina() < 1) {
                consume_->tiredUI();
                return;
            }
            // Paid before the switch of scene; the log line in LoadingGameScene therefore reports
            // what is left.
            vk::profile::addStamina(-1);
            Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_HOME_BUTTON);
            LoadingGameScene(i, l);
            return;
        }
        if (openCardRects_[static_cast<std::size_t>(i - 1)].containsPoint(p)) {
            Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_HOME_BUTTON);
            closeCard(i);
            return;
        }
    }
    for (int i = 1; i <= cardCount(); ++i) {
        const Card& card = cards_[static_cast<std::size_t>(i - 1)];
        // The touch must begin and end on the same card, so a finger dragged from elsewhere does
        // not turn it.
        if (!card.open && !card.busy && i == cardAtTouchDown_ &&
            closedCardRects_[static_cast<std::size_t>(i - 1)].containsPoint(p)) {
            Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_HOME_BUTTON);
            optionCardFun(i);
            return;
        }
    }
    bool onCard = false;
    for (const engine::Rect& r : closedCardRects_) onCard = onCard || r.containsPoint(p);
    // A tap on free space closes the open cards, but not while one is turning.
    if (!onCard && !modeZone_.containsPoint(p) && !shopZone_.containsPoint(p) && !anyCardBusy()) closeAllCards();
}

// A level of -1 means the endless mode, with scene as its tier, and scene 0 means the tutorial.
// The cases differ only in the log line. Stamina and runs are the caller's concern and must be
// settled before this.
void ChooseScene::LoadingGameScene(int scene, int level) {
    if (level == -1) {
        engine::log("level selection: endless tier %d", scene);
    } else if (scene == 0) {
        engine::log("level selection: tutorial");
    } else {
        engine::log("level selection: level %d-%d for one stamina, %d left", scene, level, vk::profile::stamina());
    }
    vk::scenes::startBattle(scene, level);
}

void ChooseScene::endCloseCallback() {
    if (popupOpen()) return;
    if (!isEndlessUnlocked(furthestScene_)) {
        Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_BUTTON_ERROR);
        popupEndlessWin(false);
        return;
    }
    // The same tier plus one is checked here and started below. Like the two checks that follow,
    // this comes before anything is spent.
    if (refusedAsUnplayable(vk::unlockedEndlessTier() + 1, -1)) return;
    const int runs = vk::profile::endlessRunsLeft();
    if (runs <= 0) {
        popupEndlessWin(true);
        return;
    }
    if (vk::profile::stamina() <= 0) {
        consume_->tiredUI();
        return;
    }
    // Run and stamina are taken together, once no check can stop the battle any more. With three
    // runs left, two remain after this.
    vk::profile::setEndlessRunsLeft(runs - 1);
    vk::profile::addStamina(-1);
    Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_HOME_BUTTON);
    LoadingGameScene(vk::unlockedEndlessTier() + 1, -1);
}

void ChooseScene::teachCloseCallback() {
    // The tutorial is free: only the playability check applies, and neither stamina nor a run is
    // taken.
    if (refusedAsUnplayable(0, 0)) return;
    Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_HOME_BUTTON);
    LoadingGameScene(0, 0);
}

// Returns true when the battle must not start, and the caller then has to stop. An empty reason
// means it can be played. A refusal is logged, kept in refusedBattle_, heard as an error sound and
// shown on the screen.
bool ChooseScene::refusedAsUnplayable(int scene, int level) {
    const std::string reason = vk::unplayableChoiceReason(scene, level);
    if (reason.empty()) return false;
    engine::logEvenWhenQuiet("level selection: the battle cannot be played: %s", reason.c_str());
    refusedBattle_ = reason;
    Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_BUTTON_ERROR);
    // Created at the first refusal and left standing; later ones only repeat the log line and the
    // sound.
    if (!refusalNotice_) {
        engine::Label* notice = engine::Label::create(
            if_china ? "数据表有误，这一关无法进行" : "THIS BATTLE CANNOT BE PLAYED: ITS TABLES ARE BROKEN", 26);
        const engine::Size visible = engine::Director::instance().visibleSize();
        notice->setAnchorPoint({0.5f, 0.5f});
        notice->setPosition(visible.width * 0.5f, visible.height * 0.04f);   // on the grass, clear of the buttons
        addChild(notice, 100);
        refusalNotice_ = notice;
    }
    return true;
}

void ChooseScene::homeCloseCallback() {
    // The home button stays out of action while a popup is open. The back key reaches this too,
    // but closes an open popup through cancelTiredLayer instead.
    if (popupOpen()) return;
    Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_HOME_BUTTON);
    vk::scenes::goHome();
}

void ChooseScene::shopCloseCallback() {
    if (popupOpen()) return;
    Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_HOME_BUTTON);
    vk::scenes::goToShop(false);
}
