// The tutorial's parts of GameScene: the skip button and the tips shown on its waves.
#include "game/battle/game_scene.h"

#include "engine/base/settings.h"
#include "engine/media/armature.h"
#include "engine/media/sprite.h"
#include "engine/scene/menu.h"
#include "game/app/app_delegate.h"
#include "game/app/vk_menu_item_image.h"
#include "game/economy/profile_keys.h"

void GameScene::teachSkip() {
    const bool chinese = engine::Settings::instance().getBool(vk::key::china, false);
    VkMenuItemImage* skip = VkMenuItemImage::create(chinese ? "ShopSceneC/skip_CN_btn.png" : "game/skip_en_btn.png",
                                                    [this](engine::MenuItem* item) { teachEnd(item); });
    skip->setPosition(AppDelegate::_ScreenSize.width - 150, 50);
    engine::Menu* menu = engine::Menu::create({skip});
    menu->setPosition(0, 0);
    addChild(menu, Z_ORDER_GAME_PAUSE_LAYER);
}

void GameScene::teachEnd(engine::Ref*) { GameOver(); }

void GameScene::showTeachLevelTips(int wave) {
    const engine::Vec2 centre{AppDelegate::_ScreenSize.width / 2, AppDelegate::_ScreenSize.height / 2};
    tipsWave = wave;
    switch (wave) {
        case 0:
            tipsSprite = engine::Sprite::create("game/taptoshoot.png");
            tipsSprite->setPosition(centre);
            addChild(tipsSprite, Z_ORDER_GAME_TIPS);
            break;
        case 1:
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
                guideFinger->setPosition(wave == 2 ? engine::Vec2{120, 550}
                                                   : engine::Vec2{AppDelegate::_ScreenSize.width - 264, 620});
                guideFinger->play(wave == 2 ? "tap" : "drag_drop", 1);
            }
            if (tipsSprite) {
                if (wave == 3) tipsSprite->setTexture("game/draganddrop.png");
                tipsSprite->setVisible(true);
            }
            break;
        default:
            break;
    }
}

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
