// The stop sign: dropped onto a lane, it stands there as the battle's roadblock with its row's hit points:
// ground monsters stop at it and break it, a continue clears it.
#include "engine/base/log.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/equipment/attack_equip.h"
#include "game/equipment/battle_services.h"
#include "game/equipment/prop_effect.h"
#include "game/equipment/prop_effects.h"

#include "engine/media/sprite.h"

namespace vk {
namespace {

class StopSignEffect final : public PropEffect {
public:
    int areaColumns() const override { return 0; }
    PropRelease release() const override { return PropRelease::dropOnLane; }
    LaneFall laneFall() const override { return {200, 120, 0.8f, false}; }
    AfterLanding land(const PropLanding& l) const override {
        l.item.letGo(l.prop);
        const bool stops = l.battle.placeRoadblock(l.prop, l.row.value, &l.item);
        engine::log("equipment: a stop sign stands at x %.0f%s", l.prop->positionX(), stops ? " and stops monsters" : "");
        return AfterLanding::staysOnField;
    }
};

}  // namespace

const PropEffect& stopSignEffect() {
    static const StopSignEffect effect;
    return effect;
}

}  // namespace vk
