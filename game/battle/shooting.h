// Fixed tuning of shooting: the flame thrower's three fireballs, the outer hit area's damage cut, the
// kill records a hit test scores afterwards, the hero's gun movements and the shooter's timer keys.
#pragma once

#include "engine/scene/geometry.h"
#include "game/common/battle_z_order.h"

#include <array>
#include <cstdint>

// A hit by the outer area alone does (1 - OUTER_DAMAGE_RATIO) of the damage.
inline constexpr float OUTER_DAMAGE_RATIO = 0.3f;

// One kill to be scored once a hit test is done.
struct FLY_SCORE_INFO {
    engine::Vec2 doublePos;   // where the multiple-kill effect shows
    engine::Vec2 scorePos;    // where the score floats up
    std::int32_t score = 0;
};

struct FLAME_BULLET_INFO {
    bool carriesDamage;
    const char* image;
    int zOrder;
    float startScale;
    float endScale;
    int verticalScatter;   // -1, 0 or 1: which way the fireball strays from the aim
};

inline constexpr std::array<FLAME_BULLET_INFO, 3> flameBulletsInfo = {{
    {false, "game/Fireball_normal.png", Z_ORDER_GAME_BULLET, 0.3f, 1.5f, 1},
    {true, "game/Fireball_shine.png", Z_ORDER_GAME_FLAME, 0.25f, 1.4f, 0},
    {false, "game/Fireball_normal.png", Z_ORDER_GAME_BULLET, 0.3f, 1.5f, -1},
}};

// Multiple kills by one hit: the bonus each kill adds and the effect shown at each.
inline constexpr int MULTI_KILL_BONUS = 5;
inline constexpr const char* MULTI_KILL_ARMATURE_NAME = "Double";
inline constexpr const char* SHOT_SMOKE_ARMATURE_NAME = "smoke_01";
inline constexpr int SHOTGUN_SMOKE_PUFFS = 5;

inline constexpr const char* HIT_NUM_PATH = "game/hitNum.png";
inline constexpr const char* HEAL_NUM_PATH = "game/hitNumAdd.png";
inline constexpr int HIT_NUM_GLYPHS = 12;

// Hero movements, with the gun kind + 1.
inline constexpr const char* GUN_SHOOT_ANIM_FORMAT = "gun%d";
inline constexpr const char* GUN_WAIT_ANIM_FORMAT = "gun%dwait";
inline constexpr const char* GUN_THROW_ANIM_FORMAT = "gun%dThrow";
inline constexpr const char* GUN_RELOAD_ANIM_FORMAT = "gun%dreload";

// Right of this x is the field; left of it only a monster standing over the car is.
inline constexpr float SHOOT_MIN_TOUCH_X = 240;

// Projectile flight: seconds for the whole width at the gun's speed factor, and the shortest reach.
inline constexpr float BULLET_SPEED_FACTOR = 0.25f;
inline constexpr float ARROW_SPEED_FACTOR = 0.7f;
inline constexpr float BULLET_MIN_REACH = 0.1f;

// An m42 burst at most this long keeps its loop sound for the same time again.
inline constexpr std::int32_t MINIGUN_SHORT_BURST_MS = 200;
inline constexpr float MINIGUN_SHORT_BURST_TAIL = 0.2f;

// The hero reloads this long after a throw, a thaw or a burst that left the magazine short.
inline constexpr float HERO_RELOAD_DELAY = 1;

// Timer keys of the battle layer.
inline constexpr const char* SHOOT_TIMER_KEY = "shootOneBullet";
inline constexpr const char* SHOTGUN_ENABLE_TIMER_KEY = "shotgunShootNextShootEnable";
inline constexpr const char* HERO_THAW_TIMER_KEY = "freezeHeroTimeOut";
inline constexpr const char* MINIGUN_TAIL_TIMER_KEY = "stopSoundEffect";
