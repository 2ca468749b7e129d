// The game's sounds by folder and index: every caller names a sound as (folder index, name index), and
// the path is "sfx/<folder>/<name>.<format>". Each name belongs to one folder; callers pass that folder.
#pragma once

#include <array>

inline constexpr const char* SOUND_PATH_FORMAT = "sfx/%s/%s.%s";
inline constexpr const char* SOUND_FORMAT = "mp3";

inline constexpr std::array<const char*, 9> CLASS_SCENE = {
    "01_Home", "02_Shop", "03_ChooseLevel", "04_Guns", "05_AttackEquips",
    "06_DefenceEquips", "07_Monsters", "08_Others", "09_General",
};

inline constexpr std::array<const char*, 49> SUOND_PATH = {
    // 02_Shop
    "shop_option", "shop_unlock", "wea_up", "buy_bullet", "wea_equip", "no_money",
    // 09_General
    "home_button", "btn_error", "money", "frame_btn", "throw",
    // 08_Others
    "win", "lose", "getgoods",
    // 06_DefenceEquips
    "missile_turret_rotating", "missileAttack", "missileHit", "defense_mine_didi", "defense_mine",
    // 07_Monsters
    "monkey", "bonusMonsterBox", "die_spider", "iceDragonHitTarget", "fireDragonHitTarget",
    "iceDragonAttack", "fireDragonAttack", "wolf_howl", "die_rock", "die_wolf", "monster_fire_hit1",
    "monster_fire_hit2", "monster_hit1", "monster_hit2", "monster_hit3", "die_landmonster", "die_zombie",
    "die_dryad", "die_rockboss", "die_zombieboss", "beforerock",
    // 05_AttackEquips
    "unavailable", "goods_exploder", "goods_molotov", "goods_ice", "goods_arrow_rain", "goods_drop",
    "goods_gas_boom", "goods_gas_cylinder", "goods_lightning",
};

// Background music: 0 in folder 8, 1 in folder 1, 2 in folder 8.
inline constexpr std::array<const char*, 3> BGM_PATH = {"game_music", "shop_bg", "gamebgm"};

// All in folder 3 ("04_Guns").
inline constexpr int GUN_SOUND_FOLDER = 3;
inline constexpr std::array<const char*, 5> GUN_SOUNT = {
    "gun_shotgun", "gun_reload", "gun_reload_ak", "gun_bow", "switchweapon",
};

// The rifle's five shots, numbered 1 to 5, played in turn.
inline constexpr const char* M16_FORMAT = "sfx/04_Guns/m16_0%d.mp3";
inline constexpr int M16_SHOT_COUNT = 5;
inline constexpr const char* MINIGUN_LOOP = "sfx/04_Guns/Minigun.mp3";
inline constexpr const char* MINIGUN_END = "sfx/04_Guns/Minigun_loop_end.mp3";
inline constexpr const char* FRAME_THROWER_LOOP = "sfx/04_Guns/Flamethrower_loop.mp3";
inline constexpr const char* FRAME_THROWER_END = "sfx/04_Guns/Flamethrower_end.mp3";
