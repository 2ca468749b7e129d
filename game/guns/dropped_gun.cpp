// Guns monsters drop on the field: they bounce and time out unless the player taps them, and then fly to
// the gun column, either into the magazine of a gun already carried or as a new gun of the run.
#include "engine/base/log.h"
#include "engine/scene/actions/actions.h"
#include "game/common/battle_z_order.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/guns/clip.h"
#include "game/guns/drop_motion.h"
#include "game/guns/gun.h"
#include "game/guns/gun_rack.h"

#include <algorithm>
#include <array>

namespace {
constexpr float DROPPED_GUN_PRESS_SCALE = 1.2f;
constexpr float DROPPED_GUN_PRESS_TIME = 0.08f;

// Level index of a collected new gun by scene (or endless tier); the last chapter gets the best level.
constexpr std::array<int, 4> COLLECTED_GUN_LEVEL_INDEX = {1, 3, 5, 5};

int collectedGunLevelIndex(unsigned sceneIdx) {
    const auto scene = static_cast<std::size_t>(sceneIdx);
    return COLLECTED_GUN_LEVEL_INDEX[std::min(scene, COLLECTED_GUN_LEVEL_INDEX.size() - 1)];
}

}  // namespace

Gun* Gun::addOneDroppedGunBtn(GunRack* scene, GUN_TYPE type, int bullets, engine::Vec2& at) {
    Gun* gun = create(scene, type, bullets, false, true);
    if (!gun) {
        return nullptr;
    }
    gun->setPosition(at);
    scene->gunLayer().addChild(gun, Z_ORDER_GAME_GUN_ICON);
    gun->addTouchEventListener(
        [gun](engine::Widget* sender, engine::TouchEventType event) { gun->droppedGunBtnTouchEvent(sender, event); });
    auto bounce = [gun] {
        gun->runAction(vk::getJumpSequence(gun->position(), [gun] { gun->droppedGunTimeOutHandler(); }));
    };
    if (at.y > vk::DROP_FALL_ABOVE_Y) {
        gun->runAction(vk::getDrop2GroundAndJumpSeq(at, bounce));
    } else {
        bounce();
    }
    scene->droppedGuns.emplace_back(gun);
    engine::log("guns: kind %d dropped with %d bullets at (%.0f, %.0f)", static_cast<int>(type), bullets, at.x, at.y);
    return gun;
}

void Gun::droppedGunTimeOutHandler() {
    auto& field = scene->droppedGuns;
    field.erase(std::remove_if(field.begin(), field.end(),
                               [this](const engine::WeakRef<Gun>& gun) { return gun.refersTo(this) || gun.expired(); }),
                field.end());
    Utils::myRemoveFromParentAndCleanup(this);
}

void Gun::droppedGunBtnTouchEvent(engine::Widget*, engine::TouchEventType event) {
    if (event != engine::TouchEventType::Began) {
        return;
    }
    // One press collects it; a second finger during the flight must not collect it twice.
    setTouchEnabled(false);
    stopAllActions();
    // Tapped while fading out: it flies at full opacity.
    setOpacity(255);
    runAction(engine::ScaleToAction::create(DROPPED_GUN_PRESS_TIME, DROPPED_GUN_PRESS_SCALE));
    Utils::playEffect(SOUND_FOLDER_OTHERS, SOUND_GET_GOODS);

    GUN_TYPE kind = type;
    const int index = getGunIdx(scene, kind);
    // A new gun's button comes after every carried gun, so button k stays gun k.
    const int slot = index >= 0 ? index : static_cast<int>(scene->gunInfos.size());
    runAction(engine::SequenceAction::create({
        engine::MoveToAction::create(GUN_FLY_TO_PANEL_TIME, getNextGunPos(slot)),
        engine::CallAction::create([this] { droppedGunArrivedHandler(); }),
    }));
}

void Gun::droppedGunArrivedHandler() {
    // Decided on arrival: another gun of this kind may have landed during the flight.
    GUN_TYPE kind = type;
    const int index = getGunIdx(scene, kind);
    if (index >= 0) {
        const auto i = static_cast<std::size_t>(index);
        if (i < scene->gunButtons.size()) {
            scene->gunButtons[i]->addNumAndClip(bullets);
        } else if (i < scene->clips.size()) {
            scene->clips[i]->updateClipNum4AddedBullets(bullets);
        }
        engine::log("guns: collected %d bullets for kind %d", bullets, static_cast<int>(type));
    } else {
        // The only gun of a run has no button; it gets one now so the two can be switched.
        while (scene->gunButtons.size() < scene->gunInfos.size()) {
            const GUN_INFO& carried = scene->gunInfos[scene->gunButtons.size()];
            addOneGunBtn(scene, carried.type, carried.bullets);
        }
        GUN_INFO info;
        initOneGunInfo(info, type, collectedGunLevelIndex(scene->sceneIndex()), bullets);
        info.collectedInRun = true;
        scene->gunInfos.push_back(info);
        addOneGun(scene, scene->gunInfos.back());
        engine::log("guns: collected a new gun of kind %d with %d bullets", static_cast<int>(type), bullets);
    }
    droppedGunTimeOutHandler();
}
