/*
 * Stops the battle behind a modal dialog and carries out the player's way out of it. init() loads
 * the layout, pauses the director and the sound, and wires the buttons; each way out must start
 * the director again, so resume(), goHome() and restartGameHandler() do it themselves. The first
 * two set left_, so a second tap on them does nothing. The restart methods are static and get
 * dialog, battle and consume window as arguments: restartBtnHandler() checks the allowances,
 * restartGameHandler() pays and switches.
 */
#include "game/scenes/pause_scene.h"

#include <string>

#include "engine/base/log.h"
#include "engine/media/audio_engine.h"
#include "engine/media/sprite.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/director.h"
#include "engine/scene/notification_center.h"
#include "game/battle/battle_run.h"
#include "game/common/battle_z_order.h"
#include "game/common/game_mode.h"
#include "game/common/language.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/common/words.h"
#include "game/economy/consume_scene.h"
#include "game/economy/profile.h"
#include "game/economy/profile_commit.h"
#include "game/scenes/dialog_parts.h"
#include "game/scenes/scene_switch.h"

namespace {

constexpr int BUTTONS_TAG = 10006;
constexpr int LEVEL_SIGN_TAG = 10088;
constexpr int TITLE_TAG = 10004;

// The tutorial and the endless mode have no chapter and level number to show, so init() hides the
// level sign for them.
bool isCampaign(unsigned sceneIdx) { return sceneIdx != TEACH_LEVEL_SCENE_ID && sceneIdx != ENDLESS_LEVEL_SCENE_ID; }

}  // namespace

PauseScene::PauseScene(unsigned sceneIdx, unsigned levelIdx, vk::BattleRun* battle)
    : ColorLayer(kModalColor), sceneIdx_(sceneIdx), levelIdx_(levelIdx), battle_(battle) {}

// The RESTART observer captures this, so it must be gone before the dialog is.
PauseScene::~PauseScene() { engine::NotificationCenter::instance().removeAllObservers(this); }

bool PauseScene::init() {
    if (!ColorLayer::init()) return false;
    setSwallowTouches(true);
    root_ = Utils::getSceneNodeFromFile("publish/pause.json");
    addChild(root_, 101);
    vk::dialogs::keepOnScreen(this, root_);
    showTitle();
    if (isCampaign(sceneIdx_)) {
        // The indexes count from zero and the sign from one: scene 0, level 2 reads as 1 and 3.
        initSceneLevelSign(static_cast<int>(sceneIdx_) + 1, static_cast<int>(levelIdx_) + 1, root_, 2);
    } else if (engine::Node* sign = engine::findByTag(root_, LEVEL_SIGN_TAG)) {
        sign->setVisible(false);
    }

    // A null payload or one of another type fails the cast and is ignored, as is a text other than
    // "YES". left_ is set first, so a repeated message cannot pay for a second restart.
    engine::NotificationCenter::instance().addObserver(this, "RESTART", [this](engine::Ref* payload) {
        const auto* text = dynamic_cast<engine::TextObject*>(payload);
        if (text && text->text() == "YES" && !left_) {
            left_ = true;
            restartGameHandler(this, battle_, sceneIdx_);
        }
    });
    engine::Director::instance().pause();
    engine::Audio::instance().stopAllEffects();
    Utils::pauseBGM();

    vk::dialogs::wireButton(root_, BUTTONS_TAG, "gobtn", [this] { resume(); });
    vk::dialogs::wireButton(root_, BUTTONS_TAG, "homebtn", [this] { goHome(); });
    // consume_ goes in by reference: the window made on the first tap is stored here and found
    // again by later taps and by back().
    vk::dialogs::wireButton(root_, BUTTONS_TAG, "reloadbtn", [this] {
        if (!left_) restartBtnHandler(this, battle_, consume_, sceneIdx_);
    });
    // The callback draws title and body again, because the language can be switched in the panel.
    vk::dialogs::wireButton(root_, BUTTONS_TAG, "settingbtn",
                            [this] { vk::dialogs::showSettingsPanel(this, [this] { showTitle(); }); });
    if (sceneIdx_ == TEACH_LEVEL_SCENE_ID) vk::dialogs::keepOnlyGoButton(root_, BUTTONS_TAG);
    return true;
}

