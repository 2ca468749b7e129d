// Monsters that hit from afar: flying monsters shoot a sting, a fire ball, an ice shard or poison at the
// car every few seconds, and the monkey throws bananas. A projectile flies as an action of its own node
// on the battle layer; it lands and hits even when its thrower has died meanwhile, and leaves nothing
// behind.
#include "game/monsters/monster.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/media/armature.h"
#include "engine/media/sprite.h"
#include "engine/scene/actions/actions.h"
#include "game/common/app_state.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/equipment/battle_services.h"
#include "game/equipment/throw_motion.h"
#include "game/monsters/monster_callbacks.h"
#include "game/monsters/monster_damage.h"

#include <algorithm>
#include <cmath>

namespace {

// The callback captures nothing, so the effect clears itself away even when the monster that
// caused it is gone.
void removeWhenPlayed(engine::Armature* effect) {
    effect->setMovementEventCallback([](engine::Armature* played, engine::MovementEventType event, const std::string&) {
        if (event == engine::MovementEventType::Complete) Utils::myRemoveFromParentAndCleanup(played);
    });
}

// A one-off effect on the battle layer that removes itself when its movement ends.
void playEffectOnce(engine::Node* layer, const char* name, const char* movement, engine::Vec2 at, int z) {
    // An effect that cannot be created is left out; the hit itself does not depend on it.
    engine::Armature* effect = engine::Armature::create(name);
    if (!effect) return;
    effect->setPosition(at);
    layer->addChild(effect, z);
    removeWhenPlayed(effect);
    // A movement that does not start sends no Complete event, so the effect would stay on the
    // layer.
    if (!effect->play(movement, 0)) effect->removeFromParent();
}

}  // namespace

void Monster::flyMonterAttackTimer(float) {
    if (state == MonsterState::dead) return;
    longRangeAttack();
}

// Dragons release their projectile 1.33 s into the "attack" movement, the other flying kinds at
// its start.
void Monster::longRangeAttack() {
    armature->setMovementEventCallback(vk::monsterEvent(this, &Monster::flyAttackEndEvent));
    armature->play("attack", 0);
    if (type == MONSTER_FIRE_DRAGON || type == MONSTER_ICE_DRAGON) {
        scheduleOnce([this](float dt) { flyBulletHandler(dt); }, DRAGON_BULLET_DELAY, vk::MONSTER_PROJECTILE_TIMER);
    } else {
        flyBulletHandler(0);
    }
}

// Goes back to the looping "walk"; the check for dead keeps it from replacing the death movement.
void Monster::flyAttackEndEvent(engine::Armature*, engine::MovementEventType event, const std::string& movement) {
    if (event == engine::MovementEventType::Complete && movement == "attack" && state != MonsterState::dead) armature->play("walk", 1);
}

// Creates the projectile of the kind, places it and sends it off; the landing is handled in
// poisonAnimOverHandler().
void Monster::flyBulletHandler(float) {
    vk::BattleServices* layer = battle();
    if (!layer || state == MonsterState::dead) return;
    const engine::Vec2 car = vk::CAR_POS;
    const engine::Vec2 from = armature->position();
    // The reference distance runs from the right screen edge, at the car's height, to the car. A
    // shot from half that distance has ratio 0.5 and flies 0.5 * 0.8 = 0.4 s, so these projectiles
    // keep about the same speed.
    const float wholeWay = Utils::getDistanceBetween2Points({AppState::_ScreenSize.width, car.y}, car);
    const float ratio = wholeWay > 0 ? Utils::getDistanceBetween2Points(from, car) / wholeWay : 1;

    engine::Node* bullet = nullptr;
    engine::Vec2 target = car;
    // The bee's sting keeps this full time from any distance; the other kinds replace it below.
    float seconds = BULLET_FLIGHT_SECONDS;
    if (type == MONSTER_BEE) {
        bullet = engine::Sprite::create(BEE_STING_PATH);
    } else {
        const char* name = type == MONSTER_FIRE_DRAGON  ? FIRE_BALL_ARMATURE_NAME
                           : type == MONSTER_ICE_DRAGON ? ICE_BULLET_ARMATURE_NAME
                                                        : POISON_ARMATURE_NAME;
        if (engine::Armature* flying = engine::Armature::create(name)) {
            flying->play(type == MONSTER_ICE_DRAGON ? "Animation1" : "walk", 1);
            bullet = flying;
        }
        if (type == MONSTER_ICE_DRAGON) {
            target = vk::HERO_POS;
            Utils::playEffect(SOUND_FOLDER_MONSTERS, SOUND_ICE_DRAGON_ATTACK);
        } else if (type == MONSTER_FIRE_DRAGON) {
            Utils::playEffect(SOUND_FOLDER_MONSTERS, SOUND_FIRE_DRAGON_ATTACK);
        }
        seconds = ratio * BULLET_FLIGHT_SECONDS;
    }
    if (!bullet) {
        engine::log("monster: kind %d has no projectile to shoot; it holds its fire", type);
        return;
    }
    initMonsterBullet(bullet, static_cast<int>(bullet->contentSize().width));
    // The list holds weak references: it lets removeFlyBullets() find the projectiles but does not
    // keep them alive.
    flyBullets.emplace_back(bullet);
    // As long as the monster object exists, dead or not, the landing counts as a hit; once it is
    // gone the projectile is merely removed. The death fade alone takes 1.2 s, longer than a
    // flight of 0.8 s.
    bullet->runAction(engine::SequenceAction::create({
        engine::MoveToAction::create(seconds, target),
        engine::CallAction::create([weak = engine::WeakRef<Monster>(this), node = engine::WeakRef<engine::Node>(bullet)] {
            engine::Node* landed = node.get();
            if (!landed) return;
            if (Monster* self = weak.get()) {
                self->poisonAnimOverHandler(landed);
            } else {
                Utils::myRemoveFromParentAndCleanup(landed);
            }
        }),
    }));
}

