// Reading the shop's stock from the profile and writing it back. Reading takes every stored value as the
// nearest value that means something (a slot naming no prop reads empty, a prop in two slots keeps the
// first, an odd shotgun magazine reads one step lower), with a log line for each; writing stores every
// shop key whose stored value differs from the stock, the derived flags included, in one commit.
#pragma once

#include "game/economy/shop_stock.h"

namespace vk {

ShopStock readShopStock();
void commitShopStock(const ShopStock& stock);
// The same for a change that started from `before`: the quantities (gold, spare bullets, prop counts) are
// written as what the change added to them, under the store's write lock, so a change made meanwhile
// elsewhere (a sign-in award, a second writer) is kept, never overwritten.
void commitShopChange(const ShopStock& before, const ShopStock& after);

}  // namespace vk
