// The tutorial's parts of GameScene: the skip button (which asks before it ends the tutorial) and the
// tips shown on its waves.
#include "game/battle/game_scene.h"

#include "engine/media/armature.h"
#include "engine/media/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "game/common/app_state.h"
#include "game/common/language.h"
#include "game/common/question.h"
#include "game/common/screen_fit.h"
#include "game/common/vk_menu_item_image.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_store.h"

namespace {

// Under the car, left of the firing field, where no shot is aimed.
constexpr engine::Vec2 SKIP_POSITION = {120, 40};
constexpr const char* SKIP_QUESTION_NAME = "skipQuestion";

}  // namespace

// Picks the button's picture from the stored language flag and puts it in a menu at the origin, so
// SKIP_POSITION is in the scene's own coordinates. A press only opens the question; the run ends
// through askToSkip.
void GameScene::teachSkip() {
    const bool chinese = vk::profileStore().getBool(vk::key::china, false);
    VkMenuItemImage* skip = VkMenuItemImage::create(chinese ? "ShopSceneC/skip_CN_btn.png" : "game/skip_en_btn.png",
                                                    [this](engine::MenuItem*) { askToSkip(); });
    skip->setPosition(SKIP_POSITION);
    skip->setName(TUTORIAL_SKIP_BUTTON_NAME);
    engine::Menu* menu = engine::Menu::create({skip});
    menu->setPosition(0, 0);
    addChild(menu, Z_ORDER_GAME_PAUSE_LAYER);
}

// Does nothing unless the battle is running, or while a question found by its name is still up, so
// repeated presses cannot stack dialogs.
void GameScene::askToSkip() {
    if (battleState != BattleState::running || getChildByName(SKIP_QUESTION_NAME)) return;
    // The battle waits for the answer.
    engine::Director::instance().pause();
    Question* question = Question::create(
        {"skip_title", "Skip", "skip_question", "Skip the tutorial?"},
        [this] {
            // Both answers must resume the director paused above, or the game would stay frozen;
            // here that comes before the run is ended.
            engine::Director::instance().resume();
            teachEnd(nullptr);
        },
        [] { engine::Director::instance().resume(); });
    // One step above the skip button's menu, so the question is drawn over it.
    addChild(question, Z_ORDER_GAME_PAUSE_LAYER + 1, SKIP_QUESTION_NAME);
}

void GameScene::teachEnd(engine::Ref*) { GameOver(); }

// The wave is stored first because the touch, gun button and drop handlers compare tipsWave to
// decide whether they may hide a tip.
void GameScene::showTeachLevelTips(int wave) {
    tipsWave = wave;
    switch (wave) {
        case 0:
            tipsSprite = engine::Sprite::create(if_china ? "game/taptoshoot_CN.png" : "game/taptoshoot.png");
            addChild(tipsSprite, Z_ORDER_GAME_TIPS);
            // At the centre of the screen, also after a resize.
            vk::followVisibleSize(tipsSprite, [tip = tipsSprite](engine::Size) { tip->setPosition(vk::visibleCentre()); });
            break;
        case 1:
            // Made hidden one wave ahead; waves 2 and 3 only show and move it, and they cope with
            // a null finger.
            guideFinger = engine::Armature::create(GUIDE_FINGER_ARMATURE_NAME);
            if (guideFinger) {
                guideFinger->setVisible(false);
                addChild(guideFinger, Z_ORDER_GAME_TIPS);
            }
            break;
        case 2:
        case 3:
            if (guideFinger) {
                guideFinger->setVisible(true);
                // Wave 3 measures from the right edge: a screen 1136 wide gives x 872.
                guideFinger->setPosition(wave == 2 ? engine::Vec2{120, 550}
                                                   : engine::Vec2{AppState::_ScreenSize.width - 264, 620});
                guideFinger->play(wave == 2 ? "tap" : "drag_drop", 1);
            }
            if (tipsSprite) {
                if (wave == 3) tipsSprite->setTexture(if_china ? "game/draganddrop_CN.png" : "game/draganddrop.png");
                tipsSprite->setVisible(true);
            }
            break;
        default:
            break;
    }
}

// The sprite's visibility doubles as the sign that a tip is up, so further calls change nothing.
// The nodes are hidden, not removed, because a later wave shows them again.
void GameScene::hideTipsWhenTouch() {
    if (!tipsSprite || !tipsSprite->isVisible()) return;
    if (guideFinger) {
        guideFinger->pauseAnimation();
        guideFinger->setVisible(false);
    }
    tipsSprite->setVisible(false);
}

void GameScene::hideTipsAfterDropEquip() {
    if (mode == GAME_MODE_TEACH && (tipsWave == 2 || tipsWave == 3)) hideTipsWhenTouch();
}
