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

inline constexpr std::array<int, PROP_KIND_COUNT> PROP_UNLOCK_PRICE = {2000,  10000, 15000, 30000,
                                                                     50000, 20000, 100000};
inline constexpr std::array<int, PROP_KIND_COUNT> PROP_ITEM_PRICE = {200, 300, 400, 500, 1500, 500, 2000};
// Entries past a prop's last upgrade are never charged.
inline constexpr std::array<std::array<int, 4>, PROP_KIND_COUNT> PROP_UPGRADE_PRICE = {{
    {800, 1500, 3000, 6000},      // exploder
    {1000, 2000, 5000, 9000},     // molotov
    {1500, 3000, 8000, 16000},    // ice
    {1500, 3000, 7000, 12000},    // gas cylinder
    {6000, 12000, 12001, 12001},  // arrow rain
    {3000, 8000, 8001, 8001},     // stop sign
    {0, 0, 0, 0},                 // lightning
}};

inline constexpr std::array<int, DEFENCE_KIND_COUNT> DEFENCE_UNLOCK_PRICE = {3000, 8000, 50000, 10000, 20000};
inline constexpr std::array<std::array<int, 3>, DEFENCE_KIND_COUNT> DEFENCE_UPGRADE_PRICE = {{
    {4000, 6000, 10000},    // rock
    {4000, 6000, 10000},    // iron plate
    {10000, 20000, 30000},  // missile
    {6000, 12000, 12001},   // fence
    {4000, 6000, 6001},     // mine
}};

}  // namespace vk
