// Bursts and projectiles: a burst fires the active gun at its fire interval while the finger is down;
// each shot flies to the aim (scattered after the first shot of a burst) and is resolved where it lands.
// The crossbow's arrows fly off the screen and strike on the way; the flame thrower throws three
// fireballs a shot, one of which carries the damage. The machine gun and the flame run loop sounds.
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/media/armature.h"
#include "engine/media/sprite.h"
#include "engine/scene/actions/actions.h"
#include "game/battle/shooter.h"
#include "game/battle/shooting.h"
#include "game/common/app_state.h"
#include "game/common/utils.h"
#include "game/guns/clip.h"
#include "game/guns/gun.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr float PI_APPROX = 3.1415926f;
constexpr float FIREBALL_FLIGHT_TIME = 1;
constexpr float FIREBALL_LINGER_TIME = 0.1f;
// Counted from the throw, the fade runs from 0.8 s to 1.0 s and ends with the flight; the landing
// comes at 1.1 s, after the linger.
constexpr float FIREBALL_FADE_DELAY = 0.8f;
constexpr float FIREBALL_FADE_TIME = 0.2f;
constexpr int FIREBALL_MIN_SCATTER = 50;
constexpr int FIREBALL_SCATTER_RANGE = 31;   // 0..30 on top of the minimum
constexpr const char* FIREBALL_NAME = "flameBall";
constexpr const char* SMOKE_MOVEMENT = "Animation1";

// The cast to 32 bits wraps on a long uptime, so only the difference of two readings means
// anything.
std::int32_t nowMs() { return static_cast<std::int32_t>(engine::Clock::instance().nowMicros() / 1000); }

float screenWidth() { return AppState::_ScreenSize.width; }

}  // namespace

// An id of -1 means no sound is held; resetting it makes a second call do nothing.
void Shooter::stopLoopSound() {
    if (loopEffectId_ != -1) Utils::stopEffect(static_cast<unsigned>(loopEffectId_));
    loopEffectId_ = -1;
}

// Starts a burst or silently refuses. A refused finger is not remembered here: resumeHeldFire
// tries again when a projectile lands or the shotgun's gate opens.
void Shooter::startShoot() {
    const auto i = static_cast<std::size_t>(activeGunIndex_);
    if (i >= rack_.clips.size() || i >= rack_.gunInfos.size()) return;
    Clip* clip = rack_.clips[i].get();
    const GUN_INFO& gun = rack_.gunInfos[i];
    // Sprites removed elsewhere leave expired references behind, and a single one would make the
    // list look occupied and block firing.
    std::erase_if(bulletsInFlight_, [](const engine::WeakRef<engine::Sprite>& b) { return b.expired(); });
    // Fireballs are not kept in bulletsInFlight_, so flames still in the air do not hold back a
    // new flame burst.
    if (clip->getRemaining() == 0 || heroState_ == HeroState::shooting || heroState_ == HeroState::frozen ||
        !bulletsInFlight_.empty() || !shotgunGateOpen_) {
        return;
    }
    // Must be set before the first shot: stopShoot acts in this state only, and that shot may
    // already empty the magazine.
    heroState_ = HeroState::shooting;
    playHeroShootAnim();
    if (gun.type == GUN_SHOTGUN) {
        shotgunGateOpen_ = false;
        // The gate has its own timer key, so stopShoot, which cancels just the shot timer, cannot
        // open it early or leave it closed.
        layer().scheduleOnce(
            [this](float) {
                shotgunGateOpen_ = true;
                resumeHeldFire();
            },
            gun.fireInterval, SHOTGUN_ENABLE_TIMER_KEY);
    }
    // Scheduled before the first shot below, because a shot that empties the magazine cancels this
    // timer through stopShoot. In the other order the timer would outlive the burst.
    layer().schedule([this](float) { shootOneBulletHandler(false); }, gun.fireInterval, SHOOT_TIMER_KEY);
    // The loop starts before the first shot, so a burst that empties the magazine at once stops it again.
    if (gun.type == GUN_M42 || gun.type == GUN_FLAME) {
        // A short earlier burst may still have its delayed stop pending, which would cut off the
        // loop started here.
        layer().unschedule(MINIGUN_TAIL_TIMER_KEY);
        stopLoopSound();
        if (gun.type == GUN_M42) shootStartMs_ = nowMs();
        loopEffectId_ = static_cast<int>(gun.type == GUN_M42 ? Utils::playMiniGunSound(false)
                                                              : Utils::playFlameThrowerSound(false));
    }
    shootOneBulletHandler(true);
}

