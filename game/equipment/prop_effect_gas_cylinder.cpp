// The gas cylinder: dropped onto a lane, it rocks, lies there and waits for a shot to set it off (the
// battle's blast, game/battle/area_effects.cpp, reads its area from the cylinder's rows).
#include "engine/base/log.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/equipment/attack_equip.h"
#include "game/equipment/battle_services.h"
#include "game/equipment/prop_effect.h"
#include "game/equipment/prop_effects.h"

#include "engine/media/armature.h"
#include "engine/media/sprite.h"
#include "engine/scene/actions/actions.h"
#include "game/common/battle_z_order.h"

namespace vk {
namespace {

constexpr float DROP_EFFECT_SECONDS = 0.45f;
// As long as the three rocking turns together (0.1 + 0.2 + 0.1), so the picture changes when the
// rocking ends.
constexpr float TEXTURE_SWAP_DELAY = 0.4f;
constexpr const char* LANDED_PATH = "game/equip/prop/gasbottle2.png";

void showLanded(engine::Sprite* prop) {
    prop->setTexture(LANDED_PATH);
    // The net shift is 9 down: a prop at y 150 ends at 141.
    prop->setPositionY(prop->positionY() - 14 + 9 - 4);
}

class GasCylinderEffect final : public PropEffect {
public:
    int areaColumns() const override { return 2; }
    PropRelease release() const override { return PropRelease::dropOnLane; }
    // Lands at 150 on the first lane and 70 below it, after 0.6 seconds, with its anchor on its
    // base.
    LaneFall laneFall() const override { return {150, 70, 0.6f, true}; }
    AfterLanding land(const PropLanding& l) const override {
        Utils::playEffect(SOUND_FOLDER_ATTACK_EQUIPS, SOUND_GAS_DROP);
        // Without the armature only this decoration is skipped; the cylinder still lands.
        if (engine::Armature* effect = engine::Armature::create("Gas_cylinder_drop")) {
            effect->setAnchorPoint({1, 0});
            effect->setPosition(l.at);
            l.battle.battleLayer()->addChild(effect, Z_ORDER_GAME_UI);
            effect->play("gas_cylinder_drop", 0);
            effect->runAction(engine::SequenceAction::create(
                {engine::DelayAction::create(DROP_EFFECT_SECONDS), engine::RemoveSelfAction::create()}));
        }
        // The turns add up to 0 (3 - 6 + 3), so the cylinder ends at the angle it started from.
        l.prop->runAction(engine::SequenceAction::create({
            engine::RotateByAction::create(0.1f, 3),
            engine::RotateByAction::create(0.2f, -6),
            engine::RotateByAction::create(0.1f, 3),
        }));
        // A second action on the same prop, running alongside the rocking. The callback is handed
        // its node and captures nothing; the cast holds because the action runs on the prop, which
        // is a sprite.
        l.prop->runAction(engine::SequenceAction::create({
            engine::DelayAction::create(TEXTURE_SWAP_DELAY),
            engine::CallWithNodeAction::create([](engine::Node* node) { showLanded(static_cast<engine::Sprite*>(node)); }),
        }));
        // It lies there until a shot sets it off.
        l.item.letGo(l.prop);
        l.item.groundCylinders().emplace_back(l.prop);
        engine::log("equipment: a gas cylinder lies at (%.0f, %.0f)", l.at.x, l.at.y);
        // Must stay in step with the release above: the prop goes on lying there, and its two
        // actions are still running when this returns.
        return AfterLanding::staysOnField;
    }
};

}  // namespace

const PropEffect& gasCylinderEffect() {
    static const GasCylinderEffect effect;
    return effect;
}

}  // namespace vk
