/*
 * Supplies the pieces that dialogs share: placement on the visible screen, the scene and level
 * sign, buttons that ignore presses made too early, the body text and the settings panel. The
 * early-press guard compares the clock at wiring time with the clock at the press. The settings
 * panel hides the visible children of its dialog, writes each choice both to the profile store and
 * to the running game's flags, and brings the children back when it leaves.
 */
#include "game/scenes/dialog_parts.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/media/label_atlas.h"
#include "engine/media/sprite.h"
#include "engine/media/texture_cache.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/button.h"
#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "game/common/app_state.h"
#include "game/common/dialog_text.h"
#include "game/common/language.h"
#include "game/common/screen_fit.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/common/vk_menu_item_image.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_store.h"
#include "game/scenes/settings_words.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace vk::dialogs {

// The dialog covers the visible area and the root stands at its bottom middle: a visible width of
// 1136 puts the root at x 568. Both nodes are captured as plain pointers, so they must live as
// long as the callback can run.
void keepOnScreen(engine::Node* dialog, engine::Node* root) {
    followVisibleSize(dialog, [dialog, root](engine::Size visible) {
        dialog->setContentSize(visible);
        dialog->setPosition(engine::Director::instance().visibleOrigin());
        if (root) root->setPosition(visible.width * 0.5f, 0);
    });
}

void initSceneLevelSign(int sceneNumber, int levelNumber, engine::Node* parent, int z) {
    engine::Texture* digits = engine::TextureCache::instance().addImage("pausebanner/level123.png");
    // The picture is a strip of ten equally wide digits: 310 pixels give a glyph width of 31 and a
    // half of 15 after truncation, so the numbers go to x -42 and 42. Without the texture the
    // width is 0 and the places are -27 and 27.
    const float glyphWidth = digits ? digits->pixelsWide() / 10.0f : 0;
    const float half = std::trunc(glyphWidth * 0.5f);
    Utils::addLabelAtlas(sceneNumber, digits, parent, {-half - 27, 487}, z);
    Utils::addLabelAtlas(levelNumber, digits, parent, {half + 27, 487}, z);
}

namespace {

// A clock set back by the player does not hold the dialog shut.
bool momentPassed(std::int64_t shownAt) {
    const std::int64_t now = engine::Clock::instance().nowMicros();
    return now < shownAt || now - shownAt >= DIALOG_TAP_DELAY_MICROS;
}

}  // namespace

// The delay runs from this call, not from the moment the item appears, so call it while building
// the dialog. An early tap is dropped, not kept for later. The time is checked when the item
// fires, whereas wireButton checks it when the finger goes down.
engine::MenuItem::Callback afterAMoment(std::function<void()> action) {
    const std::int64_t shownAt = engine::Clock::instance().nowMicros();
    return [action = std::move(action), shownAt](engine::MenuItem*) {
        if (momentPassed(shownAt)) action();
    };
}

engine::Button* wireButton(engine::Node* root, int holderTag, const char* name, std::function<void()> action) {
    engine::Button* button = Utils::getButton(engine::findByTag(root, holderTag), name);
    if (!button) {
        engine::log("dialogs: the layout has no button \"%s\" under tag %d", name, holderTag);
        return nullptr;
    }
    // A finger that was aiming at what stood here before the dialog came (a burst, the Continue of the
    // countdown) must not press what the dialog put there: a press counts only once the dialog has been
    // on screen for a moment.
    const std::int64_t shownAt = engine::Clock::instance().nowMicros();
    // Began and Ended arrive as separate calls, so the flag that links them lives outside the
    // listener, and copies of the listener share it.
    auto pressed = std::make_shared<bool>(false);
    button->addTouchEventListener(
        [action = std::move(action), shownAt, pressed](engine::Widget*, engine::TouchEventType event) {
            switch (event) {
                case engine::TouchEventType::Began: {
                    *pressed = momentPassed(shownAt);
                    if (*pressed) Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_HOME_BUTTON);
                    break;
                }
                case engine::TouchEventType::Ended:
                    // A press that began too early left the flag false, so lifting the finger
                    // after the delay still does nothing. The flag is cleared before the action
                    // runs, so one Began gives at most one action.
                    if (*pressed) {
                        *pressed = false;
                        action();
                    }
                    break;
                case engine::TouchEventType::Cancelled:
                    *pressed = false;
                    break;
                case engine::TouchEventType::Moved:
                    break;
            }
        });
    return button;
}

