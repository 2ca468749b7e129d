/*
 * Sells defences by changing a stock in memory, where level 0 means locked. Both rules refuse
 * first, then charge, and raise the level only once paid.
 */
#include "game/economy/shop_payment.h"
#include "game/economy/shop_prices.h"
#include "game/economy/shop_rules.h"

namespace vk {
namespace {

bool isDefence(int defence) { return defence >= 0 && defence < DEFENCE_KIND_COUNT; }

}  // namespace

Purchase unlockDefence(ShopStock& stock, int defence) {
    if (!isDefence(defence) || stock.defences[defence] > 0) return kUnavailable;
    // With 7999 gold, defence 1 at 8000 is refused, and both gold and level stay as they were.
    const Purchase paid = charge(stock, DEFENCE_UNLOCK_PRICE[defence]);
    if (paid.outcome == BuyOutcome::Bought) stock.defences[defence] = 1;
    return paid;
}

Purchase upgradeDefence(ShopStock& stock, int defence) {
    if (!isDefence(defence) || stock.defences[defence] < 1) return kUnavailable;
    if (isDefenceAtMaxLevel(stock, defence)) return kAtMaximum;
    const Purchase paid = charge(stock, defenceUpgradePrice(stock, defence));
    if (paid.outcome == BuyOutcome::Bought) ++stock.defences[defence];
    return paid;
}

}  // namespace vk
