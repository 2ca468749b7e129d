// The first-run profile: writes every catalogue key that has a first-run value, unless "isONE" says this
// was done before. The home screen calls it each time it is built.
#pragma once

namespace vk::profile {

// True when the values were written now; false when the profile already had them.
bool initializeFirstRun();

}  // namespace vk::profile
