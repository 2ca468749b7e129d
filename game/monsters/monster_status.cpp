// A monster's status effects: burning (a fire effect and a tick of damage every half second), the red
// flash of a hit, and freezing by the ice equipment with its thaw.
#include "game/monsters/monster.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/media/armature.h"
#include "game/common/run_over_flag.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/economy/run_loadout.h"
#include "game/equipment/battle_services.h"
#include "game/monsters/monster_damage.h"

#include <algorithm>
#include <cstdio>

namespace {

const MONSTER_INFO& infoOf(MONSTER_TYPE kind) { return monsterInfo[static_cast<std::size_t>(kind)]; }

// An effect armature inside the monster's own, placed from the monster's origin; null (logged by the
// cache) when the effect cannot be loaded.
engine::Armature* addEffect(engine::Armature* holder, const char* name, engine::Vec2 offset, int z) {
    engine::Armature* effect = engine::Armature::create(name);
    if (!effect) return nullptr;
    // The offset is in the holder's own space, since the effect becomes its child and so moves
    // along with the monster.
    effect->setPosition(holder->armatureOrigin() + offset);
    holder->addChild(effect, z);
    return effect;
}

}  // namespace

// Marks the monster as burning even when the effect armature cannot be loaded: the damage timer is
// set up outside that check, so a missing picture costs only the flames, not the damage.
void Monster::startFire() {
    onFire = true;
    Utils::playEffect(SOUND_FOLDER_MONSTERS, SOUND_MONSTER_FIRE_HIT1 + engine::Random::below(2));
    const MONSTER_INFO& info = infoOf(type);
    const char* movement = info.fireAnimKind == FIRE_ANIM_ALWAYS_SMALL
                               ? MONSTER_ON_FIRE_ANIM[1]
                               : MONSTER_ON_FIRE_ANIM[static_cast<std::size_t>(engine::Random::below(2))];
    if (engine::Armature* effect = addEffect(armature.get(), FIRE_ARMATURE_NAME,
                                             monsterPosInfo[static_cast<std::size_t>(type)].fireOffset,
                                             FIRE_EFFECT_Z)) {
        effect->play(movement, 1);
        fireArmature = effect;
    }
    fireTicksLeft = FIRE_TICKS;
    schedule([this](float dt) { continuousDamage(dt); }, FIRE_TICK_SECONDS, vk::MONSTER_BURN_TIMER);
}

// Runs on the burn timer. Each call with ticks left uses one up and hurts the monster; the first
// call that finds none ends the fire. With a count of 3, three calls do damage and the fourth only
// calls stopFire, so the flames last one interval beyond the last damage.
void Monster::continuousDamage(float) {
    if (fireTicksLeft <= 0) {
        stopFire();
        return;
    }
    // Counted down before the hit, so nothing in this method touches the burn state after beHit
    // returns.
    fireTicksLeft -= 1;
    beHit(FIRE_TICK_DAMAGE, true);
}

// Ends the burn whether or not its ticks are used up. A call when there is no fire returns at
// once, so repeated calls do nothing.
void Monster::stopFire() {
    if (!onFire) return;
    fireTicksLeft = 0;
    if (engine::Armature* effect = fireArmature.get()) {
        effect->stopAnimation();
        effect->removeFromParent();
    }
    fireArmature = nullptr;
    onFire = false;
    unschedule(vk::MONSTER_BURN_TIMER);
}

// The first call paints the monster red, the second restores its kind's colour, stops the timer
// and resets the count to 0, which makes the next flash start with red again.
void Monster::flickerRedWhenHit(float) {
    armature->setColor(flickerCount % 2 == 0 ? FLICKER_RED : vk::kindColour(type));
    flickerCount += 1;
    if (flickerCount >= 2) {
        unschedule(vk::MONSTER_FLICKER_TIMER);
        flickerCount = 0;
    }
}

void Monster::freeze(float seconds) {
    const MONSTER_INFO& info = infoOf(type);
    // The dead, flyers and bosses are not frozen; unfreeze turns away the same three.
    if (state == MonsterState::dead || info.isFlying || info.isBoss) return;
    const vk::BattleServices* layer = battle();
    // With no battle the level counts as 0, which the clamp raises to 1, so the movement name
    // below is still built from a level in range. Level 1 gives "effect_3s", level 2 "effect_4s".
    const int level = std::clamp(layer ? layer->loadout().propLevel(PROP_INDEX_ICE) : 0, 1, ICE_MAX_LEVEL);
    if (engine::Armature* effect = addEffect(armature.get(), SNOW_EFFECT_ARMATURE_NAME, {0, 0}, SNOW_EFFECT_Z)) {
        char movement[32];
        std::snprintf(movement, sizeof movement, "effect_%ds", level + 2);
        effect->setMovementEventCallback([](engine::Armature* played, engine::MovementEventType event,
                                            const std::string&) {
            if (event == engine::MovementEventType::Complete) Utils::myRemoveFromParentAndCleanup(played);
        });
        // The callback removes the effect when its movement completes. A movement that did not
        // start will not complete, so the effect is taken off here instead.
        if (!effect->play(movement, 0)) effect->removeFromParent();
    }
    frozen = true;
    armature->stopAllActions();
    armature->pauseAnimation();
    // The monkey's throwing loop is its walk: it waits with the monkey.
    if (type == MONSTER_MONKEY) {
        unschedule(vk::MONSTER_MONKEY_LOOP_TIMER);
        unschedule(vk::MONSTER_BANANA_TIMER);
    }
    scheduleOnce([this](float dt) { unfreeze(dt); }, seconds, vk::MONSTER_THAW_TIMER);
}

// The end of a freeze, run once by the thaw timer. If the monster has died or the game is over it
// returns early and leaves the frozen mark set.
void Monster::unfreeze(float) {
    const MONSTER_INFO& info = infoOf(type);
    if (state == MonsterState::dead || info.isFlying || info.isBoss || if_game_over) return;
    frozen = false;
    // A howl that is due comes before the ordinary thaw; the mark is cleared first so that one
    // howl is run for it.
    if (howlDue) {
        howlDue = false;
        wolfHowlHandler(0);
    } else if (type == MONSTER_MONKEY) {
        armature->resumeAnimation();
        monkeyAttackLoop();
    } else {
        enter();
    }
}
