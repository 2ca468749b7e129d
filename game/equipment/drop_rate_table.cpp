#include "game/equipment/drop_rate_table.h"

#include "engine/base/log.h"
#include "game/equipment/attack_equip_panel.h"

#include <cstdlib>

namespace {

constexpr int BUILT_IN_BONUS_MONSTER_CNT = 3;
constexpr std::array<int, 3> BUILT_IN_DROP_COIN_COUNT = {100, 200, 300};
constexpr std::array<float, GUN_TYPE_COUNT - 1> BUILT_IN_NORMAL_DROP_GUN_RATE = {0.25f, 0.2f, 0.2f, 0.2f, 0.15f};
constexpr std::array<float, GUN_TYPE_COUNT - 1> BUILT_IN_ENDLESS_DROP_GUN_RATE = {0.2f, 0.2f, 0.15f, 0.2f, 0.25f};
constexpr std::array<float, vk::PROP_KIND_COUNT> BUILT_IN_NORMAL_DROP_EQUIP_RATE = {0.15f, 0.15f, 0.15f, 0.15f,
                                                                                    0.15f, 0.15f, 0.1f};
constexpr std::array<float, vk::PROP_KIND_COUNT> BUILT_IN_ENDLESS_DROP_EQUIP_RATE = {0.2f,  0.15f, 0.2f, 0.15f,
                                                                                     0.2f,  0.0f,  0.1f};
constexpr std::array<int, vk::PROP_KIND_COUNT> BUILT_IN_EQUIP_DROP_MAX_NUM = {3, 3, 3, 3, 2, 3, 1};
constexpr std::array<float, 3> BUILT_IN_EQUIPS_DROP_PERCENT = {0.07f, 0.09f, 0.1f};
constexpr float BUILT_IN_EQUIPS_DROP_PERCENT_BOSS_LEVEL = 0.1f;
constexpr float BUILT_IN_EQUIPS_DROP_PERCENT_ENDLESS_ORIGIN = 0.1f;
constexpr float BUILT_IN_EQUIPS_DROP_PERCENT_ENDLESS_MIN = 0.04f;
constexpr int BUILT_IN_ENDLESS_EQUIPS_PERCENT_CHANGE_STEP_TIME = 180;
constexpr float BUILT_IN_EQUIPS_DROP_PERCENT_ENDLESS_STEP = 0.02f;
constexpr float BUILT_IN_DROP_BLOOD_RATIO = 0.3f;
constexpr float BUILT_IN_BLOOD_PILL_RESTROR_RATE = 0.3f;
constexpr int BUILT_IN_BLOOD_PILL_COOL_DOWN_TIME = 360;

}  // namespace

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

void restoreBuiltInDropRates() {
    BONUS_MONSTER_CNT = BUILT_IN_BONUS_MONSTER_CNT;
    DROP_COIN_COUNT = BUILT_IN_DROP_COIN_COUNT;
    NORMAL_DROP_GUN_RATE = BUILT_IN_NORMAL_DROP_GUN_RATE;
    ENDLESS_DROP_GUN_RATE = BUILT_IN_ENDLESS_DROP_GUN_RATE;
    NORMAL_DROP_EQUIP_RATE = BUILT_IN_NORMAL_DROP_EQUIP_RATE;
    ENDLESS_DROP_EQUIP_RATE = BUILT_IN_ENDLESS_DROP_EQUIP_RATE;
    EQUIP_DROP_MAX_NUM = BUILT_IN_EQUIP_DROP_MAX_NUM;
    EQUIPS_DROP_PERCENT = BUILT_IN_EQUIPS_DROP_PERCENT;
    EQUIPS_DROP_PERCENT_BOSS_LEVEL = BUILT_IN_EQUIPS_DROP_PERCENT_BOSS_LEVEL;
    EQUIPS_DROP_PERCENT_ENDLESS_ORIGIN = BUILT_IN_EQUIPS_DROP_PERCENT_ENDLESS_ORIGIN;
    EQUIPS_DROP_PERCENT_ENDLESS_MIN = BUILT_IN_EQUIPS_DROP_PERCENT_ENDLESS_MIN;
    ENDLESS_EQUIPS_PERCENT_CHANGE_STEP_TIME = BUILT_IN_ENDLESS_EQUIPS_PERCENT_CHANGE_STEP_TIME;
    EQUIPS_DROP_PERCENT_ENDLESS_STEP = BUILT_IN_EQUIPS_DROP_PERCENT_ENDLESS_STEP;
    DROP_BLOOD_RATIO = BUILT_IN_DROP_BLOOD_RATIO;
    BLOOD_PILL_RESTROR_RATE = BUILT_IN_BLOOD_PILL_RESTROR_RATE;
    BLOOD_PILL_COOL_DOWN_TIME = BUILT_IN_BLOOD_PILL_COOL_DOWN_TIME;
}

}  // namespace vk

