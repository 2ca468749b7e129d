// AttackEquipPanel: the battle's panel of attack equipment (a node of the battle layer holding one
// AttackEquip per slot, four to a row from the right), the starting loadout of each run mode, the
// owned defences, and the drops a dying monster leaves: a blood pill, a gun, equipment or coins.
// It also keeps the arrow rains in progress, which every arrow-rain item of the panel shares.
#pragma once

#include "engine/scene/geometry.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "game/common/csv_file.h"
#include "game/common/gun_constants.h"
#include "game/equipment/equip_tables.h"

#include <array>
#include <memory>
#include <vector>

class AttackEquip;

namespace vk {
class BattleServices;
struct RunLoadout;
}

// A dropped crossbow comes with this many arrows (other guns with WEA_BULLET_NEW_NUM).
inline constexpr int BONUS_BOW_BULLET = 3;
inline constexpr float ARROW_TICK_SECONDS = 0.2f;
inline constexpr int ARROW_TICKS = 10;

class AttackEquipPanel : public engine::Node {
public:
    // Each fills its tables and returns the reader for the caller to keep. The level tables are reset
    // first; a missing file or cell gives 0 for that value, as the game has always read them. The drop
    // rates keep their built-in values where the file has no row.
    static std::unique_ptr<CSVFile> loadAttackEquipsFromFile();
    static std::unique_ptr<CSVFile> loadDefenseEquipsFromFile();
    static std::unique_ptr<CSVFile> loadDropRateFromFile();

    // --- Starting loadouts, from the run's loadout (read from the profile as the battle starts) ---
    // The kinds in the prop slots, in slot order; a kind named by two slots comes once.
    static void initNormalAttackEquipInfo(const vk::RunLoadout& run, std::vector<ATTACK_EQUIP_ICON_INFO>& list);
    static void initTeachAttackEquipInfo(std::vector<ATTACK_EQUIP_ICON_INFO>& list);
    static void initEndlessAttackEquipInfo(int difficulty, const vk::RunLoadout& run,
                                           std::vector<ATTACK_EQUIP_ICON_INFO>& list);
    // The owned defences; true when the iron plate is among them.
    static bool initdefenseEquipInfo(const vk::RunLoadout& run, std::vector<DEFENSE_EQUIP_INFO>& list);

    static AttackEquipPanel* create(const std::vector<ATTACK_EQUIP_ICON_INFO>& list, vk::BattleServices* scene);
    AttackEquipPanel(std::vector<ATTACK_EQUIP_ICON_INFO> list, vk::BattleServices* scene);
    bool init() override;

    // --- Slots ---
    static engine::Vec2 getAttackEquipStartPos();
    static engine::Vec2 slotPosition(int n);
    engine::Vec2 getNextEquipPos() const;
    void addOneEquip(AttackEquip* item);
    const std::vector<engine::RefPtr<AttackEquip>>& getItems() const { return items; }
    // The first item of the kind, or null.
    AttackEquip* itemOfType(int type) const;
    // Frozen with the run: drags end, rains stop ticking; a continue resumes them.
    void pausePanel();
    // Every drag in progress ends as a cancelled touch would.
    void cancelDrags();
    void resumePanel();

    // --- Arrow rains ---
    void startArrowRain(int tickDamage);
    void dpsArrow(float dt);
    const std::vector<int>& arrowRainsInProgress() const { return arrowTimes; }

    // --- Drops ---
    static void dropEquip4NormalMonster(engine::Vec2 at, int zOrder, vk::BattleServices& scene, bool endless);
    static void dropEquip4BonusMonster(engine::Vec2 at, int zOrder, vk::BattleServices& scene, bool endless);
    static void dropEquipHandler(int dropType, engine::Vec2 at, int zOrder, vk::BattleServices& scene, bool endless);
    static GUN_TYPE getDroppedGunType(const vk::BattleServices& scene, const std::array<float, GUN_TYPE_COUNT - 1>& rates);
    static int getDroppedEquipType(const AttackEquipPanel* panel, const std::array<float, 7>& rates);

private:
    std::vector<ATTACK_EQUIP_ICON_INFO> loadout;
    vk::BattleServices* scene;
    std::vector<engine::RefPtr<AttackEquip>> items;
    // Ticks left of each rain in progress, and the damage of one tick, the latest rain's.
    std::vector<int> arrowTimes;
    int arrowTickDamage = 0;
};
