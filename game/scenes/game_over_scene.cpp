/*
 * Builds the result dialog over the battle from the layout "publish/completed.json" and carries
 * out the player's choice. init() decides between the finished and the lost look, records progress
 * for a finished run, then fills in the texts and coins and wires the buttons. The layout's parts
 * are found by tag under root_ whenever they are needed, so showTitle() can run again after a
 * change of language. Home and go both pass through leave(), which lets just the first of them
 * act; the restart button checks the same left_ flag.
 */
#include "game/scenes/game_over_scene.h"

#include <string>

#include "engine/base/log.h"
#include "engine/media/armature.h"
#include "engine/media/audio_engine.h"
#include "engine/media/label_atlas.h"
#include "engine/media/sprite.h"
#include "engine/media/ui_layout.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/director.h"
#include "game/common/game_mode.h"
#include "game/common/language.h"
#include "game/common/utils.h"
#include "game/common/words.h"
#include "game/economy/profile.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_store.h"
#include "game/monsters/level_table.h"
#include "game/scenes/dialog_parts.h"
#include "game/scenes/pause_scene.h"
#include "game/scenes/rate_layer.h"
#include "game/scenes/scene_switch.h"

#include <climits>
#include <cmath>

namespace {

// These tags must match the nodes of "publish/completed.json". BUTTONS_TAG is the node that holds
// all four buttons, which are then found by name.
constexpr int BUTTONS_TAG = 10006;
constexpr int LEVEL_SIGN_TAG = 10088;
constexpr int FINISHED_TITLE_TAG = 10039;
constexpr int LOST_TITLE_TAG = 10065;
constexpr int DECORATION_TAGS[] = {10017, 10018};
constexpr int COIN_ICON_TAG = 10044;
constexpr int COIN_DIGITS_TAG = 10063;
constexpr int LAST_CHAPTER_THAT_OPENS_THE_NEXT = 2;

}  // namespace

GameOverScene* GameOverScene::create(bool won, unsigned coins, unsigned sceneIdx, unsigned levelIdx,
                                     vk::BattleRun* battle) {
    return engine::createObject<GameOverScene>(won, coins, sceneIdx, levelIdx, battle);
}

GameOverScene::GameOverScene(bool won, unsigned coins, unsigned sceneIdx, unsigned levelIdx, vk::BattleRun* battle)
    : ColorLayer(kModalColor), coins_(coins), sceneIdx_(sceneIdx), levelIdx_(levelIdx), won_(won), battle_(battle) {}

// Both indices are 0-based while the profile counts from 1, so sceneIdx 0 with levelIdx 4 is level
// 1-5. The two special scene ids are handled first, because they are not chapters and must not
// reach that conversion. init() calls this for finished runs only, so a lost campaign level leaves
// the profile as it was.
void GameOverScene::updateLeveLockStatus(unsigned sceneIdx, unsigned levelIdx) {
    if (sceneIdx == TEACH_LEVEL_SCENE_ID) {
        vk::profile::setFurthestLevel({campaignChapterCount(), LEVELS_PER_SCENE});
        vk::profileStore().setBool(vk::key::teach_level, false);
        engine::log("result: the tutorial is done; every level is open");
        return;
    }
    if (sceneIdx == ENDLESS_LEVEL_SCENE_ID) return;
    const vk::profile::CampaignProgress furthest = vk::profile::furthestLevel();
    const int chapter = static_cast<int>(sceneIdx) + 1;
    const int level = static_cast<int>(levelIdx) + 1;
    vk::profile::markLevelWon({chapter, level});
    // A replay of an earlier level is marked as won but must not move the furthest level: with 2-3
    // the furthest, winning 1-5 stops here, while winning 2-3 goes on to open 2-4.
    if (furthest.chapter != chapter || furthest.level != level) return;
    // Levels 1 to 4 open the next one in their chapter and the fifth opens the next chapter: 1-5
    // gives 2-1. Chapter 3 is past the limit, so 3-5 opens nothing. The 4 is written out here, so
    // it has to change together with LEVELS_PER_SCENE.
    if (level <= 4) {
        vk::profile::setFurthestLevel({chapter, level + 1});
    } else if (chapter <= LAST_CHAPTER_THAT_OPENS_THE_NEXT) {
        vk::profile::setFurthestLevel({chapter + 1, 1});
    } else {
        return;
    }
    const vk::profile::CampaignProgress opened = vk::profile::furthestLevel();
    engine::log("result: level %d-%d is open", opened.chapter, opened.level);
}

