// The autoplay's use of the equipment, as a player uses it: an exploder or a molotov dragged into the
// thickest group of ground monsters, ice or a stop sign placed in front of the car when monsters come
// close, an arrow rain or lightning when the screen is full, and drops (equipment, blood pills, guns)
// tapped while the field is quiet. Drags take a few frames, like a finger's. It draws no random numbers.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

class AttackEquip;

namespace vk {
class BattleView;
}

namespace host {

class EquipmentPlayer {
public:
    // A live monster on screen, as the player sees it.
    struct Target {
        engine::Vec2 at;
        bool flying;
    };

    // One look at the battle; true when it used a finger this frame (the aim finger must stay up then).
    // `liftAim` lifts the firing finger before a drag or a tap.
    bool step(const vk::BattleView& battle, const std::function<void()>& liftAim);
    // Props thrown, placed or set off over the screen, and drops collected.
    int items() const { return items_; }
    int drops() const { return drops_; }

private:
    struct Drag {
        engine::Vec2 from;
        engine::Vec2 to;
        int frame = 0;
    };

    bool continueDrag();
    bool startDrag(const vk::BattleView& battle, const std::vector<Target>& targets, const std::function<void()>& liftAim);
    bool collectDrop(const vk::BattleView& battle, const std::vector<Target>& targets, const std::function<void()>& liftAim);

    bool dragging_ = false;
    Drag drag_;
    double nextThrow_ = 0;
    double nextPlace_ = 0;
    double nextWholeScreen_ = 0;
    std::vector<engine::WeakRef<engine::Node>> tappedDrops_;
    int items_ = 0;
    int drops_ = 0;
};

}  // namespace host
