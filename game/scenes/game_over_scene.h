// GameOverScene: the result of a run. A won level (and every tutorial or endless run) shows the finished
// title with its decoration and opens the next level; a lost campaign level shows "try again". Both show
// the coins of the run with the doubling mark and lead to the level selection, the shop or a restart.
#pragma once

#include "engine/scene/color_layer.h"

class ConsumeScene;

namespace vk {
class BattleRun;
}

class GameOverScene : public engine::ColorLayer {
public:
    // Null when "publish/completed.json" does not load.
    static GameOverScene* create(bool won, unsigned coins, unsigned sceneIdx, unsigned levelIdx,
                                 vk::BattleRun* battle = nullptr);
    GameOverScene(bool won, unsigned coins, unsigned sceneIdx, unsigned levelIdx, vk::BattleRun* battle);
    bool init() override;

    // Opens the level after a won one when it was the furthest open; the tutorial opens every level.
    static void updateLeveLockStatus(unsigned sceneIdx, unsigned levelIdx);

    engine::Node* root() const { return root_; }
    ConsumeScene* consumeWindow() const { return consume_; }

private:
    void showCoins();
    void showTitle();
    void goHome();
    void goShop();
    bool leave();

    ConsumeScene* consume_ = nullptr;
    unsigned coins_;
    unsigned sceneIdx_;
    unsigned levelIdx_;
    bool won_;
    vk::BattleRun* battle_;
    engine::Node* root_ = nullptr;
    bool left_ = false;   // home or shop chosen: later taps do nothing
};
