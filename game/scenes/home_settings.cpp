// The settings panel of the home screen: built anew each time it opens, routed touches while open, and
// every switch written to the profile as it changes.
#include "engine/media/armature.h"
#include "engine/media/audio_engine.h"
#include "engine/media/label.h"
#include "engine/media/picture_button.h"
#include "engine/media/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/touch.h"
#include "game/common/app_state.h"
#include "game/common/screen_fit.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/common/vk_menu_item_image.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_store.h"
#include "game/platform/ad_and_analysis.h"
#include "game/scenes/home_scene.h"
#include "game/scenes/settings_words.h"

namespace {

constexpr int kPanelZ = 11;

namespace words = vk::settings_words;

// A place in the panel's own coordinates, shared by a switch's check box and the mark drawn over
// it.
struct MarkPlace {
    float x, y;
};
// The top row's height, from which the music row lies one ROW_STEP lower and the language row two.
// showWords gets the same value, so moving it shifts words, boxes and touch areas together.
constexpr float kSoundRowY = 365;
// In the order of HomeScene's areas: sound on, sound off, music on, music off, English, Chinese.
constexpr std::array<MarkPlace, 6> kMarkPlaces = {{{words::SWITCH_ON_X, kSoundRowY},
                                                   {words::SWITCH_OFF_X, kSoundRowY},
                                                   {words::SWITCH_ON_X, kSoundRowY - words::ROW_STEP},
                                                   {words::SWITCH_OFF_X, kSoundRowY - words::ROW_STEP},
                                                   {words::ENGLISH_X, kSoundRowY - 2 * words::ROW_STEP},
                                                   {words::CHINESE_X, kSoundRowY - 2 * words::ROW_STEP}}};
constexpr float kTitleY = 405;

void click() { Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_HOME_BUTTON); }

// Anchored at its lower left corner, so `at` is that corner and not the centre. The click sounds
// when the finger lands, while the action waits for Ended; a touch that finishes with another
// event type runs nothing.
engine::Button* panelButton(const char* normal, const char* pressed, engine::Vec2 at,
                            std::function<void()> action) {
    engine::Button* button = engine::createPictureButton(normal, pressed);
    button->setAnchorPoint({0, 0});
    button->setPosition(at);
    button->addTouchEventListener([action = std::move(action)](engine::Widget*, engine::TouchEventType type) {
        if (type == engine::TouchEventType::Began) click();
        if (type == engine::TouchEventType::Ended) action();
    });
    return button;
}

}  // namespace

// The home buttons stay disabled until clearSetting enables them again. buildPanel has to come
// before showMarks, which uses the mark pointers without checking them.
void HomeScene::openSettings() {
    setButtonsEnabled(false);
    panelOpen_ = true;
    unschedule("playExercise");
    buildPanel();
    showMarks();
}

// The member pointers set here point at nodes held by the panel's tree, so they are valid only
// while that panel lives; clearSetting drops them all together.
void HomeScene::buildPanel() {
    if (panel_) panel_->removeFromParent();
    panel_ = engine::Sprite::create("setting/settingbannerHome.png");
    engine::Sprite* panel = panel_;
    // Captures the local pointer and not the member, so the callback keeps to the panel it was
    // made for even after panel_ is null or points at a newer one.
    vk::followVisibleSize(panel, [panel](engine::Size) { panel->setPosition(vk::visibleCentre()); });
    addChild(panel_, kPanelZ);

    feedbackButton_ = panelButton("setting/FeedbackBtn.png", "setting/FeedbackBtnDown.png", {30, 17},
                                  [] { showFeedbackInC(); });
    panel_->addChild(feedbackButton_, 2);
    rateButton_ = panelButton("setting/Rate.png", "setting/RateDown.png", {280, 17}, [] { viewAppInMarketInC(); });
    panel_->addChild(rateButton_, 2);
    // Needs both buttons to exist, as it changes their pictures: they were created with the
    // English ones, and this puts the Chinese ones on when if_china is set.
    showLanguage();

    // The index doubles as the Area value: touchArea and touchAreas cast between the two, so the
    // order of kMarkPlaces must follow the enum. The mark gets z 2 to lie above its box.
    for (std::size_t i = 0; i < kMarkPlaces.size(); ++i) {
        engine::Sprite* box = engine::Sprite::create("ShopScene2/checkbox.png");
        box->setPosition(kMarkPlaces[i].x, kMarkPlaces[i].y);
        panel_->addChild(box);
        boxes_[i] = box;
        engine::Sprite* mark = engine::Sprite::create("ShopScene2/equip.png");
        mark->setPosition(kMarkPlaces[i].x, kMarkPlaces[i].y);
        panel_->addChild(mark, 2);
        marks_[i] = mark;
    }

    VkMenuItemImage* close = VkMenuItemImage::create("publish/pausebanner/Xbtn.png", [this](engine::MenuItem*) {
        clearSetting();
    });
    close->setPosition(512, 460);
    engine::Menu* closeMenu = engine::Menu::create({close});
    closeMenu->setPosition(0, 0);
    panel_->addChild(closeMenu, 25);

    if (const std::string version = AdAndAnalysis::getCurVersion(); !version.empty()) {
        engine::Label* label = engine::Label::createWithTTF(version, "fonts/Marker Felt.ttf", 24);
        label->setPosition(715, -125);
        panel_->addChild(label, 2);
    }
}

