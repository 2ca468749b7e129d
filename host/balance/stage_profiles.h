// The profile each stage starts a run with, as the headless host's --profile-set arguments.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/economy/profile_snapshot.h"
#include "game/economy/shop_stock.h"
#include "host/balance/balance_plan.h"

namespace balance {

// Profile keys and their values, as "key" → "value" text; only keys that differ from a new profile.
using ProfileValues = vk::profile::ProfileText;

// What every gun, prop and defence bought to its top gives: every gun at its top level with full
// ammunition (the two dearest armed), every prop at its top level and count (the first four loaded), every
// defence at its top level. Worked out by the shop's own rules on a store kept in memory.
ProfileValues fullyBoughtProfile();
// The shop stock behind it (the screen audit shows the shop's cards in this state too).
vk::ShopStock fullyBoughtStock();

std::vector<std::string> profileSetArgs(const ProfileValues& values);

}  // namespace balance
