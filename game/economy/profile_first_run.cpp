#include "game/economy/profile_first_run.h"

#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "game/economy/profile_catalogue.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_mirrors.h"

namespace vk::profile {

bool initializeFirstRun() {
    engine::Settings& store = engine::Settings::instance();
    // A mark that is there but unreadable still means the first run was done: writing the first-run
    // values again would wipe the player's gold and progress.
    const bool marked = store.has(key::isONE);
    if (store.getBool(key::isONE, marked)) {
        return false;
    }
    // One commit: a kill half-way leaves no profile with some values and no mark, and one sync is quick.
    engine::Settings::Transaction firstRun(store);
    for (const ProfileKeyInfo& info : profileCatalogue()) {
        if (!info.writtenAtFirstRun) {
            continue;
        }
        if (info.type == ProfileValueType::Bool) {
            store.setBool(info.key, info.firstRunValue != 0);
        } else {
            store.setInt(info.key, info.firstRunValue);
        }
    }
    firstRun.commit();
    TIRED = store.getInt(key::tired);
    TIRED_CHIP = store.getInt(key::tired_chip);
    engine::log("Profile: first-run values written");
    return true;
}

}  // namespace vk::profile
