// RunLoadout: what a run takes into battle from the profile, read once as the battle starts: the kinds in
// the prop slots, each prop kind's level and count, each defence's level, and the armed guns with every
// gun's level and the bullets it brings. The battle, its monsters
// and its equipment read these, never the profile, while the run goes on; what a run brings back is
// written to the profile at its end (the settlement).
#pragma once

#include "game/economy/profile_limits.h"

#include <array>
#include <vector>

namespace vk {

struct RunLoadout {
    std::array<int, PROP_SLOT_COUNT> propSlots{};        // the kind in each slot, or EMPTY_PROP_SLOT
    std::array<int, PROP_KIND_COUNT> propLevels{};       // 0 = locked, else 1 .. the kind's levels
    std::array<int, PROP_KIND_COUNT> propCounts{};
    std::array<int, DEFENCE_KIND_COUNT> defenceLevels{}; // 0 = not owned
    std::vector<int> armedGuns;                          // the shotgun first, then the armed slots' guns
    std::array<int, GUN_TYPE_COUNT> gunLevels{};         // 1 .. GUN_LEVEL_COUNT
    std::array<int, GUN_TYPE_COUNT> gunBullets{};        // what each gun brings into a campaign battle

    // 0 for a number that is no kind.
    int propLevel(int kind) const;
    int propCount(int kind) const;
    int defenceLevel(int defence) const;
    int gunLevel(int gun) const;
    int battleBullets(int gun) const;

    // The player's loadout as the profile holds it now.
    static RunLoadout fromProfile();
};

}  // namespace vk
