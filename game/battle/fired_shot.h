// What a projectile carries from the gun that fired it: its damage, hit areas and scatter. A gun switch
// while it flies changes none of it. Arrows also keep where their tip was the frame before, so a hit is
// tested along the path they swept and does not depend on the frame rate.
#pragma once

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"
#include "game/common/gun_constants.h"

namespace engine {
class Sprite;
}

namespace vk {

struct FiredShot {
    GUN_TYPE gun = GUN_SHOTGUN;
    int damage = 0;
    engine::Size inner;
    engine::Size outer;
    int spread = 0;
};

struct ArrowInFlight {
    engine::WeakRef<engine::Sprite> sprite;
    FiredShot shot;
    engine::Vec2 lastTip;
};

}  // namespace vk
