// The shop's rules on a ShopStock, without the store or the screen: what each purchase costs, what it
// gives, when it is refused, and how guns and props move in and out of their slots. A refused purchase
// leaves the stock exactly as it was; gold never goes below 0 and nothing at its maximum is charged.
#pragma once

#include "game/economy/shop_stock.h"

#include <optional>

namespace vk {

enum class BuyOutcome {
    Bought,
    AtMaximum,       // level, ammunition or count already at its maximum
    TooLittleGold,
    Unavailable,     // locked, already unlocked, or not a thing this shop sells
};

struct Purchase {
    BuyOutcome outcome = BuyOutcome::Unavailable;
    int price = 0;   // what was paid (or would have been)
};

// Guns. Unlocking arms the gun when a slot is free, otherwise leaves it unarmed. Ammunition for the
// shotgun enlarges its magazine by one step instead.
Purchase unlockGun(ShopStock& stock, int gun);
Purchase upgradeGun(ShopStock& stock, int gun);
Purchase buyAmmunition(ShopStock& stock, int gun);

// Arms an unlocked, unarmed gun. `slot` is the armed slot it was dropped on, if any: a free one takes it;
// otherwise the first free slot does, and with both taken the gun replaces the one in `slot` (slot 2
// without one). False when nothing changed.
bool armGun(ShopStock& stock, int gun, std::optional<int> slot = std::nullopt);
// Empties an armed slot (the shotgun has none, so it cannot be disarmed).
bool disarmGun(ShopStock& stock, int slot);
// Moves the gun of slot `from` to slot `to`, exchanging places with a gun already there.
bool moveArmedGun(ShopStock& stock, int from, int to);

// Props. Unlocking loads the prop into the first free battle slot, if any.
Purchase unlockProp(ShopStock& stock, int prop);
Purchase buyPropItem(ShopStock& stock, int prop);
Purchase upgradeProp(ShopStock& stock, int prop);

// Loads an unlocked prop that is in no slot, with the same slot choice as armGun (the fourth slot is
// replaced without a slot named). False when nothing changed.
bool loadProp(ShopStock& stock, int prop, std::optional<int> slot = std::nullopt);
bool unloadProp(ShopStock& stock, int slot);
bool movePropSlot(ShopStock& stock, int from, int to);
// The prop card's checkbox: unloads a loaded prop, loads another while a slot is free.
bool toggleProp(ShopStock& stock, int prop);

// Defences.
Purchase unlockDefence(ShopStock& stock, int defence);
Purchase upgradeDefence(ShopStock& stock, int defence);

}  // namespace vk
