// The death of a monster: its timers end, a boss hands over to its minions, the death movement plays
// and fades, coins and an equipment drop may follow, the kind's death sound plays, and the monster
// leaves the field and the live list, which may start the next wave or win the level.
#include "game/monsters/monster.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/media/armature.h"
#include "engine/scene/actions/actions.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/equipment/attack_equip_panel.h"
#include "game/equipment/battle_services.h"
#include "game/equipment/drop_rate_table.h"
#include "game/monsters/monster_callbacks.h"
#include "game/monsters/monster_damage.h"

#include <algorithm>

namespace {

// Equipment drops come twice as often as their table percentages say.
constexpr float DROP_CHANCE_TIMES = 2;
// Compared with the battle's levelIndex(); a match picks the boss-level percentage before the
// chapter is looked at.
constexpr unsigned BOSS_LEVEL_INDEX = 4;

const MONSTER_INFO& infoOf(MONSTER_TYPE kind) { return monsterInfo[static_cast<std::size_t>(kind)]; }

// Kinds without a case of their own get one of two general sounds, chosen by the isFlying flag of
// the monster table, so a new kind has a sound without a change here.
int deathSoundOf(MONSTER_TYPE kind) {
    switch (kind) {
        case MONSTER_WOLF:
        case MONSTER_TEACH_WOLF: return SOUND_DIE_WOLF;
        case MONSTER_DRYAD_BOSS: return SOUND_DIE_DRYAD;
        case MONSTER_ROCK_MINION: return SOUND_DIE_ROCK;
        case MONSTER_ROCK_BOSS: return SOUND_DIE_ROCK_BOSS;
        case MONSTER_ZOMBIE_A:
        case MONSTER_ZOMBIE_B:
        case MONSTER_ZOMBIE_C: return SOUND_DIE_ZOMBIE;
        case MONSTER_ZOMBIE_BOSS: return SOUND_DIE_ZOMBIE_BOSS;
        default: return infoOf(kind).isFlying ? SOUND_DIE_SPIDER : SOUND_DIE_LAND_MONSTER;
    }
}

// In an endless run the value falls by one step per full period since the start, down to a floor.
// With a period of 30 s, for example, 95 s give 95 / 30 = 3 steps, so three steps are taken off
// the origin.
float dropPercent(const vk::BattleServices& layer) {
    if (layer.runMode() == GAME_MODE_ENDLESS) {
        const auto seconds = static_cast<long>(engine::Clock::instance().unixTime() - layer.runStartSeconds());
        // A clock set back during the run would give negative seconds, which count as zero; a
        // period below 1 counts as 1, so the division cannot be by zero.
        const long steps = std::max(0L, seconds) / std::max(1, ENDLESS_EQUIPS_PERCENT_CHANGE_STEP_TIME);
        return std::max(EQUIPS_DROP_PERCENT_ENDLESS_ORIGIN - static_cast<float>(steps) * EQUIPS_DROP_PERCENT_ENDLESS_STEP,
                        EQUIPS_DROP_PERCENT_ENDLESS_MIN);
    }
    if (layer.levelIndex() == BOSS_LEVEL_INDEX) return EQUIPS_DROP_PERCENT_BOSS_LEVEL;
    // The last chapter has no value of its own; it keeps the third chapter's.
    const std::size_t chapter = std::min<std::size_t>(layer.sceneIndex(), EQUIPS_DROP_PERCENT.size() - 1);
    return EQUIPS_DROP_PERCENT[chapter];
}

}  // namespace

float vk::equipDropChance(const BattleServices& battle) { return DROP_CHANCE_TIMES * dropPercent(battle); }