// A direct child named "body" is removed first, so calling this again with a new text replaces
// that child. The root must not be null.
void showBody(engine::Node* root, const std::string& text, const engine::Rect& box) {
    if (engine::Node* old = root->getChildByName("body")) old->removeFromParent();
    vk::addDialogBody(root, text, box, 22);
}

void keepOnlyGoButton(engine::Node* root, int holderTag) {
    engine::Node* holder = engine::findByTag(root, holderTag);
    engine::Button* reload = Utils::getButton(holder, "reloadbtn");
    engine::Button* go = Utils::getButton(holder, "gobtn");
    // The go button takes over the height of the reload button, so this must come before the
    // reload button is removed. If either is absent, go stays where it is.
    if (go && reload) go->setPosition(683, reload->positionY());
    if (reload) reload->removeFromParent();
    for (const char* hidden : {"homebtn", "settingbtn"}) {
        if (engine::Button* button = Utils::getButton(holder, hidden)) button->setVisible(false);
    }
}

namespace {

vk::ProfileStore& store() { return vk::profileStore(); }

constexpr float kSoundRowY = 320;
// Two rows below the sound row; the music row lies one step below it.
constexpr float kLanguageRowY = kSoundRowY - 2 * settings_words::ROW_STEP;

// The panel's picture carries its title in each language; the rows' words are labels.
const char* panelPicture() { return if_china ? "ShopSceneC/settingbanner.png" : "setting/settingbanner.png"; }

// The rows stand in the middle of the panel's picture, which is wider than the home screen's panel the
// rows' places were measured on (at their places the row names stood on its left frame).
float rowsShift(const engine::Sprite* panel) { return panel->contentSize().width / 2 - settings_words::ROWS_MIDDLE_X; }

// Both the picture and the words follow if_china, so set it before calling this.
void showLanguage(engine::Sprite* panel) {
    panel->setTexture(panelPicture());
    settings_words::showWords(panel, kSoundRowY, 0, rowsShift(panel));
}

// One switch of the panel: its two boxes and the mark each shows when chosen.
struct SwitchPair {
    engine::Sprite* onMark = nullptr;
    engine::Sprite* offMark = nullptr;
    // Exactly one mark is visible afterwards. Both pointers must be filled by then. In the
    // language pair, on means Chinese and off means English.
    void show(bool on) const {
        onMark->setVisible(on);
        offMark->setVisible(!on);
    }
};

// Writes the new mark into the caller's pointer, which is how a SwitchPair gets filled. The click
// sound is requested before choose runs, so it meets the sound setting as it was before the tap.
engine::MenuItem* checkBox(engine::Vec2 at, engine::Sprite*& mark, std::function<void()> choose) {
    VkMenuItemImage* box = VkMenuItemImage::create("ShopScene2/checkbox.png", [choose = std::move(choose)](engine::MenuItem*) {
        Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_HOME_BUTTON);
        choose();
    });
    box->setPosition(at);
    mark = engine::Sprite::create("ShopScene2/equip.png");
    mark->setPosition(box->contentSize().width / 2, box->contentSize().height / 2);
    box->addChild(mark, 2);
    return box;
}

// Shows again, when the settings panel leaves (closed, the back key or the dialog's end), what the panel
// hid of its dialog: the dialog's own words under the panel would show through it otherwise.
class CoveredByPanel : public engine::Node {
public:
    void cover(engine::Node* node) {
        node->setVisible(false);
        // The reference keeps the node alive until the panel leaves, even if the dialog drops it
        // meanwhile.
        nodes_.emplace_back(node);
    }
    void onExit() override {
        for (const engine::RefPtr<engine::Node>& node : nodes_) node->setVisible(true);
        nodes_.clear();
        Node::onExit();
    }

private:
    std::vector<engine::RefPtr<engine::Node>> nodes_;
};

}  // namespace

