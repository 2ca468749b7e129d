/*
 * Holds the drop tuning as globals that the drop code reads, and replaces them from the designer's
 * table. loadDropRateFromFile opens the csv, readDropRates builds a complete DropRates from the
 * built-in set and the rows that exist, and useDropRates then copies the whole set over the
 * globals. Reading starts from the built-in values, not from the globals, so a second load carries
 * nothing over from the first. A new tuning value has to be added to builtInDropRates,
 * readDropRates and useDropRates alike, or it is lost on the way.
 */
#include "game/equipment/drop_rate_table.h"

#include "engine/base/log.h"
#include "game/common/table_check.h"
#include "game/equipment/attack_equip_panel.h"

#include <algorithm>
#include <string>

namespace {

constexpr int BUILT_IN_BONUS_MONSTER_CNT = 3;
// A coin drop takes one of the three with equal chance, so it is worth 200 on average.
constexpr std::array<int, 3> BUILT_IN_DROP_COIN_COUNT = {100, 200, 300};
// Weights, not chances: the draw scales them by the sum over the carried guns. The five add up to
// 1, but with just the first two carried their shares are 0.25 / 0.45 and 0.2 / 0.45, about 56%
// and 44%.
constexpr std::array<float, GUN_TYPE_COUNT - 1> BUILT_IN_NORMAL_DROP_GUN_RATE = {0.25f, 0.2f, 0.2f, 0.2f, 0.15f};
constexpr std::array<float, GUN_TYPE_COUNT - 1> BUILT_IN_ENDLESS_DROP_GUN_RATE = {0.2f, 0.2f, 0.15f, 0.2f, 0.25f};
constexpr std::array<float, vk::PROP_KIND_COUNT> BUILT_IN_NORMAL_DROP_EQUIP_RATE = {0.15f, 0.15f, 0.15f, 0.15f,
                                                                                    0.15f, 0.15f, 0.1f};
// The 0 at index 5 gives that kind an empty range in the weighted draw, so its weight can't win it
// a drop in an endless run.
constexpr std::array<float, vk::PROP_KIND_COUNT> BUILT_IN_ENDLESS_DROP_EQUIP_RATE = {0.2f,  0.15f, 0.2f, 0.15f,
                                                                                     0.2f,  0.0f,  0.1f};
// The largest count of one drop: 3 gives 1, 2 or 3 with equal chance, while 1 gives a single item
// without a draw.
constexpr std::array<int, vk::PROP_KIND_COUNT> BUILT_IN_EQUIP_DROP_MAX_NUM = {3, 3, 3, 3, 2, 3, 1};
constexpr std::array<float, 3> BUILT_IN_EQUIPS_DROP_PERCENT = {0.07f, 0.09f, 0.1f};
constexpr float BUILT_IN_EQUIPS_DROP_PERCENT_BOSS_LEVEL = 0.1f;
constexpr float BUILT_IN_EQUIPS_DROP_PERCENT_ENDLESS_ORIGIN = 0.1f;
constexpr float BUILT_IN_EQUIPS_DROP_PERCENT_ENDLESS_MIN = 0.04f;
constexpr int BUILT_IN_ENDLESS_EQUIPS_PERCENT_CHANGE_STEP_TIME = 180;
constexpr float BUILT_IN_EQUIPS_DROP_PERCENT_ENDLESS_STEP = 0.02f;
// Compared with the car's life as a fraction of 1: at 0.3 or below a dying monster may leave a
// pill.
constexpr float BUILT_IN_DROP_BLOOD_RATIO = 0.3f;
// A share of the car's full life, not of the life it has lost.
constexpr float BUILT_IN_BLOOD_PILL_RESTROR_RATE = 0.3f;
constexpr int BUILT_IN_BLOOD_PILL_COOL_DOWN_TIME = 360;

}  // namespace