// Called when the gate opens and when the last projectile lands. If the other condition still
// holds, startShoot refuses and the later call gets through.
void Shooter::resumeHeldFire() {
    if (!fingerHeldOnField() || heroState_ != HeroState::idle || shootDisabled_) return;
    // A reload under the finger fires on by itself when its movement ends.
    const auto i = static_cast<std::size_t>(activeGunIndex_);
    // The movement name includes the gun kind, so just the active gun's own reload holds fire
    // back; other movements do not.
    if (heroArmature_ && heroArmature_->isPlaying() && i < rack_.clips.size() &&
        heroArmature_->currentMovementName() == heroMovementName(GUN_RELOAD_ANIM_FORMAT, rack_.clips[i]->getGunType())) {
        return;
    }
    startShoot();
}

// Returned by value, so a projectile keeps the damage and areas it was fired with even if the gun
// is switched during its flight. Without gun data the areas are empty and there is no spread.
vk::FiredShot Shooter::activeShot() const {
    const auto i = static_cast<std::size_t>(activeGunIndex_);
    if (i >= rack_.gunInfos.size()) return {activeGunType_, hitDamage_, {}, {}, 0};
    const GUN_INFO& gun = rack_.gunInfos[i];
    return {activeGunType_, hitDamage_, gun.range.inner, gun.range.outer, gun.spread};
}

// Leaves any state but shooting alone, so a frozen hero is not turned idle. Projectiles in the air
// and the shotgun's gate are not touched.
void Shooter::stopShoot() {
    if (heroState_ != HeroState::shooting) return;
    layer().unschedule(SHOOT_TIMER_KEY);
    heroState_ = HeroState::idle;
    if (activeGunType_ == GUN_M42) {
        shootStopMs_ = nowMs();
        // Subtracting as unsigned stays correct across a wrap: a start of 2147483600 and a stop
        // 100 ms later, stored as -2147483596, still give 100, which counts as a short burst.
        if (static_cast<std::int32_t>(static_cast<std::uint32_t>(shootStopMs_) - static_cast<std::uint32_t>(shootStartMs_)) <=
            MINIGUN_SHORT_BURST_MS) {
            layer().scheduleOnce([this](float) { stopLoopSound(); }, MINIGUN_SHORT_BURST_TAIL, MINIGUN_TAIL_TIMER_KEY);
        } else {
            stopLoopSound();
        }
    } else if (activeGunType_ == GUN_FLAME) {
        stopLoopSound();
        Utils::playFlameThrowerSound(true);
    }
}

void Shooter::stopShootingForFreeze() {
    // Cleared first, so resumeHeldFire finds no held finger and cannot start a new burst.
    fingerDown_ = false;
    stopShoot();
    layer().unscheduleUpdate();
    // The sprites are removed directly rather than through bulletLanded, so they neither strike
    // nor leave smoke.
    for (const engine::WeakRef<engine::Sprite>& bullet : bulletsInFlight_) {
        if (engine::Sprite* sprite = bullet.get()) sprite->removeFromParent();
    }
    bulletsInFlight_.clear();
    // Fireballs are in neither list; the loop below finds them by their shared name.
    arrowsInFlight_.clear();
    while (engine::Node* fireball = layer().getChildByName(FIREBALL_NAME)) fireball->removeFromParent();
}

void Shooter::updateArrows() {
    // By index: a kill may end the run, which drops the arrows.
    for (std::size_t i = 0; i < arrowsInFlight_.size(); ++i) host_.arrowDetect(arrowsInFlight_[i]);
}

// Fires one shot, called directly for the first of a burst and by the timer for the rest. The
// projectile leaves before the magazine is updated, so the emptiness check at the end sees the
// count after this shot.
void Shooter::shootOneBulletHandler(bool firstShot) {
    const auto i = static_cast<std::size_t>(activeGunIndex_);
    if (i >= rack_.clips.size()) return;
    Clip* clip = rack_.clips[i].get();
    if (clip->getRemaining() == 0) return;
    if (activeGunType_ == GUN_FLAME) {
        shootFlameBullets();
    } else {
        shootNormalBullet(firstShot);
    }
    switch (activeGunType_) {
        case GUN_SHOTGUN:
        case GUN_CROSSBOW:
            loopEffectId_ = static_cast<int>(Utils::playGunSound(activeGunType_));
            break;
        case GUN_MP5:
        case GUN_AK47:
            Utils::playM16Sound();
            break;
        case GUN_FLAME:
        // These two are heard through the loop that startShoot began.
        case GUN_M42:
            break;
    }
    clip->updateMagazine(true);
    updateGunBulletCnt();
    // Ends the burst with the last round, so the timer does not keep running on an empty magazine.
    if (clip->getRemaining() == 0) stopShoot();
}

