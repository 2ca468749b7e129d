// What a dying monster leaves: a blood pill when the car is low (at most once per cool-down), else
// equipment of a kind the panel holds or ammunition of a carried gun, weighted by the drop tables; a
// bonus monster leaves coins or ammunition. Every draw comes from the game's one random stream.
#include "game/equipment/attack_equip_panel.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "game/equipment/attack_equip.h"
#include "game/equipment/battle_services.h"
#include "game/equipment/drop_rate_table.h"
#include "game/equipment/equip_button.h"
#include "game/guns/drop_motion.h"

#include <algorithm>

namespace {

// Empty items stay in the panel's list, so a list with entries isn't enough; one of them must
// still have something left.
bool panelHoldsEquipment(const AttackEquipPanel* panel) {
    if (!panel) return false;
    const auto& items = panel->getItems();
    return std::any_of(items.begin(), items.end(), [](const auto& item) { return !item->isEmptyItem(); });
}

// Among the candidates, one uniformly; -1 for none.
int pickOne(const std::vector<int>& candidates) {
    if (candidates.empty()) return -1;
    // A sole candidate costs no draw, so the shared random stream doesn't move on.
    if (candidates.size() == 1) return candidates.front();
    return candidates[static_cast<std::size_t>(engine::Random::below(static_cast<int>(candidates.size())))];
}

}  // namespace

void AttackEquipPanel::dropEquip4NormalMonster(engine::Vec2 at, int zOrder, vk::BattleServices& scene, bool endless) {
    if (scene.runMode() == GAME_MODE_TEACH) return;
    const std::int64_t now = engine::Clock::instance().timeOfDay().tv_sec;
    // Both tests must pass, and the wait is strict: with a cool-down of 360, a pill 360 seconds
    // after the last is refused and one after 361 is allowed.
    if (scene.carLifeFraction() <= DROP_BLOOD_RATIO &&
        now - scene.lastBloodPillSeconds() > BLOOD_PILL_COOL_DOWN_TIME) {
        // The wait counts from the drop, whether or not the pill is collected.
        scene.setLastBloodPillSeconds(now);
        dropEquipHandler(DROP_BLOOD_PILL, at, zOrder, scene, endless);
        return;
    }
    std::vector<int> candidates;
    // Only what can be handed out becomes a candidate. With both present each has an even chance;
    // with neither, pickOne gives -1 and nothing drops.
    if (panelHoldsEquipment(scene.equipPanel())) candidates.push_back(DROP_ATTACK_EQUIP);
    if (!scene.droppableGuns().empty()) candidates.push_back(DROP_GUN);
    const int drop = pickOne(candidates);
    if (drop >= 0) dropEquipHandler(drop, at, zOrder, scene, endless);
}

void AttackEquipPanel::dropEquip4BonusMonster(engine::Vec2 at, int zOrder, vk::BattleServices& scene, bool endless) {
    if (scene.runMode() == GAME_MODE_TEACH) return;
    // Coins are always a candidate, so the pick can't be -1 here.
    std::vector<int> candidates = {DROP_COINS};
    if (!scene.droppableGuns().empty()) candidates.push_back(DROP_GUN);
    dropEquipHandler(pickOne(candidates), at, zOrder, scene, endless);
}

