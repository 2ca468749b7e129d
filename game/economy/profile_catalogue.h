// The profile's key catalogue: every key with a fixed name, its value type, the value a read yields before
// anything was written, and the value the first-run initialisation writes (when it writes one).
// The numbered cross-promotion keys are formats, not names, and are left out.
#pragma once

#include <string_view>
#include <vector>

namespace vk {

enum class ProfileValueType { Int, Bool, String };

struct ProfileKeyInfo {
    const char* key;
    ProfileValueType type;
    int fallback;            // bools as 0 / 1; string keys always fall back to ""
    bool writtenAtFirstRun;
    int firstRunValue;
};

// In the order the first-run initialisation writes them ("isONE" last, so an interrupted first run is
// redone); keys it does not write follow.
const std::vector<ProfileKeyInfo>& profileCatalogue();
const ProfileKeyInfo* findProfileKey(std::string_view key);

}  // namespace vk
