// Several profile writes that belong together (a purchase: the gold and what it bought) go through here,
// so they reach the store as one commit: all of them, or none when the game dies in between.
#pragma once

#include <functional>

namespace vk::profile {

void writeTogether(const std::function<void()>& writes);

}  // namespace vk::profile
