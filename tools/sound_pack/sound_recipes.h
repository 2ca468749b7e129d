// What each sound of the catalogue sounds like: one recipe per kind of sound (shots, reloads, blasts,
// fire, ice, coins, clicks, monster cries), chosen by the sound's name, and a short seamless loop of
// music for each screen's track.
#pragma once

#include <string>

#include "tools/sound_pack/synth.h"

namespace sfx {

// `name` is the catalogue's name without folder or extension ("gun_shotgun", "m16_03", "Minigun").
Buffer makeEffect(const std::string& name);
Buffer makeMusic(const std::string& name);

}  // namespace sfx