// The dialog owns the returned panel. The closed callback may be empty, and only the close button
// calls it; a panel removed in another way leaves without it.
engine::Sprite* showSettingsPanel(engine::Node* dialog, std::function<void()> closed) {
    if_china = store().getBool(vk::key::china);
    engine::Sprite* panel = engine::Sprite::create(panelPicture());
    panel->setName("settingsPanel");
    auto* covered = engine::createObject<CoveredByPanel>();
    for (engine::Node* child : dialog->children()) {
        // A child that was hidden already is left out, because onExit makes every covered node
        // visible. The panel is not yet a child of the dialog here, so it does not hide itself.
        if (child->isVisible()) covered->cover(child);
    }
    // As a child of the panel it gets its onExit when the panel leaves, whichever way that
    // happens.
    panel->addChild(covered);
    followVisibleSize(panel, [panel](engine::Size) { panel->setPosition(visibleCentre()); });

    // An item without an action, as large as the visible area and centred behind the panel's
    // controls, takes the touches that miss them.
    engine::MenuItem* swallow = engine::MenuItem::create();
    swallow->setContentSize(engine::Director::instance().visibleSize());
    swallow->setPosition(panel->contentSize().width / 2, panel->contentSize().height / 2);
    engine::Menu* back = engine::Menu::create({swallow});
    back->setPosition(0, 0);
    panel->addChild(back, -1);

    // The pairs are shared because the box callbacks use them long after this function has
    // returned.
    auto sound = std::make_shared<SwitchPair>();
    auto music = std::make_shared<SwitchPair>();
    auto language = std::make_shared<SwitchPair>();
    std::vector<engine::MenuItem*> boxes = {
        checkBox({settings_words::SWITCH_ON_X, kSoundRowY}, sound->onMark, [sound] {
            AppState::enableSoundEffectt = true;
            store().setBool(vk::key::Sound, true);
            sound->show(true);
        }),
        checkBox({settings_words::SWITCH_OFF_X, kSoundRowY}, sound->offMark, [sound] {
            store().setBool(vk::key::Sound, false);
            AppState::enableSoundEffectt = false;
            sound->show(false);
        }),
        checkBox({settings_words::SWITCH_ON_X, kSoundRowY - settings_words::ROW_STEP}, music->onMark, [music] {
            store().setBool(vk::key::BGM, true);
            AppState::enableBGM = true;
            Utils::playBGM(SOUND_FOLDER_GENERAL, MUSIC_BATTLE);
            music->show(true);
        }),
        checkBox({settings_words::SWITCH_OFF_X, kSoundRowY - settings_words::ROW_STEP}, music->offMark, [music] {
            store().setBool(vk::key::BGM, false);
            Utils::stopBGM();
            AppState::enableBGM = false;
            music->show(false);
        }),
        checkBox({settings_words::ENGLISH_X, kLanguageRowY}, language->offMark, [language, panel] {
            if_china = false;
            store().setBool(vk::key::china, false);
            language->show(false);
            showLanguage(panel);
        }),
        checkBox({settings_words::CHINESE_X, kLanguageRowY}, language->onMark, [language, panel] {
            if_china = true;
            store().setBool(vk::key::china, true);
            language->show(true);
            showLanguage(panel);
        }),
    };
    // The marks exist only once the boxes above have been built, so the first show of each pair
    // has to wait until here.
    sound->show(AppState::enableSoundEffectt);
    music->show(AppState::enableBGM);
    language->show(if_china);
    engine::Menu* menu = engine::Menu::create(boxes);
    // The boxes move by the same shift as the row words, which keeps them aligned: a panel 1000
    // wide with a rows' middle of 400 moves both by 100.
    menu->setPosition(rowsShift(panel), 0);
    panel->addChild(menu, 2);
    showLanguage(panel);

    VkMenuItemImage* close = VkMenuItemImage::create("publish/pausebanner/Xbtn.png", [panel, closed](engine::MenuItem*) {
        Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_HOME_BUTTON);
        panel->setVisible(false);
        panel->removeFromParent();
        if (closed) closed();
    });
    close->setName("close");
    close->setPosition(512, 415);
    engine::Menu* closeMenu = engine::Menu::create({close});
    closeMenu->setPosition(0, 0);
    panel->addChild(closeMenu, 25);

    dialog->addChild(panel, 150);
    return panel;
}

}  // namespace vk::dialogs