// The layout is loaded before anything else is touched, so a failure returns without changing
// progress, music or the screen. After that the order matters: the unused title goes before
// showTitle() sets the pictures, and the buttons are wired before the tutorial's variant
// rearranges them.
bool GameOverScene::init() {
    if (!ColorLayer::init()) return false;
    root_ = engine::UiLayout::load("publish/completed.json");
    if (!root_) {
        engine::log("result: \"publish/completed.json\" does not load; no result dialog");
        return false;
    }
    setSwallowTouches(true);
    const bool campaign = sceneIdx_ != TEACH_LEVEL_SCENE_ID && sceneIdx_ != ENDLESS_LEVEL_SCENE_ID;
    // A tutorial or endless run counts as finished even when won_ is false; only a campaign level
    // can be lost.
    const bool finished = won_ || !campaign;
    if (finished) {
        RateLayer::showRateLayerIfNeeded(this, RATE_PROMPT_Z);
        for (int tag : DECORATION_TAGS) {
            if (engine::Armature* decoration = Utils::getStudioArmature(engine::findByTag(root_, tag))) {
                decoration->play("yingyin", 1);
            }
        }
        updateLeveLockStatus(sceneIdx_, levelIdx_);
        if (engine::Node* lost = engine::findByTag(root_, LOST_TITLE_TAG)) lost->removeFromParent();
    } else {
        for (int tag : DECORATION_TAGS) {
            if (engine::Node* decoration = engine::findByTag(root_, tag)) decoration->setVisible(false);
        }
        if (engine::Node* done = engine::findByTag(root_, FINISHED_TITLE_TAG)) done->removeFromParent();
    }
    showTitle();

    addChild(root_, 1);
    vk::dialogs::keepOnScreen(this, root_);
    if (campaign) {
        vk::dialogs::initSceneLevelSign(static_cast<int>(sceneIdx_) + 1, static_cast<int>(levelIdx_) + 1, root_, 2);
    } else if (engine::Node* sign = engine::findByTag(root_, LEVEL_SIGN_TAG)) {
        sign->setVisible(false);
    }
    showCoins();

    Utils::pauseBGM();
    vk::dialogs::wireButton(root_, BUTTONS_TAG, "homebtn", [this] { goHome(); });
    vk::dialogs::wireButton(root_, BUTTONS_TAG, "gobtn", [this] { goShop(); });
    // Unlike home and go, a restart does not call leave(): it reads left_ without setting it, so
    // it is ignored once one of those two was chosen but does not block them itself.
    vk::dialogs::wireButton(root_, BUTTONS_TAG, "reloadbtn", [this] {
        if (!left_) PauseScene::restartBtnHandler(this, battle_, consume_, sceneIdx_);
    });
    vk::dialogs::wireButton(root_, BUTTONS_TAG, "settingbtn",
                            [this] { vk::dialogs::showSettingsPanel(this, [this] { showTitle(); }); });
    if (sceneIdx_ == TEACH_LEVEL_SCENE_ID) vk::dialogs::keepOnlyGoButton(root_, BUTTONS_TAG);
    Utils::runWindowsPopupAction(root_);
    engine::log("result: %s, %u coins", finished ? "finished" : "lost", coins_);
    return true;
}

// Runs from init() and again each time the settings panel closes. One of the two titles has been
// removed by then, so looking up both by tag changes only the one that is left, and showBody()
// replaces the earlier text.
void GameOverScene::showTitle() {
    if (engine::Sprite* done = Utils::getStudioSprite(engine::findByTag(root_, FINISHED_TITLE_TAG))) {
        done->setTexture(if_china ? "ShopSceneC/game/completed.png" : "pausebanner/completed.png");
    }
    if (engine::Sprite* lost = Utils::getStudioSprite(engine::findByTag(root_, LOST_TITLE_TAG))) {
        lost->setTexture(if_china ? "ShopSceneC/game/tryagain.png" : "pausebanner/tryagain.png");
    }
    // The tutorial and the endless mode show the finished title even when the car fell (an endless run always
    // ends so), so their body says the run is over rather than that the line held.
    const bool campaign = sceneIdx_ != TEACH_LEVEL_SCENE_ID && sceneIdx_ != ENDLESS_LEVEL_SCENE_ID;
    std::string body = vk::say("result_won", "You held the line! The gold you earned:");
    if (!won_) {
        body = campaign ? vk::say("result_lost", "The monsters broke through. Gold earned:")
                        : vk::say("result_over", "The run is over. The gold you earned:");
    }
    vk::dialogs::showBody(root_, body, vk::dialogs::BODY_UNDER_SIGN);
}

void GameOverScene::showCoins() {
    engine::Sprite* digits = Utils::getStudioSprite(engine::findByTag(root_, COIN_DIGITS_TAG));
    // The count is unsigned but the label takes an int: 3000000000 coins are shown as INT_MAX
    // instead of turning negative.
    const int coins = coins_ > static_cast<unsigned>(INT_MAX) ? INT_MAX : static_cast<int>(coins_);
    engine::LabelAtlas* label =
        Utils::addFormatNum(root_, {22, 369}, coins, {0, 0.5f}, digits ? digits->texture() : nullptr);
    if (!label) return;
    label->setLocalZOrder(2);
    const float labelWidth = label->contentSize().width;
    if (engine::Node* icon = engine::findByTag(root_, COIN_ICON_TAG)) {
        // Centres icon and number as one group around x 0 with a gap of 20, for an icon anchored
        // at its middle and a number at its left edge. With an icon 40 wide and a number 100 wide,
        // the icon goes to -60 and the number to -20, so the group spans -80 to 80. trunc drops
        // half pixels, which would blur the digits.
        icon->setPositionX(std::trunc(-(labelWidth + 20) * 0.5f));
        label->setPositionX(std::trunc((icon->contentSize().width - labelWidth + 20) * 0.5f));
    }
    if (engine::Armature* doubled = engine::Armature::create("X2Animation")) {
        doubled->setAnchorPoint({0, 0.5f});
        // Placed after the number has its final x, 10 past its right end: at 90 in the example
        // above.
        doubled->setPosition(label->positionX() + labelWidth + 10, label->positionY());
        doubled->play("Animation1", 1);
        root_->addChild(doubled, 2);
    }
}

// Returns true for the first caller only, so a second tap cannot start another scene switch. The
// director is resumed here so that a pause in force does not carry over into the next scene.
bool GameOverScene::leave() {
    if (left_) return false;
    left_ = true;
    Utils::stopBGM();
    engine::Audio::instance().stopAllEffects();
    engine::Director::instance().resume();
    return true;
}

void GameOverScene::goHome() {
    if (!leave()) return;
    engine::log("result: home");
    vk::scenes::goToLevelSelection(true);
}

void GameOverScene::goShop() {
    if (!leave()) return;
    engine::log("result: go");
    // The dialog may be destroyed by this call, so nothing after it may use a member.
    removeFromParent();
    vk::scenes::goToShop(true);
}
