// The hero's side of shooting: the gun movements of the hero's armature and what follows when each
// completes (fire on, reload, go idle, fall back to the shotgun), freezing by a monster's ice, and the
// bullet count on the active gun's button.
#include "engine/media/armature.h"
#include "game/battle/game_scene.h"
#include "game/battle/hero_gun_picture.h"
#include "game/battle/shooting.h"
#include "game/guns/clip.h"
#include "game/guns/gun.h"

#include <cstdio>
#include <string>

namespace {

constexpr const char* HERO_MOVEMENT_END_TIMER_KEY = "heroMovementEnd";

std::string heroMovementName(const char* format, GUN_TYPE type) {
    char name[24];
    std::snprintf(name, sizeof name, format, static_cast<int>(type) + 1);
    return name;
}

}  // namespace

void GameScene::playHeroMovement(const std::string& movement, int loop) {
    // A newer movement takes over, as it does in the armature: the end still due for an older one is dropped.
    unschedule(HERO_MOVEMENT_END_TIMER_KEY);
    vk::showHeroGun(heroArmature, movement);
    if ((heroArmature && heroArmature->play(movement, loop)) || loop != 0) return;
    // Without the movement (or without the hero's armature) the hero still ends it, a frame later, so
    // bursts, reloads and throws go on.
    scheduleOnce([this, movement](float) { heroAnimationEvent(heroArmature, engine::MovementEventType::Complete, movement); },
                 0, HERO_MOVEMENT_END_TIMER_KEY);
}

void GameScene::playHeroShootAnim() { playHeroMovement(heroMovementName(GUN_SHOOT_ANIM_FORMAT, activeGunType), 0); }

void GameScene::playThrowAnim() { playHeroMovement(heroMovementName(GUN_THROW_ANIM_FORMAT, activeGunType), 0); }

void GameScene::heroAnimationEvent(engine::Armature*, engine::MovementEventType event, const std::string& movement) {
    const auto i = static_cast<std::size_t>(activeGunIndex);
    if (event != engine::MovementEventType::Complete || i >= clips.size()) return;
    Clip* clip = clips[i].get();
    const bool shotgun = activeGunType == GUN_SHOTGUN;
    const auto reloadLater = [this] {
        scheduleOnce([this](float dt) { reloadMagazine(dt); }, HERO_RELOAD_DELAY, RELOAD_TIMER_KEY);
    };

    if (movement == heroMovementName(GUN_SHOOT_ANIM_FORMAT, activeGunType)) {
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
            if (heroState == HeroState::shooting) {
                playHeroShootAnim();
            } else {
                startShoot();
            }
        } else if (shotgun && !clip->isFull()) {
            reloadMagazine(0);   // the next shell
        } else {
            playIdleAnim();
        }
    } else if (movement == heroMovementName(GUN_THROW_ANIM_FORMAT, activeGunType)) {
        if (!isHeroFrozen()) {
            playIdleAnim();
            reloadLater();
        }
    }
}

void GameScene::freezeHero(float seconds) {
    stopShoot();
    // A frozen hero ends no movement; the thaw reloads.
    unschedule(HERO_MOVEMENT_END_TIMER_KEY);
    heroState = HeroState::frozen;
    if (heroArmature && !heroArmature->isAnimationPaused()) heroArmature->pauseAnimation();
    // A second freeze restarts the thaw from now.
    scheduleOnce([this](float dt) { freezeHeroTimeOut(dt); }, seconds, HERO_THAW_TIMER_KEY);
}

void GameScene::freezeHeroTimeOut(float) {
    heroState = HeroState::idle;
    if (heroArmature) heroArmature->resumeAnimation();
    scheduleOnce([this](float dt) { reloadMagazine(dt); }, HERO_RELOAD_DELAY, RELOAD_TIMER_KEY);
}

bool GameScene::isHeroFrozen() const { return heroState == HeroState::frozen; }

void GameScene::updateGunBulletCnt() {
    const auto i = static_cast<std::size_t>(activeGunIndex);
    if (activeGunType == GUN_SHOTGUN || i >= clips.size() || i >= gunButtons.size()) return;
    gunButtons[i]->updateNum(static_cast<int>(clips[i]->getTotal()));
}
