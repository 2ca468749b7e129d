// EquipmentFixture: a stand-in battle for the equipment: a plain layer on a running scene that records
// every strike, freeze and roadblock the items ask for, with a panel built from a loadout.
#pragma once

#include "engine/media/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/economy/run_loadout.h"
#include "game/equipment/attack_equip.h"
#include "game/equipment/attack_equip_panel.h"
#include "game/equipment/battle_services.h"
#include "tests/game/app_fixture.h"

#include <vector>

namespace vktest {

// Requests a test may want to check are appended to a vector or change a plain field; the others
// have empty bodies or return a fixed value. strikeArea, freezeArea and placeRoadblock return true
// whatever they are given, so an item's handling of a refused request is not exercised through
// this class.
class RecordingBattle : public vk::BattleServices {
public:
    // The members stand in the order of strikeArea's parameters because that method fills them by
    // position. inner and outer share a type, so swapping them here would still compile and would
    // record the areas the wrong way round.
    struct Strike {
        engine::Rect inner;
        engine::Rect outer;
        int damage;
        bool fire;
    };

    engine::Node* battleLayer() override { return layer; }
    GAME_MODE runMode() const override { return mode; }
    bool runEnded() const override { return ended; }
    const vk::RunLoadout& loadout() const override { return runLoadout; }
    bool strikeArea(const engine::Rect& inner, const engine::Rect& outer, int damage, bool fire) override {
        strikes.push_back({inner, outer, damage, fire});
        return true;
    }
    bool freezeArea(const engine::Rect& area, float seconds) override {
        freezes.push_back({area, seconds});
        return true;
    }
    // The sign is kept as a raw pointer: a test may dereference the record while the node lives,
    // and may compare the address afterwards. The last argument is not recorded.
    bool placeRoadblock(engine::Node* sign, int hitPoints, engine::Node*) override {
        roadblocks.push_back({sign, hitPoints});
        return true;
    }
    // life is not clamped at zero: 1200 damage on a full car leaves -200, so a test can read the
    // whole damage asked for.
    void hurtCar(int damage) override { life -= damage; }
    // There is no cap at carFullLife either: healing 300 from 900 leaves 1200.
    void healCar(unsigned amount) override { life += static_cast<int>(amount); }
    // The divisor has to match carFullLife and the starting value of life; a life of 250 gives
    // 0.25. If one of the three changes, the others must follow.
    float carLifeFraction() const override { return static_cast<float>(life) / 1000.0f; }
    int carFullLife() const override { return 1000; }
    engine::Vec2 lifeBarPosition() const override { return {200, 720}; }
    void playThrowAnim() override { throws += 1; }
    void hideTipsAfterDropEquip() override {}
    std::int64_t lastBloodPillSeconds() const override { return lastPill; }
    void setLastBloodPillSeconds(std::int64_t seconds) override { lastPill = seconds; }
    void dropCoins(engine::Vec2, int amount) override { coins.push_back(amount); }
    std::vector<GUN_TYPE> droppableGuns() const override { return guns; }
    void dropGun(GUN_TYPE type, int, engine::Vec2) override { droppedGuns.push_back(type); }
    AttackEquipPanel* equipPanel() override { return panel; }
    void bonusMonsterGone(BonusMonster*) override {}
    // No monsters fight in this battle.
    unsigned sceneIndex() const override { return 0; }
    unsigned levelIndex() const override { return 0; }
    std::int64_t runStartSeconds() const override { return 0; }
    bool flameActive() const override { return false; }
    // Hands out the list itself, so a caller can add or erase entries in place. It is separate
    // from roadblocks, which placeRoadblock fills.
    std::vector<vk::RoadblockRecord>& roadblockList() override { return roadblockRecords; }
    void unblockLandMonsters(int) override {}
    void summonMonsters(MONSTER_TYPE, engine::Vec2, bool) override {}
    void bossDieHandler() override {}
    void countKill() override {}
    void genCoinRandom(engine::Vec2, int) override {}
    void showNumWhenBeenHit(engine::Vec2, int) override {}
    void freezeHero(float) override {}
    bool eraseLiveMonster(Monster*) override { return true; }
    void fieldClearedHandler() override {}

    // Null until the fixture's SetUp creates the node and adds it to the running scene. A
    // RecordingBattle used outside the fixture needs its own layer before an item asks for
    // battleLayer.
    engine::Node* layer = nullptr;
    AttackEquipPanel* panel = nullptr;
    GAME_MODE mode = GAME_MODE_NORMAL;
    bool ended = false;
    vk::RunLoadout runLoadout;
    int life = 1000;
    std::int64_t lastPill = 0;
    int throws = 0;
    std::vector<GUN_TYPE> guns;
    std::vector<Strike> strikes;
    std::vector<std::pair<engine::Rect, float>> freezes;
    std::vector<std::pair<engine::Node*, int>> roadblocks;
    std::vector<vk::RoadblockRecord> roadblockRecords;
    std::vector<int> coins;
    std::vector<GUN_TYPE> droppedGuns;
};

class EquipmentFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // This is shared state that outlives a single test, so it is set again here before tables
        // or items are used.
        AppState::_ScreenSize = {1024, 768};
        DataTables::loadDataFromFiles();
        battle.layer = engine::Node::create();
        runEmptyScene()->addChild(battle.layer);
    }

    // The panel gets the address of battle, and battle gets the panel, so items and battle can
    // reach each other. A second call points battle.panel at the new panel but leaves the earlier
    // one as a child of the layer.
    AttackEquipPanel* makePanel(const std::vector<ATTACK_EQUIP_ICON_INFO>& loadout) {
        battle.panel = AttackEquipPanel::create(loadout, &battle);
        battle.layer->addChild(battle.panel, 20);
        return battle.panel;
    }

    // The middle of a panel item's icon, where a finger grabs it.
    static engine::Vec2 iconCentre(const AttackEquip& item) {
        // Half the content size is a point in the icon's own space: an 80 by 60 icon gives (40,
        // 30). The conversion then takes in the position and scale of the icon and its parents,
        // which a touch in world coordinates needs.
        return item.getIcon()->convertToWorldSpace(
            {item.getIcon()->contentSize().width / 2, item.getIcon()->contentSize().height / 2});
    }

    // Grabs the item and lets go at `to` after a few moves.
    void dragItem(const AttackEquip& item, engine::Vec2 to) { drag(iconCentre(item), to); }

    RecordingBattle battle;
};

}  // namespace vktest
