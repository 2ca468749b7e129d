// An attack equipment item: its icon and count, and the drag of a panel item. A touch that begins on the
// icon stops the battle from shooting until it ends; the first move takes one prop out, later moves
// carry it; lifting the finger over the panel puts it back, anywhere else releases it by kind.
#include "game/equipment/attack_equip.h"

#include "engine/base/log.h"
#include "engine/media/label_atlas.h"
#include "engine/media/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/notification_center.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/equipment/battle_services.h"
#include "game/equipment/prop_catalogue.h"

#include <algorithm>

namespace {

constexpr std::uint8_t DRAGGED_PROP_OPACITY = 204;
constexpr int DRAGGED_PROP_Z = 30;
constexpr int COUNT_GLYPHS = 10;

// Where a lifted finger puts the prop back: over the panel's part of the screen.
engine::Rect panelZone() {
    // With a visible width of 1280 the zone runs from x 715 to 1215 and from y 620 to 820. Only x
    // follows the screen size, so a panel that moves needs these numbers changed with it.
    return {engine::Director::instance().visibleSize().width / 2 + 75, 620, 500, 200};
}

bool validType(int type) { return vk::propCatalogue().kind(type) != nullptr; }

}  // namespace

const char* AttackEquip::iconPath(int type) {
    const vk::PropKind* kind = vk::propCatalogue().kind(type);
    return kind ? kind->iconPath : "";
}
const char* AttackEquip::propPath(int type) {
    const vk::PropKind* kind = vk::propCatalogue().kind(type);
    return kind ? kind->propPath : "";
}

AttackEquip* AttackEquip::create(const ATTACK_EQUIP_ICON_INFO& info, vk::BattleServices* scene, bool interactive) {
    return engine::createObject<AttackEquip>(info, scene, interactive);
}

// The count is capped while it is still unsigned: 4294967295 becomes 1000, where casting first
// would give a negative number.
AttackEquip::AttackEquip(const ATTACK_EQUIP_ICON_INFO& info, vk::BattleServices* scene, bool interactive)
    : type(info.type),
      count(static_cast<int>(std::min(info.count, 1000u))),
      level(info.level),
      isEmpty(info.isEmpty),
      interactive(interactive),
      scene(scene) {}

// Fails without a scene or with an unknown kind, so the later methods can use scene and index the
// tables by type without testing again.
bool AttackEquip::init() {
    if (!scene || !validType(type)) {
        engine::log("equipment: no item of kind %d", type);
        return false;
    }
    icon = engine::Sprite::create(iconPath(type));
    icon->setAnchorPoint({0, 0});
    addChild(icon);
    countLabel = Utils::addLabelAtlas(count, EQUIP_COUNT_DIGITS_PATH, this,
                                      {icon->contentSize().width, icon->contentSize().height / 2}, 1, COUNT_GLYPHS);
    // Anchored at its left middle, the label starts at the icon's right edge and grows away from
    // the icon as digits are added.
    if (countLabel) countLabel->setAnchorPoint({0, 0.5f});
    setContentSize(icon->contentSize());

    auto* listener = engine::MultiTouchListener::create();
    listener->onBegan = [this](const std::vector<engine::Touch>& touches) { onTouchesBegan(touches); };
    // Both modes react to the first touch, but an item that is not interactive is just collected
    // by it and is not dragged, so it needs no further events.
    if (interactive) {
        listener->onMoved = [this](const std::vector<engine::Touch>& touches) { onTouchesMoved(touches); };
        listener->onEnded = [this](const std::vector<engine::Touch>& touches) { onTouchesEnded(touches); };
        listener->onCancelled = [this](const std::vector<engine::Touch>& touches) { onTouchesCancelled(touches); };
    }
    addTouchListener(listener);
    return true;
}

void AttackEquip::updateNum(int n) {
    if (n < 0) return;
    count = n;
    Utils::updateLabelAtlas(countLabel, count);
}

void AttackEquip::addNum(int n) {
    const int most = vk::propCatalogue().kind(type)->record->mostCount;
    updateNum(std::min(count + std::max(n, 0), std::max(most, count)));
}

// One message name carries both states, and the text tells which is meant. The disabling post in
// onTouchesBegan has to be matched by an enabling one from onTouchesEnded or cancelDrag, or
// shooting would stay off.
void AttackEquip::postShootMessage(bool enable) {
    engine::NotificationCenter::instance().post("disableShootMsg",
                                                engine::TextObject::create(enable ? "enableShoot" : "disableShoot"));
}