// Without a hero the offset counts from the layer's origin.
engine::Vec2 Shooter::muzzlePosition() const {
    const engine::Vec2 hero = hero_ ? hero_->position() : engine::Vec2{};
    return hero + GUN_MUZZLE_OFFSET[static_cast<std::size_t>(activeGunType_)];
}

void Shooter::shootNormalBullet(bool firstShot) {
    const vk::FiredShot shot = activeShot();
    const GUN_TYPE kind = shot.gun;
    const engine::Vec2 muzzle = muzzlePosition();

    engine::Sprite* bullet = engine::Sprite::create(GUN_BULLET_PATH_ARRAY[static_cast<std::size_t>(kind)]);
    // Anchored at the middle of its right end, the sprite's position is its tip.
    bullet->setAnchorPoint({1, 0.5f});
    bullet->setVisible(false);
    bullet->setTag(kind);
    layer().addChild(bullet, Z_ORDER_GAME_BULLET);
    bulletsInFlight_.emplace_back(bullet);

    engine::Vec2 target = touchPos_;
    // The aim's share of the way from the muzzle to the right screen edge. With the muzzle at 200,
    // a width of 1000 and an aim at 600 it is 0.5, so a spread of 40 scatters within a radius of
    // 20 and a bullet flies 0.125 s. It is zero or negative for an aim at or behind the muzzle,
    // which gets no scatter and the shortest flight time.
    const float reach = (target.x - muzzle.x) / (screenWidth() - muzzle.x);
    if (!firstShot && shot.spread > 0 && reach > 0) {
        target = genBulletDestinationPos(target, static_cast<int>(reach * static_cast<float>(shot.spread)));
    }
    const float angle = std::atan2(target.y - muzzle.y, target.x - muzzle.x);
    const float width = bullet->contentSize().width;
    bullet->setRotation(-angle * 180 / PI_APPROX);
    // The tip goes one sprite length along the aim, which puts the tail at the muzzle.
    bullet->setPosition(muzzle + engine::Vec2{width * std::cos(angle), width * std::sin(angle)});
    bullet->setVisible(true);

    const bool arrow = kind == GUN_CROSSBOW;
    const float flightTime = std::max(reach, BULLET_MIN_REACH) * (arrow ? ARROW_SPEED_FACTOR : BULLET_SPEED_FACTOR);
    // An aim level with or behind the muzzle is left out: the slope would divide by zero or send
    // the arrow the wrong way. Such an arrow flies just to its target.
    if (arrow && touchPos_.x > muzzle.x) {
        // The arrow keeps its line until it has left the screen.
        const float edgeX = screenWidth() + width;
        const float slope = (touchPos_.y - muzzle.y) / (touchPos_.x - muzzle.x);
        target = {edgeX, muzzle.y + slope * (edgeX - muzzle.x)};
    }
    bullet->runAction(engine::SequenceAction::create({
        engine::MoveToAction::create(flightTime, target),
        engine::CallAction::create([this, bullet, target, shot] { bulletLanded(bullet, target, shot); }),
    }));
    if (arrow) {
        arrowsInFlight_.push_back({bullet, shot, bullet->position()});
        // Only the first arrow starts the layer's per-frame update; the later ones share it until
        // bulletLanded or a freeze empties the list and stops it.
        if (arrowsInFlight_.size() == 1) layer().scheduleUpdate();
    }
}

// Each axis moves on its own by less than the radius, so points fill a square: a radius of 20
// gives -19 to 19. The guard keeps a zero or negative bound away from the random call.
engine::Vec2 Shooter::genBulletDestinationPos(engine::Vec2 point, int radius) {
    if (radius <= 0) return point;
    const auto offset = [radius] {
        const int sign = engine::Random::below(2) == 0 ? 1 : -1;
        return static_cast<float>(sign * engine::Random::below(radius));
    };
    const float dx = offset();
    const float dy = offset();
    return point + engine::Vec2{dx, dy};
}

