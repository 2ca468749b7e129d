// Reflexes: what makes the autoplay play like a person rather than a machine. It turns to a new target
// only after a reaction time (0.25 to 0.4 s), aims a few pixels off the target's middle (3 to 20 px, a
// new error for each target), and after doing anything else (a gun tap, a coin, a throw) it needs the
// same reaction time again before it aims.
//
// Its randomness comes from a generator of its own, seeded by the run's seed, never from lrand48: the
// game draws its monsters, drops and waves from lrand48, and a player that drew from the same stream would
// change the game it plays against. So a seeded run stays repeatable, and the game's draws stay the game's.
#pragma once

#include <cstdint>

#include "engine/scene/geometry.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace host {

// A small generator (splitmix64): enough for a player's errors, independent of the game's stream.
class PlayerRandom {
public:
    explicit PlayerRandom(std::uint64_t seed) : state_(seed) {}
    // Uniform in [low, high).
    double between(double low, double high);

private:
    std::uint64_t next();
    std::uint64_t state_;
};

class Reflexes {
public:
    explicit Reflexes(std::uint64_t seed) : random_(seed) {}

    // The target nearest the car is `target` at time `now` (seconds): true once the player has turned to
    // it, false while it is still reacting to a change of target.
    bool turnedTo(engine::Node* target, double now);
    // Where the player's finger lands on a target whose middle is `middle`.
    engine::Vec2 aimAt(engine::Vec2 middle) const { return {middle.x + error_.x, middle.y + error_.y}; }
    // The player did something else: turning back to any target takes a reaction again.
    void lookedAway() { target_ = nullptr; }

private:
    PlayerRandom random_;
    // Held weakly: a new monster may be given a dead one's address, and it is still a new target.
    engine::WeakRef<engine::Node> target_;
    double readyAt_ = 0;
    engine::Vec2 error_;
};

}  // namespace host
