// BattleDialogs: the dialogs a battle opens on itself (pause, the continue offer, the result) and its way
// out when the result dialog cannot be made. They are screens, above the battle in the folder order, so
// the screens hand them over once at start-up (vk::scenes::provideBattleDialogs) instead of the battle
// including them. A dialog not provided is one that could not be made: the battle logs it and goes on.
#pragma once

namespace engine {
class Node;
}

namespace vk {

class BattleRun;

struct BattleDialogs {
    engine::Node* (*pause)(unsigned sceneIdx, unsigned levelIdx, BattleRun* run) = nullptr;
    engine::Node* (*offerContinue)(unsigned sceneIdx, unsigned levelIdx, BattleRun* run) = nullptr;
    engine::Node* (*result)(bool won, unsigned score, unsigned sceneIdx, unsigned levelIdx, BattleRun* run) = nullptr;
    void (*leave)() = nullptr;   // to the level selection, the caches freed
};

void setBattleDialogs(const BattleDialogs& dialogs);
const BattleDialogs& battleDialogs();

}  // namespace vk
