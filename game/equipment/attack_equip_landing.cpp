// What a released prop does, by kind: exploders and molotovs fly from the hero's hand and burst where
// they land; ice, gas cylinders and stop signs fall from above the screen onto a lane; arrow rains and
// lightning strike the whole screen at once. A prop that lands after the run has ended does nothing.
#include "game/equipment/attack_equip.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/media/armature.h"
#include "engine/media/sprite.h"
#include "engine/scene/actions/actions.h"
#include "engine/scene/director.h"
#include "game/common/battle_z_order.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/equipment/attack_equip_panel.h"
#include "game/equipment/battle_services.h"
#include "game/equipment/throw_motion.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float MOLOTOV_EFFECT_SECONDS = 4.0f;
constexpr float GAS_EFFECT_SECONDS = 0.45f;
constexpr float ARROW_EFFECT_SECONDS = 4.0f;
constexpr float LIGHTNING_EFFECT_SECONDS = 4.0f;
constexpr float STOP_SIGN_FALL_SECONDS = 0.8f;
constexpr float ICE_FALL_SECONDS = 0.8f;
constexpr float GAS_FALL_SECONDS = 0.6f;
constexpr float GAS_TEXTURE_SWAP_DELAY = 0.4f;
constexpr const char* GAS_LANDED_PATH = "game/equip/prop/gasbottle2.png";
// Effects show a little right of and below where the prop landed.
constexpr engine::Vec2 EFFECT_OFFSET{50, -60};
constexpr int LANE_COUNT = 5;
constexpr int LANE_STEP = 20;
constexpr int FIRST_LANE_Z = 4;
constexpr int LOW_LANE_Z = 8;

struct LaneHeights {
    int base;
    int low;
};

LaneHeights laneHeightsOf(int type) {
    switch (type) {
        case EQUIP_STOP_SIGN: return {200, 120};
        case EQUIP_ICE: return {185, 105};
        default: return {150, 70};
    }
}

template <class Table>
const auto& rowOf(const Table& table, int level) {
    return table[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(table.size()) - 1))];
}

engine::Rect wholeScreen() { return {0, 0, engine::Director::instance().visibleSize().width, 768}; }

}  // namespace

void AttackEquip::releaseProp(engine::Vec2 at) {
    engine::Sprite* prop = newestProp();
    if (!prop) return;
    const engine::Vec2 target = scene->battleLayer()->convertToNodeSpace(at);
    engine::log("equipment: kind %d released at (%.0f, %.0f), %d left", type, target.x, target.y, count);
    switch (type) {
        case EQUIP_ARROW_RAIN:
        case EQUIP_LIGHTNING:
            fullFree();
            removeProp(prop);
            break;
        case EQUIP_EXPLODER:
        case EQUIP_MOLOTOV:
            Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_THROW);
            scene->playThrowAnim();
            throwAttackEquip(target);
            break;
        default: placeOnLane(prop, target); break;
    }
}

void AttackEquip::throwAttackEquip(engine::Vec2 target) {
    engine::Sprite* prop = newestProp();
    if (!prop) return;
    prop->setOpacity(255);
    prop->setPosition(EQUIP_THROW_FROM);
    vk::runThrowAndRotateAction(prop, EQUIP_THROW_FROM, target, type == EQUIP_EXPLODER || type == EQUIP_MOLOTOV,
                                [self = engine::WeakRef<AttackEquip>(this), weak = engine::WeakRef<engine::Sprite>(prop)] {
                                    AttackEquip* item = self.get();
                                    engine::Sprite* landed = weak.get();
                                    if (item && landed) item->equipDrop2GroundHandler(landed);
                                });
}

AttackEquip::Lane AttackEquip::landingLane(int type, float touchY) {
    const LaneHeights heights = laneHeightsOf(type);
    const float l = touchY - 30;
    if (l > 300) {
        const int k = engine::Random::below(LANE_COUNT);
        return {k + FIRST_LANE_Z, heights.base - LANE_STEP * k};
    }
    for (int i = 0; i < LANE_COUNT; ++i) {
        if (l > static_cast<float>(150 - LANE_STEP * i)) return {i + FIRST_LANE_Z, heights.base - LANE_STEP * i};
    }
    return {LOW_LANE_Z, heights.low};
}

