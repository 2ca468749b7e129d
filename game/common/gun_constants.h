// Fixed constants of the six gun kinds, indexed by GUN_TYPE. The per-level numbers (damage, fire rate,
// hit areas) are data in Data/Guns.csv; these are the values that never change with a level.
#pragma once

#include <array>

enum GUN_TYPE : int {
    GUN_SHOTGUN = 0,
    GUN_MP5 = 1,
    GUN_AK47 = 2,
    GUN_CROSSBOW = 3,
    GUN_FLAME = 4,
    GUN_M42 = 5,
};

inline constexpr int GUN_TYPE_COUNT = 6;

// Every kind except the shotgun, which is always carried.
inline constexpr std::array<GUN_TYPE, 5> OTHER_GUN_TYPES = {GUN_MP5, GUN_AK47, GUN_CROSSBOW, GUN_FLAME, GUN_M42};

// The shotgun's entry is only nominal: in battle its capacity is its shell count.
inline constexpr std::array<int, GUN_TYPE_COUNT> GUN_CLIP_CAPACITY = {12, 32, 30, 20, 50, 1000};

// Most spare bullets a gun may own, indexed by gun index - 1: the shotgun's shells never run out.
inline constexpr std::array<int, GUN_TYPE_COUNT - 1> wea_bullet_num_max = {400, 240, 20, 300, 1000};

// Bullets of one ammunition pack or of a dropped gun; the shotgun's entry is its magazine upgrade step.
inline constexpr std::array<int, GUN_TYPE_COUNT> WEA_BULLET_NEW_NUM = {2, 30, 50, 1, 50, 100};

inline constexpr std::array<const char*, GUN_TYPE_COUNT> GUN_BULLET_PATH_ARRAY = {
    "gun/bullet_shootgun.png", "gun/bullet.png", "gun/bullet.png",
    "gun/arrow.png",           "gun/bullet.png", "gun/bullet.png",
};
