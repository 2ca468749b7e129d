#include "host/common/autoplay_equipment.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/media/armature.h"
#include "engine/media/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/node_cast.h"
#include "engine/scene/touch.h"
#include "game/battle/battle_view.h"
#include "game/common/app_state.h"
#include "game/equipment/attack_equip.h"
#include "game/equipment/attack_equip_panel.h"
#include "game/equipment/equip_button.h"
#include "game/guns/gun.h"
#include "game/monsters/monster.h"
#include "host/common/autoplay_sight.h"

namespace host {
namespace {

constexpr int kEquipFinger = 2;
constexpr int kDragFrames = 4;
// A group is the monsters within this distance of one of them; a throw needs this many.
constexpr float kGroupRadius = 130;
constexpr int kGroupForAThrow = 3;
// Ice or a stop sign goes down once a ground monster is this near the car.
constexpr float kCloseX = 480;
constexpr int kCrowdForTheWholeScreen = 6;
constexpr double kThrowPause = 1.5;
constexpr double kPlacePause = 4;
constexpr double kWholeScreenPause = 6;
// Drops are picked up while no monster is nearer the car than this, blood pills whenever the car is low.
constexpr float kQuietX = 520;
constexpr float kLowLife = 0.5f;

double nowSeconds() { return static_cast<double>(engine::Clock::instance().nowMicros()) / 1e6; }

engine::TouchDispatcher& touches() { return engine::Director::instance().touchDispatcher(); }

using Target = EquipmentPlayer::Target;

// The live monsters on screen and right of the car.
std::vector<Target> monstersOnScreen(const vk::BattleView& battle) {
    std::vector<Target> targets;
    for (const engine::RefPtr<Monster>& monster : battle.liveMonsters()) {
        if (!isAliveAndShown(*monster)) continue;
        const engine::Armature* armature = monster->armature.get();
        const engine::Rect box = armature->boundingBox();
        if (box.midX() >= AppState::_ScreenSize.width - 20 || box.midX() < 280) continue;
        targets.push_back({{box.midX(), box.minY()}, monsterInfo[static_cast<std::size_t>(monster->type)].isFlying});
    }
    return targets;
}

// Farther than kGroupRadius. The distance is the same hypot as ever (a throw lands where it always did);
// the cheap test only skips it where one side alone is already longer.
bool farApart(engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 d = a - b;
    return std::abs(d.x) > kGroupRadius || std::abs(d.y) > kGroupRadius || d.length() > kGroupRadius;
}

// The middle of the biggest group of ground monsters and its size.
std::pair<engine::Vec2, int> thickestGroup(const std::vector<Target>& targets) {
    std::pair<engine::Vec2, int> best{{}, 0};
    for (const Target& centre : targets) {
        if (centre.flying) continue;
        engine::Vec2 sum;
        int size = 0;
        for (const Target& other : targets) {
            if (other.flying || farApart(other.at, centre.at)) continue;
            sum = sum + other.at;
            size += 1;
        }
        if (size > best.second) best = {sum * (1.0f / static_cast<float>(size)), size};
    }
    return best;
}

// The first panel item of these kinds with something left.
AttackEquip* itemOf(const vk::BattleView& battle, std::initializer_list<int> kinds) {
    const AttackEquipPanel* panel = battle.equipPanel();
    if (!panel) return nullptr;
    for (int kind : kinds) {
        for (const auto& item : panel->getItems()) {
            if (item->getType() == kind && item->getCount() > 0) return item.get();
        }
    }
    return nullptr;
}

engine::Vec2 centreOf(const engine::Node& node) {
    return node.convertToWorldSpace({node.contentSize().width / 2, node.contentSize().height / 2});
}

}  // namespace

bool EquipmentPlayer::step(const vk::BattleView& battle, const std::function<void()>& liftAim) {
    if (dragging_) return continueDrag();
    const std::vector<Target> targets = monstersOnScreen(battle);
    if (startDrag(battle, targets, liftAim)) return true;
    return collectDrop(battle, targets, liftAim);
}

bool EquipmentPlayer::continueDrag() {
    drag_.frame += 1;
    const float t = static_cast<float>(drag_.frame) / kDragFrames;
    const engine::Vec2 at = drag_.from + (drag_.to - drag_.from) * std::min(t, 1.0f);
    if (drag_.frame <= kDragFrames) {
        touches().touchesMoved({{kEquipFinger, at}});
    } else {
        touches().touchesEnded({{kEquipFinger, drag_.to}});
        dragging_ = false;
        items_ += 1;
    }
    return true;
}

bool EquipmentPlayer::startDrag(const vk::BattleView& battle, const std::vector<Target>& targets,
                                const std::function<void()>& liftAim) {
    const double now = nowSeconds();
    if (targets.empty()) return false;
    AttackEquip* item = nullptr;
    engine::Vec2 to;

    const float nearestGround = [&] {
        float x = std::numeric_limits<float>::max();
        for (const Target& t : targets) {
            if (!t.flying) x = std::min(x, t.at.x);
        }
        return x;
    }();
    if (now >= nextPlace_ && nearestGround < kCloseX) {
        if ((item = itemOf(battle, {EQUIP_ICE, EQUIP_STOP_SIGN})) != nullptr) {
            // Where the falling prop meets the monster: a little ahead of it, on the middle lanes.
            const float lead = item->getType() == EQUIP_ICE ? 40 : 90;
            to = {std::max(nearestGround - lead, EQUIP_PLACE_MIN_X + 10), 180};
            nextPlace_ = now + kPlacePause;
        }
    }
    if (!item && now >= nextThrow_) {
        // The group is looked for only with something to throw at it.
        if (AttackEquip* throwable = itemOf(battle, {EQUIP_EXPLODER, EQUIP_MOLOTOV})) {
            const auto [centre, size] = thickestGroup(targets);
            if (size >= kGroupForAThrow) {
                item = throwable;
                to = {centre.x - 30, centre.y + 20};
                nextThrow_ = now + kThrowPause;
            }
        }
    }
    if (!item && now >= nextWholeScreen_ && static_cast<int>(targets.size()) >= kCrowdForTheWholeScreen) {
        if ((item = itemOf(battle, {EQUIP_ARROW_RAIN, EQUIP_LIGHTNING})) != nullptr) {
            to = {AppState::_ScreenSize.width / 2, 380};
            nextWholeScreen_ = now + kWholeScreenPause;
        }
    }
    if (!item) return false;
    liftAim();
    drag_ = {centreOf(*item->getIcon()), to, 0};
    dragging_ = true;
    engine::log("autoplay: drags equipment of kind %d to (%.0f, %.0f)", item->getType(), to.x, to.y);
    touches().touchesBegan({{kEquipFinger, drag_.from}});
    return true;
}

bool EquipmentPlayer::collectDrop(const vk::BattleView& battle, const std::vector<Target>& targets,
                                  const std::function<void()>& liftAim) {
    const bool quiet = std::none_of(targets.begin(), targets.end(), [](const Target& t) { return t.at.x < kQuietX; });
    const bool low = battle.carLifeFraction() < kLowLife;
    std::erase_if(tappedDrops_, [](const engine::WeakRef<engine::Node>& d) { return d.expired(); });
    // In a busy field only a pill for a low car is picked up; the scene's many children are not looked
    // through for nothing.
    if (!quiet && !low) return false;
    for (engine::Node* child : battle.layer().children()) {
        const bool isPill = engine::nodeCast<const EquipButton>(child) != nullptr;
        if (!quiet && !isPill) continue;
        const auto* equipment = engine::nodeCast<const AttackEquip>(child);
        const bool isGun = std::any_of(battle.droppedGuns().begin(), battle.droppedGuns().end(),
                                       [child](const engine::WeakRef<Gun>& gun) { return gun.get() == child; });
        const bool drop = (equipment && !equipment->isInteractive()) || isPill || isGun;
        if (!drop || !(quiet || (isPill && low))) continue;
        if (std::any_of(tappedDrops_.begin(), tappedDrops_.end(),
                        [child](const engine::WeakRef<engine::Node>& d) { return d.get() == child; })) {
            continue;
        }
        tappedDrops_.emplace_back(child);
        const engine::Node& shown = equipment ? static_cast<const engine::Node&>(*equipment->getIcon()) : *child;
        const engine::Vec2 at = centreOf(shown);
        if (at.x < 0 || at.x > AppState::_ScreenSize.width || at.y < 0) continue;
        liftAim();
        touches().touchesBegan({{kEquipFinger, at}});
        touches().touchesEnded({{kEquipFinger, at}});
        drops_ += 1;
        engine::log("autoplay: taps a drop at (%.0f, %.0f)", at.x, at.y);
        return true;
    }
    return false;
}

}  // namespace host