// Carries out a drop already chosen, without testing chances or candidates again; callers make
// sure there is a gun or a filled item to draw from.
void AttackEquipPanel::dropEquipHandler(int dropType, engine::Vec2 at, int zOrder, vk::BattleServices& scene,
                                        bool endless) {
    switch (dropType) {
        case DROP_BLOOD_PILL: {
            EquipButton* pill = EquipButton::create(&scene);
            if (!pill) return;
            pill->setPosition(at);
            scene.battleLayer()->addChild(pill, zOrder);
            // Above this height the pill falls first; at or below it there is nothing to fall, so
            // it starts with the bounce. The position must be set by now, as both moves start from
            // it.
            if (at.y > vk::DROP_FALL_ABOVE_Y) {
                pill->drop2GroundAndJump();
            } else {
                pill->jump();
            }
            engine::log("equipment: a blood pill drops at (%.0f, %.0f)", at.x, at.y);
            return;
        }
        case DROP_GUN: {
            const GUN_TYPE gun = getDroppedGunType(scene, endless ? ENDLESS_DROP_GUN_RATE : NORMAL_DROP_GUN_RATE);
            const int bullets = gun == GUN_CROSSBOW ? BONUS_BOW_BULLET : WEA_BULLET_NEW_NUM[static_cast<std::size_t>(gun)];
            scene.dropGun(gun, bullets, at);
            return;
        }
        case DROP_ATTACK_EQUIP: {
            const int type = getDroppedEquipType(scene.equipPanel(), endless ? ENDLESS_DROP_EQUIP_RATE : NORMAL_DROP_EQUIP_RATE);
            const int most = EQUIP_DROP_MAX_NUM[static_cast<std::size_t>(type)];
            // below(3) gives 0 to 2, so adding 1 makes the count 1 to 3.
            const int count = most > 1 ? engine::Random::below(most) + 1 : 1;
            AttackEquip* item = AttackEquip::create({type, static_cast<unsigned>(count), 0, false}, &scene, false);
            if (!item) return;
            item->setPosition(at);
            scene.battleLayer()->addChild(item, zOrder);
            if (at.y > vk::DROP_FALL_ABOVE_Y) {
                item->drop2GroundAndJump(at);
            } else {
                item->jump();
            }
            engine::log("equipment: %d of kind %d drop at (%.0f, %.0f)", count, type, at.x, at.y);
            return;
        }
        case DROP_COINS:
            // The 3 is the size of DROP_COIN_COUNT; the two must change together.
            scene.dropCoins(at, DROP_COIN_COUNT[static_cast<std::size_t>(engine::Random::below(3))]);
            return;
        default: return;
    }
}

GUN_TYPE AttackEquipPanel::getDroppedGunType(const vk::BattleServices& scene,
                                             const std::array<float, GUN_TYPE_COUNT - 1>& rates) {
    const std::vector<GUN_TYPE> guns = scene.droppableGuns();
    // Weights start at gun 1, so gun 0 must not be in the list: its index would fall outside the
    // table.
    const auto weightOf = [&rates](GUN_TYPE gun) { return rates[static_cast<std::size_t>(gun - 1)]; };
    float total = 0;
    for (GUN_TYPE gun : guns) total += weightOf(gun);
    // Scaling by the total lets the weights of any subset work. With weights 0.25 and 0.2 the
    // total is 0.45, and a draw of 0.6 gives x = 0.27; that is past the first range, 0 to 0.25,
    // and inside the second, 0.25 to 0.45, so the second gun is taken.
    const auto x = static_cast<float>(engine::Random::real()) * total;
    float below = 0;
    for (GUN_TYPE gun : guns) {
        if (below <= x && x < below + weightOf(gun)) return gun;
        below += weightOf(gun);
    }
    // Reached when no range holds x, as with an empty list or weights that add up to 0.
    return GUN_MP5;
}

// The same weighted draw over the kinds still filled in the panel. For kinds 0 and 6 at 0.15 and
// 0.1, a draw of 0.7 gives x = 0.175, past 0.15, so kind 6.
int AttackEquipPanel::getDroppedEquipType(const AttackEquipPanel* panel, const std::array<float, 7>& rates) {
    if (!panel) return EQUIP_EXPLODER;
    std::vector<int> kinds;
    for (const auto& item : panel->getItems()) {
        if (!item->isEmptyItem()) kinds.push_back(item->getType());
    }
    float total = 0;
    for (int kind : kinds) total += rates[static_cast<std::size_t>(kind)];
    const auto x = static_cast<float>(engine::Random::real()) * total;
    float below = 0;
    for (int kind : kinds) {
        const float weight = rates[static_cast<std::size_t>(kind)];
        if (below <= x && x < below + weight) return kind;
        below += weight;
    }
    // Also the answer when every item is empty or the kinds left have no weight.
    return EQUIP_EXPLODER;
}
