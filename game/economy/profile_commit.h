// One player action's profile changes (a run's earnings with the unlock, a restart's stamina, a refill's
// gem and stamina) as one commit: the store gets all of them or none, so a crash in between can neither
// pay twice nor charge without giving.
#pragma once

#include <functional>

namespace vk::profile {

void writeTogether(const std::function<void()>& writes);

}  // namespace vk::profile
