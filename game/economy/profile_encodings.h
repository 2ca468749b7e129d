// How profile values encode what the player owns: a gun's level as its next upgrade price, the armed
// gun slots as 10 / 20 + gun index, the shotgun magazine's upgrade price by magazine size.
// Pure functions of the fixed tables; reading and writing the store is profile.h's job.
#pragma once

#include <optional>

namespace vk {

inline constexpr int NO_GUN = -1;
inline constexpr int EMPTY_PROP_SLOT = -1;

// 1..6 when `price` is in gun `gun`'s row of wea_up, 0 when it is not (or the gun index is bad).
int gunLevelFromPrice(int gun, int price);
// The value stored for a gun at `level` (1..6); 0 for a bad gun index or level.
int priceForGunLevel(int gun, int level);

// Armed slot 0 stores 10 + gun, slot 1 stores 20 + gun; 0 means empty. Only guns 1..5 take a slot.
int encodeArmedSlot(int slot, int gun);
// The gun in the slot, NO_GUN for an empty slot, nullopt for a value that encodes nothing.
std::optional<int> decodeArmedSlot(int slot, int value);

// Price of the next magazine upgrade for a shotgun magazine of `magazine` shells; 0 once it is full.
int shotgunMagazineUpgradePrice(int magazine);
// The price offered after `paid` was paid for a magazine upgrade; 0 when that was the last upgrade.
int nextShotgunMagazinePrice(int paid);

}  // namespace vk
