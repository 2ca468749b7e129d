// A battle made by itself, as a tool or a test holds it: the layer to put on a scene of its own, and each
// face it shows to what drives it (the props and monsters, the pause button and dialogs, the waves, the
// shooter). The screens and hosts start battles through battle_factory.h and read them through
// BattleView; neither needs the battle's insides.
#pragma once

class GameScene;
class Monster;
class Shooter;
class ShooterHost;

namespace engine {
class Node;
}

namespace vk {

class BattleRun;
class BattleServices;
class RunControl;
class WaveField;
class WaveScheduler;

class BattleHandles {
public:
    BattleHandles() = default;
    // A battle layer, not yet on a scene; holds none when it could not be made.
    static BattleHandles make(unsigned sceneIdx, unsigned levelIdx, int endlessTier = -1);

    // The battle itself, to tell one from another; null when none is held.
    GameScene* battle() const { return battle_; }
    engine::Node& layer() const;
    BattleServices& services() const;
    RunControl& run() const;
    BattleRun& battleRun() const;
    WaveField& waveField() const;
    ShooterHost& shooterHost() const;
    Shooter& shooter() const;
    WaveScheduler& waves() const;
    // A monster made outside the waves joins the field; every live monster leaves it.
    void putOnField(Monster* monster) const;
    void clearField() const;

private:
    explicit BattleHandles(GameScene* battle) : battle_(battle) {}
    GameScene* battle_ = nullptr;
};

}  // namespace vk
