// A monster at its stop attacks: ground monsters and the eagle hit the car or the roadblock in front of
// them at their attack's pace (and suffer the fence meanwhile), the straw attacker and the wild boars hit
// once and die by it. Every hit is one call of attack().
#include "game/monsters/monster.h"

#include "engine/base/log.h"
#include "engine/media/armature.h"
#include "engine/media/sprite.h"
#include "game/economy/run_loadout.h"
#include "game/equipment/battle_services.h"
#include "game/equipment/equip_tables.h"
#include "game/equipment/prop_catalogue.h"
#include "game/monsters/monster_callbacks.h"
#include "game/monsters/monster_damage.h"

#include <algorithm>
#include <cstdio>

namespace {

// A kind whose armature has no "attack" movement still hits at a steady pace.
constexpr float FALLBACK_ATTACK_INTERVAL = 1;

// Indexes without a range check, so the kind must lie inside the table.
const MONSTER_INFO& infoOf(MONSTER_TYPE kind) { return monsterInfo[static_cast<std::size_t>(kind)]; }

// Entry `level` (1 and up) of a level table; the nearest entry for a level beyond it.
template <class Table>
int tableEntryOfLevel(const Table& table, int level) {
    // With five entries, level 1 reads index 0, level 7 reads index 4 and level 0 reads index 0.
    // The table must not be empty, or the clamp's upper bound would fall below its lower one.
    const int index = std::clamp(level - 1, 0, static_cast<int>(table.size()) - 1);
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

void Monster::monsterAttackCB() {
    if (state == MonsterState::dead) return;
    engine::log("monster: kind %d attacks at (%.0f, %.0f)%s", type, armature->positionX(), armature->positionY(),
                blockedByRoadblock ? ", at a roadblock" : "");
    if (type == MONSTER_STRAW_ATTACKER) {
        strawAttack();
    } else if (vk::isWildBoarKind(type)) {
        // Attack kind 4 is for a roadblock ahead, 3 for none; kinds 1 and 2 come only from a
        // charge.
        wildBoarAttack(roadblockAhead() >= 0 ? 4 : 3);
    } else if (type == MONSTER_MONKEY) {
        monkeyAttack();
        monkeyAttackLoop();
    } else {
        showAndPlay("attack", 1);
        meleeAttack();
    }
}

// Starts the timers that do the hitting; the looping animation itself deals no damage. The hits
// keep the pace of attackInterval, or the fallback when that is not positive.
void Monster::meleeAttack() {
    float interval = attackInterval;
    if (interval <= 0) {
        engine::log("monster: kind %d has no attack movement to time its hits; it hits every %.0f s", type,
                    FALLBACK_ATTACK_INTERVAL);
        interval = FALLBACK_ATTACK_INTERVAL;
    }
    if (type == MONSTER_EAGLE) {
        // The eagle's first hit has its own delay and key; its handler then starts the regular
        // timer under the melee key.
        scheduleOnce([this](float) { eagleAttackHandler(); }, EAGLE_FIRST_HIT_SECONDS, vk::MONSTER_EAGLE_FIRST_HIT_TIMER);
    } else {
        schedule([this](float dt) { attack(dt); }, interval, vk::MONSTER_MELEE_TIMER);
    }
    // Only a ground monster that is not held by a roadblock suffers the fence, and only if the
    // loadout has one (level 1 and up).
    if (blockedByRoadblock || type == MONSTER_EAGLE) return;
    const vk::BattleServices* layer = battle();
    const int fenceLevel = layer ? layer->loadout().defenceLevel(DEFENCE_INDEX_FENCE) : 0;
    if (fenceLevel <= 0) return;
    // Kept in a member because the timer's tick reads it later; a change of fence level after this
    // point does not reach this monster.
    fenceDamage = tableEntryOfLevel(FENCE_INFO, fenceLevel);
    schedule([this](float dt) { attackedByFence(dt); }, FENCE_TICK_SECONDS, vk::MONSTER_FENCE_TIMER);
}

void Monster::eagleAttackHandler() {
    attack(0);
    const float interval = attackInterval > 0 ? attackInterval : FALLBACK_ATTACK_INTERVAL;
    schedule([this](float dt) { attack(dt); }, interval, vk::MONSTER_MELEE_TIMER);
}

// An eagle may be waiting for its first hit or already hitting steadily, so both keys are
// cancelled. The fence timer is not among these.
void Monster::stopAttackTimers() {
    unschedule(vk::MONSTER_MELEE_TIMER);
    unschedule(vk::MONSTER_EAGLE_FIRST_HIT_TIMER);
    unschedule(vk::MONSTER_PROJECTILE_TIMER);
    unschedule(vk::MONSTER_MONKEY_LOOP_TIMER);
    unschedule(vk::MONSTER_BANANA_TIMER);
}

// The target is chosen anew at each hit, so a timer started at a roadblock turns to the car once
// blockedByRoadblock is cleared. With the battle gone, the hit does nothing.
void Monster::attack(float) {
    vk::BattleServices* layer = battle();
    if (!layer) return;
    const int damage = infoOf(type).damage;
    if (blockedByRoadblock) {
        hitRoadblock(*layer, damage);
        return;
    }
    layer->hurtCar(damage);
}

void Monster::hitRoadblock(vk::BattleServices& layer, int damage) {
    // The list shrinks when roadblocks break, so the stored index is checked before use.
    if (roadblockIndex < 0 || roadblockIndex >= static_cast<int>(layer.roadblockList().size())) return;
    const int index = roadblockIndex;
    vk::RoadblockRecord& record = layer.roadblockList()[static_cast<std::size_t>(index)];
    // The roadblock breaks when nothing would be left: 30 hit points and 30 damage break it, 31
    // hit points leave 1.
    if (record.hitPoints - damage < 1) {
        record.hitPoints = 0;
        if (engine::Node* sign = record.node.get()) sign->removeFromParent();
        // Erasing ends the life of `record` and moves later roadblocks down by one. The sign is
        // therefore detached first, and the old index is handed to unblockLandMonsters.
        layer.roadblockList().erase(layer.roadblockList().begin() + index);
        engine::log("monster: kind %d breaks roadblock %d", type, index);
        layer.unblockLandMonsters(index);
        return;
    }
    record.hitPoints -= damage;
    // The full value follows the stop sign's level in the loadout; it is the base for both the bar
    // and the damaged look, and a value of 0 would make the division below meaningless.
    const int full =
        vk::propCatalogue().rowOfLevel(PROP_INDEX_STOP_SIGN, layer.loadout().propLevel(PROP_INDEX_STOP_SIGN)).value;
    engine::Node* sign = record.node.get();
    if (!sign || full <= 0) return;
    showBloodBarExt(sign, record.bloodBar, ROADBLOCK_BLOOD_BAR_POS,
                    static_cast<float>(record.hitPoints) / static_cast<float>(full), true);
    // Integer division rounds down: with 25 full, the picture changes at 12 left, not at 13.
    if (record.hitPoints <= full / 2) {
        if (auto* picture = dynamic_cast<engine::Sprite*>(sign)) picture->setTexture(DAMAGED_ROADBLOCK_PATH);
    }
}

// Shares the boars' end handler, so the single hit lands when the movement completes and the
// attacker dies with it.
void Monster::strawAttack() {
    armature->setVisible(true);
    armature->setMovementEventCallback(vk::monsterEvent(this, &Monster::wildBoarAnimEvent));
    // When the movement cannot be played no end event would come, so the handler is called
    // directly; otherwise the monster would stand there without hitting or dying.
    if (!armature->play("attack", 0)) wildBoarAnimEvent(armature.get(), engine::MovementEventType::Complete, "attack");
}

void Monster::wildBoarAttack(int kind) {
    if (state == MonsterState::dead) return;
    // Keeps the movement name within attack1 to attack4 and the kind within the four entries of
    // WILDBOAR_DEATH_Y_OFFSET.
    boarAttackKind = std::clamp(kind, 1, 4);
    boarAttacking = true;
    char movement[32];
    std::snprintf(movement, sizeof movement, "attack%d", boarAttackKind);
    armature->setVisible(true);
    armature->setMovementEventCallback(vk::monsterEvent(this, &Monster::wildBoarAnimEvent));
    if (!armature->play(movement, 0)) wildBoarAnimEvent(armature.get(), engine::MovementEventType::Complete, movement);
}

void Monster::wildBoarAnimEvent(engine::Armature*, engine::MovementEventType event, const std::string& movement) {
    // A monster killed in the middle of its attack gets no hit in, and does not die a second time.
    if (event != engine::MovementEventType::Complete || state == MonsterState::dead) return;
    // Tests only the start of the name, so "attack" and "attack1" to "attack4" all pass.
    if (movement.rfind("attack", 0) != 0) return;
    attack(0);
    // Set before die(), so that the flag already holds while the death is handled.
    diedAttacking = true;
    die();
}