void AttackEquip::onTouchesBegan(const std::vector<engine::Touch>& touches) {
    if (touches.empty()) return;
    const engine::Touch& touch = touches.front();
    const bool onIcon = icon && Utils::isPointInSprite(touch.location, icon);
    if (!interactive) {
        if (onIcon && !collecting) {
            Utils::playEffect(SOUND_FOLDER_OTHERS, SOUND_GET_GOODS);
            fly2Panel();
        }
        return;
    }
    // A second finger while one drags changes nothing of that drag.
    if (dragging) return;
    moved = false;
    if (!onIcon) return;
    dragTouchId = touch.id;
    postShootMessage(false);
    if (count == 0) {
        Utils::playEffect(SOUND_FOLDER_ATTACK_EQUIPS, SOUND_UNAVAILABLE);
        // Still this item's touch: its end gives shooting back.
        dragging = false;
        return;
    }
    dragging = true;
    takeOnMove = true;
}

void AttackEquip::onTouchesMoved(const std::vector<engine::Touch>& touches) {
    if (!dragging) return;
    for (const engine::Touch& touch : touches) {
        if (touch.id != dragTouchId) continue;
        if (takeOnMove) takeOneOut(touch.location);
        // takeOneOut appends to the back of props, so the newest one is the one in the finger.
        // Without the propInHand test, a drag that could take nothing out would move an earlier
        // prop still in the list.
        if (engine::Sprite* prop = propInHand ? newestProp() : nullptr) prop->setPosition(scene->battleLayer()->convertToNodeSpace(touch.location));
        moved = true;
    }
}

void AttackEquip::takeOneOut(engine::Vec2 at) {
    takeOnMove = false;
    // The count is tested again because updateNum may have lowered it between the touch and its
    // first move.
    if (count <= 0) return;
    updateNum(count - 1);
    engine::Sprite* prop = engine::Sprite::create(propPath(type));
    prop->setOpacity(DRAGGED_PROP_OPACITY);
    prop->setPosition(scene->battleLayer()->convertToNodeSpace(at));
    scene->battleLayer()->addChild(prop, DRAGGED_PROP_Z);
    props.emplace_back(prop);
    propInHand = true;
}

void AttackEquip::onTouchesEnded(const std::vector<engine::Touch>& touches) {
    const auto mine = std::find_if(touches.begin(), touches.end(),
                                   [this](const engine::Touch& t) { return t.id == dragTouchId; });
    if (mine == touches.end()) return;
    const engine::Vec2 at = mine->location;
    dragTouchId = -1;
    takeOnMove = false;
    // This must be worked out before the fields are cleared. They are cleared before releaseProp
    // runs, so a cancelDrag called during the release finds no touch and returns at once instead
    // of putting the prop back.
    const bool tookOne = dragging && moved && propInHand;
    dragging = false;
    moved = false;
    propInHand = false;
    if (tookOne && Utils::isPointInRect(at, panelZone())) {
        returnNewestProp();
    } else if (tookOne) {
        scene->hideTipsAfterDropEquip();
        releaseProp(at);
    }
    // Posted whether or not a prop was taken out, because onTouchesBegan turned shooting off for a
    // plain tap and for an empty item as well.
    postShootMessage(true);
}

void AttackEquip::onTouchesCancelled(const std::vector<engine::Touch>& touches) {
    if (std::none_of(touches.begin(), touches.end(), [this](const engine::Touch& t) { return t.id == dragTouchId; })) {
        return;
    }
    cancelDrag();
}

// Can be called at any time: a dragTouchId below 0 means that no touch is being followed, so a
// second call does nothing. Unlike a lifted finger, it returns the prop wherever it is on the
// screen.
void AttackEquip::cancelDrag() {
    if (dragTouchId < 0) return;
    const bool tookOne = dragging && moved && propInHand;
    propInHand = false;
    dragTouchId = -1;
    dragging = false;
    takeOnMove = false;
    moved = false;
    // The prop in the finger goes back; props already thrown or falling go on.
    if (tookOne) returnNewestProp();
    postShootMessage(true);
}

void AttackEquip::returnNewestProp() {
    // The count is set directly because addNum could lose the item. With a limit of 5 and a count
    // of 8, taking one out leaves 7; addNum(1) would give min(8, 7) = 7, while this gives 8 again.
    updateNum(count + 1);
    removeProp(newestProp());
}

engine::Sprite* AttackEquip::newestProp() const { return props.empty() ? nullptr : props.back().get(); }

// Matches by pointer, so it can remove any prop in the list and not just the newest. Null, which
// newestProp gives for an empty list, does nothing.
void AttackEquip::removeProp(engine::Sprite* prop) {
    if (!prop) return;
    std::erase_if(props, [prop](const engine::RefPtr<engine::Sprite>& p) { return p.get() == prop; });
    Utils::myRemoveFromParentAndCleanup(prop);
}
