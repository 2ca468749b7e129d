// The battle scene's side of the guns: which gun is active, switching by the gun buttons, and the
// magazine reload a switch starts.
#include "engine/base/log.h"
#include "engine/media/armature.h"
#include "engine/media/label.h"
#include "engine/scene/actions/actions.h"
#include "engine/scene/director.h"
#include "game/battle/game_scene.h"
#include "game/common/battle_z_order.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/common/words.h"
#include "game/guns/clip.h"
#include "game/guns/gun.h"

#include <climits>
#include <cstdio>
#include <string>

namespace {

constexpr const char* GUN_RELOAD_ANIM_FORMAT = "gun%dreload";
constexpr const char* GUN_IDLE_ANIM_FORMAT = "gun%dwait";
constexpr float FROZEN_RELOAD_RETRY_TIME = 1;
constexpr float DESIGN_WIDTH = 1024;
constexpr int GUN_SOUND_RELOAD = 1;
constexpr int GUN_SOUND_RELOAD_AK = 2;
constexpr int GUN_SOUND_SWITCH = 4;
constexpr float EMPTY_GUN_NOTICE_OFFSET_X = 60;
constexpr float EMPTY_GUN_NOTICE_SIZE = 26;
constexpr engine::Color4B EMPTY_GUN_NOTICE_COLOUR = {190, 20, 10, 255};
constexpr float EMPTY_GUN_NOTICE_SECONDS = 2.5f;
constexpr float EMPTY_GUN_NOTICE_FADE = 0.5f;

// The gun's damage on a design-width screen, scaled to the visible width. A huge table damage stays the
// largest hit instead of wrapping around to a negative one that would heal.
int scaledHitDamage(int damage) {
    const float width = engine::Director::instance().visibleSize().width;
    const float scaled = static_cast<float>(damage) * DESIGN_WIDTH / width + 0.5f;
    constexpr float firstBeyondInt = 2147483648.0f;
    return scaled < firstBeyondInt ? static_cast<int>(scaled) : INT_MAX;
}

std::string heroMovement(const char* format, GUN_TYPE type) {
    char name[24];
    std::snprintf(name, sizeof name, format, static_cast<int>(type) + 1);
    return name;
}

// An armed gun bought without bullets says so, and where they are bought, when the player takes it up.
void showEmptyGunNotice(GameScene& scene, const Gun& button) {
    if (engine::Node* shown = scene.getChildByName(EMPTY_GUN_NOTICE_NAME)) shown->removeFromParent();
    engine::Label* notice = engine::Label::create(
        vk::say("battle_gun_no_bullets", "No bullets: buy ammunition in the shop"), EMPTY_GUN_NOTICE_SIZE);
    notice->setAnchorPoint({0, 0.5f});
    notice->setTextColor(EMPTY_GUN_NOTICE_COLOUR);
    notice->setPosition(button.position() + engine::Vec2{EMPTY_GUN_NOTICE_OFFSET_X, 0});
    scene.addChild(notice, Z_ORDER_GAME_TIPS, EMPTY_GUN_NOTICE_NAME);
    notice->runAction(engine::SequenceAction::create({
        engine::DelayAction::create(EMPTY_GUN_NOTICE_SECONDS),
        engine::FadeOutAction::create(EMPTY_GUN_NOTICE_FADE),
        engine::RemoveSelfAction::create(),
    }));
}

}  // namespace

void GameScene::initActiveGunData() {
    activeGunIndex = 0;
    if (gunInfos.empty() || clips.empty()) {
        engine::log("GameScene: the run carries no gun; nothing to make active");
        return;
    }
    clips.front()->showMagazine();
    activeGunType = gunInfos.front().type;
    hitDamage = scaledHitDamage(gunInfos.front().damage);
}

bool GameScene::switchActiveGun(Gun* button) {
    const int index = button->tag();
    if (index < 0 || static_cast<std::size_t>(index) >= gunInfos.size() ||
        static_cast<std::size_t>(index) >= clips.size()) {
        engine::log("GameScene: gun button tag %d names no gun of the run (%zu guns)", index, gunInfos.size());
        return false;
    }
    const auto i = static_cast<std::size_t>(index);
    if (index == activeGunIndex) {
        return false;
    }
    if (gunInfos[i].type != GUN_SHOTGUN && clips[i]->getTotal() == 0) {
        return false;
    }
    // A burst belongs to its gun: its fire timer and loop sound end before another gun takes over.
    const bool firing = heroState == HeroState::shooting;
    stopShoot();
    if (static_cast<std::size_t>(activeGunIndex) < clips.size()) {
        clips[static_cast<std::size_t>(activeGunIndex)]->hideMagazine();
    }
    if (activeGunButton) {
        activeGunButton->updateStatus(false);
    }
    activeGunIndex = index;
    activeGunType = gunInfos[i].type;
    Clip* clip = clips[i].get();
    clip->showMagazine();
    if (clip->isFull() || activeGunType == GUN_CROSSBOW) {
        // A finger still held fires on with the new gun when this movement ends, as in a held burst.
        if (firing && fingerDown) {
            playHeroShootAnim();
        } else {
            playIdleAnim();
        }
    } else {
        reloadMagazine(0);
    }
    hitDamage = scaledHitDamage(gunInfos[i].damage);
    activeGunButton = button;
    button->updateStatus(true);
    engine::log("guns: switched to gun %d (kind %d)", index, static_cast<int>(activeGunType));
    return true;
}

void GameScene::gunButtonReleased() {
    if (mode == GAME_MODE_TEACH && tipsWave == 2) hideTipsWhenTouch();
}

void GameScene::switchActiveGunBtnHandler(Gun* button) {
    if (switchActiveGun(button)) {
        Utils::playGunSound(GUN_SOUND_SWITCH);
        return;
    }
    Utils::playEffect(SOUND_FOLDER_ATTACK_EQUIPS, SOUND_UNAVAILABLE);
    const int index = button->tag();
    if (index != activeGunIndex && index >= 0 && static_cast<std::size_t>(index) < clips.size() &&
        clips[static_cast<std::size_t>(index)]->getTotal() == 0) {
        showEmptyGunNotice(*this, *button);
    }
}

void GameScene::noBulletSwitch2Shotgun() {
    if (gunButtons.empty()) {
        return;
    }
    switchActiveGun(gunButtons.front().get());
    Utils::playGunSound(GUN_SOUND_SWITCH);
}

void GameScene::reloadMagazine(float) {
    if (static_cast<std::size_t>(activeGunIndex) >= clips.size()) {
        return;
    }
    if (heroState == HeroState::frozen) {
        runAction(engine::SequenceAction::create({
            engine::DelayAction::create(FROZEN_RELOAD_RETRY_TIME),
            engine::CallAction::create([this] { reloadMagazine(0); }),
        }));
        return;
    }
    Clip* clip = clips[static_cast<std::size_t>(activeGunIndex)].get();
    const GUN_TYPE kind = clip->getGunType();
    Utils::playGunSound(kind == GUN_AK47 ? GUN_SOUND_RELOAD_AK : GUN_SOUND_RELOAD);
    const std::string movement = heroMovement(GUN_RELOAD_ANIM_FORMAT, kind);
    if (kind != GUN_SHOTGUN) {
        clip->fulfillMagazine();
        playHeroMovement(movement, 0);
        return;
    }
    clip->updateMagazine(false);
    // Shell by shell: heroAnimationEvent loads the next one when this movement completes.
    playHeroMovement(movement, 0);
}

void GameScene::playIdleAnim() { playHeroMovement(heroMovement(GUN_IDLE_ANIM_FORMAT, activeGunType), 1); }
