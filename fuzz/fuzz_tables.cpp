// The CSV reader and every table loader: the first byte picks the table, the rest is its text, written
// over the packaged file; the loader reads it and every cell is checked as a number.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/fuzz_engine.h"
#include "game/common/csv_file.h"
#include "game/common/table_check.h"
#include "game/equipment/attack_equip_panel.h"
#include "game/equipment/drop_rate_table.h"
#include "game/equipment/equip_tables.h"
#include "game/guns/gun.h"
#include "game/guns/gun_table.h"
#include "game/monsters/level_table.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_table.h"

namespace {

struct Table {
    const char* path;
    std::unique_ptr<CSVFile> (*load)();
};

const Table kTables[] = {
    {LevelDataPath, Monster::loadLevelDataFromFile},
    {MonsterDataPath, Monster::loadMonsterDataFromFile},
    {MonsterPositionDataPath, Monster::loadMonsterPositonsFromFile},
    {GunDataPath, Gun::loadGunDataFromFile},
    {AttackEquipsDataPath, AttackEquipPanel::loadAttackEquipsFromFile},
    {DefenseEquipsDataPath, AttackEquipPanel::loadDefenseEquipsFromFile},
    {DropRatePath, AttackEquipPanel::loadDropRateFromFile},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vkfuzz::setUpEngine();
    if (size < 1) return 0;
    const Table& table = kTables[data[0] % std::size(kTables)];
    vkfuzz::writeFile(table.path, data + 1, size - 1);
    std::unique_ptr<CSVFile> csv = table.load();
    if (csv) {
        const vk::TableCheck check(*csv, table.path, [](const engine::DataProblem&) {});
        for (int row = 0; row < csv->getRowCount(); ++row) {
            for (int col = 0; col < csv->getColumnCount(row); ++col) {
                check.intCell(row, col, -1000, 1000);
                check.realCell(row, col, -1.0, 1.0);
            }
        }
    }
    vk::forgetMonsterTableText();
    return 0;
}
