// The active gun: which gun fires, switching by the gun buttons (and back to the shotgun when a gun is
// empty), and reloading its magazine.
#include "engine/base/log.h"
#include "engine/media/armature.h"
#include "engine/media/label.h"
#include "engine/scene/actions/actions.h"
#include "engine/scene/director.h"
#include "game/battle/battle_constants.h"
#include "game/battle/shooter.h"
#include "game/battle/shooting.h"
#include "game/common/battle_z_order.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/common/words.h"
#include "game/guns/clip.h"
#include "game/guns/gun.h"

#include <climits>
#include <string>

namespace {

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

// An armed gun bought without bullets says so, and where they are bought, when the player takes it up.
void showEmptyGunNotice(engine::Node& layer, const Gun& button) {
    if (engine::Node* shown = layer.getChildByName(EMPTY_GUN_NOTICE_NAME)) shown->removeFromParent();
    engine::Label* notice = engine::Label::create(
        vk::say("battle_gun_no_bullets", "No bullets: buy ammunition in the shop"), EMPTY_GUN_NOTICE_SIZE);
    notice->setAnchorPoint({0, 0.5f});
    notice->setTextColor(EMPTY_GUN_NOTICE_COLOUR);
    notice->setPosition(button.position() + engine::Vec2{EMPTY_GUN_NOTICE_OFFSET_X, 0});
    layer.addChild(notice, Z_ORDER_GAME_TIPS, EMPTY_GUN_NOTICE_NAME);
    notice->runAction(engine::SequenceAction::create({
        engine::DelayAction::create(EMPTY_GUN_NOTICE_SECONDS),
        engine::FadeOutAction::create(EMPTY_GUN_NOTICE_FADE),
        engine::RemoveSelfAction::create(),
    }));
}

}  // namespace

void Shooter::initActiveGunData() {
    activeGunIndex_ = 0;
    if (rack_.gunInfos.empty() || rack_.clips.empty()) {
        engine::log("guns: the run carries no gun; nothing to make active");
        return;
    }
    rack_.clips.front()->showMagazine();
    activeGunType_ = rack_.gunInfos.front().type;
    hitDamage_ = scaledHitDamage(rack_.gunInfos.front().damage);
}

bool Shooter::switchActiveGun(Gun* button) {
    const int index = button->tag();
    if (index < 0 || static_cast<std::size_t>(index) >= rack_.gunInfos.size() ||
        static_cast<std::size_t>(index) >= rack_.clips.size()) {
        engine::log("guns: gun button tag %d names no gun of the run (%zu guns)", index, rack_.gunInfos.size());
        return false;
    }
    const auto i = static_cast<std::size_t>(index);
    if (index == activeGunIndex_) {
        return false;
    }
    if (rack_.gunInfos[i].type != GUN_SHOTGUN && rack_.clips[i]->getTotal() == 0) {
        return false;
    }
    // A burst belongs to its gun: its fire timer and loop sound end before another gun takes over.
    const bool firing = heroState_ == HeroState::shooting;
    stopShoot();
    if (static_cast<std::size_t>(activeGunIndex_) < rack_.clips.size()) {
        rack_.clips[static_cast<std::size_t>(activeGunIndex_)]->hideMagazine();
    }
    if (rack_.activeGunButton) {
        rack_.activeGunButton->updateStatus(false);
    }
    activeGunIndex_ = index;
    activeGunType_ = rack_.gunInfos[i].type;
    Clip* clip = rack_.clips[i].get();
    clip->showMagazine();
    if (clip->isFull() || activeGunType_ == GUN_CROSSBOW) {
        // A finger still held fires on with the new gun when this movement ends, as in a held burst.
        if (firing && fingerDown_) {
            playHeroShootAnim();
        } else {
            playIdleAnim();
        }
    } else {
        reloadMagazine(0);
    }
    hitDamage_ = scaledHitDamage(rack_.gunInfos[i].damage);
    rack_.activeGunButton = button;
    button->updateStatus(true);
    engine::log("guns: switched to gun %d (kind %d)", index, static_cast<int>(activeGunType_));
    return true;
}

void Shooter::switchActiveGunBtnHandler(Gun* button) {
    if (switchActiveGun(button)) {
        Utils::playGunSound(GUN_SOUND_SWITCH);
        return;
    }
    Utils::playEffect(SOUND_FOLDER_ATTACK_EQUIPS, SOUND_UNAVAILABLE);
    const int index = button->tag();
    if (index != activeGunIndex_ && index >= 0 && static_cast<std::size_t>(index) < rack_.clips.size() &&
        rack_.clips[static_cast<std::size_t>(index)]->getTotal() == 0) {
        showEmptyGunNotice(layer(), *button);
    }
}

void Shooter::noBulletSwitch2Shotgun() {
    if (rack_.gunButtons.empty()) {
        return;
    }
    switchActiveGun(rack_.gunButtons.front().get());
    Utils::playGunSound(GUN_SOUND_SWITCH);
}

void Shooter::reloadMagazine(float) {
    if (static_cast<std::size_t>(activeGunIndex_) >= rack_.clips.size()) {
        return;
    }
    if (heroState_ == HeroState::frozen) {
        layer().runAction(engine::SequenceAction::create({
            engine::DelayAction::create(FROZEN_RELOAD_RETRY_TIME),
            engine::CallAction::create([this] { reloadMagazine(0); }),
        }));
        return;
    }
    Clip* clip = rack_.clips[static_cast<std::size_t>(activeGunIndex_)].get();
    const GUN_TYPE kind = clip->getGunType();
    Utils::playGunSound(kind == GUN_AK47 ? GUN_SOUND_RELOAD_AK : GUN_SOUND_RELOAD);
    const std::string movement = heroMovementName(GUN_RELOAD_ANIM_FORMAT, kind);
    if (kind != GUN_SHOTGUN) {
        clip->fulfillMagazine();
        playHeroMovement(movement, 0);
        return;
    }
    clip->updateMagazine(false);
    // Shell by shell: heroAnimationEvent loads the next one when this movement completes.
    playHeroMovement(movement, 0);
}

void Shooter::reloadAfterContinue() {
    const auto i = static_cast<std::size_t>(activeGunIndex_);
    if (heroState_ == HeroState::frozen || i >= rack_.clips.size()) return;
    const Clip* clip = rack_.clips[i].get();
    if (clip->getRemaining() >= clip->getCapacity()) return;
    if (activeGunType_ == GUN_SHOTGUN || clip->getTotal() > clip->getCapacity()) {
        layer().scheduleOnce([this](float dt) { reloadMagazine(dt); }, CONTINUE_RELOAD_DELAY, RELOAD_TIMER_KEY);
    } else if (clip->getTotal() == 0) {
        noBulletSwitch2Shotgun();
    }
}
