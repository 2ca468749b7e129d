// ShooterHost: what the shooter asks of the battle it fires in. The shooter owns the burst, the guns and
// the shots in flight; where a shot strikes (monsters, bonus monsters, gas cylinders), the coins a finger
// picks up and the monsters a finger may aim at over the car are the battle's, reached through this.
#pragma once

#include "engine/scene/geometry.h"
#include "game/battle/fired_shot.h"

namespace engine {
class Node;
}

class ShooterHost {
public:
    // Where shots, smoke and notices are drawn and the shooter's timers run: they pause, stop and end
    // with the battle's layer.
    virtual engine::Node& shotLayer() = 0;
    // The campaign scene or endless tier: it sets the level of a gun collected in the run.
    virtual unsigned sceneIndex() const = 0;
    // A tap on a coin collects it; true when one was there (the tap then fires nothing).
    virtual bool pickCoinAt(engine::Vec2 at) = 0;
    // A live monster stands under `at` (a finger on one aims at it even over the car).
    virtual bool monsterAt(engine::Vec2 at) const = 0;
    // A projectile (or the fireball that carries the flame's damage) landed; it strikes where it lies.
    virtual void bulletDetect(engine::Node* bullet, const vk::FiredShot& shot) = 0;
    // An arrow moved on this frame: it strikes along the path its tip swept.
    virtual void arrowDetect(vk::ArrowInFlight& arrow) = 0;
    // A released gun button, before it acts (the tutorial's tip about the buttons goes).
    virtual void gunButtonReleased() = 0;

protected:
    ~ShooterHost() = default;
};