// The panel's picture is the same in both languages; its title and its rows' words are labels, and the
// two buttons carry their words in their pictures. Shown again when the language changes.
void HomeScene::showLanguage() {
    words::showWords(panel_, kSoundRowY, kTitleY);
    engine::setPictureButtonLooks(feedbackButton_, if_china ? "setting/FeedbackBtnCn.png" : "setting/FeedbackBtn.png",
                                  if_china ? "setting/FeedbackBtnDownCn.png" : "setting/FeedbackBtnDown.png");
    engine::setPictureButtonLooks(rateButton_, if_china ? "setting/RateCn.png" : "setting/Rate.png",
                                  if_china ? "setting/RateDownCn.png" : "setting/RateDown.png");
}

// Both marks of a pair come from one flag, so exactly one of them shows. The panel must have been
// built, since marks_ holds null pointers after clearSetting.
void HomeScene::showMarks() {
    marks_[SOUND_ON]->setVisible(AppState::enableSoundEffectt);
    marks_[SOUND_OFF]->setVisible(!AppState::enableSoundEffectt);
    marks_[MUSIC_ON]->setVisible(AppState::enableBGM);
    marks_[MUSIC_OFF]->setVisible(!AppState::enableBGM);
    marks_[ENGLISH]->setVisible(!if_china);
    marks_[CHINESE]->setVisible(if_china);
}

// A closed panel gives an empty rectangle. WHOLE_PANEL is picked out before the cast because it
// has no entry in boxes_.
engine::Rect HomeScene::touchArea(Area area) const {
    if (!panelOpen_ || !panel_) return {};
    return Utils::worldRect(area == WHOLE_PANEL ? panel_ : boxes_[static_cast<std::size_t>(area)]);
}

// Only while the panel is open; the first matching row acts, and a box acts only when it changes a state.
bool HomeScene::onTouchBegan(const engine::Touch& touch) {
    if (!panelOpen_) return false;
    const engine::Vec2 at = touch.location;
    vk::ProfileStore& store = vk::profileStore();
    auto in = [&](Area area) { return Utils::isPointInRect(at, touchArea(area)); };
    // Each test joins the hit with the state it would change. A tap on English while English is
    // already on therefore fails here, falls through to the WHOLE_PANEL test and, being inside the
    // panel, changes nothing and leaves it open.
    if (in(ENGLISH) && if_china) {
        click();
        if_china = false;
        store.setBool(vk::key::china, false);
        showLanguage();
    } else if (in(CHINESE) && !if_china) {
        click();
        if_china = true;
        store.setBool(vk::key::china, true);
        showLanguage();
    } else if (in(SOUND_ON) && !AppState::enableSoundEffectt) {
        click();   // still off, so it is silent: the switch is heard from the next sound on
        AppState::enableSoundEffectt = true;
        store.setBool(vk::key::Sound, true);
    } else if (in(SOUND_OFF) && AppState::enableSoundEffectt) {
        // Played before the flag is cleared, so the tap that turns the sound off is itself still
        // heard.
        click();
        store.setBool(vk::key::Sound, false);
        AppState::enableSoundEffectt = false;
    } else if (in(MUSIC_ON) && !AppState::enableBGM) {
        click();
        store.setBool(vk::key::BGM, true);
        AppState::enableBGM = true;
        Utils::playBGM(SOUND_FOLDER_GENERAL, MUSIC_MENU);
    } else if (in(MUSIC_OFF) && AppState::enableBGM) {
        click();
        store.setBool(vk::key::BGM, false);
        engine::Audio::instance().stopMusic();
        AppState::enableBGM = false;
    } else if (!in(WHOLE_PANEL)) {
        // A touch outside the panel closes it. The return must skip showMarks, because
        // clearSetting has just emptied marks_.
        clearSetting();
        return false;
    }
    showMarks();
    return false;
}

// The one way to close the panel, shared by the close button and a touch outside. The guard makes
// a second call do nothing, not even click.
void HomeScene::clearSetting() {
    if (!panelOpen_) return;
    click();
    // boardChinese_ is the language at the last closing, so only the net change counts: going from
    // English to Chinese and back within one opening leaves the two equal, and the board is not
    // touched.
    if (if_china != boardChinese_) {
        if (engine::Armature* old = board(boardChinese_)) old->setVisible(false);
        homeVisit(if_china);
    }
    // An action stopped halfway would leave the button at an in-between size, hence the reset to
    // 1.
    buttons_[SETTINGS]->stopAllActions();
    buttons_[SETTINGS]->setScale(1.0f);
    if (panel_) {
        panel_->setVisible(false);
        panel_->removeFromParent();
        panel_ = nullptr;
        rateButton_ = nullptr;
        feedbackButton_ = nullptr;
        marks_ = {};
        boxes_ = {};
    }
    setButtonsEnabled(true);
    panelOpen_ = false;
    // Must come after the comparison above, which needs the old value.
    boardChinese_ = if_china;
}
