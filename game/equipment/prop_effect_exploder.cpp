// The exploder: thrown, it bursts where it lands, full damage inside its inner area and less inside
// its outer one.
#include "engine/base/log.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/equipment/attack_equip.h"
#include "game/equipment/battle_services.h"
#include "game/equipment/prop_effect.h"
#include "game/equipment/prop_effects.h"

namespace vk {
namespace {

// Holds no state of its own: what differs between two bursts comes in through the landing.
class ExploderEffect final : public PropEffect {
public:
    int areaColumns() const override { return 4; }
    PropRelease release() const override { return PropRelease::thrown; }
    AfterLanding land(const PropLanding& l) const override {
        Utils::playEffect(SOUND_FOLDER_ATTACK_EQUIPS, SOUND_EXPLODER);
        const auto& s = l.row.sizes;
        // The first two sizes make the inner area and the last two the outer one, both around the
        // same landing point.
        l.battle.strikeArea(Utils::centredArea(l.at, static_cast<float>(s[0]), static_cast<float>(s[1])),
                            Utils::centredArea(l.at, static_cast<float>(s[2]), static_cast<float>(s[3])), l.row.value,
                            false);
        engine::log("equipment: an exploder bursts at (%.0f, %.0f)", l.at.x, l.at.y);
        // Only the picture is shifted, not the damage: a landing at (400, 300) strikes around that
        // point and shows the burst at (450, 240).
        l.item.addEffect("Exploder", "die", l.at + PROP_EFFECT_OFFSET, 0);
        return AfterLanding::removed;
    }
};

}  // namespace

const PropEffect& exploderEffect() {
    // One instance serves the whole program, so the address kept in the catalogue stays valid.
    static const ExploderEffect effect;
    return effect;
}

}  // namespace vk
