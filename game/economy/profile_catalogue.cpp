/*
 * Lists the profile's keys with the type of each, the value to assume when it is missing, and the
 * value, if any, it gets at first run. buildCatalogue fills the list once, at the first request,
 * and findProfileKey then searches that same list. Nothing here reads or writes the store.
 */
#include "game/economy/profile_catalogue.h"

#include "game/economy/profile_keys.h"

namespace vk {
namespace {

using T = ProfileValueType;

// The starting value comes before the fallback here, but after it in the record. Bools are given
// as 0 or 1.
ProfileKeyInfo firstRun(const char* key, T type, int value, int fallback = 0) {
    return {key, type, fallback, true, value};
}

// Such a key has no starting value, so the last 0 is only a filler.
ProfileKeyInfo notAtFirstRun(const char* key, T type, int fallback = 0) {
    return {key, type, fallback, false, 0};
}

std::vector<ProfileKeyInfo> buildCatalogue() {
    std::vector<ProfileKeyInfo> keys;
    auto add = [&keys](ProfileKeyInfo info) { keys.push_back(info); };

    add(firstRun(key::renew, T::Bool, 0));
    // Zero lies below the cycle's 1..5 and signInDay reads it as 1; judgeTime stores a real 1 with
    // the first day stamp.
    add(firstRun(key::sign_num, T::Int, 0));
    add(firstRun(key::one_shop, T::Bool, 1));
    add(firstRun(key::teach_level, T::Bool, 1));
    add(firstRun(key::china, T::Bool, 0));
    add(firstRun(key::BGM, T::Bool, 1));
    add(firstRun(key::Sound, T::Bool, 1));

    add(firstRun(key::level_big, T::Int, 1));
    add(firstRun(key::level_little, T::Int, 1));
    add(firstRun(GOLD_DATA_NAME, T::Int, 0));
    add(firstRun(GEM_DATA_NAME, T::Int, 3));

    for (int g = 0; g < GUN_TYPE_COUNT; ++g) {
        // For the shotgun this is the magazine size, which has a minimum above 0.
        add(firstRun(now_bullet[g], T::Int, g == GUN_SHOTGUN ? vk::SHOTGUN_MAGAZINE_FIRST : 0));
    }
    add(firstRun(key::now_weapon_num, T::Int, 1));
    add(firstRun(key::first_line, T::Int, 0));
    add(firstRun(key::two_line, T::Int, 0));
    add(firstRun(key::bullet_up_shotgun, T::Int, vk::SHOTGUN_MAGAZINE_PRICES[0]));
    for (int g = 0; g < GUN_TYPE_COUNT; ++g) {
        // wea_up is one flat table with GUN_LEVEL_COUNT prices for each gun. With six levels gun 2
        // starts at entry 12, its level 1 price.
        add(firstRun(weapon_up[g], T::Int, wea_up[g * GUN_LEVEL_COUNT]));
    }
    for (int g = 0; g < GUN_TYPE_COUNT; ++g) {
        add(firstRun(bullet_max[g], T::Bool, 0));
        add(firstRun(weapo_max[g], T::Bool, 0));
    }
    for (int g = 0; g < GUN_TYPE_COUNT; ++g) {
        add(firstRun(gun_buy[g], T::Bool, g == GUN_SHOTGUN ? 1 : 0));
        add(firstRun(wea_equip_n[g], T::Bool, g == GUN_SHOTGUN ? 1 : 0));
    }
    for (const char* k : equipVisit_n) {
        add(firstRun(k, T::Bool, 0));
    }
    add(firstRun(key::equip_menu_1, T::Bool, 0));
    add(firstRun(key::equip_menu_2, T::Bool, 0));

    for (const char* k : prop_lv) {
        add(firstRun(k, T::Int, 0));
    }
    for (const char* k : prop_num_menu_string) {
        // Zero would put prop 0 in every slot.
        add(firstRun(k, T::Int, -1));
    }
    for (const char* k : prop_num_name) {
        add(firstRun(k, T::Int, 0));
    }
    add(firstRun(key::equip_prop_new, T::Int, 0));
    for (const char* k : def_lv) {
        add(firstRun(k, T::Int, 0));
    }

    // A year of 0 is how readStamp recognises a stamp never written.
    for (const char* k : hold_time) {
        add(firstRun(k, T::Int, 0));
    }
    for (const char* k : today_time) {
        add(firstRun(k, T::Int, 0));
    }
    add(firstRun(key::endless_tired, T::Int, 5));
    add(firstRun(key::today_time_save, T::Bool, 0));
    add(firstRun(key::tired_chip, T::Int, 0));
    add(firstRun(key::tired, T::Int, 6));
    add(firstRun(key::Endless, T::Bool, 0));
    add(firstRun(key::isONE, T::Bool, 1));

    add(notAtFirstRun(ENDLESS_LEVEL_FIRST_TIME, T::Bool, 1));
    add(notAtFirstRun(key::levels_won, T::String));
    add(notAtFirstRun(APP_START_TIMES, T::Int));
    add(notAtFirstRun(LAST_RATE_SHOW_TIME, T::Int));
    add(notAtFirstRun(key::NOT_FIRST_TIME_GET_FREE_COIN, T::Bool));
    add(notAtFirstRun(key::MORE_GAME_APP_LOCAL_COUNT, T::Int));
    add(notAtFirstRun(key::MORE_GAME_APP_SERVER_COUNT, T::Int));
    add(notAtFirstRun(key::NEED_UPDATE_ICON_ID, T::Int));
    return keys;
}

}  // namespace

// The list never changes after it is built, so pointers from findProfileKey stay valid.
const std::vector<ProfileKeyInfo>& profileCatalogue() {
    static const std::vector<ProfileKeyInfo> catalogue = buildCatalogue();
    return catalogue;
}

// Gives null for a key not listed, which callers must check.
const ProfileKeyInfo* findProfileKey(std::string_view key) {
    for (const ProfileKeyInfo& info : profileCatalogue()) {
        if (key == info.key) {
            return &info;
        }
    }
    return nullptr;
}

}  // namespace vk
