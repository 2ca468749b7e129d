// The tips at the bottom of the loading screen: ten English texts, or in Chinese the ten entries
// "chinese1" … "chinese10" of the dictionary file "fonts/strings.xml".
#pragma once

#include <array>
#include <string>

inline constexpr const char* LOADING_TIPS_FILE = "fonts/strings.xml";
inline constexpr int LOADING_TIP_COUNT = 10;

inline constexpr std::array<const char*, LOADING_TIP_COUNT> ENGLISH_LOADING_TIPS = {
    "Tips:Wanna get more gold? Try the ENDLESS MODE.",
    "Tips : Upgrade your weapons, become the God of war.",
    "Tips : Pay attention to the guy come and go like a shadow, there will be surprises.",
    "Tips : The wild boar can jump and roll, you'd better shoot it down before it get crazy.",
    "Tips : Do note the Firedragon and the Ice one.",
    "Tips : Gun upgrades, enjoy the thrill of shooting.",
    "Tips : The lightning from The Thor is a super prop, please make good use of it.",
    "Tips : Thousands of arrows shot at once, monsters have nowhere to go.",
    "Tips : Complete 1-5 to unlock the ENDLESS MODE.",
    "Tips : Five times a day in the ENDLESS MODE, make good use of it.",
};

// Tip 0..9. A Chinese tip missing from the file is logged and replaced by the English one, so the
// screen never shows an empty line.
std::string loadingTip(bool chinese, int index);
