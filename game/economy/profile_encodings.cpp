/*
 * Converts gun levels, armed slots and magazine sizes to stored integers and back by table lookup
 * and arithmetic, keeping no state. A bad gun, level or slot yields 0 or nullopt before any table
 * is indexed.
 */
#include "game/economy/profile_encodings.h"

#include "game/economy/profile_limits.h"

namespace vk {
namespace {

constexpr int ARMED_SLOT_BASE = 10;

bool isGun(int gun) { return gun >= 0 && gun < GUN_TYPE_COUNT; }

}  // namespace

int gunLevelFromPrice(int gun, int price) {
    if (!isGun(gun)) {
        return 0;
    }
    // Searches only this gun's row: for gun 1, price 3000 sits at i = 2, so the level is 3.
    for (int i = 0; i < GUN_LEVEL_COUNT; ++i) {
        if (wea_up[gun * GUN_LEVEL_COUNT + i] == price) {
            return i + 1;
        }
    }
    return 0;
}

int priceForGunLevel(int gun, int level) {
    if (!isGun(gun) || level < 1 || level > GUN_LEVEL_COUNT) {
        return 0;
    }
    return wea_up[gun * GUN_LEVEL_COUNT + level - 1];
}

int encodeArmedSlot(int slot, int gun) {
    if (slot < 0 || slot >= ARMED_SLOT_COUNT || gun <= GUN_SHOTGUN || gun >= GUN_TYPE_COUNT) {
        return 0;
    }
    return (slot + 1) * ARMED_SLOT_BASE + gun;
}

std::optional<int> decodeArmedSlot(int slot, int value) {
    if (slot < 0 || slot >= ARMED_SLOT_COUNT) {
        return std::nullopt;
    }
    // Tested before the subtraction, which would turn an empty slot 0 into -10 and so into a
    // refusal.
    if (value == 0) {
        return NO_GUN;
    }
    // Widened first: a stored value near INT_MIN must read as no gun, not overflow.
    const long long gun = static_cast<long long>(value) - (slot + 1) * ARMED_SLOT_BASE;
    if (gun <= GUN_SHOTGUN || gun >= GUN_TYPE_COUNT) {
        return std::nullopt;
    }
    return static_cast<int>(gun);
}

int shotgunMagazineUpgradePrice(int magazine) {
    const int step = WEA_BULLET_NEW_NUM[GUN_SHOTGUN];
    // Sizes below the first count as no upgrades; with a step of 2, magazine 10 gives (10 - 6) / 2
    // = 2, so price 5000.
    const int upgradesDone = magazine < SHOTGUN_MAGAZINE_FIRST ? 0 : (magazine - SHOTGUN_MAGAZINE_FIRST) / step;
    if (upgradesDone >= static_cast<int>(SHOTGUN_MAGAZINE_PRICES.size())) {
        return 0;
    }
    return SHOTGUN_MAGAZINE_PRICES[upgradesDone];
}

int nextShotgunMagazinePrice(int paid) {
    // Stops one short of the end, so the last price, 5000, finds no successor and gives 0.
    for (std::size_t i = 0; i + 1 < SHOTGUN_MAGAZINE_PRICES.size(); ++i) {
        if (SHOTGUN_MAGAZINE_PRICES[i] == paid) {
            return SHOTGUN_MAGAZINE_PRICES[i + 1];
        }
    }
    return 0;
}

}  // namespace vk
