// The lightning: it strikes every monster on the screen at once with its row's damage.
#include "engine/base/log.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/equipment/attack_equip.h"
#include "game/equipment/battle_services.h"
#include "game/equipment/prop_effect.h"
#include "game/equipment/prop_effects.h"

#include "engine/scene/director.h"

namespace vk {
namespace {

constexpr float FLASH_SECONDS = 4.0f;

class LightningEffect final : public PropEffect {
public:
    // No size cells are read, because the strike takes its area from the screen.
    int areaColumns() const override { return 0; }
    PropRelease release() const override { return PropRelease::wholeScreen; }
    AfterLanding land(const PropLanding& l) const override {
        Utils::playEffect(SOUND_FOLDER_ATTACK_EQUIPS, SOUND_LIGHTNING);
        // From the origin across the visible width and a fixed height of 768; the outer area is
        // left empty.
        l.battle.strikeArea({0, 0, engine::Director::instance().visibleSize().width, 768}, {}, l.row.value, false);
        engine::log("equipment: lightning strikes");
        // Shown at the screen's centre, without the offset that thrown props add.
        l.item.addEffect("lightningAnimation", "Animation1", l.at, FLASH_SECONDS);
        // No prop was released, so `l.prop` is null here and must not be used.
        return AfterLanding::removed;
    }
};

}  // namespace

const PropEffect& lightningEffect() {
    static const LightningEffect effect;
    return effect;
}

}  // namespace vk
