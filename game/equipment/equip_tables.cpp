#include "game/equipment/equip_tables.h"

#include "engine/base/log.h"
#include "game/common/table_check.h"
#include "game/equipment/attack_equip_panel.h"
#include "game/equipment/prop_catalogue.h"

#include <cstdlib>

std::array<int, ROCK_LV_CNT> ROCK_INFO;
std::array<int, PLATE_LV_CNT> PLATE_INFO;
std::array<EQUIP_INFO, MISSILE_LV_CNT> MISSILE_INFO;
std::array<int, FENCE_LV_CNT> FENCE_INFO;
std::array<EQUIP_INFO, MINE_LV_CNT> MINE_INFO;

namespace {

// Reads consecutive level rows of one file into its tables, starting after the header.
class LevelRows {
public:
    LevelRows(const CSVFile& csv, const char* path) : check_(csv, path) {}

    template <std::size_t N>
    void values(std::array<int, N>& table) {
        for (int& value : table) value = next(0).value;
    }

    template <std::size_t N>
    void damageAreas(std::array<EQUIP_INFO, N>& table) {
        for (EQUIP_INFO& info : table) {
            const vk::EquipRow row = next(4);
            info.damage = row.value;
            info.inner = {0.0f, 0.0f, static_cast<float>(row.sizes[0]), static_cast<float>(row.sizes[1])};
            info.outer = {static_cast<float>(row.sizes[2]), static_cast<float>(row.sizes[3])};
        }
    }

private:
    // A row the file does not have reads 0, as it did before the table was checked.
    vk::EquipRow next(int areaColumns) {
        const int row = row_++;
        if (row >= check_.csv().getRowCount()) return {};
        return vk::readEquipRow(check_, row, areaColumns);
    }

    vk::TableCheck check_;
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
    auto csv = std::make_unique<CSVFile>(",");
    csv->openFile(AttackEquipsDataPath);
    vk::propCatalogue().readRows(vk::TableCheck(*csv, AttackEquipsDataPath));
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

namespace vk {

EquipRow readEquipRow(const TableCheck& check, int row, int areaColumns) {
    check.expectColumns(row, EQUIP_COL_VALUE + 1 + areaColumns);
    // Damage, seconds, hit points or life: none of them does anything at 0, and a negative one would heal
    // monsters or take life from the car.
    EquipRow out;
    out.value = check.intCell(row, EQUIP_COL_VALUE, 1).value;
    for (int i = 0; i < areaColumns && i < static_cast<int>(out.sizes.size()); ++i) {
        out.sizes[static_cast<std::size_t>(i)] = check.intCell(row, EQUIP_COL_WIDTH + i, 1).value;
    }
    return out;
}

}  // namespace vk