namespace {

// A row the file does not have keeps the built-in values; a missing cell of a present row reads 0.
class DropRows {
public:
    explicit DropRows(const CSVFile& csv) : csv_(csv) {}

    bool has(int row) const { return row < csv_.getRowCount(); }
    int intCell(int row, int col) const { return csv_.getInt(row, col); }
    float floatCell(int row, int col) const { return static_cast<float>(std::atof(csv_.getData(row, col))); }

private:
    const CSVFile& csv_;
};

}  // namespace

std::unique_ptr<CSVFile> AttackEquipPanel::loadDropRateFromFile() {
    auto csv = std::make_unique<CSVFile>(",");
    csv->openFile(DropRatePath);
    vk::restoreBuiltInDropRates();
    if (csv->getRowCount() < DROP_ROW_COUNT) {
        engine::log("%s: %d rows, %d expected; the missing rows keep built-in values", DropRatePath,
                    csv->getRowCount(), DROP_ROW_COUNT);
    }
    const DropRows rows(*csv);

    if (rows.has(DROP_ROW_BONUS_MONSTERS)) {
        BONUS_MONSTER_CNT = rows.intCell(DROP_ROW_BONUS_MONSTERS, DROP_COL_BONUS_MONSTERS);
    }
    if (rows.has(DROP_ROW_COINS)) {
        for (std::size_t i = 0; i < DROP_COIN_COUNT.size(); ++i) {
            DROP_COIN_COUNT[i] = rows.intCell(DROP_ROW_COINS, static_cast<int>(i) + 1);
        }
    }
    for (std::size_t i = 0; i < NORMAL_DROP_GUN_RATE.size(); ++i) {
        const int row = DROP_ROW_FIRST_GUN + static_cast<int>(i);
        if (rows.has(row)) {
            NORMAL_DROP_GUN_RATE[i] = rows.floatCell(row, 1);
            ENDLESS_DROP_GUN_RATE[i] = rows.floatCell(row, 2);
        }
    }
    for (std::size_t i = 0; i < NORMAL_DROP_EQUIP_RATE.size(); ++i) {
        const int row = DROP_ROW_FIRST_EQUIP + static_cast<int>(i);
        if (rows.has(row)) {
            NORMAL_DROP_EQUIP_RATE[i] = rows.floatCell(row, 1);
            ENDLESS_DROP_EQUIP_RATE[i] = rows.floatCell(row, 2);
            EQUIP_DROP_MAX_NUM[i] = rows.intCell(row, 3);
        }
    }
    if (rows.has(DROP_ROW_CHANCES)) {
        for (std::size_t i = 0; i < EQUIPS_DROP_PERCENT.size(); ++i) {
            EQUIPS_DROP_PERCENT[i] = rows.floatCell(DROP_ROW_CHANCES, static_cast<int>(i) + 1);
        }
        EQUIPS_DROP_PERCENT_BOSS_LEVEL = rows.floatCell(DROP_ROW_CHANCES, 4);
    }
    if (rows.has(DROP_ROW_ENDLESS)) {
        EQUIPS_DROP_PERCENT_ENDLESS_ORIGIN = rows.floatCell(DROP_ROW_ENDLESS, 1);
        EQUIPS_DROP_PERCENT_ENDLESS_MIN = rows.floatCell(DROP_ROW_ENDLESS, 2);
        const int stepTime = rows.intCell(DROP_ROW_ENDLESS, 3);
        // The endless chance divides the run time by this step.
        if (stepTime >= 1) {
            ENDLESS_EQUIPS_PERCENT_CHANGE_STEP_TIME = stepTime;
        } else {
            engine::log("%s:%d:3: the endless step time must be at least 1 second, got \"%s\"; using %d",
                        DropRatePath, DROP_ROW_ENDLESS, csv->getData(DROP_ROW_ENDLESS, 3),
                        ENDLESS_EQUIPS_PERCENT_CHANGE_STEP_TIME);
        }
        EQUIPS_DROP_PERCENT_ENDLESS_STEP = rows.floatCell(DROP_ROW_ENDLESS, 4);
    }
    if (rows.has(DROP_ROW_BLOOD_PILL)) {
        DROP_BLOOD_RATIO = rows.floatCell(DROP_ROW_BLOOD_PILL, 1);
        BLOOD_PILL_RESTROR_RATE = rows.floatCell(DROP_ROW_BLOOD_PILL, 2);
        BLOOD_PILL_COOL_DOWN_TIME = rows.intCell(DROP_ROW_BLOOD_PILL, 3);
    }
    return csv;
}
