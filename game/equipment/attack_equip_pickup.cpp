// A dropped attack equipment item: it falls to the ground, bounces and fades out unless a tap sends it
// to the panel, where it joins the item of its kind (up to the kind's most) or takes the next slot as a
// new item of the run.
#include "game/equipment/attack_equip.h"

#include "engine/base/log.h"
#include "engine/media/label_atlas.h"
#include "engine/media/sprite.h"
#include "engine/scene/actions/actions.h"
#include "game/common/utils.h"
#include "game/equipment/attack_equip_panel.h"
#include "game/equipment/battle_services.h"
#include "game/guns/drop_motion.h"
#include "game/guns/gun.h"

namespace {

constexpr float FADE_WAIT_SECONDS = 10;

engine::FiniteTimeAction* fadeOutSeq() {
    return engine::SequenceAction::create(
        {engine::DelayAction::create(FADE_WAIT_SECONDS), engine::FadeOutAction::create(vk::COIN_FADE_OUT_TIME)});
}

}  // namespace

void AttackEquip::drop2GroundAndJump(engine::Vec2 at) {
    runAction(vk::getDrop2GroundAndJumpSeq(at, [self = engine::WeakRef<AttackEquip>(this)] {
        if (AttackEquip* item = self.get()) item->jump();
    }));
}

void AttackEquip::jump() {
    runAction(vk::getJumpSequence(position(), [self = engine::WeakRef<AttackEquip>(this)] {
        if (AttackEquip* item = self.get()) item->equipTimeOutDisappear();
    }));
    icon->runAction(fadeOutSeq());
    if (countLabel) countLabel->runAction(fadeOutSeq());
}

void AttackEquip::fly2Panel() {
    AttackEquipPanel* panel = scene->equipPanel();
    if (!panel || collecting) return;
    collecting = true;
    // Tapped while fading: it flies at full strength.
    stopAllActions();
    icon->stopAllActions();
    icon->setOpacity(255);
    if (countLabel) {
        countLabel->stopAllActions();
        countLabel->setOpacity(255);
    }
    AttackEquip* same = panel->itemOfType(type);
    const engine::Vec2 slot = same ? same->position() : panel->getNextEquipPos();
    const engine::Vec2 target = parent()->convertToNodeSpace(panel->convertToWorldSpace(slot));
    runAction(engine::SequenceAction::create({
        engine::MoveToAction::create(GUN_FLY_TO_PANEL_TIME, target),
        engine::CallAction::create([self = engine::WeakRef<AttackEquip>(this)] {
            AttackEquip* item = self.get();
            if (!item) return;
            AttackEquipPanel* arrived = item->scene->equipPanel();
            // Decided on arrival: an item of this kind may have reached the panel during the flight.
            if (AttackEquip* target = arrived ? arrived->itemOfType(item->type) : nullptr) {
                item->fly2PanelOver(target);
            } else {
                item->add2PanelAsNew();
            }
        }),
    }));
}

void AttackEquip::fly2PanelOver(AttackEquip* target) {
    target->addNum(count);
    engine::log("equipment: collected %d of kind %d; the panel holds %d", count, type, target->getCount());
    equipTimeOutDisappear();
}

void AttackEquip::add2PanelAsNew() {
    AttackEquipPanel* panel = scene->equipPanel();
    AttackEquip* item = panel ? create({type, static_cast<unsigned>(count), level, false}, scene, true) : nullptr;
    if (item) {
        item->markNew();
        panel->addOneEquip(item);
        engine::log("equipment: collected %d of kind %d into a new slot", count, type);
    }
    equipTimeOutDisappear();
}

void AttackEquip::equipTimeOutDisappear() {
    Utils::myRemoveFromParentAndCleanup(this);
}
