#include "game/equipment/equip_tables.h"

#include "engine/base/log.h"
#include "game/equipment/attack_equip_panel.h"

#include <cstdlib>

std::array<EQUIP_INFO, EXPLODER_LV_CNT> EXPLODER_INFO;
std::array<EQUIP_AREA_INFO, MOLOTOV_LV_CNT> MOLOTOVE_INFO;
std::array<EQUIP_AREA_INFO, ICE_LV_CNT> ICE_INFO;
std::array<EQUIP_AREA_INFO, GAS_CYLINDER_LV_CNT> GAS_CYLINDER_INFO;
std::array<int, ARROW_RAIN_LV_CNT> ARROW_RAIN_INFO;
std::array<int, STOP_SIGN_LV_CNT> STOP_SIGN_INFO;
std::array<int, LIGHTING_LV_CNT> LIGHTING_INFO;

std::array<int, ROCK_LV_CNT> ROCK_INFO;
std::array<int, PLATE_LV_CNT> PLATE_INFO;
std::array<EQUIP_INFO, MISSILE_LV_CNT> MISSILE_INFO;
std::array<int, FENCE_LV_CNT> FENCE_INFO;
std::array<EQUIP_INFO, MINE_LV_CNT> MINE_INFO;

namespace {

// Reads consecutive level rows of one file into its tables, starting after the header.
class LevelRows {
public:
    LevelRows(const CSVFile& csv, const char* path) : csv_(csv), path_(path) {}

    template <std::size_t N>
    void values(std::array<int, N>& table) {
        for (int& value : table) {
            value = valueCell(next());
        }
    }

    template <std::size_t N>
    void areas(std::array<EQUIP_AREA_INFO, N>& table) {
        for (EQUIP_AREA_INFO& info : table) {
            const int row = next();
            info = {valueCell(row), floatCell(row, EQUIP_COL_WIDTH), floatCell(row, EQUIP_COL_HEIGHT)};
        }
    }

    template <std::size_t N>
    void damageAreas(std::array<EQUIP_INFO, N>& table) {
        for (EQUIP_INFO& info : table) {
            const int row = next();
            info.damage = valueCell(row);
            info.inner = {0.0f, 0.0f, floatCell(row, EQUIP_COL_WIDTH), floatCell(row, EQUIP_COL_HEIGHT)};
            info.outer = {floatCell(row, EQUIP_COL_OUTER_WIDTH), floatCell(row, EQUIP_COL_OUTER_HEIGHT)};
        }
    }

private:
    int next() { return row_++; }
    int intCell(int row, int col) const { return csv_.getInt(row, col); }
    // Damage, seconds, hit points or life: a negative one would heal monsters or take life from the car.
    int valueCell(int row) const {
        const int value = intCell(row, EQUIP_COL_VALUE);
        if (value >= 0) return value;
        engine::log("%s:%d:%d: the value must be 0 or more, got %d; using 0", path_, row, EQUIP_COL_VALUE, value);
        return 0;
    }
    float floatCell(int row, int col) const { return static_cast<float>(intCell(row, col)); }

    const CSVFile& csv_;
    const char* path_;
    int row_ = 1;
};

// Reads one equipment file and says when its level rows do not fill the tables exactly.
std::unique_ptr<CSVFile> openLevelFile(const char* path, int expected) {
    auto csv = std::make_unique<CSVFile>(",");
    csv->openFile(path);
    const int dataRows = csv->getRowCount() - 1;
    if (dataRows > expected) {
        engine::log("%s: %d level rows, the tables hold %d; rows %d to %d are ignored", path, dataRows, expected,
                    expected + 1, dataRows);
    } else if (dataRows < expected) {
        engine::log("%s: %d level rows, %d expected; the missing levels read 0", path, dataRows < 0 ? 0 : dataRows,
                    expected);
    }
    return csv;
}

}  // namespace

std::unique_ptr<CSVFile> AttackEquipPanel::loadAttackEquipsFromFile() {
    std::unique_ptr<CSVFile> csv = openLevelFile(AttackEquipsDataPath, ATTACK_EQUIP_ROWS);
    LevelRows rows(*csv, AttackEquipsDataPath);
    rows.damageAreas(EXPLODER_INFO);
    rows.areas(MOLOTOVE_INFO);
    rows.areas(ICE_INFO);
    rows.areas(GAS_CYLINDER_INFO);
    rows.values(ARROW_RAIN_INFO);
    rows.values(STOP_SIGN_INFO);
    rows.values(LIGHTING_INFO);
    return csv;
}

std::unique_ptr<CSVFile> AttackEquipPanel::loadDefenseEquipsFromFile() {
    std::unique_ptr<CSVFile> csv = openLevelFile(DefenseEquipsDataPath, DEFENSE_EQUIP_ROWS);
    LevelRows rows(*csv, DefenseEquipsDataPath);
    rows.values(ROCK_INFO);
    rows.values(PLATE_INFO);
    rows.damageAreas(MISSILE_INFO);
    rows.values(FENCE_INFO);
    rows.damageAreas(MINE_INFO);
    return csv;
}
