// BenchBattle: one battle run the way the headless host runs it (simulated clock, seed 1, recording
// audio, the packaged assets and the generated pack, a fresh profile in a temporary directory), for the
// frame-cost benchmarks.
// A battle can be kept busy: its own waves stopped, a fixed crowd of monsters topped up as they die,
// the car kept alive, and the autoplay player shooting and picking up coins as a person would.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/battle/battle_view.h"
#include "game/common/monster_type.h"

namespace engine {
class Node;
}
namespace vk {
class WaveField;
}

namespace host {
class Autoplay;
}

namespace vkbench {

class BenchBattle {
public:
    BenchBattle();
    ~BenchBattle();
    BenchBattle(const BenchBattle&) = delete;
    BenchBattle& operator=(const BenchBattle&) = delete;

    // A campaign level (0-based chapter and level) or, with `endlessTier` 0..2, the endless mode.
    // Null when the scene could not be built.
    std::optional<vk::BattleView> start(unsigned chapter, unsigned level, int endlessTier = -1);
    // Stops the level's own waves, so only the crowd below fights.
    void stopWaves();
    // From now on every frame starts with the autoplay's look and touches.
    void startShooting();
    // A battle in combat: the minigun carried, the level's own waves stopped, `crowd` monsters kept on
    // the field, the autoplay shooting and the car kept standing. Null when the scene could not be built.
    std::optional<vk::BattleView> startCombat(int crowd, unsigned chapter = 0, unsigned level = 0, int endlessTier = -1);
    // A monster of the kind enters on lane y now, as a wave brings it.
    void putMonster(MONSTER_TYPE kind, int y);

    // One frame: the player's look and touches, then the game's frame.
    void frame() {
        playerLooks();
        gameFrame();
    }
    // The autoplay's look and touches, when shooting was asked for.
    void playerLooks();
    // The crowd topped up, then one director frame of 1/60 s.
    void gameFrame();
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }

private:
    // Keeps `monsters` on the field: the missing ones enter from the right, kinds and lanes in turn.
    void keepCrowd(int monsters);
    // The car does not fall, so a long run never ends in the continue offer.
    static void keepCarAlive();
    // The next battle carries the minigun beside the shotgun, with a full supply of bullets.
    static void carryMinigun();

    std::string dataDir_;
    engine::Node* battle_ = nullptr;
    vk::WaveField* field_ = nullptr;   // the battle, as its waves put monsters on it
    std::unique_ptr<host::Autoplay> autoplay_;
    int crowd_ = 0;
    int nextKind_ = 0;
};

}  // namespace vkbench