void AttackEquip::placeOnLane(engine::Sprite* prop, engine::Vec2 touch) {
    const float x = std::max(touch.x, EQUIP_PLACE_MIN_X);
    const float top = engine::Director::instance().visibleSize().height + std::trunc(prop->contentSize().height / 2);
    prop->setPosition(x, top);
    prop->setOpacity(255);
    const Lane lane = landingLane(type, touch.y);
    prop->setLocalZOrder(lane.zOrder);
    landZOrder = lane.zOrder;
    const engine::Vec2 landing{x, static_cast<float>(lane.y)};
    float seconds = ICE_FALL_SECONDS;
    if (type == EQUIP_STOP_SIGN) seconds = STOP_SIGN_FALL_SECONDS;
    if (type == EQUIP_GAS_CYLINDER) {
        prop->setAnchorPoint({0.5f, 0});
        seconds = GAS_FALL_SECONDS;
    }
    const bool stopSign = type == EQUIP_STOP_SIGN;
    prop->runAction(engine::SequenceAction::create({
        engine::MoveToAction::create(seconds, landing),
        engine::CallAction::create([self = engine::WeakRef<AttackEquip>(this), stopSign, weak = engine::WeakRef<engine::Sprite>(prop)] {
            AttackEquip* item = self.get();
            engine::Sprite* landed = weak.get();
            if (!item || !landed) return;
            if (stopSign) {
                item->stopSignDrop2Ground(landed);
            } else {
                item->equipDrop2GroundHandler(landed);
            }
        }),
    }));
}

engine::Armature* AttackEquip::addEffect(const char* name, const char* movement, engine::Vec2 at, float lifetime) {
    engine::Armature* effect = engine::Armature::create(name);
    if (!effect) return nullptr;
    effect->setPosition(at);
    scene->battleLayer()->addChild(effect, Z_ORDER_GAME_UI);
    effect->play(movement, 0);
    if (lifetime > 0) {
        effect->runAction(engine::SequenceAction::create({
            engine::DelayAction::create(lifetime),
            engine::CallWithNodeAction::create([](engine::Node* node) {
                static_cast<engine::Armature*>(node)->stopAnimation();
                Utils::myRemoveFromParentAndCleanup(node);
            }),
        }));
    } else {
        effect->setMovementEventCallback([](engine::Armature* played, engine::MovementEventType event, const std::string&) {
            if (event == engine::MovementEventType::Complete) Utils::myRemoveFromParentAndCleanup(played);
        });
    }
    return effect;
}

void AttackEquip::equipDrop2GroundHandler(engine::Sprite* prop) {
    const engine::Vec2 at = prop->position();
    if (scene->runEnded()) {
        removeProp(prop);
        return;
    }
    switch (type) {
        case EQUIP_EXPLODER:
            boomCrash(at);
            addEffect("Exploder", "die", at + EFFECT_OFFSET, 0);
            break;
        case EQUIP_MOLOTOV:
            molotovCrash(at);
            addEffect("flame", engine::Random::below(2) == 0 ? "flame1" : "flame2", at + EFFECT_OFFSET,
                      MOLOTOV_EFFECT_SECONDS);
            break;
        case EQUIP_ICE: {
            Utils::playEffect(SOUND_FOLDER_ATTACK_EQUIPS, SOUND_ICE);
            const EQUIP_AREA_INFO& ice = rowOf(ICE_INFO, level);
            const bool frozen = scene->freezeArea(Utils::centredArea(at, ice.width, ice.height), static_cast<float>(ice.value));
            engine::log("equipment: ice at (%.0f, %.0f)%s", at.x, at.y, frozen ? " freezes monsters" : "");
            break;
        }
        case EQUIP_GAS_CYLINDER: {
            Utils::playEffect(SOUND_FOLDER_ATTACK_EQUIPS, SOUND_GAS_DROP);
            if (engine::Armature* effect = engine::Armature::create("Gas_cylinder_drop")) {
                effect->setAnchorPoint({1, 0});
                effect->setPosition(at);
                scene->battleLayer()->addChild(effect, Z_ORDER_GAME_UI);
                effect->play("gas_cylinder_drop", 0);
                effect->runAction(engine::SequenceAction::create(
                    {engine::DelayAction::create(GAS_EFFECT_SECONDS), engine::RemoveSelfAction::create()}));
            }
            prop->runAction(engine::SequenceAction::create({
                engine::RotateByAction::create(0.1f, 3),
                engine::RotateByAction::create(0.2f, -6),
                engine::RotateByAction::create(0.1f, 3),
            }));
            prop->runAction(engine::SequenceAction::create({
                engine::DelayAction::create(GAS_TEXTURE_SWAP_DELAY),
                engine::CallWithNodeAction::create(
                    [this](engine::Node* node) { textureSprite(static_cast<engine::Sprite*>(node)); }),
            }));
            // It lies there until a shot sets it off.
            std::erase_if(props, [prop](const engine::RefPtr<engine::Sprite>& p) { return p.get() == prop; });
            cylinders.emplace_back(prop);
            engine::log("equipment: a gas cylinder lies at (%.0f, %.0f)", at.x, at.y);
            return;
        }
        default: break;
    }
    removeProp(prop);
}

