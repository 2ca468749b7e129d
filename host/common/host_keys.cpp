/*
 * Matches key names exactly, in lower case. Without a screenshot function F12 does nothing, and an
 * unknown name is only logged.
 */
#include "host/common/host_keys.h"

#include "engine/base/log.h"
#include "game/platform/native_exports.h"
#include "game/scenes/back_key.h"

namespace host {

void pressHostKey(const std::string& key, const std::function<void()>& screenshot) {
    if (key == "f12") {
        if (screenshot) screenshot();
    } else if (key == "v") {
        VungleSucc();
    } else if (key == "escape") {
        vk::backKeyPressed();
    } else {
        engine::log("host: no key \"%s\"", key.c_str());
    }
}

}  // namespace host
