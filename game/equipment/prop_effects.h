// The effects of the game's prop kinds, one file each (prop_effect_<kind>.cpp), for the catalogue's list.
#pragma once

namespace vk {

class PropEffect;

const PropEffect& exploderEffect();
const PropEffect& molotovEffect();
const PropEffect& iceEffect();
const PropEffect& gasCylinderEffect();
const PropEffect& arrowRainEffect();
const PropEffect& stopSignEffect();
const PropEffect& lightningEffect();

}  // namespace vk