void Monster::initMonsterBullet(engine::Node* bullet, int length) {
    vk::BattleServices* layer = battle();
    if (!layer) return;
    // Turns the projectile toward the car; the same angle then shifts its start from the muzzle
    // point by its length.
    const float angle = Utils::ajustOrientation(bullet, getPosition(), vk::CAR_POS);
    bullet->setPosition(Utils::getOffsetStartPos(angle, static_cast<float>(length), getbulletPosition()));
    // Puts the anchor at the middle of the left edge, so position and rotation refer to that end
    // and not to the centre.
    bullet->setAnchorPoint({0, 0.5f});
    layer->battleLayer()->addChild(bullet, drawingOrder());
}

// Ends a flight by kind: the ice shard leaves a snow effect and freezes the hero, the fire ball
// and the poison play their own "attack" as a burst, the sting just goes. All of them then call
// attack(0).
void Monster::poisonAnimOverHandler(engine::Node* bullet) {
    vk::BattleServices* layer = battle();
    if (type == MONSTER_ICE_DRAGON) {
        Utils::playEffect(SOUND_FOLDER_MONSTERS, SOUND_ICE_DRAGON_HIT_TARGET);
        // Must come before the removal, as the effect takes its place and drawing order from the
        // shard.
        if (layer) playEffectOnce(layer->battleLayer(), SNOW_EFFECT_ARMATURE_NAME, "effect_2s", bullet->position(), bullet->localZOrder());
        bullet->setVisible(false);
        removeOneFromStoredFlyBullets(bullet);
        Utils::myRemoveFromParentAndCleanup(bullet);
        if (layer) layer->freezeHero(ICE_FREEZES_HERO_SECONDS);
    } else if (type != MONSTER_BEE) {
        if (type == MONSTER_FIRE_DRAGON) {
            Utils::playEffect(SOUND_FOLDER_MONSTERS, SOUND_FIRE_DRAGON_HIT_TARGET);
            // The burst starts 154 to 104 left of the car's position and 72 to 92 above it.
            const int x = static_cast<int>(vk::CAR_POS.x - FIRE_BURST_LEFT) + engine::Random::below(FIRE_BURST_X_SPAN + 1);
            const int y = static_cast<int>(vk::CAR_POS.y + FIRE_BURST_UP) + engine::Random::below(FIRE_BURST_Y_SPAN + 1);
            // Undoes the tilt of the flight, so the burst is drawn upright.
            bullet->setRotation(0);
            bullet->setPosition(static_cast<float>(x), static_cast<float>(y));
        }
        auto* burst = dynamic_cast<engine::Armature*>(bullet);
        if (burst) {
            // The burst may outlive its thrower; it still clears itself away.
            burst->setMovementEventCallback([weak = engine::WeakRef<Monster>(this)](
                                                engine::Armature* played, engine::MovementEventType event,
                                                const std::string& movement) {
                if (Monster* self = weak.get()) {
                    self->poisonAttackEndEvent(played, event, movement);
                } else if (event == engine::MovementEventType::Complete) {
                    Utils::myRemoveFromParentAndCleanup(played);
                }
            });
        }
        // Covers both a projectile that is no armature and a burst that does not start: no end
        // event would come to remove it.
        if (!burst || !burst->play("attack", 0)) {
            removeOneFromStoredFlyBullets(bullet);
            Utils::myRemoveFromParentAndCleanup(bullet);
        }
    } else {
        removeOneFromStoredFlyBullets(bullet);
        Utils::myRemoveFromParentAndCleanup(bullet);
    }
    // Runs at the landing without waiting for the burst to end; the projectile may already be
    // removed, so it must not be used here.
    attack(0);
}

