/*
 * Applies prop purchases and battle slot changes to a stock in memory. Level 0 means locked, so it
 * gates buying, upgrading and loading. A purchase that is refused, by its own tests or by charge,
 * leaves the stock as it was.
 */
#include "game/economy/shop_payment.h"
#include "game/economy/shop_prices.h"
#include "game/economy/shop_rules.h"
#include "game/economy/shop_slot_choice.h"

#include <utility>

namespace vk {
namespace {

bool isProp(int prop) { return prop >= 0 && prop < PROP_KIND_COUNT; }
bool isPropSlot(int slot) { return slot >= 0 && slot < PROP_SLOT_COUNT; }

}  // namespace

Purchase unlockProp(ShopStock& stock, int prop) {
    if (!isProp(prop) || stock.props[prop].level > 0) return kUnavailable;
    const Purchase paid = charge(stock, PROP_UNLOCK_PRICE[prop]);
    if (paid.outcome != BuyOutcome::Bought) return paid;
    stock.props[prop].level = 1;
    // Loads the new prop only while a slot is free; otherwise it is owned but stays out of the
    // slots, so nothing the player chose is replaced.
    if (occupiedPropSlotCount(stock) < PROP_SLOT_COUNT) loadProp(stock, prop);
    return paid;
}

Purchase buyPropItem(ShopStock& stock, int prop) {
    if (!isProp(prop) || stock.props[prop].level < 1) return kUnavailable;
    if (isPropFull(stock, prop)) return kAtMaximum;
    const Purchase paid = charge(stock, PROP_ITEM_PRICE[prop]);
    if (paid.outcome == BuyOutcome::Bought) ++stock.props[prop].count;
    return paid;
}

Purchase upgradeProp(ShopStock& stock, int prop) {
    if (!isProp(prop) || stock.props[prop].level < 1) return kUnavailable;
    // Price rows are padded past a prop's last upgrade, so this test must come before the price is
    // read.
    if (isPropAtMaxLevel(stock, prop)) return kAtMaximum;
    const Purchase paid = charge(stock, propUpgradePrice(stock, prop));
    if (paid.outcome == BuyOutcome::Bought) ++stock.props[prop].level;
    return paid;
}

bool loadProp(ShopStock& stock, int prop, std::optional<int> slot) {
    // Refusing a prop that is already loaded keeps it from filling two slots.
    if (!isProp(prop) || stock.props[prop].level < 1 || propSlotOf(stock, prop) >= 0) return false;
    stock.propSlots[chooseSlot(stock.propSlots, EMPTY_PROP_SLOT, slot, PROP_SLOT_COUNT - 1)] = prop;
    return true;
}

bool unloadProp(ShopStock& stock, int slot) {
    if (!isPropSlot(slot) || stock.propSlots[slot] == EMPTY_PROP_SLOT) return false;
    stock.propSlots[slot] = EMPTY_PROP_SLOT;
    return true;
}

bool movePropSlot(ShopStock& stock, int from, int to) {
    if (!isPropSlot(from) || !isPropSlot(to) || from == to || stock.propSlots[from] == EMPTY_PROP_SLOT) return false;
    // An empty target takes the prop and leaves the source slot empty.
    std::swap(stock.propSlots[from], stock.propSlots[to]);
    return true;
}

bool toggleProp(ShopStock& stock, int prop) {
    if (!isProp(prop)) return false;
    const int slot = propSlotOf(stock, prop);
    if (slot >= 0) return unloadProp(stock, slot);
    // The free-slot test comes first because loadProp writes to its chosen slot even if that is
    // occupied.
    return occupiedPropSlotCount(stock) < PROP_SLOT_COUNT && loadProp(stock, prop);
}

}  // namespace vk
