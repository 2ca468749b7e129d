// Autoplay: a simple player for the headless host. Before each frame it looks at the running battle and
// acts through the engine's touch dispatcher at design coordinates, as a finger would: it holds fire at
// the live monster nearest the car, taps a gun button when the active magazine is empty, taps coins
// lying on the field, and answers a continue offer with a tap (host/common/autoplay_dialogs.cpp). It
// reads the battle's state but never changes it directly. It plays as a person would, with a reaction
// time, a small aiming error and one thing at a time (host/common/autoplay_reflexes.h); its randomness is
// its own, seeded by the run's seed, so a seeded run stays repeatable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "host/common/autoplay_equipment.h"
#include "host/common/autoplay_reflexes.h"
#include "game/battle/battle_view.h"
#include "host/common/battle_result.h"

namespace host {

class Autoplay {
public:
    // takeContinue: a continue offer is bought with a gem when one is there, instead of declined.
    // seed: the player's own randomness (its reaction times and aiming errors).
    explicit Autoplay(bool takeContinue = false, std::uint64_t seed = 1)
        : takeContinue_(takeContinue), reflexes_(seed) {}

    // One look and the touches it leads to; call before each frame.
    void step();
    // The battle it played has ended.
    bool finished() const { return result_.finished(); }
    // The run stops with the battle still going: the result line reports the battle as it stands.
    void stop() { result_.stop(); }
    // The battle's result line (BattleResult) with "items=<used> drops=<collected>"; "unfinished" in place
    // of won or lost while the battle is still running (or none was found).
    std::string resultLine() const;

private:
    void finish();
    void aimAndFire(const vk::BattleView& battle);
    bool switchEmptyGun(const vk::BattleView& battle);
    bool pickUpCoin(const vk::BattleView& battle);
    void press(engine::Vec2 at);
    void lift();
    void tapWithSecondFinger(engine::Vec2 at);

    bool takeContinue_ = false;
    BattleResult result_;
    Reflexes reflexes_;

    EquipmentPlayer equipment_;
    bool fingerDown_ = false;
    engine::Vec2 aim_;
    std::vector<engine::WeakRef<engine::Node>> tappedCoins_;
};

}  // namespace host
