// ContinueScene: the offer shown when the car's life is gone in a campaign level: one gem buys a continue
// while a countdown runs from 5 to 0; declining or the sixth tick ends the run. It answers the battle with
// "continueGame" "YES" or "NO", once.
#pragma once

#include "engine/scene/color_layer.h"

namespace engine {
class LabelAtlas;
}

namespace vk {
class BattleRun;
}

class ContinueScene : public engine::ColorLayer {
public:
    static constexpr int COUNTDOWN_SECONDS = 5;
    static constexpr int GEMS_PER_CONTINUE = 1;

    static ContinueScene* create(unsigned sceneIdx, unsigned levelIdx, vk::BattleRun* battle) {
        return engine::createObject<ContinueScene>(sceneIdx, levelIdx, battle);
    }
    ContinueScene(unsigned sceneIdx, unsigned levelIdx, vk::BattleRun* battle);
    bool init() override;

    void countdownTick(float dt);
    void confirm();
    void decline();

    int secondsLeft() const { return seconds_; }
    engine::Node* root() const { return root_; }

private:
    void answer(const char* payload);

    vk::BattleRun* battle_;
    unsigned sceneIdx_;
    unsigned levelIdx_;
    engine::Node* root_ = nullptr;
    engine::LabelAtlas* countdown_ = nullptr;
    int seconds_ = COUNTDOWN_SECONDS;
    bool answered_ = false;
};
