// The battle's side of the equipment that acts on an area: gas cylinders lying on the road blow up when
// a shot meets them, ice freezes every monster it covers, and a stop sign halts the ground monsters
// coming up behind it.
#include "game/battle/game_scene.h"

#include "engine/base/log.h"
#include "engine/media/armature.h"
#include "engine/media/sprite.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/equipment/attack_equip.h"
#include "game/equipment/attack_equip_panel.h"
#include "game/equipment/prop_catalogue.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_damage.h"

#include <algorithm>

namespace {
constexpr const char* GAS_BLAST_ARMATURE_NAME = "gas_cylinder";
constexpr engine::Vec2 GAS_BLAST_OFFSET{50, 0};
constexpr int GAS_BLAST_Z = 30;

// The lane depth of a blast at height y.
int laneDepthOf(float y) {
    if (y > 150) return 4;
    if (y > 130) return 5;
    if (y > 110) return 6;
    if (y > 90) return 7;
    return 8;
}

}  // namespace

void GameScene::bulletForgasCylinderDetect(const engine::Rect& area) {
    AttackEquipPanel* panel = attackEquipPanel.get();
    if (!panel || runEnded()) return;
    const vk::EquipRow& gas =
        vk::propCatalogue().rowOfLevel(EQUIP_GAS_CYLINDER, std::max(runLoadout.propLevel(EQUIP_GAS_CYLINDER), 1));
    // A blast may kill the last monster and end the wave; the items stay, so walk a copy of each list.
    const std::vector<engine::RefPtr<AttackEquip>> items = panel->getItems();
    for (const engine::RefPtr<AttackEquip>& item : items) {
        if (item->getType() != EQUIP_GAS_CYLINDER) continue;
        const std::vector<engine::RefPtr<engine::Sprite>> cylinders = item->groundCylinders();
        for (const engine::RefPtr<engine::Sprite>& cylinder : cylinders) {
            if (!cylinder->parent() || cylinder->positionY() >= GAS_CYLINDER_LANDED_BELOW_Y) continue;
            if (!area.intersects(cylinder->boundingBox())) continue;
            const engine::Vec2 at = cylinder->position();
            std::erase_if(item->groundCylinders(), [&cylinder](const auto& c) { return c.get() == cylinder.get(); });
            Utils::myRemoveFromParentAndCleanup(cylinder.get());
            Utils::playEffect(SOUND_FOLDER_ATTACK_EQUIPS, SOUND_GAS_BOOM);
            Utils::playEffect(SOUND_FOLDER_ATTACK_EQUIPS, SOUND_GAS_CYLINDER);
            if (engine::Armature* blast = engine::Armature::create(GAS_BLAST_ARMATURE_NAME)) {
                blast->setPosition(at + GAS_BLAST_OFFSET);
                addChild(blast, GAS_BLAST_Z);
                blast->setLocalZOrder(laneDepthOf(at.y));
                blast->setMovementEventCallback([this](engine::Armature* played, engine::MovementEventType event,
                                                       const std::string& movement) {
                    RemoveAfterAnimEnd(played, event, movement);
                });
                blast->play("Animation1", 0);
            }
            const engine::Rect blastArea = Utils::centredArea(at, static_cast<float>(gas.sizes[0]), static_cast<float>(gas.sizes[1]));
            engine::log("battle: a gas cylinder blows up at (%.0f, %.0f)", at.x, at.y);
            attackMonsterHandler(blastArea, gas.value, true);
        }
    }
}

bool GameScene::freezeLandMonsters(const engine::Rect& area, float seconds) {
    bool frozen = false;
    const std::vector<engine::RefPtr<Monster>> monsters = liveMonsters;
    for (const engine::RefPtr<Monster>& monster : monsters) {
        if (!monster->armature || monster->state == MonsterState::dead || !area.intersects(monster->armature->boundingBox())) continue;
        monster->freeze(seconds);
        frozen = true;
    }
    return frozen;
}

bool GameScene::blockLandMonsters(int index) {
    if (index < 0 || index >= static_cast<int>(roadblocks.size())) return false;
    const engine::Node* sign = roadblocks[static_cast<std::size_t>(index)].node.get();
    if (!sign) return false;
    const auto x = static_cast<float>(static_cast<int>(sign->positionX()));
    bool told = false;
    const std::vector<engine::RefPtr<Monster>> monsters = liveMonsters;
    for (const engine::RefPtr<Monster>& monster : monsters) {
        if (!monster->armature || monster->armature->positionX() < x) continue;
        // A nearer roadblock it already stops at stays its target.
        const int current = monster->roadblockIndex;
        if (current >= 0 && current != index && current < static_cast<int>(roadblocks.size())) {
            const engine::Node* other = roadblocks[static_cast<std::size_t>(current)].node.get();
            if (other && other->positionX() >= x) continue;
        }
        monster->roadblockHandler(index);
        told = told || (monster->blockedByRoadblock && monster->roadblockIndex == index);
    }
    return told;
}

void GameScene::unblockLandMonsters(int) {
    // Later roadblocks have moved down one place, so every monster plans its way again from where it is;
    // but the monkey never walks, and a wild boar already charging would run back to its stop.
    const std::vector<engine::RefPtr<Monster>> monsters = liveMonsters;
    for (const engine::RefPtr<Monster>& monster : monsters) {
        if (monster->type == MONSTER_MONKEY) continue;
        if (vk::isWildBoarKind(monster->type) && (monster->state == MonsterState::charging || monster->boarAttacking)) continue;
        monster->unblockHandler();
    }
}
