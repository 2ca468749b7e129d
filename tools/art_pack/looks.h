// Which armatures the pack has a look for: a creature kind (or the car), or an effect, pick-up or screen
// piece with a drawing of its own. The bone pictures of any other armature are left out of the pack, so
// the game shows them as its labelled placeholders and counts them as such; the data lint refuses a
// monster whose armature has no look by this same test.
#pragma once

#include <string>

namespace art {

bool hasLook(const std::string& armature);

}  // namespace art
