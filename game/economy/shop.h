// Shop: the stock of an open shop, read from the profile when it opens. Each purchase first takes the
// gold as the store has it now (a sign-in award may have arrived meanwhile), applies one rule, and when
// the rule changed something, commits the whole change at once.
#pragma once

#include "game/economy/shop_rules.h"

#include <functional>

namespace vk {

class Shop {
public:
    Shop();

    const ShopStock& stock() const { return stock_; }
    // Takes the stored gold; true when it changed.
    bool refreshGold();

    Purchase purchase(const std::function<Purchase(ShopStock&)>& rule);
    // Arming, loading and moving between slots: no gold changes hands.
    bool rearrange(const std::function<bool(ShopStock&)>& rule);

private:
    ShopStock stock_;
};

}  // namespace vk
