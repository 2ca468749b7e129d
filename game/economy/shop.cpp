/*
 * Runs shop rules on an in-memory stock and commits its before and after states when a rule
 * reports success.
 */
#include "game/economy/shop.h"

#include "game/economy/profile.h"
#include "game/economy/shop_stock_store.h"

namespace vk {

Shop::Shop() : stock_(readShopStock()) {}

bool Shop::refreshGold() {
    const int stored = profile::gold();
    if (stored == stock_.gold) return false;
    stock_.gold = stored;
    return true;
}

Purchase Shop::purchase(const std::function<Purchase(ShopStock&)>& rule) {
    // Must precede the copy, so that before holds the same gold the rule starts from.
    refreshGold();
    const ShopStock before = stock_;
    const Purchase result = rule(stock_);
    // Nothing restores stock_ on other outcomes, so a refusing rule must leave it untouched.
    if (result.outcome == BuyOutcome::Bought) commitShopChange(before, stock_);
    return result;
}

bool Shop::rearrange(const std::function<bool(ShopStock&)>& rule) {
    const ShopStock before = stock_;
    if (!rule(stock_)) return false;
    commitShopChange(before, stock_);
    refreshGold();
    return true;
}

}  // namespace vk
