// The drop tuning values of Data/probability.csv: bonus monsters per battle, coin drops, the weights of
// dropped guns and equipment, drop chances and the blood-pill rule. They hold built-in values until
// AttackEquipPanel::loadDropRateFromFile overwrites them.
#pragma once

#include "game/common/gun_constants.h"
#include "game/economy/profile_limits.h"

#include <array>

inline constexpr const char* DropRatePath = "Data/probability.csv";

// Rows of probability.csv (the others are headings for the designer).
inline constexpr int DROP_ROW_BONUS_MONSTERS = 1;
inline constexpr int DROP_ROW_COINS = 2;
inline constexpr int DROP_ROW_FIRST_GUN = 4;       // guns 1..5
inline constexpr int DROP_ROW_FIRST_EQUIP = 10;    // prop indices 0..6
inline constexpr int DROP_ROW_CHANCES = 18;
inline constexpr int DROP_ROW_ENDLESS = 20;
inline constexpr int DROP_ROW_BLOOD_PILL = 22;
inline constexpr int DROP_ROW_COUNT = 23;
inline constexpr int DROP_COL_BONUS_MONSTERS = 2;

extern int BONUS_MONSTER_CNT;
extern std::array<int, 3> DROP_COIN_COUNT;
// Weight of guns 1..5 (entry = gun index - 1).
extern std::array<float, GUN_TYPE_COUNT - 1> NORMAL_DROP_GUN_RATE;
extern std::array<float, GUN_TYPE_COUNT - 1> ENDLESS_DROP_GUN_RATE;
// Weight and largest drop of each prop index.
extern std::array<float, vk::PROP_KIND_COUNT> NORMAL_DROP_EQUIP_RATE;
extern std::array<float, vk::PROP_KIND_COUNT> ENDLESS_DROP_EQUIP_RATE;
extern std::array<int, vk::PROP_KIND_COUNT> EQUIP_DROP_MAX_NUM;
// Drop chance per normal-monster death, by chapter, and on a chapter's fifth level.
extern std::array<float, 3> EQUIPS_DROP_PERCENT;
extern float EQUIPS_DROP_PERCENT_BOSS_LEVEL;
extern float EQUIPS_DROP_PERCENT_ENDLESS_ORIGIN;
extern float EQUIPS_DROP_PERCENT_ENDLESS_MIN;
extern int ENDLESS_EQUIPS_PERCENT_CHANGE_STEP_TIME;   // seconds, always at least 1
extern float EQUIPS_DROP_PERCENT_ENDLESS_STEP;
extern float DROP_BLOOD_RATIO;
extern float BLOOD_PILL_RESTROR_RATE;
extern int BLOOD_PILL_COOL_DOWN_TIME;                 // seconds

namespace vk {

class TableCheck;

// Every drop tuning value at once, as the globals above hold them.
struct DropRates {
    int bonusMonsters = 0;
    std::array<int, 3> coins{};
    std::array<float, GUN_TYPE_COUNT - 1> normalGunRate{};
    std::array<float, GUN_TYPE_COUNT - 1> endlessGunRate{};
    std::array<float, PROP_KIND_COUNT> normalEquipRate{};
    std::array<float, PROP_KIND_COUNT> endlessEquipRate{};
    std::array<int, PROP_KIND_COUNT> equipDropMax{};
    std::array<float, 3> equipChance{};
    float equipChanceBossLevel = 0.0f;
    float endlessChanceOrigin = 0.0f;
    float endlessChanceLowest = 0.0f;
    int endlessStepSeconds = 1;
    float endlessChanceStep = 0.0f;
    float bloodPillRatio = 0.0f;
    float bloodPillRestoreRate = 0.0f;
    int bloodPillCoolDown = 0;
};

DropRates builtInDropRates();
// The table as the game takes it, each cell checked through `check` (and so reported once); a row the
// table does not have keeps its built-in values.
DropRates readDropRates(const TableCheck& check);
void useDropRates(const DropRates& rates);

// Puts every drop tuning value back to its built-in value.
void restoreBuiltInDropRates();

}  // namespace vk
