/*
 * Applies gun purchases and slot changes to a stock in memory. A purchase checks ownership and
 * limits before charge takes gold, so a refusal leaves the stock unchanged. Slot changes cost
 * nothing and keep a gun from standing in two slots.
 */
#include "game/economy/shop_payment.h"
#include "game/economy/shop_prices.h"
#include "game/economy/shop_rules.h"
#include "game/economy/shop_slot_choice.h"

#include <algorithm>
#include <utility>

namespace vk {
namespace {

bool isOtherGun(int gun) { return gun > GUN_SHOTGUN && gun < GUN_TYPE_COUNT; }
bool isArmedSlot(int slot) { return slot >= 0 && slot < ARMED_SLOT_COUNT; }

}  // namespace

Purchase unlockGun(ShopStock& stock, int gun) {
    if (!isOtherGun(gun) || stock.guns[gun].unlocked) return kUnavailable;
    const Purchase paid = charge(stock, GUN_UNLOCK_PRICE[gun]);
    if (paid.outcome != BuyOutcome::Bought) return paid;
    stock.guns[gun].unlocked = true;
    // The extra 1 allows for the shotgun, which takes no slot; with both slots filled the new gun
    // stays unarmed.
    if (armedGunCount(stock) < 1 + ARMED_SLOT_COUNT) armGun(stock, gun);
    return paid;
}

Purchase upgradeGun(ShopStock& stock, int gun) {
    if (gun < GUN_SHOTGUN || gun >= GUN_TYPE_COUNT || !stock.guns[gun].unlocked) return kUnavailable;
    if (isGunAtMaxLevel(stock, gun)) return kAtMaximum;
    const Purchase paid = charge(stock, gunUpgradePrice(stock, gun));
    if (paid.outcome == BuyOutcome::Bought) ++stock.guns[gun].level;
    return paid;
}

Purchase buyAmmunition(ShopStock& stock, int gun) {
    if (gun < GUN_SHOTGUN || gun >= GUN_TYPE_COUNT || !stock.guns[gun].unlocked) return kUnavailable;
    if (isAmmunitionFull(stock, gun)) return kAtMaximum;
    const Purchase paid = charge(stock, ammunitionPrice(stock, gun));
    if (paid.outcome != BuyOutcome::Bought) return paid;
    int& bullets = stock.guns[gun].bullets;
    // The cap table has no shotgun entry, so gun 1 reads index 0.
    const int cap = gun == GUN_SHOTGUN ? SHOTGUN_MAGAZINE_MAX : wea_bullet_num_max[gun - 1];
    // The full pack price is paid even when the cap cuts the bullets added.
    bullets = std::min(cap, bullets + WEA_BULLET_NEW_NUM[gun]);
    return paid;
}

bool armGun(ShopStock& stock, int gun, std::optional<int> slot) {
    if (!isOtherGun(gun) || !stock.guns[gun].unlocked || isArmed(stock, gun)) return false;
    // A gun already in the chosen slot is replaced but stays unlocked, so it can be armed again.
    stock.armedSlots[chooseSlot(stock.armedSlots, NO_GUN, slot, ARMED_SLOT_COUNT - 1)] = gun;
    return true;
}

bool disarmGun(ShopStock& stock, int slot) {
    if (!isArmedSlot(slot) || stock.armedSlots[slot] == NO_GUN) return false;
    stock.armedSlots[slot] = NO_GUN;
    return true;
}

bool moveArmedGun(ShopStock& stock, int from, int to) {
    if (!isArmedSlot(from) || !isArmedSlot(to) || from == to || stock.armedSlots[from] == NO_GUN) return false;
    // Swapping also covers an empty target: slots {2, NO_GUN} moved from 0 to 1 become {NO_GUN,
    // 2}.
    std::swap(stock.armedSlots[from], stock.armedSlots[to]);
    return true;
}

}  // namespace vk