void PauseScene::showTitle() {
    // Without a title sprite only the picture is skipped; the body is still written.
    if (engine::Sprite* title = Utils::getStudioSprite(engine::findByTag(root_, TITLE_TAG))) {
        title->setTexture(if_china ? "ShopSceneC/game/pause.png" : "pausebanner/pause.png");
    }
    // The tutorial's dialog keeps only its play-on button, so its body names no other.
    const std::string body = sceneIdx_ == TEACH_LEVEL_SCENE_ID
                                 ? vk::say("pause_body_tutorial", "The battle waits for you. Tap to play on.")
                                 : vk::say("pause_body", "The battle waits for you. Play on, start again or go home.");
    vk::dialogs::showBody(root_, body, vk::dialogs::BODY_OVER_BUTTONS);
}

void PauseScene::initSceneLevelSign(int sceneNumber, int levelNumber, engine::Node* parent, int z) {
    vk::dialogs::initSceneLevelSign(sceneNumber, levelNumber, parent, z);
}

// Peels off one layer per key press: first the settings panel, then the stamina dialog, and only
// with neither open does the battle go on.
void PauseScene::back() {
    if (engine::Node* panel = getChildByName("settingsPanel")) {
        panel->removeFromParent();
        showTitle();
    } else if (consume_ && consume_->dialog()) {
        consume_->cancelTiredLayer();
    } else {
        resume();
    }
}

void PauseScene::resume() {
    if (left_) return;
    left_ = true;
    engine::log("pause: resume");
    // Removal may destroy the dialog, so from here on only singletons and static helpers are used,
    // no members.
    removeFromParent();
    engine::Director::instance().resume();
    Utils::resumeBGM();
    engine::NotificationCenter::instance().post("PAUSE_Game", engine::TextObject::create("NO"));
}

void PauseScene::goHome() {
    if (left_) return;
    left_ = true;
    engine::log("pause: home");
    // The battle's guns and equipment are stored while it still exists; the switch below replaces
    // its scene.
    if (battle_) battle_->updateGunsAndEquipsData();
    // Without this the next scene would start with its timers and actions standing still.
    engine::Director::instance().resume();
    Utils::stopBGM();
    engine::Audio::instance().stopAllEffects();
    vk::scenes::goToLevelSelection(true);
}

void PauseScene::restartBtnHandler(engine::Node* dialog, vk::BattleRun* battle, ConsumeScene*& consume,
                                   unsigned sceneIdx) {
    if (!consume) {
        consume = ConsumeScene::create();
        dialog->addChild(consume, Z_ORDER_GAME_TIERD_LAYER);
    }
    const int stamina = vk::profile::stamina();
    // The endless mode needs both allowances, and missing runs are reported first: stamina 0 with
    // 0 runs opens the notice, stamina 0 with 2 runs the stamina dialog.
    if (sceneIdx == ENDLESS_LEVEL_SCENE_ID) {
        const int runs = vk::profile::endlessRunsLeft();
        if (stamina >= 1 && runs >= 1) {
            Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_HOME_BUTTON);
            restartGameHandler(dialog, battle, sceneIdx);
        } else if (runs == 0) {
            consume->popupEndlessWin(true);
        } else {
            consume->tiredUIExt(false);
        }
        return;
    }
    if (stamina >= 1) {
        restartGameHandler(dialog, battle, sceneIdx);
    } else {
        consume->tiredUIExt(false);
    }
}

// Takes the payment without testing the amounts; restartBtnHandler() has done so before it calls.
// With stamina 3 and 2 endless runs, an endless restart leaves 2 and 1, a campaign restart 2 and
// 2.
void PauseScene::restartGameHandler(engine::Node* dialog, vk::BattleRun* battle, unsigned sceneIdx) {
    vk::profile::writeTogether([&] {
        if (battle) battle->updateGunsAndEquipsData();
        vk::profile::addStamina(-1);
        if (sceneIdx == ENDLESS_LEVEL_SCENE_ID) vk::profile::setEndlessRunsLeft(vk::profile::endlessRunsLeft() - 1);
    });
    engine::log("dialogs: restart for one stamina, %d left", vk::profile::stamina());
    // The old dialog goes and the director runs again before the new battle's scene comes in.
    // sceneIdx is a copy, so it outlives the dialog.
    dialog->removeFromParent();
    engine::Director::instance().resume();
    vk::scenes::restartBattle(sceneIdx);
    Utils::resumeBGM();
}
