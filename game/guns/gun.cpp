/*
 * Builds a gun button, shows its picture and bullet number, and answers taps on it. init sets the
 * first look and number; updateStatus and updateNum then store the new state before redrawing from
 * it, so what is shown follows the fields. Collected bullets go into the gun's magazine in the
 * rack first, and the number is taken from there. A release on the button is handed to the rack,
 * which does the switching between guns.
 */
#include "game/guns/gun.h"

#include "engine/base/log.h"
#include "engine/media/label_atlas.h"
#include "engine/media/sprite.h"
#include "engine/scene/actions/actions.h"
#include "game/common/utils.h"
#include "game/guns/clip.h"
#include "game/guns/gun_rack.h"

#include <cstdio>
#include <string>

namespace {

constexpr float GUN_BTN_PRESS_SCALE = 1.2f;
constexpr float GUN_BTN_PRESS_TIME = 0.08f;

std::string buttonPicture(const char* format, GUN_TYPE type) {
    char path[32];
    // Picture names count kinds from 1: kind 0 with the active format gives gun/gun1Y.png.
    std::snprintf(path, sizeof path, format, static_cast<int>(type) + 1);
    return path;
}

}  // namespace

Gun* Gun::create(GunRack* scene, GUN_TYPE type, int bullets, bool active, bool dropped) {
    return engine::createObject<Gun>(scene, type, bullets, active, dropped);
}

Gun::Gun(GunRack* scene, GUN_TYPE type, int bullets, bool active, bool dropped)
    : engine::Button(nullptr, nullptr, nullptr),
      type(type),
      scene(scene),
      bullets(bullets),
      active(active),
      dropped(dropped) {}

bool Gun::init() {
    if (!engine::Button::init()) {
        return false;
    }
    // Checked before the pictures, whose names are built from the kind. The code that makes
    // buttons tests the result of create for null.
    if (type < GUN_SHOTGUN || type >= GUN_TYPE_COUNT) {
        engine::log("Gun: kind %d is outside 0..%d; no gun button made", static_cast<int>(type), GUN_TYPE_COUNT - 1);
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    updateGunBtnTexture();
    if (type != GUN_SHOTGUN) {
        numberLabel = Utils::addLabelAtlas(bullets, GUN_BTN_DIGITS_PATH, this, {contentSize().width / 2, 0});
    }
    return true;
}

void Gun::updateGunBtnTexture() {
    setNormalLook(engine::Sprite::create(buttonPicture(active ? GUN_BTN_ACTIVE_FORMAT : GUN_BTN_NORMAL_FORMAT, type)));
    setPressedLook(engine::Sprite::create(buttonPicture(GUN_BTN_ACTIVE_FORMAT, type)));
}

void Gun::updateStatus(bool nowActive) {
    active = nowActive;
    updateGunBtnTexture();
}

void Gun::updateNum(int value) {
    bullets = value;
    Utils::updateLabelAtlas(numberLabel, bullets);
}

void Gun::addNum(int added) { updateNum(bullets + added); }

void Gun::addNumAndClip(int added) {
    GUN_TYPE kind = type;
    const int index = getGunIdx(scene, kind);
    if (index < 0 || static_cast<std::size_t>(index) >= scene->clips.size()) {
        engine::log("Gun: kind %d is not carried; %d collected bullets dropped", static_cast<int>(type), added);
        return;
    }
    Clip* clip = scene->clips[static_cast<std::size_t>(index)].get();
    clip->updateClipNum4AddedBullets(added);
    // The number is read back from the magazine's total, not added up here, so button and magazine
    // cannot drift apart.
    updateNum(static_cast<int>(clip->getTotal()));
}

void Gun::gunBtnTouchEvent(engine::Widget*, engine::TouchEventType event) {
    switch (event) {
        case engine::TouchEventType::Began:
            // Ends a scaling still running, so a quick tap does not leave two actions changing the
            // scale at once.
            stopAllActions();
            runAction(engine::ScaleToAction::create(GUN_BTN_PRESS_TIME, GUN_BTN_PRESS_SCALE));
            break;
        case engine::TouchEventType::Ended:
            scene->gunButtonReleased();
            stopAllActions();
            runAction(engine::ScaleToAction::create(GUN_BTN_PRESS_TIME, 1.0f));
            scene->switchActiveGunBtnHandler(this);
            break;
        case engine::TouchEventType::Moved:
        case engine::TouchEventType::Cancelled:
            break;
    }
}
