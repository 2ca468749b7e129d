#include "game/app/startup_hooks.h"

#include "engine/base/log.h"
#include "engine/scene/notification_center.h"
#include "game/scenes/stand_in_scene.h"

namespace vk::startup {

engine::Scene* createFirstScene() { return StandInScene::createScene(); }

void iconDownloadedMsgHandler(engine::Ref* payload) {
    const auto* path = dynamic_cast<engine::TextObject*>(payload);
    engine::log("UPDATE_ICON %s: no cross-promotion panel to show it", path ? path->text().c_str() : "");
}

// No cross-promotion records are kept before the panel exists.
void initMoreGameData() {}

// No rate prompt exists yet, so nothing has been shown in this process.
void clearRatePromptShown() {}

}  // namespace vk::startup
