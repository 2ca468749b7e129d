// How a released prop reaches the field, by its kind's effect (prop_effect.h): thrown from the hero's
// hand, dropped from above the screen onto a lane, or striking the whole screen at once; where it lands
// its effect acts. A prop that lands after the run has ended does nothing.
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
#include "game/equipment/battle_services.h"
#include "game/equipment/prop_catalogue.h"
#include "game/equipment/prop_effect.h"
#include "game/equipment/throw_motion.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int LANE_COUNT = 5;
constexpr int LANE_STEP = 20;
constexpr int FIRST_LANE_Z = 4;
// Has to match the z order of the last lane, FIRST_LANE_Z + LANE_COUNT - 1 = 8, because the
// fallback in landingLane stands for that same lane.
constexpr int LOW_LANE_Z = 8;

// Only kinds of the catalogue are ever made into items (AttackEquip::init).
const vk::PropEffect& effectOf(int type) { return *vk::propCatalogue().kind(type)->effect; }

vk::LaneFall laneFallOf(int type) {
    const vk::PropKind* kind = vk::propCatalogue().kind(type);
    return kind ? kind->effect->laneFall() : vk::LaneFall{};
}

}  // namespace

void AttackEquip::releaseProp(engine::Vec2 at) {
    engine::Sprite* prop = newestProp();
    if (!prop) return;
    const engine::Vec2 target = scene->battleLayer()->convertToNodeSpace(at);
    engine::log("equipment: kind %d released at (%.0f, %.0f), %d left", type, target.x, target.y, count);
    switch (effectOf(type).release()) {
        case vk::PropRelease::wholeScreen: {
            const engine::Size screen = engine::Director::instance().visibleSize();
            land(nullptr, {screen.width / 2, screen.height / 2});
            removeProp(prop);
            break;
        }
        case vk::PropRelease::thrown:
            Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_THROW);
            scene->playThrowAnim();
            throwAttackEquip(target);
            break;
        case vk::PropRelease::dropOnLane: placeOnLane(prop, target); break;
    }
}

void AttackEquip::throwAttackEquip(engine::Vec2 target) {
    engine::Sprite* prop = newestProp();
    if (!prop) return;
    prop->setOpacity(255);
    prop->setPosition(EQUIP_THROW_FROM);
    vk::runThrowAndRotateAction(prop, EQUIP_THROW_FROM, target, effectOf(type).release() == vk::PropRelease::thrown,
                                [self = engine::WeakRef<AttackEquip>(this), weak = engine::WeakRef<engine::Sprite>(prop)] {
                                    AttackEquip* item = self.get();
                                    engine::Sprite* landed = weak.get();
                                    if (item && landed) item->equipDrop2GroundHandler(landed);
                                });
}

AttackEquip::Lane AttackEquip::landingLane(int type, float touchY) {
    const vk::LaneFall fall = laneFallOf(type);
    const float l = touchY - 30;
    if (l > 300) {
        const int k = engine::Random::below(LANE_COUNT);
        return {k + FIRST_LANE_Z, fall.baseY - LANE_STEP * k};
    }
    for (int i = 0; i < LANE_COUNT; ++i) {
        if (l > static_cast<float>(150 - LANE_STEP * i)) return {i + FIRST_LANE_Z, fall.baseY - LANE_STEP * i};
    }
    return {LOW_LANE_Z, fall.lowY};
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
    const vk::LaneFall fall = laneFallOf(type);
    if (fall.standsOnBase) prop->setAnchorPoint({0.5f, 0});
    prop->runAction(engine::SequenceAction::create({
        engine::MoveToAction::create(fall.seconds, landing),
        engine::CallAction::create([self = engine::WeakRef<AttackEquip>(this), weak = engine::WeakRef<engine::Sprite>(prop)] {
            AttackEquip* item = self.get();
            engine::Sprite* landed = weak.get();
            if (item && landed) item->equipDrop2GroundHandler(landed);
        }),
    }));
}

// Plays an armature on the battle layer and sees to its removal. A positive lifetime stops and
// removes it after that many seconds; zero removes it when its movement completes, so zero suits
// only movements that do complete. Returns null when the armature can't be created, and the strike
// itself goes on without it.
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
    if (scene->runEnded()) {
        removeProp(prop);
        return;
    }
    if (land(prop, prop->position()) == vk::AfterLanding::removed) removeProp(prop);
}

vk::AfterLanding AttackEquip::land(engine::Sprite* prop, engine::Vec2 at) {
    const vk::PropLanding landing{*scene, *this, prop, at, vk::propCatalogue().row(type, level)};
    return effectOf(type).land(landing);
}

void AttackEquip::letGo(engine::Sprite* prop) {
    std::erase_if(props, [prop](const engine::RefPtr<engine::Sprite>& p) { return p.get() == prop; });
}
