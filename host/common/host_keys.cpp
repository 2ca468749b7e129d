#include "host/common/host_keys.h"

#include "engine/base/log.h"
#include "game/battle/game_scene.h"
#include "game/platform/native_exports.h"
#include "host/common/battle_result.h"

namespace host {

void pressHostKey(const std::string& key, const std::function<void()>& screenshot) {
    if (key == "f12") {
        if (screenshot) screenshot();
    } else if (key == "v") {
        VungleSucc();
    } else if (key == "escape") {
        GameScene* battle = findRunningBattle();
        if (battle && battle->battleState != 3 && !battle->continueDialog) battle->pauseGame();
    } else {
        engine::log("host: no key \"%s\"", key.c_str());
    }
}

}  // namespace host
