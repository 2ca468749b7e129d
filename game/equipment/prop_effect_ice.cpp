// The ice: dropped onto a lane, it freezes the monsters of its area for its row's seconds.
#include "engine/base/log.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/equipment/attack_equip.h"
#include "game/equipment/battle_services.h"
#include "game/equipment/prop_effect.h"
#include "game/equipment/prop_effects.h"

namespace vk {
namespace {

class IceEffect final : public PropEffect {
public:
    // A width and a height; there is no outer area, since freezing has no weaker zone.
    int areaColumns() const override { return 2; }
    PropRelease release() const override { return PropRelease::dropOnLane; }
    LaneFall laneFall() const override { return {185, 105, 0.8f, false}; }
    AfterLanding land(const PropLanding& l) const override {
        Utils::playEffect(SOUND_FOLDER_ATTACK_EQUIPS, SOUND_ICE);
        const auto& s = l.row.sizes;
        // The row's value is a time here, not damage: a value of 3 freezes for 3 seconds. The
        // result only shapes the log line.
        const bool frozen = l.battle.freezeArea(
            Utils::centredArea(l.at, static_cast<float>(s[0]), static_cast<float>(s[1])), static_cast<float>(l.row.value));
        engine::log("equipment: ice at (%.0f, %.0f)%s", l.at.x, l.at.y, frozen ? " freezes monsters" : "");
        // The ice is used up even when it froze nothing.
        return AfterLanding::removed;
    }
};

}  // namespace

const PropEffect& iceEffect() {
    static const IceEffect effect;
    return effect;
}

}  // namespace vk
