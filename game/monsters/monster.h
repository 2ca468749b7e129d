// Monster: one monster on the battlefield. The class holds the table side (the loaders of the level and
// monster tables and the level kind lookups) and the node side: creation on a lane, the kind's way of
// entering the field, walking or flying toward the car, roadblocks, and the reference points other
// parts ask for. The monster node carries the timers; its armature is a sibling on the battle layer so
// that its drawing order can follow the lane. Its hurts, status effects and death are in
// monster_damage*.cpp, monster_status.cpp and monster_death.cpp; its attacks in monster_attack.cpp and
// monster_projectile.cpp.
#pragma once

#include "engine/scene/geometry.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "game/common/csv_file.h"
#include "game/monsters/level_table.h"
#include "game/monsters/monster_table.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Armature;
class Sprite;
enum class MovementEventType;
}  // namespace engine

namespace vk {
class BattleServices;
}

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
inline constexpr const char* MONSTER_MELEE_TIMER = "meleeAttack";
inline constexpr const char* MONSTER_EAGLE_FIRST_HIT_TIMER = "eagleAttackHandler";
inline constexpr const char* MONSTER_FENCE_TIMER = "attackedByFence";
inline constexpr const char* MONSTER_BURN_TIMER = "continuousDamage";
inline constexpr const char* MONSTER_FLICKER_TIMER = "flickerRedWhenHit";
inline constexpr const char* MONSTER_THAW_TIMER = "unfreeze";
inline constexpr const char* MONSTER_PROJECTILE_TIMER = "flyBulletHandler";
inline constexpr const char* MONSTER_MONKEY_LOOP_TIMER = "monkeyAttackLoop";
inline constexpr const char* MONSTER_BANANA_TIMER = "monkeyBulletHandler";
}  // namespace vk

// A wild boar charges once, hit while it walks; a dead monster only plays its death and goes.
enum class MonsterState { normal, charging, dead };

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
    static Monster* create(vk::BattleServices* scene, MONSTER_TYPE type, int y);
    static Monster* create(vk::BattleServices* scene, MONSTER_TYPE type, int x, int y);

    Monster(vk::BattleServices* scene, MONSTER_TYPE type, int x, int y);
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

    // --- Attacks (game/monsters/monster_attack*.cpp, monster_projectile.cpp) ---
    void meleeAttack();
    // One hit of the kind's damage on the roadblock it stands at, or on the car.
    void attack(float dt);
    void eagleAttackHandler();
    void strawAttack();
    void wildBoarAttack(int kind);
    void wildBoarAnimEvent(engine::Armature* armature, engine::MovementEventType event, const std::string& movement);
    void longRangeAttack();
    void flyBulletHandler(float dt);
    void initMonsterBullet(engine::Node* bullet, int length);
    void poisonAnimOverHandler(engine::Node* bullet);
    void poisonAttackEndEvent(engine::Armature* armature, engine::MovementEventType event, const std::string& movement);
    void removeOneFromStoredFlyBullets(engine::Node* bullet);
    void monkeyAttack();
    void monkeyAttackLoop();
    void monkeyBulletHandler(float dt);
    void monkeyBulletHitTarget(engine::Sprite* banana);

    // --- Damage and status (game/monsters/monster_damage*.cpp, monster_status.cpp) ---
    // Every hurt of a monster ends here; true when this hit killed it.
    bool beHitExt(int damage, bool fire, bool keepBurnTime);
    bool beHitExt(int damage, bool fire);
    // Fire when the battle's active gun is the flame thrower.
    bool beHit(int damage, bool keepBurnTime);
    bool beHit(int damage);
    void continuousDamage(float dt);
    void attackedByFence(float dt);
    void stopFire();
    void flickerRedWhenHit(float dt);
    void freeze(float seconds);
    void unfreeze(float dt);
    // Iced: it neither moves nor animates until the thaw, which resumes what it would be doing then.
    bool isFrozen() const { return frozen; }
    // Heals the dragons; returns the life actually added (0 for other kinds).
    int addBlood(int n);
    void showBloodBar();
    // A fading bar over `node` (a monster's armature or a roadblock), made on first use.
    static void showBloodBarExt(engine::Node* node, engine::WeakRef<engine::Sprite>& bar, engine::Vec2 position,
                                float ratio, bool stopSign);
    static engine::Sprite* addBloodBar(engine::Node* node, engine::Vec2 position, bool stopSign);
    static void updateBloodBar(engine::Sprite* bar, engine::Sprite* frame, float ratio);
    engine::Vec2 getBloodBarPos() const;
    void addEagleBloodBar();
    void showBloodBarBone(float ratio);
    void showHitNum(int n);
    void showHitNumWhenMeetConditions(int n);

    // --- Death (game/monsters/monster_death.cpp) ---
    void die();
    void playDieAnim(engine::Vec2 at);
    void dieAnimationEvent(engine::Armature* armature, engine::MovementEventType event, const std::string& movement);
    void removeMonsterHandler(engine::Armature* played);
    // Drops this monster from the battle's live list; true when the list is now empty.
    bool removeFromMonsterArray();
    void genEquipsAfterNormalMonsterDie(engine::Vec2 at, int order);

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
    bool onFire = false;
    engine::RefPtr<engine::Armature> armature;
    engine::RefPtr<engine::Armature> deathArmature;
    int life = 0;
    MonsterState state = MonsterState::normal;
    bool blockedByRoadblock = false;
    int fenceDamage = 0;
    int fireTicksLeft = 0;
    int flickerCount = 0;
    std::uint32_t lastHitNumTime = 0;
    int pendingHitTotal = 0;
    // The battle it fights in; null once the battle has gone.
    vk::BattleServices* battle() const { return battleLayer_ ? battle_ : nullptr; }
    engine::WeakRef<engine::Sprite> bloodBar;       // child of its frame, which hangs in the armature
    engine::WeakRef<engine::Sprite> boneBloodBar;
    engine::WeakRef<engine::Armature> fireArmature;
    bool diedAttacking = false;
    bool bossShielded = false;
    bool howled = false;
    bool arrowContact = false;     // overlaps an arrow that already struck it
    bool frozen = false;
    bool howlDue = false;          // a wolf's howl came while it was frozen; it howls at the thaw
    std::vector<engine::WeakRef<engine::Node>> flyBullets;

private:
    void startHowlTimer();
    void wolfHowlHandler(float dt);
    void howlEndEvent(engine::Armature* armature, engine::MovementEventType event, const std::string& movement);
    void summonEnterEndEvent(engine::Armature* armature, engine::MovementEventType event, const std::string& movement);
    void monkeyAttackAnimEvent(engine::Armature* armature, engine::MovementEventType event, const std::string& movement);
    // The kind's own attack timers, which stopAttack cancels beside the ranged and summoning ones.
    void stopAttackTimers();
    // Takes the projectiles still flying off the field.
    void removeFlyBullets();
    void hitRoadblock(vk::BattleServices& layer, int damage);
    void startFire();
    void startBoarCharge();
    // The roadblock a ground monster walking from its x meets first, or -1.
    int roadblockAhead() const;
    void showAndPlay(const char* movement, int loop);
    void removeArmature(engine::RefPtr<engine::Armature>& node);

    vk::BattleServices* battle_;
    engine::WeakRef<engine::Node> battleLayer_;
    int startX_;
    int startY_;
    int zOrder_ = 0;
};
