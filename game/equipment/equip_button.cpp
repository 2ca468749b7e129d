/*
 * Runs a blood pill from its drop to its end, which is either a timeout after the bounce or a
 * touch. A touch cancels the running fall or bounce, and with it the timeout, then flies the pill
 * to the life bar, and the car is healed only on arrival. Both ways end in timeOutDisappear. The
 * callbacks hold weak references, so a pill removed early is simply skipped.
 */
#include "game/equipment/equip_button.h"

#include "engine/base/log.h"
#include "engine/media/sprite.h"
#include "engine/scene/actions/actions.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/equipment/battle_services.h"
#include "game/equipment/drop_rate_table.h"
#include "game/guns/drop_motion.h"
#include "game/guns/gun.h"

namespace {

}  // namespace

EquipButton* EquipButton::create(vk::BattleServices* scene) { return engine::createObject<EquipButton>(scene); }

EquipButton::EquipButton(vk::BattleServices* scene)
    : engine::Button(engine::Sprite::create(BLOOD_PILL_PATH), engine::Sprite::create(BLOOD_PILL_PATH), nullptr),
      scene(scene) {}

bool EquipButton::init() {
    // The scene is used without a check later on, so a pill without one is refused here.
    if (!scene || !engine::Button::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    // Lets the opacity reset on collection reach the picture as well as the button.
    setCascadeOpacityEnabled(true);
    addTouchEventListener([this](engine::Widget* sender, engine::TouchEventType event) { equipTouchEvent(sender, event); });
    return true;
}

void EquipButton::drop2GroundAndJump() {
    runAction(vk::getDrop2GroundAndJumpSeq(position(), [self = engine::WeakRef<EquipButton>(this)] {
        if (EquipButton* pill = self.get()) pill->jump();
    }));
}

void EquipButton::jump() {
    runAction(vk::getJumpSequence(position(), [self = engine::WeakRef<EquipButton>(this)] {
        if (EquipButton* pill = self.get()) pill->timeOutDisappear();
    }));
}

void EquipButton::equipTouchEvent(engine::Widget*, engine::TouchEventType event) {
    if (event != engine::TouchEventType::Began || collected) return;
    collected = true;
    setTouchEnabled(false);
    // Must come before the flight starts: it drops the pending timeout, and placed later it would
    // stop the flight too.
    stopAllActions();
    setOpacity(255);
    Utils::playEffect(SOUND_FOLDER_OTHERS, SOUND_GET_GOODS);
    runAction(engine::SequenceAction::create({
        engine::MoveToAction::create(GUN_FLY_TO_PANEL_TIME, scene->lifeBarPosition()),
        engine::CallAction::create([self = engine::WeakRef<EquipButton>(this)] {
            if (EquipButton* pill = self.get()) pill->flyOver();
        }),
    }));
}

void EquipButton::flyOver() {
    // The fraction is cut off: a full life of 105 at 0.3 gives 31.5, so 31.
    const auto life = static_cast<unsigned>(static_cast<float>(scene->carFullLife()) * BLOOD_PILL_RESTROR_RATE);
    scene->healCar(life);
    engine::log("equipment: a blood pill gives back %u life", life);
    timeOutDisappear();
}

void EquipButton::timeOutDisappear() { Utils::myRemoveFromParentAndCleanup(this); }
