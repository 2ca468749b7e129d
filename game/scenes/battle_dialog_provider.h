// The between-runs dialogs handed to the battle (see game/battle/battle_dialogs.h). The application does
// it at launch; a test that plays a battle without launching one does it in its fixture.
#pragma once

namespace vk::scenes {

void provideBattleDialogs();

}  // namespace vk::scenes
