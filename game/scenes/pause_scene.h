// PauseScene: the pause dialog over a running battle: resume, restart (against the stamina allowance),
// back to the level selection, and the settings panel. While it is open the engine's main loop is paused,
// so every timer and action of the battle stands still. Its restart rule is shared with the result dialog.
#pragma once

#include "engine/scene/color_layer.h"

class ConsumeScene;

namespace vk {
class BattleRun;
}

class PauseScene : public engine::ColorLayer {
public:
    static PauseScene* create(unsigned sceneIdx, unsigned levelIdx, vk::BattleRun* battle) {
        return engine::createObject<PauseScene>(sceneIdx, levelIdx, battle);
    }
    PauseScene(unsigned sceneIdx, unsigned levelIdx, vk::BattleRun* battle);
    ~PauseScene() override;
    bool init() override;

    static void initSceneLevelSign(int sceneNumber, int levelNumber, engine::Node* parent, int z);
    // Restarts when stamina (and in the endless mode an endless run) is left; otherwise opens the stamina
    // dialog or the no-runs-left notice in the dialog's own consume window, made on first need.
    static void restartBtnHandler(engine::Node* dialog, vk::BattleRun* battle, ConsumeScene*& consume,
                                  unsigned sceneIdx);
    // Pays one stamina (and one endless run) in one commit and replaces the battle with a new one.
    static void restartGameHandler(engine::Node* dialog, vk::BattleRun* battle, unsigned sceneIdx);

    engine::Node* root() const { return root_; }
    ConsumeScene* consumeWindow() const { return consume_; }
    // The back key: closes the settings panel or the stamina dialog shown on top, else resumes.
    void back();

private:
    void resume();
    void goHome();
    void showTitle();

    ConsumeScene* consume_ = nullptr;
    unsigned sceneIdx_;
    unsigned levelIdx_;
    vk::BattleRun* battle_;
    engine::Node* root_ = nullptr;
    bool left_ = false;   // resumed, restarted or gone home: later taps do nothing
};
