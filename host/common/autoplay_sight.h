// What the autoplay's player sees of a monster: one rule for aiming, throwing and the boss's window.
#pragma once

#include "engine/media/armature.h"
#include "game/monsters/monster.h"

namespace host {

// Shown, alive and not dying: a monster a player would still shoot at or throw at.
inline bool isAliveAndShown(const Monster& monster) {
    const engine::Armature* armature = monster.armature.get();
    return armature && armature->isVisible() && monster.life > 0 && monster.state != MonsterState::dead;
}

}  // namespace host
