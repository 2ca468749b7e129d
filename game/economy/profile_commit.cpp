#include "game/economy/profile_commit.h"

namespace vk::profile {

void writeTogether(const std::function<void()>& writes) { writes(); }

}  // namespace vk::profile
