// The armature of a monster kind. A kind whose animation cannot be loaded still takes part in the
// battle: it gets a labelled placeholder of the right size with every movement the monster code plays,
// built once per armature name (one log line), so a missing asset never stops a wave. A description that
// turns up later (another search path) is used from then on.
#pragma once

#include "game/common/monster_type.h"

#include <string>

namespace engine {
class Armature;
}

namespace vk {

// Movement lengths of the placeholder, in seconds.
inline constexpr float PLACEHOLDER_LOOP_SECONDS = 1.0f;
inline constexpr float PLACEHOLDER_ATTACK_SECONDS = 1.0f;
inline constexpr float PLACEHOLDER_ONCE_SECONDS = 1.5f;

// The named armature, or the kind's placeholder under the same name when it cannot be loaded.
engine::Armature* createMonsterArmature(const std::string& armatureName, MONSTER_TYPE kind);

}  // namespace vk
