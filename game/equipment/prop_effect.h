// PropEffect: what one prop kind does once released, behind one small interface so that a kind's whole
// behaviour sits in its own file (prop_effect_<kind>.cpp): how it reaches the field (thrown from the
// hero's hand, dropped onto a lane or striking the whole screen at once), which size cells its level rows
// carry, and what it does where it lands. The item (AttackEquip) moves the prop; the effect acts on the
// battle only through BattleServices.
#pragma once

#include "engine/scene/geometry.h"
#include "game/equipment/equip_tables.h"

class AttackEquip;

namespace engine {
class Sprite;
}

namespace vk {

class BattleServices;

// Effects show a little right of and below where a prop landed.
inline constexpr engine::Vec2 PROP_EFFECT_OFFSET{50, -60};

enum class PropRelease {
    thrown,        // flies from the hero's hand and lands where the finger lifted
    dropOnLane,    // falls from above the screen onto the lane under the finger
    wholeScreen,   // strikes at once; no prop reaches the field
};

// How a prop dropped onto a lane falls: its landing height on the first lane and below every lane, and
// the seconds of the fall; one standing on its base falls with its anchor there.
struct LaneFall {
    int baseY = 150;
    int lowY = 70;
    float seconds = 0.8f;
    bool standsOnBase = false;
};

// Where and with what a prop lands. `prop` is null for a whole-screen kind, and `at` the screen's centre.
struct PropLanding {
    BattleServices& battle;
    AttackEquip& item;
    engine::Sprite* prop;
    engine::Vec2 at;
    const EquipRow& row;   // the item's level row of its kind
};

// What becomes of the prop once its effect has acted: gone, or left on the field (the effect has handed
// it to the battle or keeps it lying there).
enum class AfterLanding { removed, staysOnField };

class PropEffect {
public:
    // Size cells after the value in each level row: 0, 2 (width, height) or 4 (inner, then outer).
    virtual int areaColumns() const = 0;
    virtual PropRelease release() const = 0;
    virtual LaneFall laneFall() const { return {}; }
    virtual AfterLanding land(const PropLanding& landing) const = 0;

protected:
    ~PropEffect() = default;
};

}  // namespace vk