// The rewards are settled here at once, while the monster stays on the live list until its
// movement and fade are over.
void Monster::die() {
    // Makes a second call harmless: the kill, the coins and the drop roll happen once per monster.
    if (state == MonsterState::dead) return;
    // The flicker timer is stopped below, so a hit flash under way would otherwise leave the
    // armature red.
    armature->setColor(engine::Color3B::white());
    stopAttack();
    armature->stopAnimation();
    state = MonsterState::dead;
    vk::BattleServices* layer = battle();

    if (vk::isWolfKind(type)) unschedule(vk::MONSTER_HOWL_TIMER);
    // The boss is still on the live list when it calls its minions; it is taken off in
    // removeMonsterHandler() after the fade.
    if (infoOf(type).isBoss && layer) {
        layer->bossDieHandler();
        layer->summonMonsters(type, armature->position(), true);
    }
    unschedule(vk::MONSTER_FLICKER_TIMER);
    flickerCount = 0;
    unschedule(vk::MONSTER_FENCE_TIMER);
    unschedule(vk::MONSTER_THAW_TIMER);
    stopFire();

    const engine::Vec2 at = getDeathPosition();
    engine::log("monster: kind %d dies at (%.0f, %.0f)%s", type, at.x, at.y,
                diedAttacking ? " by its own attack" : "");
    playDieAnim(at);
    if (layer) {
        // A monster killed by its own attack adds nothing to the kill count, yet the coins and the
        // drop roll below still follow.
        if (!diedAttacking) layer->countKill();
        if (!infoOf(type).isFlying) layer->genCoinRandom(at, infoOf(type).score);
    }
    genEquipsAfterNormalMonsterDie(at, drawingOrder());
    Utils::playEffect(SOUND_FOLDER_MONSTERS, deathSoundOf(type));
}

// Uses the separate death armature if it has the movement, moved to the death position with the
// normal one hidden; otherwise the normal armature plays it.
void Monster::playDieAnim(engine::Vec2 at) {
    engine::Armature* player = armature.get();
    const char* movement = type == MONSTER_STRAW_ATTACKER ? "attack" : "die";
    if (deathArmature && deathArmature->hasMovement(movement)) {
        deathArmature->setPosition(at);
        deathArmature->setVisible(true);
        armature->setVisible(false);
        player = deathArmature.get();
    }
    // Set before play() and on the armature that really plays; it replaces the callback left by
    // the entrance or the last attack.
    player->setMovementEventCallback(vk::monsterEvent(this, &Monster::dieAnimationEvent));
    // A death without its movement still fades and leaves.
    if (!player->play(movement, 0)) dieAnimationEvent(player, engine::MovementEventType::Complete, movement);
}

void Monster::dieAnimationEvent(engine::Armature* played, engine::MovementEventType event, const std::string&) {
    if (event != engine::MovementEventType::Complete || !played) return;
    // Cleared first, so that a later Complete event of this armature cannot start a second fade.
    played->setMovementEventCallback(nullptr);
    // The callback holds weak references, so a monster taken away during the fade is skipped.
    played->runAction(engine::SequenceAction::create({
        engine::FadeOutAction::create(DEATH_FADE_SECONDS),
        engine::CallAction::create([weak = engine::WeakRef<Monster>(this), which = engine::WeakRef<engine::Armature>(played)] {
            if (Monster* self = weak.get()) self->removeMonsterHandler(which.get());
        }),
    }));
}

void Monster::removeMonsterHandler(engine::Armature* played) {
    if (played && played != armature.get()) removeArmature(deathArmature);
    removeArmature(armature);
    // The monster must be off the list before the battle is told that the field is empty.
    const bool fieldEmpty = removeFromMonsterArray();
    vk::BattleServices* layer = battle();
    if (fieldEmpty && layer && layer->runMode() != GAME_MODE_ENDLESS) layer->fieldClearedHandler();
    // Stays last, since leaving the parent may end the monster's life and no member may be used
    // after that.
    removeFromParent();
}

// Without a battle the answer is false, so the caller reports no cleared field.
bool Monster::removeFromMonsterArray() {
    vk::BattleServices* layer = battle();
    return layer ? layer->eraseLiveMonster(this) : false;
}

void Monster::genEquipsAfterNormalMonsterDie(engine::Vec2 at, int order) {
    vk::BattleServices* layer = battle();
    if (!layer) return;
    const double r = engine::Random::real();
    // With a chance of 0.1, a roll of 0.08 drops equipment and 0.12 does not.
    if (r < vk::equipDropChance(*layer)) {
        AttackEquipPanel::dropEquip4NormalMonster(at, order, *layer, layer->runMode() == GAME_MODE_ENDLESS);
    }
}
