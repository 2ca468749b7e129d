// What the profile and the shop know of each prop kind, one record per kind in kind order: the name its
// level rows carry in the attack equipment table, how many levels and how many props of it a player can
// hold, what the shop charges, the profile keys of its level and count, and the name the shop shows. The battle's side of a kind
// (its pictures and its effect) is the prop catalogue's (game/equipment/prop_catalogue.h), which refers
// to these records; the per-kind tables the shop and the profile index are read off this one list.
#pragma once

#include <array>
#include <cstddef>

namespace vk {

struct PropKindRecord {
    const char* name;                  // column 0 of its rows in Data/AttackEquips.csv
    int levels;                        // its level rows: the most level a player can reach
    int mostCount;                     // the most props of it a player holds
    int unlockPrice;
    int itemPrice;                     // one prop
    std::array<int, 4> upgradePrices;  // of leaving level k at position k - 1; those past the last level never charged
    const char* levelKey;
    const char* countKey;
    const char* chineseNameKey;        // its shop name's key in fonts/strings.xml
    const char* englishName;
};

inline constexpr std::array PROP_KINDS = {
    PropKindRecord{"exploder", 5, 20, 2000, 200, {800, 1500, 3000, 6000}, "prop_lv_1", "boom_num", "prop_grenade",
                   "Grenade"},
    PropKindRecord{"molotov", 5, 20, 10000, 300, {1000, 2000, 5000, 9000}, "prop_lv_2", "burn_num", "prop_molotov",
                   "Molotov"},
    PropKindRecord{"ice", 4, 20, 15000, 400, {1500, 3000, 8000, 16000}, "prop_lv_3", "pitch_num", "prop_ice",
                   "Ice Bomb"},
    PropKindRecord{"gas_cylinder", 5, 20, 30000, 500, {1500, 3000, 7000, 12000}, "prop_lv_4", "gas_num", "prop_gas",
                   "Gas Tank"},
    PropKindRecord{"arrow_rain", 2, 10, 50000, 1500, {6000, 12000, 12001, 12001}, "prop_lv_5", "acid_num",
                   "prop_arrows", "Arrow Rain"},
    PropKindRecord{"stop_sign", 3, 20, 20000, 500, {3000, 8000, 8001, 8001}, "prop_lv_6", "signs_num", "prop_stop",
                   "Stop Sign"},
    PropKindRecord{"lightning", 1, 2, 100000, 2000, {0, 0, 0, 0}, "prop_lv_7", "lightning_num", "prop_thunder",
                   "Thunder"},
};

inline constexpr int PROP_KIND_COUNT = static_cast<int>(PROP_KINDS.size());

// One field of every record, in kind order: the tables the profile and the shop index by kind.
template <class Field>
constexpr auto eachPropKind(Field PropKindRecord::*field) {
    std::array<Field, PROP_KINDS.size()> out{};
    for (std::size_t k = 0; k < PROP_KINDS.size(); ++k) out[k] = PROP_KINDS[k].*field;
    return out;
}

}  // namespace vk
