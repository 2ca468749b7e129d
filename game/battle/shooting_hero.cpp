// The hero's side of shooting: the gun movements of the hero's armature and what follows when each
// completes (fire on, reload, go idle, fall back to the shotgun), freezing by a monster's ice, and the
// bullet count on the active gun's button.
#include "engine/media/armature.h"
#include "game/battle/battle_constants.h"
#include "game/battle/hero_gun_picture.h"
#include "game/battle/shooter.h"
#include "game/battle/shooting.h"
#include "game/guns/clip.h"
#include "game/guns/gun.h"

#include <cstdio>
#include <string>

namespace {

constexpr const char* HERO_MOVEMENT_END_TIMER_KEY = "heroMovementEnd";

}  // namespace

std::string Shooter::heroMovementName(const char* format, GUN_TYPE type) {
    char name[24];
    std::snprintf(name, sizeof name, format, static_cast<int>(type) + 1);
    return name;
}

void Shooter::playHeroMovement(const std::string& movement, int loop) {
    // A newer movement takes over, as it does in the armature: the end still due for an older one is dropped.
    layer().unschedule(HERO_MOVEMENT_END_TIMER_KEY);
    vk::showHeroGun(heroArmature_, movement);
    if ((heroArmature_ && heroArmature_->play(movement, loop)) || loop != 0) return;
    // Without the movement (or without the hero's armature) the hero still ends it, a frame later, so
    // bursts, reloads and throws go on.
    layer().scheduleOnce([this, movement](float) { heroAnimationEvent(engine::MovementEventType::Complete, movement); }, 0,
                         HERO_MOVEMENT_END_TIMER_KEY);
}

void Shooter::playHeroShootAnim() { playHeroMovement(heroMovementName(GUN_SHOOT_ANIM_FORMAT, activeGunType_), 0); }

void Shooter::playThrowAnim() { playHeroMovement(heroMovementName(GUN_THROW_ANIM_FORMAT, activeGunType_), 0); }

void Shooter::playIdleAnim() { playHeroMovement(heroMovementName(GUN_WAIT_ANIM_FORMAT, activeGunType_), 1); }

void Shooter::heroAnimationEvent(engine::MovementEventType event, const std::string& movement) {
    const auto i = static_cast<std::size_t>(activeGunIndex_);
    if (event != engine::MovementEventType::Complete || i >= rack_.clips.size()) return;
    Clip* clip = rack_.clips[i].get();
    const bool shotgun = activeGunType_ == GUN_SHOTGUN;
    const auto reloadLater = [this] {
        layer().scheduleOnce([this](float dt) { reloadMagazine(dt); }, HERO_RELOAD_DELAY, RELOAD_TIMER_KEY);
    };

    if (movement == heroMovementName(GUN_SHOOT_ANIM_FORMAT, activeGunType_)) {
        if (fingerHeldOnField()) {
            if (clip->getRemaining() > 0) {
                playHeroShootAnim();
                startShoot();
            } else if (shotgun || clip->getTotal() > 0) {
                reloadMagazine(0);
            } else {
                noBulletSwitch2Shotgun();
                startShoot();
            }
        } else {
            playIdleAnim();
            if (shotgun || clip->getTotal() > clip->getCapacity()) {
                reloadLater();
            } else if (clip->getTotal() == 0) {
                noBulletSwitch2Shotgun();
            }
        }
    } else if (movement == heroMovementName(GUN_RELOAD_ANIM_FORMAT, clip->getGunType())) {
        if (fingerHeldOnField()) {
            if (heroState_ == HeroState::shooting) {
                playHeroShootAnim();
            } else {
                startShoot();
            }
        } else if (shotgun && !clip->isFull()) {
            reloadMagazine(0);   // the next shell
        } else {
            playIdleAnim();
        }
    } else if (movement == heroMovementName(GUN_THROW_ANIM_FORMAT, activeGunType_)) {
        if (!isHeroFrozen()) {
            playIdleAnim();
            reloadLater();
        }
    }
}

void Shooter::freezeHero(float seconds) {
    stopShoot();
    // A frozen hero ends no movement; the thaw reloads.
    layer().unschedule(HERO_MOVEMENT_END_TIMER_KEY);
    heroState_ = HeroState::frozen;
    if (heroArmature_ && !heroArmature_->isAnimationPaused()) heroArmature_->pauseAnimation();
    // A second freeze restarts the thaw from now.
    layer().scheduleOnce([this](float dt) { freezeHeroTimeOut(dt); }, seconds, HERO_THAW_TIMER_KEY);
}

void Shooter::freezeHeroTimeOut(float) {
    heroState_ = HeroState::idle;
    if (heroArmature_) heroArmature_->resumeAnimation();
    layer().scheduleOnce([this](float dt) { reloadMagazine(dt); }, HERO_RELOAD_DELAY, RELOAD_TIMER_KEY);
}

void Shooter::updateGunBulletCnt() {
    const auto i = static_cast<std::size_t>(activeGunIndex_);
    if (activeGunType_ == GUN_SHOTGUN || i >= rack_.clips.size() || i >= rack_.gunButtons.size()) return;
    rack_.gunButtons[i]->updateNum(static_cast<int>(rack_.clips[i]->getTotal()));
}