void Monster::poisonAttackEndEvent(engine::Armature* burst, engine::MovementEventType event, const std::string&) {
    if (event != engine::MovementEventType::Complete) return;
    removeOneFromStoredFlyBullets(burst);
    Utils::myRemoveFromParentAndCleanup(burst);
}

void Monster::removeOneFromStoredFlyBullets(engine::Node* bullet) {
    // Every entry of that identity: a dead projectile's entry may share the live one's memory.
    std::erase_if(flyBullets, [bullet](const engine::WeakRef<engine::Node>& entry) { return entry.refersTo(bullet); });
}

// Takes all projectiles still known out of the battle without a hit.
void Monster::removeFlyBullets() {
    for (const engine::WeakRef<engine::Node>& entry : flyBullets) {
        if (engine::Node* bullet = entry.get()) {
            // Stopping the actions first drops the landing callback along with the flight.
            bullet->stopAllActions();
            bullet->removeFromParent();
        }
    }
    flyBullets.clear();
}

// Drives the monkey's cycle: the end of "down" starts the attack, and the end of each "attack"
// returns to "walk" and sets the timer for the next throw.
void Monster::monkeyAttackAnimEvent(engine::Armature*, engine::MovementEventType event, const std::string& movement) {
    if (event != engine::MovementEventType::Complete || state == MonsterState::dead) return;
    if (movement == "down") {
        monsterAttackCB();
    } else if (movement == "attack") {
        armature->play("walk", 1);
        monkeyAttackLoop();
    }
}

void Monster::monkeyAttack() {
    if (state == MonsterState::dead) return;
    armature->stopAllActions();
    armature->setMovementEventCallback(vk::monsterEvent(this, &Monster::monkeyAttackAnimEvent));
    armature->play("attack", 0);
    // The banana leaves 0.67 s into the movement; the next round depends on the movement's
    // Complete event, not on this timer.
    scheduleOnce([this](float dt) { monkeyBulletHandler(dt); }, BANANA_THROW_DELAY, vk::MONSTER_BANANA_TIMER);
}

// The wait counts from the end of the "attack" movement; a random 0.5 gives 3 + 2 * 0.5 = 4 s.
void Monster::monkeyAttackLoop() {
    const float delay = MONKEY_LOOP_MIN_SECONDS + MONKEY_LOOP_SPAN_SECONDS * static_cast<float>(engine::Random::real());
    scheduleOnce([this](float) { monkeyAttack(); }, delay, vk::MONSTER_MONKEY_LOOP_TIMER);
}

void Monster::monkeyBulletHandler(float) {
    vk::BattleServices* layer = battle();
    // A monkey that died between the start of the movement and this moment throws nothing.
    if (!layer || state == MonsterState::dead) return;
    engine::Sprite* banana = engine::Sprite::create(BANANA_PATH);
    if (!banana) return;
    const engine::Vec2 from = getbulletPosition();
    banana->setPosition(from);
    layer->battleLayer()->addChild(banana, drawingOrder());
    flyBullets.emplace_back(banana);
    // Weak references again: a banana already removed does nothing, and one whose monkey is gone
    // is removed without a hit.
    vk::runThrowAndRotateAction(
        banana, from, vk::CAR_POS, true,
        [weak = engine::WeakRef<Monster>(this), node = engine::WeakRef<engine::Sprite>(banana)] {
            engine::Sprite* landed = node.get();
            if (!landed) return;
            if (Monster* self = weak.get()) {
                self->monkeyBulletHitTarget(landed);
            } else {
                Utils::myRemoveFromParentAndCleanup(landed);
            }
        },
        BANANA_SPIN_DEGREES);
}

// The splat copies the banana's place and drawing order, so it is made before the banana is
// removed; attack(0) comes last and no longer needs it.
void Monster::monkeyBulletHitTarget(engine::Sprite* banana) {
    if (vk::BattleServices* layer = battle()) {
        playEffectOnce(layer->battleLayer(), BANANA_SPLAT_ARMATURE_NAME, "banana", banana->position(), banana->localZOrder());
    }
    removeOneFromStoredFlyBullets(banana);
    Utils::myRemoveFromParentAndCleanup(banana);
    attack(0);
}