void AttackEquip::textureSprite(engine::Sprite* prop) {
    prop->setTexture(GAS_LANDED_PATH);
    prop->setPositionY(prop->positionY() - 14 + 9 - 4);
}

void AttackEquip::stopSignDrop2Ground(engine::Sprite* prop) {
    std::erase_if(props, [prop](const engine::RefPtr<engine::Sprite>& p) { return p.get() == prop; });
    if (scene->runEnded()) {
        Utils::myRemoveFromParentAndCleanup(prop);
        return;
    }
    // From here the sign is the battle's roadblock: monsters break it, a continue clears it.
    const bool stops = scene->placeRoadblock(prop, rowOf(STOP_SIGN_INFO, level), this);
    engine::log("equipment: a stop sign stands at x %.0f%s", prop->positionX(), stops ? " and stops monsters" : "");
}

void AttackEquip::boomCrash(engine::Vec2 at) {
    Utils::playEffect(SOUND_FOLDER_ATTACK_EQUIPS, SOUND_EXPLODER);
    const EQUIP_INFO& boom = rowOf(EXPLODER_INFO, level);
    scene->strikeArea(Utils::centredArea(at, boom.inner.size.width, boom.inner.size.height),
                      Utils::centredArea(at, boom.outer.width, boom.outer.height), boom.damage, false);
    engine::log("equipment: an exploder bursts at (%.0f, %.0f)", at.x, at.y);
}

void AttackEquip::molotovCrash(engine::Vec2 at) {
    Utils::playEffect(SOUND_FOLDER_ATTACK_EQUIPS, SOUND_MOLOTOV);
    const EQUIP_AREA_INFO& fire = rowOf(MOLOTOVE_INFO, level);
    scene->strikeArea(Utils::centredArea(at, fire.width, fire.height), {}, fire.value, true);
    engine::log("equipment: a molotov burns at (%.0f, %.0f)", at.x, at.y);
}

void AttackEquip::fullFree() {
    const engine::Size screen = engine::Director::instance().visibleSize();
    const engine::Vec2 centre{screen.width / 2, screen.height / 2};
    if (type == EQUIP_ARROW_RAIN) {
        arrowCrash();
        addEffect("arrow", "Animation1", centre, ARROW_EFFECT_SECONDS);
    } else {
        thorCrash();
        addEffect("lightningAnimation", "Animation1", centre, LIGHTNING_EFFECT_SECONDS);
    }
}

void AttackEquip::arrowCrash() {
    Utils::playEffect(SOUND_FOLDER_ATTACK_EQUIPS, SOUND_ARROW_RAIN);
    if (AttackEquipPanel* panel = scene->equipPanel()) panel->startArrowRain(rowOf(ARROW_RAIN_INFO, level) / ARROW_TICKS);
    engine::log("equipment: an arrow rain starts");
}

void AttackEquip::thorCrash() {
    Utils::playEffect(SOUND_FOLDER_ATTACK_EQUIPS, SOUND_LIGHTNING);
    scene->strikeArea(wholeScreen(), {}, rowOf(LIGHTING_INFO, level), false);
    engine::log("equipment: lightning strikes");
}
