// The equipment of a run on GameScene: the panel with the mode's loadout, the owned mines and missile
// turret, and their freezing and thawing with the run.
#include "game/battle/game_scene.h"

#include "engine/base/log.h"
#include "engine/media/sprite.h"
#include "game/equipment/attack_equip.h"
#include "game/equipment/attack_equip_panel.h"

// Picks the equipment for the run's mode, shows it as a panel and keeps that panel in step with
// the run. The other methods reach the panel through attackEquipPanel and do without it when none
// was created. pauseDefences stops the mine and missile checks along with the panel, and
// resumeDefences starts again only the checks that still have something to serve.
void GameScene::initEquipPanel() {
    std::vector<ATTACK_EQUIP_ICON_INFO> items;
    if (mode == GAME_MODE_TEACH) {
        AttackEquipPanel::initTeachAttackEquipInfo(items);
    } else if (mode == GAME_MODE_ENDLESS) {
        AttackEquipPanel::initEndlessAttackEquipInfo(static_cast<int>(run_.sceneIdx), runLoadout, items);
    } else {
        AttackEquipPanel::initNormalAttackEquipInfo(runLoadout, items);
    }
    AttackEquipPanel* panel = AttackEquipPanel::create(items, this);
    if (!panel) return;
    addChild(panel, Z_ORDER_GAME_UI);
    attackEquipPanel = panel;
    std::string kinds;
    for (const ATTACK_EQUIP_ICON_INFO& entry : items) {
        // Type 3 with a count of 2 is logged as 3×2.
        kinds += (kinds.empty() ? "" : ", ") + std::to_string(entry.type) + "×" + std::to_string(entry.count);
    }
    engine::log("battle: equipment panel with %zu items (%s)", items.size(), kinds.c_str());
}

std::vector<vk::PanelEquipCount> GameScene::equipPanelCounts() const {
    std::vector<vk::PanelEquipCount> counts;
    // Without a panel the list stays empty, and the ledger is handed no equipment counts.
    if (const AttackEquipPanel* panel = attackEquipPanel.get()) {
        for (const auto& item : panel->getItems()) counts.push_back({item->getType(), item->getCount(), item->isNewItem()});
    }
    return counts;
}

void GameScene::pauseDefences() {
    unschedule(LAND_MINE_TIMER_KEY);
    unschedule(MISSILE_TIMER_KEY);
    if (AttackEquipPanel* panel = attackEquipPanel.get()) panel->pausePanel();
}

void GameScene::resumeDefences() {
    if (AttackEquipPanel* panel = attackEquipPanel.get()) panel->resumePanel();
    // A blast still pending was dropped with the frozen run's timers; the next mine may go off.
    landMinePending = false;
    // Drops spent mines and those whose armature is gone before deciding on the timer, so it is
    // not started for an empty field.
    std::erase_if(mines, [](const LandMine& mine) { return mine.triggered || mine.armature.expired(); });
    if (!mines.empty()) schedule([this](float dt) { landMineDetect(dt); }, LAND_MINE_CHECK_SECONDS, LAND_MINE_TIMER_KEY);
    if (missileTurret) schedule([this](float dt) { missileDetect(dt); }, MISSILE_CHECK_SECONDS, MISSILE_TIMER_KEY);
}

void GameScene::clearGroundCylinders() {
    AttackEquipPanel* panel = attackEquipPanel.get();
    if (!panel) return;
    for (const auto& item : panel->getItems()) {
        // The nodes leave the scene before the list that leads to them is cleared; clearing first
        // would leave them standing on the field.
        for (const auto& cylinder : item->groundCylinders()) cylinder->removeFromParent();
        item->groundCylinders().clear();
    }
}
