// Everything that hurts a monster ends in beHitExt: the lethal hit, the wild boar's charge when it is
// hit far out, flames, the red flash, the hit number and the blood bar. Also the dragons' heal and the
// fence's tick.
#include "game/monsters/monster.h"

#include "engine/base/clock.h"
#include "engine/media/armature.h"
#include "engine/media/sprite.h"
#include "engine/scene/actions/actions.h"
#include "game/common/gun_constants.h"
#include "game/equipment/battle_services.h"
#include "game/monsters/monster_callbacks.h"
#include "game/monsters/monster_damage.h"

#include <algorithm>

namespace {

const MONSTER_INFO& infoOf(MONSTER_TYPE kind) { return monsterInfo[static_cast<std::size_t>(kind)]; }

}  // namespace

bool Monster::beHitExt(int damage, bool fire) { return beHitExt(damage, fire, false); }

bool Monster::beHit(int damage) { return beHit(damage, false); }

// Whether the hit burns is decided at the moment it lands; with the battle gone it counts as an
// ordinary hit.
bool Monster::beHit(int damage, bool keepBurnTime) {
    const vk::BattleServices* layer = battle();
    const bool flame = layer && layer->flameActive();
    return beHitExt(damage, flame, keepBurnTime);
}

// Returns true only for the hit that takes the last life. A refused hit leaves no trace: no
// number, flash, flames or charge.
bool Monster::beHitExt(int damage, bool fire, bool keepBurnTime) {
    // A monster that died by its own attack may still have life left: it is dead all the same.
    if (life <= 0 || state == MonsterState::dead) return false;
    if (infoOf(type).isBoss && bossShielded) return false;

    if (life - damage < 1) {
        // Only the life that was left is counted: 50 damage on 10 life adds 10 to the number
        // shown.
        pendingHitTotal += life;
        life = 0;
        if (engine::Sprite* bar = bloodBar.get()) {
            // The bar is a child of its frame, so removing the frame takes both away.
            if (engine::Node* frame = bar->parent()) frame->removeFromParent();
        }
        bloodBar = nullptr;
        stopFire();
        // Shown at once, whatever the interval between numbers, and before die() because the
        // number is placed by the armature's height.
        showHitNum(pendingHitTotal);
        die();
        return true;
    }

    // Leaving the normal state makes the charge happen once. The hit that sets it off still does
    // its damage below.
    if (vk::isWildBoarKind(type) && state == MonsterState::normal && !frozen && armature->positionX() > BOAR_CHARGE_MIN_X) {
        startBoarCharge();
    }

    if (fire) {
        if (!onFire) {
            startFire();
        } else if (!keepBurnTime) {
            // A new flame hit restarts the countdown; keepBurnTime lets a hit on a burning monster
            // leave it running.
            fireTicksLeft = FIRE_TICKS;
        }
    }
    if (flickerCount == 0 && !isScheduled(vk::MONSTER_FLICKER_TIMER)) {
        schedule([this](float dt) { flickerRedWhenHit(dt); }, FLICKER_STEP_SECONDS, vk::MONSTER_FLICKER_TIMER);
    }
    showHitNumWhenMeetConditions(damage);
    life -= damage;
    showBloodBar();
    return false;
}

// Sends the boar to one of three stops, never to its right, and picks the attack kind that goes
// with that stop.
void Monster::startBoarCharge() {
    state = MonsterState::charging;
    // Anything still moving the armature would compete with the run for its position.
    armature->stopAllActions();
    const int x = static_cast<int>(armature->positionX());
    int targetX = BOAR_CHARGE_MIN_X;
    int attackKind = 3;
    // As x is a whole number, this means at or beyond BOAR_CHARGE_FAR_X. The run takes the same
    // time however short the distance.
    if (x > BOAR_CHARGE_FAR_X - 1) {
        targetX = BOAR_CHARGE_FAR_X;
        attackKind = 1;
    } else if (x >= BOAR_CHARGE_MID_X) {
        targetX = BOAR_CHARGE_MID_X;
        attackKind = 2;
    }
    armature->runAction(engine::SequenceAction::create({
        engine::MoveToAction::create(BOAR_CHARGE_SECONDS, {static_cast<float>(targetX), armature->positionY()}),
        engine::CallAction::create([weak = engine::WeakRef<Monster>(this), attackKind] {
            if (Monster* self = weak.get()) self->wildBoarAttack(attackKind);
        }),
    }));
}

void Monster::attackedByFence(float) { beHit(fenceDamage); }

int Monster::addBlood(int n) {
    if (type != MONSTER_FIRE_DRAGON && type != MONSTER_ICE_DRAGON) return 0;
    if (life <= 0 || state == MonsterState::dead || n <= 0) return 0;
    const int before = life;
    // Capped at the table's life: with 100 in the table, 90 left and n of 30, life becomes 100 and
    // 10 is returned.
    life = std::min(infoOf(type).life, life + n);
    showBloodBar();
    return life - before;
}

void Monster::showHitNumWhenMeetConditions(int n) {
    // A 32-bit millisecond count, as the game has always kept it: differences wrap around.
    const auto now = static_cast<std::uint32_t>(engine::Clock::instance().nowMicros() / 1000);
    pendingHitTotal += n;
    // Hits inside the interval add up: 5 is shown at once, a 7 soon after waits, and a later 4
    // brings up 11. Unsigned subtraction survives the wrap: 5 minus 4294967290 gives 11 ms.
    if (lastHitNumTime == 0 || now - lastHitNumTime >= HIT_NUM_MIN_INTERVAL_MS) {
        lastHitNumTime = now;
        showHitNum(pendingHitTotal);
    }
}

void Monster::showHitNum(int n) {
    vk::BattleServices* layer = battle();
    if (layer) {
        engine::Vec2 at = getStartPos() + engine::Vec2{0, armature->contentSize().height / 2};
        if (type == MONSTER_EAGLE) at.y -= EAGLE_HIT_NUM_DROP;
        layer->showNumWhenBeenHit(at, n);
    }
    // Cleared even without a battle, so an old total never runs into the next number.
    pendingHitTotal = 0;
}
