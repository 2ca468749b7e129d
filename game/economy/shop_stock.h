// ShopStock: what the player owns, as the shop sees it: gold, the guns with their levels and bullets, the
// two armed slots, the props with their levels and counts, the four prop slots and the defence levels.
// Flags the profile also stores (armed, at maximum, ammunition full, slot counts) are derived from these
// values here, so they can never disagree with them.
#pragma once

#include "game/economy/profile_encodings.h"
#include "game/economy/profile_limits.h"

#include <array>

namespace vk {

struct GunStock {
    bool unlocked = false;
    int level = 1;     // 1..GUN_LEVEL_COUNT
    int bullets = 0;   // the shotgun: its magazine size; the other guns: spare bullets owned

    bool operator==(const GunStock&) const = default;
};

struct PropStock {
    int level = 0;   // 0 = locked
    int count = 0;   // items owned

    bool operator==(const PropStock&) const = default;
};

struct ShopStock {
    int gold = 0;
    std::array<GunStock, GUN_TYPE_COUNT> guns{};
    std::array<int, ARMED_SLOT_COUNT> armedSlots{NO_GUN, NO_GUN};
    std::array<PropStock, PROP_KIND_COUNT> props{};
    std::array<int, PROP_SLOT_COUNT> propSlots{EMPTY_PROP_SLOT, EMPTY_PROP_SLOT, EMPTY_PROP_SLOT, EMPTY_PROP_SLOT};
    std::array<int, DEFENCE_KIND_COUNT> defences{};   // 0 = not owned

    bool operator==(const ShopStock&) const = default;
};

// What a fresh profile owns: the shotgun with its first magazine, armed.
ShopStock freshStock();

// The armed slot holding the gun, or -1; the shotgun is armed without a slot.
int armedSlotOf(const ShopStock& stock, int gun);
bool isArmed(const ShopStock& stock, int gun);
int armedGunCount(const ShopStock& stock);   // the shotgun included, 1..3
bool isAmmunitionFull(const ShopStock& stock, int gun);
bool isGunAtMaxLevel(const ShopStock& stock, int gun);

int propSlotOf(const ShopStock& stock, int prop);   // -1 when the prop is in no slot
int occupiedPropSlotCount(const ShopStock& stock);
bool isPropAtMaxLevel(const ShopStock& stock, int prop);
bool isPropFull(const ShopStock& stock, int prop);
bool isDefenceAtMaxLevel(const ShopStock& stock, int defence);

// Prices of the next purchase of each kind; 0 when there is none (at the maximum, or locked for upgrades).
int gunUpgradePrice(const ShopStock& stock, int gun);
int ammunitionPrice(const ShopStock& stock, int gun);   // the shotgun: its next magazine upgrade
int propUpgradePrice(const ShopStock& stock, int prop);
int defenceUpgradePrice(const ShopStock& stock, int defence);

}  // namespace vk
