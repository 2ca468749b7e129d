// Every key of the player profile. Keys indexed by gun, prop, defence, slot or time field live in the
// tables below and are always addressed as table[index]; the rest are named once here so a misspelt
// key cannot silently read a default.
#pragma once

#include "game/economy/profile_limits.h"

#include <array>

// Indexed by gun index.
inline constexpr std::array<const char*, GUN_TYPE_COUNT> now_bullet = {
    "now_bullet_shotgun", "now_bullet_mp5", "now_bullet_ak47",
    "now_bullet_crossbow", "now_bullet_flame", "now_bullet_m42",
};
inline constexpr std::array<const char*, GUN_TYPE_COUNT> weapon_up = {
    "weapon_up_shotgun", "weapon_up_mp5", "weapon_up_ak47",
    "weapon_up_crossbow", "weapon_up_flame", "weapon_up_m42",
};
inline constexpr std::array<const char*, GUN_TYPE_COUNT> bullet_max = {
    "max_bullet_shotgun", "max_bullet_mp5", "max_bullet_ak47",
    "max_bullet_crossbow", "max_bullet_flame", "max_bullet_m42",
};
inline constexpr std::array<const char*, GUN_TYPE_COUNT> weapo_max = {
    "max_weapon_shotgun", "max_weapon_mp5", "max_weapon_ak47",
    "max_weapon_crossbow", "max_weapon_flame", "max_weapon_m42",
};
inline constexpr std::array<const char*, GUN_TYPE_COUNT> gun_buy = {
    "clear_weapon_shotgun", "clear_weapon_mp5", "clear_weapon_ak47",
    "clear_weapon_crossbow", "clear_weapon_flame", "clear_weapon_m42",
};
inline constexpr std::array<const char*, GUN_TYPE_COUNT> wea_equip_n = {
    "equip_weapon_shotgun", "equip_weapon_mp5", "equip_weapon_ak47",
    "equip_weapon_crossbow", "equip_weapon_flame", "equip_weapon_m42",
};
// Indexed by gun index - 1: the shotgun is always armed, so it never needs the mark.
inline constexpr std::array<const char*, GUN_TYPE_COUNT - 1> equipVisit_n = {
    "equip_mp5", "equip_ak47", "equip_crossbow", "equip_flame", "equip_m42",
};

// Indexed by prop index; each kind's keys are named in its record (prop_kinds.h).
inline constexpr std::array<const char*, vk::PROP_KIND_COUNT> prop_lv = vk::eachPropKind(&vk::PropKindRecord::levelKey);
inline constexpr std::array<const char*, vk::PROP_KIND_COUNT> prop_num_name =
    vk::eachPropKind(&vk::PropKindRecord::countKey);
// Indexed by prop slot.
inline constexpr std::array<const char*, vk::PROP_SLOT_COUNT> prop_num_menu_string = {
    "first_prop", "two_prop", "three_prop", "four_prop",
};
// Indexed by defence index.
inline constexpr std::array<const char*, vk::DEFENCE_KIND_COUNT> def_lv = {
    "def_lv_1", "def_lv_2", "def_lv_3", "def_lv_4", "def_lv_5",
};

// Time stamps, in the field order of the C library's broken-down time: year, month, day, hour, min, sec.
inline constexpr std::array<const char*, 6> hold_time = {"year", "mom", "day", "hour", "min", "sec"};
inline constexpr std::array<const char*, 6> today_time = {
    "today_year", "today_mom", "today_day", "today_hour", "today_min", "today_sec",
};

inline constexpr const char* GOLD_DATA_NAME = "gold";
inline constexpr const char* GEM_DATA_NAME = "gem";
inline constexpr const char* APP_START_TIMES = "APP_START_TIMES";
// "APP_START_TIMES" once the player accepted the rate prompt: never counted or asked again.
inline constexpr int RATE_PROMPT_ACCEPTED = -1;
inline constexpr const char* LAST_RATE_SHOW_TIME = "LAST_RATE_SHOW_TIME";
inline constexpr const char* ENDLESS_LEVEL_FIRST_TIME = "firstTimeOfEndlessLevel";
// Numbered from 1; format with one int.
inline constexpr const char* MORE_GAMES_LOCAL_DATA_FORMAT = "MORE_GAME_LOCAL_%d";
inline constexpr const char* MORE_GAMES_SERVER_DATA_FORMAT = "MORE_GAME_SERVER_%d";

// The remaining keys, each named after the key it holds.
namespace vk::key {

inline constexpr const char* BGM = "BGM";
inline constexpr const char* Sound = "Sound";
inline constexpr const char* china = "china";

inline constexpr const char* level_big = "level_big";
inline constexpr const char* level_little = "level_little";
// The campaign levels won, as "chapter-level" words ("1-1 1-2"): the tutorial opens every level, so
// what is open says nothing of what was won.
inline constexpr const char* levels_won = "levels_won";
inline constexpr const char* teach_level = "teach_level";
inline constexpr const char* Endless = "Endless";

inline constexpr const char* tired = "tired";
inline constexpr const char* tired_chip = "tired_chip";
inline constexpr const char* endless_tired = "endless_tired";
inline constexpr const char* today_time_save = "today_time_save";
inline constexpr const char* sign_num = "sign_num";
inline constexpr const char* renew = "renew";

inline constexpr const char* bullet_up_shotgun = "bullet_up_shotgun";
inline constexpr const char* first_line = "first_line";
inline constexpr const char* two_line = "two_line";
inline constexpr const char* equip_menu_1 = "equip_menu_1";
inline constexpr const char* equip_menu_2 = "equip_menu_2";
inline constexpr const char* now_weapon_num = "now_weapon_num";

inline constexpr const char* equip_prop_new = "equip_prop_new";

inline constexpr const char* isONE = "isONE";
inline constexpr const char* one_shop = "one_shop";
inline constexpr const char* NOT_FIRST_TIME_GET_FREE_COIN = "NOT_FIRST_TIME_GET_FREE_COIN";
inline constexpr const char* MORE_GAME_APP_LOCAL_COUNT = "MORE_GAME_APP_LOCAL_COUNT";
inline constexpr const char* MORE_GAME_APP_SERVER_COUNT = "MORE_GAME_APP_SERVER_COUNT";
inline constexpr const char* NEED_UPDATE_ICON_ID = "NEED_UPDATE_ICON_ID";

}  // namespace vk::key
