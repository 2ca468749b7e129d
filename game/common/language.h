// The language switch: true shows the Chinese pictures and texts (a "ShopSceneC/" picture or a "CN"
// suffix), false the English ones. Loaded from the profile's "china" and changed with it by the settings.
#pragma once

#include <string>

extern bool if_china;

namespace vk {

// The picture for the current language.
inline const std::string& localised(const std::string& english, const std::string& chinese) {
    return if_china ? chinese : english;
}

}  // namespace vk
