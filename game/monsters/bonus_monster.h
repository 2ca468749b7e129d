// BonusMonster: a short-lived target of some campaign waves. The spider shows up and walks away, the
// rock flies at the car and hurts it unless shot down, the box zigzags across the road. One hit kills
// it and, unless it hit the car, drops a reward. It reaches the battle through BattleServices only.
#pragma once

#include "engine/scene/geometry.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

#include <array>

namespace engine {
class Armature;
enum class MovementEventType;
}  // namespace engine

namespace vk {
class BattleServices;
}

enum BM_TYPE : int {
    BM_SPIDER = 0,
    BM_ROCK = 1,
    BM_BOX = 2,
};

inline constexpr std::array<const char*, 3> BONUS_MONSTER_NAME = {"EggsSpider", "RockBoom", "Box"};
// The box's steps: 0, 1 and 2 go left (0 also down, 1 up), 3 goes right.
enum MOVE_DIRECTION_TYPE : int { MOVE_LEFT_DOWN = 0, MOVE_LEFT_UP = 1, MOVE_LEFT = 2, MOVE_RIGHT = 3 };
inline constexpr int BONUS_ROCK_DAMAGE = 50;
// Shots meet a bonus monster within this height above its feet.
inline constexpr float BONUS_MONSTER_HIT_HEIGHT = 78;

class BonusMonster : public engine::Node {
public:
    static BonusMonster* create(vk::BattleServices* scene, BM_TYPE kind);
    BonusMonster(vk::BattleServices* scene, BM_TYPE kind);
    bool init() override;

    // One hit kills; with `noReward` nothing drops (the rock that reached the car).
    void beHit(bool noReward);
    // Still on the field and not dying: a shot there strikes it.
    bool isHittable() const;
    engine::Rect hitBox() const;
    BM_TYPE getKind() const { return kind; }
    engine::Armature* getArmature() const { return armature.get(); }

    void rockHitHero();
    void rockAttack();
    void genRandomRoute();
    static int randomRouteHandler_X(MOVE_DIRECTION_TYPE direction, engine::Vec2 from);
    static int randomRouteHandler_Y(MOVE_DIRECTION_TYPE direction, engine::Vec2 from);
    void removeFromScene();
    void dieAnimationEvent(engine::Armature* armature, engine::MovementEventType event, const std::string& movement);

private:
    void startSpider();
    void startRock();
    void startBox();

    BM_TYPE kind;
    vk::BattleServices* scene;
    engine::WeakRef<engine::Armature> armature;
    bool dying = false;
};
