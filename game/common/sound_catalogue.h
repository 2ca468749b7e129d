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
enum MusicName : int {
    MUSIC_MENU = 0,     // "game_music", the home screen and the level selection
    MUSIC_SHOP = 1,     // "shop_bg"
    MUSIC_BATTLE = 2,   // "gamebgm"
};


// The folders of CLASS_SCENE by name.
enum SoundFolder : int {
    SOUND_FOLDER_HOME = 0,
    SOUND_FOLDER_SHOP = 1,
    SOUND_FOLDER_CHOOSE_LEVEL = 2,
    SOUND_FOLDER_GUNS = 3,
    SOUND_FOLDER_ATTACK_EQUIPS = 4,
    SOUND_FOLDER_DEFENCE_EQUIPS = 5,
    SOUND_FOLDER_MONSTERS = 6,
    SOUND_FOLDER_OTHERS = 7,
    SOUND_FOLDER_GENERAL = 8,
};

// The names of SUOND_PATH by name, each played from the folder it is listed under.
enum SoundName : int {
    SOUND_SHOP_OPTION = 0,                  // "shop_option"
    SOUND_SHOP_UNLOCK = 1,                  // "shop_unlock"
    SOUND_UPGRADE = 2,                      // "wea_up"
    SOUND_BUY_BULLET = 3,                   // "buy_bullet"
    SOUND_EQUIP = 4,                        // "wea_equip"
    SOUND_NO_MONEY = 5,                     // "no_money"
    SOUND_HOME_BUTTON = 6,                  // "home_button"
    SOUND_BUTTON_ERROR = 7,                 // "btn_error"
    SOUND_MONEY = 8,                        // "money"
    SOUND_FRAME_BUTTON = 9,                 // "frame_btn"
    SOUND_THROW = 10,                       // "throw"
    SOUND_WIN = 11,                         // "win"
    SOUND_LOSE = 12,                        // "lose"
    SOUND_GET_GOODS = 13,                   // "getgoods"
    SOUND_TURRET_ROTATING = 14,             // "missile_turret_rotating"
    SOUND_MISSILE_ATTACK = 15,              // "missileAttack"
    SOUND_MISSILE_HIT = 16,                 // "missileHit"
    SOUND_MINE_BEEP = 17,                   // "defense_mine_didi"
    SOUND_MINE_BOOM = 18,                   // "defense_mine"
    SOUND_MONKEY = 19,                      // "monkey"
    SOUND_BONUS_BOX = 20,                   // "bonusMonsterBox"
    SOUND_DIE_SPIDER = 21,                  // "die_spider"
    SOUND_ICE_DRAGON_HIT_TARGET = 22,       // "iceDragonHitTarget"
    SOUND_FIRE_DRAGON_HIT_TARGET = 23,      // "fireDragonHitTarget"
    SOUND_ICE_DRAGON_ATTACK = 24,           // "iceDragonAttack"
    SOUND_FIRE_DRAGON_ATTACK = 25,          // "fireDragonAttack"
    SOUND_WOLF_HOWL = 26,                   // "wolf_howl"
    SOUND_DIE_ROCK = 27,                    // "die_rock"
    SOUND_DIE_WOLF = 28,                    // "die_wolf"
    SOUND_MONSTER_FIRE_HIT1 = 29,           // "monster_fire_hit1"
    SOUND_MONSTER_FIRE_HIT2 = 30,           // "monster_fire_hit2"
    SOUND_MONSTER_HIT1 = 31,                // "monster_hit1"
    SOUND_MONSTER_HIT2 = 32,                // "monster_hit2"
    SOUND_MONSTER_HIT3 = 33,                // "monster_hit3"
    SOUND_DIE_LAND_MONSTER = 34,            // "die_landmonster"
    SOUND_DIE_ZOMBIE = 35,                  // "die_zombie"
    SOUND_DIE_DRYAD = 36,                   // "die_dryad"
    SOUND_DIE_ROCK_BOSS = 37,               // "die_rockboss"
    SOUND_DIE_ZOMBIE_BOSS = 38,             // "die_zombieboss"
    SOUND_BEFORE_ROCK = 39,                 // "beforerock"
    SOUND_UNAVAILABLE = 40,                 // "unavailable"
    SOUND_EXPLODER = 41,                    // "goods_exploder"
    SOUND_MOLOTOV = 42,                     // "goods_molotov"
    SOUND_ICE = 43,                         // "goods_ice"
    SOUND_ARROW_RAIN = 44,                  // "goods_arrow_rain"
    SOUND_GAS_DROP = 45,                    // "goods_drop"
    SOUND_GAS_BOOM = 46,                    // "goods_gas_boom"
    SOUND_GAS_CYLINDER = 47,                // "goods_gas_cylinder"
    SOUND_LIGHTNING = 48,                   // "goods_lightning"
};

// All in folder 3 ("04_Guns").
inline constexpr int GUN_SOUND_FOLDER = SOUND_FOLDER_GUNS;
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
