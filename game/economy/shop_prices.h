// What the shop charges, in gold, and how much one purchase brings. Indexed like the profile tables:
// gun index, prop index, defence index. Upgrade rows hold the price of leaving level k at position k - 1.
#pragma once

#include "game/economy/profile_limits.h"

#include <array>

namespace vk {

// The shotgun is owned from the start; its entry is never charged.
inline constexpr std::array<int, GUN_TYPE_COUNT> GUN_UNLOCK_PRICE = {200, 2000, 8000, 30000, 50000, 100000};
// One ammunition pack of guns 1..5 (index gun - 1); a pack holds WEA_BULLET_NEW_NUM[gun] bullets.
inline constexpr std::array<int, GUN_TYPE_COUNT - 1> AMMO_PACK_PRICE = {150, 200, 400, 500, 500};

// A prop kind's prices are its record's (prop_kinds.h).
inline constexpr std::array<int, PROP_KIND_COUNT> PROP_UNLOCK_PRICE = eachPropKind(&PropKindRecord::unlockPrice);
inline constexpr std::array<int, PROP_KIND_COUNT> PROP_ITEM_PRICE = eachPropKind(&PropKindRecord::itemPrice);
inline constexpr std::array<std::array<int, 4>, PROP_KIND_COUNT> PROP_UPGRADE_PRICE =
    eachPropKind(&PropKindRecord::upgradePrices);

inline constexpr std::array<int, DEFENCE_KIND_COUNT> DEFENCE_UNLOCK_PRICE = {3000, 8000, 50000, 10000, 20000};
inline constexpr std::array<std::array<int, 3>, DEFENCE_KIND_COUNT> DEFENCE_UPGRADE_PRICE = {{
    {4000, 6000, 10000},    // rock
    {4000, 6000, 10000},    // iron plate
    {10000, 20000, 30000},  // missile
    {6000, 12000, 12001},   // fence
    {4000, 6000, 6001},     // mine
}};

}  // namespace vk
