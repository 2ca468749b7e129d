/*
 * Calls the passed function once, on the caller's thread, before returning.
 */
#include "game/economy/profile_group_write.h"

namespace vk::profile {

void writeTogether(const std::function<void()>& writes) { writes(); }

}  // namespace vk::profile
