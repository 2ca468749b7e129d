/*
 * Copies the profile's battle values into a plain struct and looks them up with a bounds check.
 * The copy does not follow later profile changes; only another fromProfile call sees them.
 */
#include "game/economy/run_loadout.h"

#include "game/economy/profile.h"

namespace vk {

namespace {

// Gives 0 for an index outside the table. With five defences, 4 reads the last entry while 5 and
// -1 give 0, so an empty prop slot (-1) passed on as a kind has level and count 0.
template <std::size_t N>
int entryOf(const std::array<int, N>& table, int index) {
    return index >= 0 && index < static_cast<int>(N) ? table[static_cast<std::size_t>(index)] : 0;
}

}  // namespace

int RunLoadout::propLevel(int kind) const { return entryOf(propLevels, kind); }
int RunLoadout::propCount(int kind) const { return entryOf(propCounts, kind); }
int RunLoadout::defenceLevel(int defence) const { return entryOf(defenceLevels, defence); }
int RunLoadout::gunLevel(int gun) const { return entryOf(gunLevels, gun); }
int RunLoadout::battleBullets(int gun) const { return entryOf(gunBullets, gun); }

RunLoadout RunLoadout::fromProfile() {
    RunLoadout loadout;
    for (int slot = 0; slot < PROP_SLOT_COUNT; ++slot) loadout.propSlots[static_cast<std::size_t>(slot)] = profile::propSlot(slot);
    for (int kind = 0; kind < PROP_KIND_COUNT; ++kind) {
        loadout.propLevels[static_cast<std::size_t>(kind)] = profile::propLevel(kind);
        loadout.propCounts[static_cast<std::size_t>(kind)] = profile::propCount(kind);
    }
    for (int defence = 0; defence < DEFENCE_KIND_COUNT; ++defence) {
        loadout.defenceLevels[static_cast<std::size_t>(defence)] = profile::defenceLevel(defence);
    }
    loadout.armedGuns = profile::armedGuns();
    // Covers unarmed guns too, so a lookup does not depend on armedGuns.
    for (int gun = 0; gun < GUN_TYPE_COUNT; ++gun) {
        loadout.gunLevels[static_cast<std::size_t>(gun)] = profile::gunLevel(gun);
        loadout.gunBullets[static_cast<std::size_t>(gun)] = profile::battleBullets(gun);
    }
    return loadout;
}

}  // namespace vk
