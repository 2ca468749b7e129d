/*
 * Runs the given writes inside one settings transaction, then commits it.
 */
#include "game/economy/profile_commit.h"

#include "engine/base/settings.h"

namespace vk::profile {

void writeTogether(const std::function<void()>& writes) {
    engine::Settings::Transaction group;
    writes();
    group.commit();
}

}  // namespace vk::profile