// These start from compile-time constants, so they hold usable values before any table is loaded.
int BONUS_MONSTER_CNT = BUILT_IN_BONUS_MONSTER_CNT;
std::array<int, 3> DROP_COIN_COUNT = BUILT_IN_DROP_COIN_COUNT;
std::array<float, GUN_TYPE_COUNT - 1> NORMAL_DROP_GUN_RATE = BUILT_IN_NORMAL_DROP_GUN_RATE;
std::array<float, GUN_TYPE_COUNT - 1> ENDLESS_DROP_GUN_RATE = BUILT_IN_ENDLESS_DROP_GUN_RATE;
std::array<float, vk::PROP_KIND_COUNT> NORMAL_DROP_EQUIP_RATE = BUILT_IN_NORMAL_DROP_EQUIP_RATE;
std::array<float, vk::PROP_KIND_COUNT> ENDLESS_DROP_EQUIP_RATE = BUILT_IN_ENDLESS_DROP_EQUIP_RATE;
std::array<int, vk::PROP_KIND_COUNT> EQUIP_DROP_MAX_NUM = BUILT_IN_EQUIP_DROP_MAX_NUM;
std::array<float, 3> EQUIPS_DROP_PERCENT = BUILT_IN_EQUIPS_DROP_PERCENT;
float EQUIPS_DROP_PERCENT_BOSS_LEVEL = BUILT_IN_EQUIPS_DROP_PERCENT_BOSS_LEVEL;
float EQUIPS_DROP_PERCENT_ENDLESS_ORIGIN = BUILT_IN_EQUIPS_DROP_PERCENT_ENDLESS_ORIGIN;
float EQUIPS_DROP_PERCENT_ENDLESS_MIN = BUILT_IN_EQUIPS_DROP_PERCENT_ENDLESS_MIN;
int ENDLESS_EQUIPS_PERCENT_CHANGE_STEP_TIME = BUILT_IN_ENDLESS_EQUIPS_PERCENT_CHANGE_STEP_TIME;
float EQUIPS_DROP_PERCENT_ENDLESS_STEP = BUILT_IN_EQUIPS_DROP_PERCENT_ENDLESS_STEP;
float DROP_BLOOD_RATIO = BUILT_IN_DROP_BLOOD_RATIO;
float BLOOD_PILL_RESTROR_RATE = BUILT_IN_BLOOD_PILL_RESTROR_RATE;
int BLOOD_PILL_COOL_DOWN_TIME = BUILT_IN_BLOOD_PILL_COOL_DOWN_TIME;

