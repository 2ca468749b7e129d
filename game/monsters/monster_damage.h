// Fixed tuning of a monster's hurts, status effects, death and attacks: the monster sounds they play,
// their timings, and the pictures and armatures of bars and effects. Designers' numbers (life, damage,
// offsets) come from the monster table instead.
#pragma once

#include "engine/scene/geometry.h"
#include "game/monsters/monster_constants.h"

#include <array>
#include <cstdint>

// Monster sounds: folder 6 ("07_Monsters") of the sound catalogue.

// Prop and defence indices of the profile that monsters read.
inline constexpr int PROP_INDEX_ICE = 2;
inline constexpr int PROP_INDEX_STOP_SIGN = 5;
inline constexpr int DEFENCE_INDEX_FENCE = 3;

// Burning: a tick every half second, ten ticks from the last flame hit, each of this damage.
inline constexpr float FIRE_TICK_SECONDS = 0.5f;
inline constexpr int FIRE_TICKS = 10;
inline constexpr int FIRE_TICK_DAMAGE = 5;
inline constexpr const char* FIRE_ARMATURE_NAME = "fire";
inline constexpr std::array<const char*, 2> MONSTER_ON_FIRE_ANIM = {"bigfire", "minifire"};
inline constexpr int FIRE_EFFECT_Z = 20;

// The red flash of a hit: two steps of this length, red then white.
inline constexpr float FLICKER_STEP_SECONDS = 0.08f;
inline constexpr engine::Color3B FLICKER_RED{252, 144, 144};

// Freezing: the ice effect of the ice level (1 to 4) lasts 3 to 6 s.
inline constexpr const char* SNOW_EFFECT_ARMATURE_NAME = "snow_effect";
inline constexpr int SNOW_EFFECT_Z = 100;
inline constexpr int ICE_MAX_LEVEL = 4;

// Hit numbers: quick hits are summed into one number at most this often.
inline constexpr std::uint32_t HIT_NUM_MIN_INTERVAL_MS = 401;
inline constexpr float EAGLE_HIT_NUM_DROP = 110;

// Blood bars.
inline constexpr const char* BLOOD_FRAME_PATH = "game/blood_frame.png";
inline constexpr const char* MONSTER_BLOOD_BAR_PATH = "game/monster_blood_bar.png";
inline constexpr const char* STOP_SIGN_BLOOD_BAR_PATH = "game/monster_blood_bar_stop.png";
inline constexpr int BLOOD_BAR_Z = 2;
inline constexpr float BLOOD_BAR_SHOW_SECONDS = 2.5f;
inline constexpr float BLOOD_BAR_FADE_SECONDS = 1.5f;
inline constexpr int BONE_BLOOD_FRAME_Z = 100;
inline constexpr int BONE_BLOOD_BAR_Z = 101;
inline constexpr const char* BONE_BLOOD_FRAME_NAME = "bloodframe";
inline constexpr const char* BONE_BLOOD_BAR_NAME = "bloodbar";

// Wild boar charge: where a hit boar runs to before its attack, by where it stands.
inline constexpr int BOAR_CHARGE_MIN_X = 460;
inline constexpr int BOAR_CHARGE_MID_X = 590;
inline constexpr int BOAR_CHARGE_FAR_X = 780;
inline constexpr float BOAR_CHARGE_SECONDS = 0.5f;

// Death.
inline constexpr float DEATH_FADE_SECONDS = 1.2f;

// Melee: the eagle's first hit comes this long after it arrives; the fence hurts once a second.
inline constexpr float EAGLE_FIRST_HIT_SECONDS = 0.52f;
inline constexpr float FENCE_TICK_SECONDS = 1;

// Roadblocks: where their bar hangs and the picture of a badly damaged one.
inline constexpr engine::Vec2 ROADBLOCK_BLOOD_BAR_POS{45, 153};
inline constexpr const char* DAMAGED_ROADBLOCK_PATH = "game/equip/prop/triangle2.png";

// Ranged attacks.
inline constexpr float DRAGON_BULLET_DELAY = 1.33f;
inline constexpr float BULLET_FLIGHT_SECONDS = 0.8f;
inline constexpr const char* BEE_STING_PATH = "game/Bee_ci.png";
inline constexpr const char* FIRE_BALL_ARMATURE_NAME = "fire_ball";
inline constexpr const char* ICE_BULLET_ARMATURE_NAME = "ice";
inline constexpr const char* POISON_ARMATURE_NAME = "PoisonAttack";
inline constexpr float ICE_FREEZES_HERO_SECONDS = 2;
// The fire ball bursts at a random point in front of the car: this far left of and above its aim.
inline constexpr float FIRE_BURST_LEFT = 154;
inline constexpr float FIRE_BURST_UP = 92 - 20;
inline constexpr int FIRE_BURST_X_SPAN = 50;
inline constexpr int FIRE_BURST_Y_SPAN = 20;

// The monkey throws a banana this long into its "attack" and again 3 to 5 s after each throw.
inline constexpr float BANANA_THROW_DELAY = 0.67f;
inline constexpr float MONKEY_LOOP_MIN_SECONDS = 3;
inline constexpr float MONKEY_LOOP_SPAN_SECONDS = 2;
inline constexpr const char* BANANA_PATH = "game/banana.png";
inline constexpr const char* BANANA_SPLAT_ARMATURE_NAME = "Banana";
inline constexpr float BANANA_SPIN_DEGREES = 720;

namespace vk {

class BattleServices;

// Chance that a dying normal monster drops equipment in this battle, at this moment.
float equipDropChance(const BattleServices& battle);

inline bool isWildBoarKind(MONSTER_TYPE kind) { return kind == MONSTER_WILD_BOAR || kind == MONSTER_WILD_BOAR_2; }
inline bool isWolfKind(MONSTER_TYPE kind) { return kind == MONSTER_WOLF || kind == MONSTER_TEACH_WOLF; }

}  // namespace vk
