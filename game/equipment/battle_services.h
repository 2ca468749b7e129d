// BattleServices: what the equipment and the bonus monsters may ask of the running battle, without
// knowing the battle scene: hurt the car, strike, freeze or block an area, pay coins, drop a gun, reach
// the equipment panel and the hero's life. The battle scene implements it; its users hold it for as
// long as the node they live on, which the battle owns.
#pragma once

#include "engine/scene/geometry.h"
#include "game/battle/game_mode.h"
#include "game/guns/gun_constants.h"

#include <cstdint>
#include <vector>

namespace engine {
class Node;
}

class AttackEquipPanel;
class BonusMonster;

namespace vk {

class BattleServices {
public:
    // The layer props, effects and drops are added to; its space is the screen's.
    virtual engine::Node* battleLayer() = 0;
    virtual GAME_MODE runMode() const = 0;
    // The run has ended: nothing lands, ticks or counts any more.
    virtual bool runEnded() const = 0;

    // --- Areas ---
    // Full damage inside `inner`, less inside `outer` (an empty outer area: `inner` alone).
    virtual bool strikeArea(const engine::Rect& inner, const engine::Rect& outer, int damage, bool fire) = 0;
    virtual bool freezeArea(const engine::Rect& area, float seconds) = 0;
    // A stop sign has landed: it stands as a roadblock with these hit points and stops the ground monsters.
    virtual bool placeRoadblock(engine::Node* sign, int hitPoints, engine::Node* item) = 0;

    // --- The car and the hero ---
    virtual void hurtCar(int damage) = 0;
    // Where things thrown at the car land.
    virtual engine::Vec2 carPosition() const = 0;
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

protected:
    ~BattleServices() = default;
};

}  // namespace vk
