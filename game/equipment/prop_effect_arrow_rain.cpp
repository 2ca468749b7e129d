// The arrow rain: it strikes the whole screen at once, its row's damage spread over the rain's ticks
// (the panel keeps the rains in progress).
#include "engine/base/log.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/equipment/attack_equip.h"
#include "game/equipment/battle_services.h"
#include "game/equipment/prop_effect.h"
#include "game/equipment/prop_effects.h"

#include "game/equipment/attack_equip_panel.h"

namespace vk {
namespace {

constexpr float RAIN_SECONDS = 4.0f;

class ArrowRainEffect final : public PropEffect {
public:
    int areaColumns() const override { return 0; }
    PropRelease release() const override { return PropRelease::wholeScreen; }
    AfterLanding land(const PropLanding& l) const override {
        Utils::playEffect(SOUND_FOLDER_ATTACK_EQUIPS, SOUND_ARROW_RAIN);
        if (AttackEquipPanel* panel = l.battle.equipPanel()) panel->startArrowRain(l.row.value / ARROW_TICKS);
        engine::log("equipment: an arrow rain starts");
        l.item.addEffect("arrow", "Animation1", l.at, RAIN_SECONDS);
        return AfterLanding::removed;
    }
};

}  // namespace

const PropEffect& arrowRainEffect() {
    static const ArrowRainEffect effect;
    return effect;
}

}  // namespace vk
