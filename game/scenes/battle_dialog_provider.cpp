/*
 * Fills a BattleDialogs table with functions that create the pause, continue and result screens
 * and one that leaves for the level selection, then registers it through setBattleDialogs. The
 * battle can thus open these screens without naming their classes.
 */
#include "game/scenes/battle_dialog_provider.h"

#include "game/battle/battle_dialogs.h"
#include "game/scenes/continue_scene.h"
#include "game/scenes/game_over_scene.h"
#include "game/scenes/pause_scene.h"
#include "game/scenes/scene_switch.h"

namespace vk::scenes {

// The functions capture nothing, so they do not depend on anything local to this call.
void provideBattleDialogs() {
    BattleDialogs dialogs;
    dialogs.pause = [](unsigned sceneIdx, unsigned levelIdx, BattleRun* run) -> engine::Node* {
        return PauseScene::create(sceneIdx, levelIdx, run);
    };
    dialogs.offerContinue = [](unsigned sceneIdx, unsigned levelIdx, BattleRun* run) -> engine::Node* {
        return ContinueScene::create(sceneIdx, levelIdx, run);
    };
    dialogs.result = [](bool won, unsigned score, unsigned sceneIdx, unsigned levelIdx, BattleRun* run) -> engine::Node* {
        return GameOverScene::create(won, score, sceneIdx, levelIdx, run);
    };
    dialogs.leave = [] { goToLevelSelection(true); };
    setBattleDialogs(dialogs);
}

}  // namespace vk::scenes
