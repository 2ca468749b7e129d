// The molotov: thrown, it sets its area on fire where it lands.
#include "engine/base/log.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/equipment/attack_equip.h"
#include "game/equipment/battle_services.h"
#include "game/equipment/prop_effect.h"
#include "game/equipment/prop_effects.h"

#include "engine/base/random.h"

namespace vk {
namespace {

constexpr float FLAME_SECONDS = 4.0f;

class MolotovEffect final : public PropEffect {
public:
    // Width and height of the one burning area.
    int areaColumns() const override { return 2; }
    PropRelease release() const override { return PropRelease::thrown; }
    AfterLanding land(const PropLanding& l) const override {
        Utils::playEffect(SOUND_FOLDER_ATTACK_EQUIPS, SOUND_MOLOTOV);
        const auto& s = l.row.sizes;
        // The outer area is empty, so the row's two sizes bound the strike. The last argument is
        // true here, while the exploder and the lightning pass false.
        l.battle.strikeArea(Utils::centredArea(l.at, static_cast<float>(s[0]), static_cast<float>(s[1])), {},
                            l.row.value, true);
        engine::log("equipment: a molotov burns at (%.0f, %.0f)", l.at.x, l.at.y);
        // Either flame animation is picked at random. FLAME_SECONDS goes to the animation alone;
        // the strike above is requested once, at landing.
        l.item.addEffect("flame", engine::Random::below(2) == 0 ? "flame1" : "flame2", l.at + PROP_EFFECT_OFFSET,
                         FLAME_SECONDS);
        return AfterLanding::removed;
    }
};

}  // namespace

const PropEffect& molotovEffect() {
    static const MolotovEffect effect;
    return effect;
}

}  // namespace vk
