// Shooter: the hero's guns in one battle. It owns the burst (a finger held on the field fires the active
// gun at its interval; the shotgun's gate keeps quick taps to that interval), the active gun and a switch
// between guns, the magazines and their reload (the shotgun shell by shell), the hero's gun movements that
// pace all of it, and the shots in flight. Where a shot strikes is the battle's (ShooterHost). Its timers
// and drawings live on the host's layer, so they pause and end with the battle. Split by job:
// shooter.cpp (the guns as the buttons see them, state), shooting_touch.cpp (the finger), shooting_fire.cpp
// (bursts and projectiles), shooting_hero.cpp (the hero's movements, freezing), shooting_guns.cpp (the
// active gun, switching, reloading).
#pragma once

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"
#include "game/battle/battle_states.h"
#include "game/battle/fired_shot.h"
#include "game/battle/shooter_host.h"
#include "game/common/gun_constants.h"
#include "game/guns/gun_rack.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Armature;
class Node;
class Sprite;
enum class MovementEventType;
}  // namespace engine

class Gun;

class Shooter {
public:
    explicit Shooter(ShooterHost& host);
    Shooter(const Shooter&) = delete;
    Shooter& operator=(const Shooter&) = delete;

    // The run's guns, magazines, buttons and drops, as the gun buttons and drops see and change them.
    GunRack& guns() { return rack_; }
    const GunRack& guns() const { return rack_; }

    // The hero whose gun fires: where the muzzle is and the armature whose movements pace the burst.
    // Either may be absent; the hero then still ends each movement a frame later.
    void attachHero(engine::Node* hero, engine::Armature* armature);
    // From now on the hero's completed movements drive firing on, reloading and going idle.
    void followHeroMovements();

    // --- The finger (shooting_touch.cpp) ---
    void fingerPressed(engine::Vec2 at);
    void fingerMoved(engine::Vec2 at);
    void fingerLifted();
    // While equipment is dragged or a dialog asks, a finger neither fires nor stops a burst.
    void setShootDisabled(bool disabled) { shootDisabled_ = disabled; }
    bool shootDisabled() const { return shootDisabled_; }
    // A finger there aims at the field: right of the car, or on a monster standing over it.
    bool aimOnField(engine::Vec2 at) const;
    bool fingerDown() const { return fingerDown_; }
    bool fingerHeldOnField() const { return fingerDown_ && !fingerOffField_; }

    // --- Bursts and projectiles (shooting_fire.cpp) ---
    void startShoot();
    void stopShoot();
    // A finger still held fires again once a shot is allowed (the last projectile landed, the shotgun's
    // gate opened): holding keeps firing at the gun's interval.
    void resumeHeldFire();
    // Ends a burst as a lifted finger would and drops the projectiles still flying (the run is frozen).
    void stopShootingForFreeze();
    // The shotgun's gate opens again (a new run or a continue), whatever burst closed it.
    void openShotgunGate() { shotgunGateOpen_ = true; }
    // Every frame while an arrow flies: each strikes along the path its tip swept.
    void updateArrows();
    // The active gun's damage, areas and scatter, as a projectile fired now carries them.
    vk::FiredShot activeShot() const;
    std::size_t shotsInFlight() const { return bulletsInFlight_.size(); }

    // --- The hero (shooting_hero.cpp) ---
    void playIdleAnim();
    void playThrowAnim();
    // A monster's ice: no shot for `seconds`, then a reload; a second freeze restarts the thaw from now.
    void freezeHero(float seconds);
    void freezeHeroTimeOut(float dt);
    bool isHeroFrozen() const { return heroState_ == HeroState::frozen; }
    HeroState heroState() const { return heroState_; }

    // --- The active gun (shooting_guns.cpp) ---
    void initActiveGunData();
    bool switchActiveGun(Gun* button);
    void switchActiveGunBtnHandler(Gun* button);
    void noBulletSwitch2Shotgun();
    // Reloads the active magazine: the others at once, the shotgun shell by shell while the finger is up.
    void reloadMagazine(float dt);
    // After a bought continue: a short magazine reloads a moment later, an empty gun gives way to the shotgun.
    void reloadAfterContinue();
    int activeGunIndex() const { return activeGunIndex_; }
    GUN_TYPE activeGunType() const { return activeGunType_; }
    int hitDamage() const { return hitDamage_; }

private:
    // The gun buttons' view of the shooter: a tap on a button switches here, the buttons draw on the layer.
    class Rack final : public GunRack {
    public:
        explicit Rack(Shooter& shooter) : shooter_(shooter) {}
        engine::Node& gunLayer() override;
        unsigned sceneIndex() const override;
        void gunButtonReleased() override;
        void switchActiveGunBtnHandler(Gun* button) override { shooter_.switchActiveGunBtnHandler(button); }
        void initActiveGunData() override { shooter_.initActiveGunData(); }

    private:
        Shooter& shooter_;
    };

    engine::Node& layer() { return host_.shotLayer(); }
    void shootOneBulletHandler(bool firstShot);
    void shootNormalBullet(bool firstShot);
    void shootFlameBullets();
    engine::Vec2 muzzlePosition() const;
    static engine::Vec2 genBulletDestinationPos(engine::Vec2 point, int radius);
    void bulletLanded(engine::Sprite* bullet, engine::Vec2 target, const vk::FiredShot& shot);
    void fireballLanded(engine::Sprite* fireball, const vk::FiredShot& shot);
    void stopLoopSound();
    void playHeroMovement(const std::string& movement, int loop);
    void playHeroShootAnim();
    void heroAnimationEvent(engine::MovementEventType event, const std::string& movement);
    // A hero movement of a gun kind: the format's %d is the kind + 1.
    static std::string heroMovementName(const char* format, GUN_TYPE type);
    void updateGunBulletCnt();

    ShooterHost& host_;
    Rack rack_{*this};
    engine::Node* hero_ = nullptr;
    engine::Armature* heroArmature_ = nullptr;

    HeroState heroState_ = HeroState::idle;
    bool fingerDown_ = false;
    bool fingerOffField_ = false;   // held on the bare car: a burst waits for it to come back to the field
    bool shootDisabled_ = false;
    engine::Vec2 touchPos_;
    // Closed from the start of a shotgun burst until one fire interval has passed, so quick taps cannot
    // fire the shotgun faster than its interval.
    bool shotgunGateOpen_ = true;

    int activeGunIndex_ = 0;
    GUN_TYPE activeGunType_ = GUN_SHOTGUN;
    int hitDamage_ = 0;

    std::vector<engine::WeakRef<engine::Sprite>> bulletsInFlight_;
    std::vector<vk::ArrowInFlight> arrowsInFlight_;   // the crossbow's, also in bulletsInFlight_
    int loopEffectId_ = -1;
    std::int32_t shootStartMs_ = 0;
    std::int32_t shootStopMs_ = 0;
};
