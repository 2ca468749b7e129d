// GunRack: the guns of a battle as its gun buttons see them: the guns of the run in slot order, one
// magazine each, their buttons (none while only one gun is carried) and the guns lying on the field, the
// layer they are drawn on, and what a tap on a button does there. The battle's shooter keeps one
// (battle/shooter.h), so the gun buttons and the drops build and change a run's guns without knowing the
// battle.
#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "game/guns/clip.h"
#include "game/guns/gun.h"

namespace engine {
class Node;
}

class GunRack {
public:
    std::vector<GUN_INFO> gunInfos;
    std::vector<engine::RefPtr<Clip>> clips;
    std::vector<engine::RefPtr<Gun>> gunButtons;
    Gun* activeGunButton = nullptr;
    std::vector<engine::WeakRef<Gun>> droppedGuns;

    // Where the buttons, the magazines and the dropped guns are drawn.
    virtual engine::Node& gunLayer() = 0;
    // The campaign scene or endless tier: it sets the level of a gun collected in the run.
    virtual unsigned sceneIndex() const = 0;
    // A released gun button, before it acts (the tutorial's tip about the buttons goes).
    virtual void gunButtonReleased() = 0;
    virtual void switchActiveGunBtnHandler(Gun* button) = 0;
    // The guns are armed: the first becomes the active one.
    virtual void initActiveGunData() = 0;

protected:
    ~GunRack() = default;
};