// Resolves a projectile at the end of its flight. The strike comes before the sprite is removed,
// because the host reads the place from it, and firing resumes last, once the list no longer holds
// this projectile.
void Shooter::bulletLanded(engine::Sprite* bullet, engine::Vec2 target, const vk::FiredShot& shot) {
    // An arrow has already struck along its way through updateArrows, so its landing makes no hit
    // test.
    if (shot.gun == GUN_CROSSBOW) {
        std::erase_if(arrowsInFlight_, [bullet](const vk::ArrowInFlight& a) {
            return a.sprite.expired() || a.sprite.refersTo(bullet);
        });
        if (arrowsInFlight_.empty()) layer().unscheduleUpdate();
    } else {
        host_.bulletDetect(bullet, shot);
    }
    std::erase_if(bulletsInFlight_, [bullet](const engine::WeakRef<engine::Sprite>& b) {
        return b.expired() || b.refersTo(bullet);
    });
    bullet->removeFromParent();

    const int puffs = shot.gun == GUN_SHOTGUN ? SHOTGUN_SMOKE_PUFFS : 1;
    for (int p = 0; p < puffs; ++p) {
        // The first puff marks the exact target; the shotgun's other four scatter by the full
        // spread, not scaled by distance.
        const engine::Vec2 at = p == 0 ? target : genBulletDestinationPos(target, shot.spread);
        engine::Armature* smoke = engine::Armature::create(SHOT_SMOKE_ARMATURE_NAME);
        if (!smoke) continue;
        smoke->setPosition(at);
        layer().addChild(smoke, Z_ORDER_GAME_BULLET);
        smoke->setMovementEventCallback(
            [](engine::Armature* armature, engine::MovementEventType event, const std::string&) {
                if (event == engine::MovementEventType::Complete) Utils::myRemoveFromParentAndCleanup(armature);
            });
        smoke->play(SMOKE_MOVEMENT, 0);
    }
    // While a burst is still running this changes nothing, as resumeHeldFire requires an idle
    // hero.
    if (bulletsInFlight_.empty()) resumeHeldFire();
}

// One shot throws three fireballs and costs one magazine update. Each runs its flight, fade and
// growth as separate actions side by side, and the gun's spread is not used.
void Shooter::shootFlameBullets() {
    const engine::Vec2 muzzle = muzzlePosition();
    const vk::FiredShot shot = activeShot();
    for (const FLAME_BULLET_INFO& info : flameBulletsInfo) {
        engine::Sprite* fireball = engine::Sprite::create(info.image);
        fireball->setRotation(static_cast<float>(engine::Random::below(360)));
        fireball->setScale(info.startScale);
        fireball->setPosition(muzzle);
        // The tag tells fireballLanded which fireball strikes; with all three tagged, one shot
        // would hit three times.
        fireball->setTag(info.carriesDamage ? 1 : 0);
        layer().addChild(fireball, info.zOrder, FIREBALL_NAME);
        // A straying fireball lands 50 to 80 above or below the aim, the middle one right on it.
        const int dy = info.verticalScatter == 0
                           ? 0
                           : (FIREBALL_MIN_SCATTER + engine::Random::below(FIREBALL_SCATTER_RANGE)) * info.verticalScatter;
        fireball->runAction(engine::SequenceAction::create({
            engine::MoveToAction::create(FIREBALL_FLIGHT_TIME, touchPos_ + engine::Vec2{0, static_cast<float>(dy)}),
            engine::DelayAction::create(FIREBALL_LINGER_TIME),
            engine::CallAction::create([this, fireball, shot] { fireballLanded(fireball, shot); }),
        }));
        fireball->runAction(engine::SequenceAction::create({
            engine::DelayAction::create(FIREBALL_FADE_DELAY),
            engine::FadeOutAction::create(FIREBALL_FADE_TIME),
        }));
        fireball->runAction(engine::ScaleToAction::create(FIREBALL_FLIGHT_TIME, info.endScale));
    }
}

void Shooter::fireballLanded(engine::Sprite* fireball, const vk::FiredShot& shot) {
    if (fireball->tag() == 1) host_.bulletDetect(fireball, shot);
    fireball->removeFromParent();
}