namespace vk {

// A fresh copy of the constants, independent of what the globals hold now; both the reader and the
// restore rely on that.
DropRates builtInDropRates() {
    DropRates rates;
    rates.bonusMonsters = BUILT_IN_BONUS_MONSTER_CNT;
    rates.coins = BUILT_IN_DROP_COIN_COUNT;
    rates.normalGunRate = BUILT_IN_NORMAL_DROP_GUN_RATE;
    rates.endlessGunRate = BUILT_IN_ENDLESS_DROP_GUN_RATE;
    rates.normalEquipRate = BUILT_IN_NORMAL_DROP_EQUIP_RATE;
    rates.endlessEquipRate = BUILT_IN_ENDLESS_DROP_EQUIP_RATE;
    rates.equipDropMax = BUILT_IN_EQUIP_DROP_MAX_NUM;
    rates.equipChance = BUILT_IN_EQUIPS_DROP_PERCENT;
    rates.equipChanceBossLevel = BUILT_IN_EQUIPS_DROP_PERCENT_BOSS_LEVEL;
    rates.endlessChanceOrigin = BUILT_IN_EQUIPS_DROP_PERCENT_ENDLESS_ORIGIN;
    rates.endlessChanceLowest = BUILT_IN_EQUIPS_DROP_PERCENT_ENDLESS_MIN;
    rates.endlessStepSeconds = BUILT_IN_ENDLESS_EQUIPS_PERCENT_CHANGE_STEP_TIME;
    rates.endlessChanceStep = BUILT_IN_EQUIPS_DROP_PERCENT_ENDLESS_STEP;
    rates.bloodPillRatio = BUILT_IN_DROP_BLOOD_RATIO;
    rates.bloodPillRestoreRate = BUILT_IN_BLOOD_PILL_RESTROR_RATE;
    rates.bloodPillCoolDown = BUILT_IN_BLOOD_PILL_COOL_DOWN_TIME;
    return rates;
}

// Copies without checking: limits are applied while the table is read, so a set built by other
// means must already be within them.
void useDropRates(const DropRates& rates) {
    BONUS_MONSTER_CNT = rates.bonusMonsters;
    DROP_COIN_COUNT = rates.coins;
    NORMAL_DROP_GUN_RATE = rates.normalGunRate;
    ENDLESS_DROP_GUN_RATE = rates.endlessGunRate;
    NORMAL_DROP_EQUIP_RATE = rates.normalEquipRate;
    ENDLESS_DROP_EQUIP_RATE = rates.endlessEquipRate;
    EQUIP_DROP_MAX_NUM = rates.equipDropMax;
    EQUIPS_DROP_PERCENT = rates.equipChance;
    EQUIPS_DROP_PERCENT_BOSS_LEVEL = rates.equipChanceBossLevel;
    EQUIPS_DROP_PERCENT_ENDLESS_ORIGIN = rates.endlessChanceOrigin;
    EQUIPS_DROP_PERCENT_ENDLESS_MIN = rates.endlessChanceLowest;
    ENDLESS_EQUIPS_PERCENT_CHANGE_STEP_TIME = rates.endlessStepSeconds;
    EQUIPS_DROP_PERCENT_ENDLESS_STEP = rates.endlessChanceStep;
    DROP_BLOOD_RATIO = rates.bloodPillRatio;
    BLOOD_PILL_RESTROR_RATE = rates.bloodPillRestoreRate;
    BLOOD_PILL_COOL_DOWN_TIME = rates.bloodPillCoolDown;
}

void restoreBuiltInDropRates() { useDropRates(builtInDropRates()); }

DropRates readDropRates(const TableCheck& check) {
    DropRates rates = builtInDropRates();
    const int rowCount = check.csv().getRowCount();
    // A longer table is reported too, at row 23. One of 20 rows is reported at row 20, and its
    // endless and blood-pill rows, 20 and 22, stay built-in.
    if (rowCount != DROP_ROW_COUNT) {
        check.problem(std::min(rowCount, DROP_ROW_COUNT), 0,
                      std::to_string(DROP_ROW_COUNT) + " rows expected (headings included), found " +
                          std::to_string(rowCount) + "; the missing rows keep built-in values");
    }
    // Rows count from 0, so the last one present is rowCount - 1. Each block below asks this
    // before it reads a cell.
    const auto has = [&](int row) { return row < rowCount; };
    // Weights and ratios are checked against 0 to 1; the drop chances pass a lower upper limit.
    const auto rate = [&](int row, int col, double most = 1.0) {
        return static_cast<float>(check.realCell(row, col, 0.0, most).value);
    };
    const auto whole = [&](int row, int col, int atLeast) { return check.intCell(row, col, atLeast).value; };
    if (has(DROP_ROW_BONUS_MONSTERS)) rates.bonusMonsters = whole(DROP_ROW_BONUS_MONSTERS, DROP_COL_BONUS_MONSTERS, 0);
    if (has(DROP_ROW_COINS)) {
        // Column 0 is left out: the three amounts stand in columns 1 to 3, each at least 1.
        for (std::size_t i = 0; i < rates.coins.size(); ++i) rates.coins[i] = whole(DROP_ROW_COINS, static_cast<int>(i) + 1, 1);
    }
    // Guns fill rows 4 to 8, with the normal weight in column 1 and the endless one in column 2.
    // Each row is tested by itself, so a table cut short inside the block still gives the guns it
    // has.
    for (std::size_t i = 0; i < rates.normalGunRate.size(); ++i) {
        const int row = DROP_ROW_FIRST_GUN + static_cast<int>(i);
        if (!has(row)) continue;
        rates.normalGunRate[i] = rate(row, 1);
        rates.endlessGunRate[i] = rate(row, 2);
    }
    for (std::size_t i = 0; i < rates.normalEquipRate.size(); ++i) {
        const int row = DROP_ROW_FIRST_EQUIP + static_cast<int>(i);
        if (!has(row)) continue;
        rates.normalEquipRate[i] = rate(row, 1);
        rates.endlessEquipRate[i] = rate(row, 2);
        // At least 1, since a drop can't hold fewer items than that.
        rates.equipDropMax[i] = whole(row, 3, 1);
    }
    // Chances are per monster death: above one half, every other monster would drop something.
    constexpr double mostChance = 0.5;
    if (has(DROP_ROW_CHANCES)) {
        for (std::size_t i = 0; i < rates.equipChance.size(); ++i) {
            rates.equipChance[i] = rate(DROP_ROW_CHANCES, static_cast<int>(i) + 1, mostChance);
        }
        // Column 4 follows the three chapter chances in the same row, so a fourth chapter would
        // collide with it.
        rates.equipChanceBossLevel = rate(DROP_ROW_CHANCES, 4, mostChance);
    }
    if (has(DROP_ROW_ENDLESS)) {
        rates.endlessChanceOrigin = rate(DROP_ROW_ENDLESS, 1, mostChance);
        rates.endlessChanceLowest = rate(DROP_ROW_ENDLESS, 2, mostChance);
        // The endless chance divides the run time by this step; a bad one keeps the built-in step.
        rates.endlessStepSeconds =
            check.intCellOr(DROP_ROW_ENDLESS, 3, 1, TableCheck::kLargestInt, rates.endlessStepSeconds).value;
        rates.endlessChanceStep = rate(DROP_ROW_ENDLESS, 4, mostChance);
        // The pair is reported, not corrected: both values go on as they were read.
        if (rates.endlessChanceLowest > rates.endlessChanceOrigin) {
            check.problem(DROP_ROW_ENDLESS, 2, "the lowest endless chance is above the starting chance");
        }
    }
    if (has(DROP_ROW_BLOOD_PILL)) {
        rates.bloodPillRatio = rate(DROP_ROW_BLOOD_PILL, 1);
        rates.bloodPillRestoreRate = rate(DROP_ROW_BLOOD_PILL, 2);
        // 0 is allowed; the next pill then only has to wait until the clock shows a later second.
        rates.bloodPillCoolDown = whole(DROP_ROW_BLOOD_PILL, 3, 0);
    }
    return rates;
}

}  // namespace vk

// The result of opening isn't looked at here: a reader with no rows fails every row test, so the
// built-in values are put in force and the row count is reported. The checker only lives for this
// one statement, while the reader goes to the caller.
std::unique_ptr<CSVFile> AttackEquipPanel::loadDropRateFromFile() {
    auto csv = std::make_unique<CSVFile>(",");
    csv->openFile(DropRatePath);
    vk::useDropRates(vk::readDropRates(vk::TableCheck(*csv, DropRatePath)));
    return csv;
}
