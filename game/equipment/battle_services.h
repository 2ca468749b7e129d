// BattleServices: what the monsters and the equipment may ask of the running battle, without knowing the
// battle scene: hurt the car, strike, freeze or block an area, pay coins, drop a gun, reach the equipment
// panel, the roadblocks and the hero's life, and report kills, summons and a field left empty. The battle scene implements it; its users hold it for as
// long as the node they live on, which the battle owns.
#pragma once

#include "engine/scene/geometry.h"
#include "game/common/game_mode.h"
#include "game/common/gun_constants.h"
#include "game/common/monster_type.h"
#include "game/equipment/roadblock_record.h"

#include <cstdint>
#include <vector>

namespace engine {
class Node;
}

class AttackEquipPanel;
class BonusMonster;
class Monster;

namespace vk {

struct RunLoadout;

// Where the monsters' projectiles land: the front of the car, and the hero behind it.
inline constexpr engine::Vec2 CAR_POS{300, 150};
inline constexpr engine::Vec2 HERO_POS{130, 320};

class BattleServices {
public:
    // The layer props, effects and drops are added to; its space is the screen's.
    virtual engine::Node* battleLayer() = 0;
    virtual GAME_MODE runMode() const = 0;
    // The run has ended: nothing lands, ticks or counts any more.
    virtual bool runEnded() const = 0;
    // The levels and counts the run took from the profile as it started.
    virtual const RunLoadout& loadout() const = 0;

    // --- Areas ---
    // Full damage inside `inner`, less inside `outer` (an empty outer area: `inner` alone).
    virtual bool strikeArea(const engine::Rect& inner, const engine::Rect& outer, int damage, bool fire) = 0;
    virtual bool freezeArea(const engine::Rect& area, float seconds) = 0;
    // A stop sign has landed: it stands as a roadblock with these hit points and stops the ground monsters.
    virtual bool placeRoadblock(engine::Node* sign, int hitPoints, engine::Node* item) = 0;

    // --- The car and the hero ---
    virtual void hurtCar(int damage) = 0;
    virtual void healCar(unsigned life) = 0;
    // Full life is 1; a destroyed car 0.
    virtual float carLifeFraction() const = 0;
    virtual int carFullLife() const = 0;
    virtual engine::Vec2 lifeBarPosition() const = 0;
    virtual void playThrowAnim() = 0;
    virtual void hideTipsAfterDropEquip() = 0;
    // Seconds of the engine clock at the last blood pill of the run (0 for none yet).
    virtual std::int64_t lastBloodPillSeconds() const = 0;
    virtual void setLastBloodPillSeconds(std::int64_t seconds) = 0;

    // --- Drops ---
    virtual void dropCoins(engine::Vec2 at, int amount) = 0;
    // The carried guns after the shotgun that came into the run with bullets, in list order.
    virtual std::vector<GUN_TYPE> droppableGuns() const = 0;
    virtual void dropGun(GUN_TYPE type, int bullets, engine::Vec2 at) = 0;
    // Null while the battle has no panel.
    virtual AttackEquipPanel* equipPanel() = 0;
    // A bonus monster has left the field or died.
    virtual void bonusMonsterGone(BonusMonster* monster) = 0;

    // --- Monsters ---
    virtual unsigned sceneIndex() const = 0;
    virtual unsigned levelIndex() const = 0;
    // Engine-clock seconds at the start of the run.
    virtual std::int64_t runStartSeconds() const = 0;
    // The hero's active gun is the flame thrower: its hits burn.
    virtual bool flameActive() const = 0;
    virtual std::vector<RoadblockRecord>& roadblockList() = 0;
    // A roadblock is gone: every live monster plans its way again.
    virtual void unblockLandMonsters(int index) = 0;
    virtual void summonMonsters(MONSTER_TYPE boss, engine::Vec2 at, bool bossDied) = 0;
    virtual void bossDieHandler() = 0;
    // A monster died by the player's hand (not by its own attack).
    virtual void countKill() = 0;
    virtual void genCoinRandom(engine::Vec2 at, int value) = 0;
    virtual void showNumWhenBeenHit(engine::Vec2 at, int n) = 0;
    virtual void freezeHero(float seconds) = 0;
    // Drops the monster from the live list; true when the list is now empty.
    virtual bool eraseLiveMonster(Monster* monster) = 0;
    // A live monster's removal emptied the field.
    virtual void fieldClearedHandler() = 0;

protected:
    ~BattleServices() = default;
};

}  // namespace vk
