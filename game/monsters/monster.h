// Monster: one monster on the battlefield. The class holds the table side (the loaders of the level and
// monster tables and the level kind lookups) and the node side: creation on a lane, the kind's way of
// entering the field, walking or flying toward the car, roadblocks, and the reference points other
// parts ask for. The monster node carries the timers; its armature is a sibling on the battle layer so
// that its drawing order can follow the lane.
#pragma once

#include "engine/scene/geometry.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "game/app/csv_file.h"
#include "game/monsters/level_table.h"
#include "game/monsters/monster_table.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Armature;
enum class MovementEventType;
}  // namespace engine

class GameScene;

// Tag of the ground walk, so that a howl can stop it alone.
inline constexpr int MONSTER_WALK_ACTION_TAG = 110;

namespace vk {
// Flying kinds appear at a random height in this band and wander inside it.
inline constexpr int FLY_MIN_Y = 350;
inline constexpr int FLY_MAX_Y = 600;
// Timer keys on the monster node.
inline constexpr const char* MONSTER_HOWL_TIMER = "wolfHowl";
inline constexpr const char* MONSTER_FLY_ATTACK_TIMER = "flyMonsterAttack";
inline constexpr const char* MONSTER_SUMMON_TIMER = "bossSummonChildren";
}  // namespace vk

class Monster : public engine::Node {
public:
    // Each fills its tables (resetting them first) and returns the reader, which the caller must keep
    // alive: monster records point into its text. A missing file leaves the built-in defaults.
    static std::unique_ptr<CSVFile> loadLevelDataFromFile();
    static std::unique_ptr<CSVFile> loadMonsterDataFromFile();
    static std::unique_ptr<CSVFile> loadMonsterPositonsFromFile();

    // Number of kinds the level lists; 0 for a level outside the table.
    static int getLevelMonsterTypeCounts(unsigned level);
    // The i-th listed kind of the level. Out of range: a log line and the level's first kind (or kind
    // 0), never an exception, since a wave draw must always get a monster.
    static MONSTER_TYPE getLevelMonsterType(unsigned level, unsigned i);

    // A monster on lane y, just beyond the right edge (wave monsters and bosses), or at (x, y) (summoned
    // minions). Its armature is already on the battle layer, hidden; enter() starts it. Null, with a log
    // line, for a kind outside the table or a missing scene.
    static Monster* create(GameScene* scene, MONSTER_TYPE type, int y);
    static Monster* create(GameScene* scene, MONSTER_TYPE type, int x, int y);

    Monster(GameScene* scene, MONSTER_TYPE type, int x, int y);
    bool init() override;
    // Leaving the field takes the armatures along, so nothing of a removed monster keeps moving.
    void cleanup() override;

    // --- Entry and movement ---
    void enter();
    // Walks to stopX, or to the kind's own stop (the car, or short of it for wild boars).
    void otherMonsterEnter(std::optional<int> stopX = std::nullopt);
    void flyMonsterEnter();
    void eagleEnter();
    void monkeyEnter();
    void bossMonsterEnter();
    void summonMonsterEnter();
    void roadblockHandler(int index);
    void unblockHandler();
    float getWalk2EndTime(int distance) const;
    void bossWalk2EndPos();
    engine::Vec2 genFlyDestPos(engine::Vec2 from) const;
    void oneFlyAction();
    // The walk (or the eagle's flight) has reached its stop: attack there.
    void monsterAttackCB();

    // --- Bosses ---
    void bossSummonChildren(float dt);
    void bossAttackAnimEvent(engine::Armature* armature, engine::MovementEventType event, const std::string& movement);

    // --- Flying monsters ---
    void flyMonterAttackTimer(float dt);
    void flyAttackEndEvent(engine::Armature* armature, engine::MovementEventType event, const std::string& movement);

    // --- Reference points, in the battle layer's space ---
    engine::Vec2 getPosition() const;
    engine::Vec2 getStartPos() const;
    engine::Vec2 getScorePosition() const;
    engine::Vec2 getDoublePosition() const;
    engine::Vec2 getDeathPosition() const;
    engine::Vec2 getbulletPosition() const;

    // --- Stopping ---
    void stopAttack();
    void pauseMonster();
    void pauseMonsterFlyBullets();
    void disappear();

    // Drawing order of the armature on the battle layer, fixed at creation.
    int drawingOrder() const { return zOrder_; }

    MONSTER_TYPE type;
    int roadblockIndex = -1;
    int boarAttackKind = 0;
    bool boarAttacking = false;
    float attackInterval = 0;
    engine::RefPtr<engine::Armature> armature;
    engine::RefPtr<engine::Armature> deathArmature;
    int life = 0;
    int state = 0;                 // 0 normal, 1 wild boar charging, 2 dead
    bool blockedByRoadblock = false;
    engine::WeakRef<GameScene> scene;
    bool diedAttacking = false;
    bool bossShielded = false;
    bool howled = false;
    bool arrowContact = false;     // overlaps an arrow that already struck it
    std::vector<engine::WeakRef<engine::Node>> flyBullets;

private:
    void startHowlTimer();
    void wolfHowlHandler(float dt);
    void howlEndEvent(engine::Armature* armature, engine::MovementEventType event, const std::string& movement);
    void summonEnterEndEvent(engine::Armature* armature, engine::MovementEventType event, const std::string& movement);
    void monkeyAttackAnimEvent(engine::Armature* armature, engine::MovementEventType event, const std::string& movement);
    // The roadblock a ground monster at x meets first, or -1.
    int roadblockAhead() const;
    void showAndPlay(const char* movement, int loop);
    void removeArmature(engine::RefPtr<engine::Armature>& node);

    int startX_;
    int startY_;
    int zOrder_ = 0;
};
