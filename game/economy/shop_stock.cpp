/*
 * Answers questions about a ShopStock passed in: what is armed or in a slot, what is full or at
 * its maximum, and what the next purchase costs. The functions keep no state and leave the stock
 * they are given unchanged. An index out of range counts as full or at the maximum, and the price
 * functions test that first, so they return 0 before reaching a price table.
 */
#include "game/economy/shop_stock.h"

#include "game/economy/shop_prices.h"

#include <algorithm>

namespace vk {
namespace {

bool isGun(int gun) { return gun >= 0 && gun < GUN_TYPE_COUNT; }
bool isProp(int prop) { return prop >= 0 && prop < PROP_KIND_COUNT; }
bool isDefence(int defence) { return defence >= 0 && defence < DEFENCE_KIND_COUNT; }

}  // namespace

ShopStock freshStock() {
    ShopStock stock;
    stock.guns[GUN_SHOTGUN] = {true, 1, SHOTGUN_MAGAZINE_FIRST};
    return stock;
}

int armedSlotOf(const ShopStock& stock, int gun) {
    const auto it = std::find(stock.armedSlots.begin(), stock.armedSlots.end(), gun);
    // NO_GUN is ruled out because an empty slot holds that very value and would otherwise be found
    // as if it were a gun.
    return gun != NO_GUN && it != stock.armedSlots.end() ? static_cast<int>(it - stock.armedSlots.begin()) : -1;
}

bool isArmed(const ShopStock& stock, int gun) { return gun == GUN_SHOTGUN || armedSlotOf(stock, gun) >= 0; }

int armedGunCount(const ShopStock& stock) {
    return 1 + static_cast<int>(std::count_if(stock.armedSlots.begin(), stock.armedSlots.end(),
                                              [](int gun) { return gun != NO_GUN; }));
}

bool isAmmunitionFull(const ShopStock& stock, int gun) {
    if (!isGun(gun)) return true;
    const int bullets = stock.guns[gun].bullets;
    // The bullet table has no entry for the shotgun, so gun 1 reads entry 0. This relies on the
    // shotgun being gun 0.
    return gun == GUN_SHOTGUN ? bullets >= SHOTGUN_MAGAZINE_MAX : bullets >= wea_bullet_num_max[gun - 1];
}

bool isGunAtMaxLevel(const ShopStock& stock, int gun) {
    return !isGun(gun) || stock.guns[gun].level >= GUN_LEVEL_COUNT;
}

int propSlotOf(const ShopStock& stock, int prop) {
    const auto it = std::find(stock.propSlots.begin(), stock.propSlots.end(), prop);
    return prop != EMPTY_PROP_SLOT && it != stock.propSlots.end() ? static_cast<int>(it - stock.propSlots.begin())
                                                                  : -1;
}

int occupiedPropSlotCount(const ShopStock& stock) {
    return static_cast<int>(std::count_if(stock.propSlots.begin(), stock.propSlots.end(),
                                          [](int prop) { return prop != EMPTY_PROP_SLOT; }));
}

bool isPropAtMaxLevel(const ShopStock& stock, int prop) {
    return !isProp(prop) || stock.props[prop].level >= prop_max_up[prop];
}

bool isPropFull(const ShopStock& stock, int prop) {
    return !isProp(prop) || stock.props[prop].count >= prop_num_max_n[prop];
}

bool isDefenceAtMaxLevel(const ShopStock& stock, int defence) {
    return !isDefence(defence) || stock.defences[defence] >= def_max_up[defence];
}

// The unlocked flag plays no part here: a locked gun gives the price for the level it holds,
// whereas a prop or defence at level 0 gives 0.
int gunUpgradePrice(const ShopStock& stock, int gun) {
    if (isGunAtMaxLevel(stock, gun)) return 0;
    return priceForGunLevel(gun, stock.guns[gun].level);
}

int ammunitionPrice(const ShopStock& stock, int gun) {
    if (isAmmunitionFull(stock, gun)) return 0;
    return gun == GUN_SHOTGUN ? shotgunMagazineUpgradePrice(stock.guns[gun].bullets) : AMMO_PACK_PRICE[gun - 1];
}

int propUpgradePrice(const ShopStock& stock, int prop) {
    if (isPropAtMaxLevel(stock, prop) || stock.props[prop].level < 1) return 0;
    // Entry 0 is the step from level 1 to level 2, so level 3 reads entry 2. Level 0 would read
    // before the start of the row, hence the test above.
    return PROP_UPGRADE_PRICE[prop][stock.props[prop].level - 1];
}

int defenceUpgradePrice(const ShopStock& stock, int defence) {
    if (isDefenceAtMaxLevel(stock, defence) || stock.defences[defence] < 1) return 0;
    return DEFENCE_UPGRADE_PRICE[defence][stock.defences[defence] - 1];
}

}  // namespace vk
