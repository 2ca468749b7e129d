// The step every purchase shares: refuse what the gold does not cover, otherwise take the price.
#pragma once

#include "game/economy/shop_rules.h"

namespace vk {

inline Purchase charge(ShopStock& stock, int price) {
    if (price < 0 || stock.gold < price) return {BuyOutcome::TooLittleGold, price};
    stock.gold -= price;
    return {BuyOutcome::Bought, price};
}

inline constexpr Purchase kUnavailable{BuyOutcome::Unavailable, 0};
inline constexpr Purchase kAtMaximum{BuyOutcome::AtMaximum, 0};

}  // namespace vk
