/*
 * Turns the gun CSV into the table from which initOneGunInfo takes a gun's damage, spread, fire
 * interval and range. The loader resets every entry, then reads the data rows in order through
 * readGunRow, all levels of one kind before the next kind. Entries without a row keep the reset
 * values. Load the table before a run's guns are built, since their records copy from it.
 */
#include "game/guns/gun_table.h"

#include "engine/base/log.h"
#include "game/common/table_check.h"
#include "game/guns/gun.h"

#include <algorithm>
#include <cstdlib>

std::array<std::array<GUN_LEVEL_INFO, GUN_LEVEL_COUNT>, GUN_TYPE_COUNT> gunDamageRangeInfos;

std::unique_ptr<CSVFile> Gun::loadGunDataFromFile() {
    auto csv = std::make_unique<CSVFile>(",");
    csv->openFile(GunDataPath);
    for (auto& levels : gunDamageRangeInfos) {
        levels.fill(GUN_LEVEL_INFO{});
    }

    const vk::TableCheck check(*csv, GunDataPath);
    // Row 0 is the header. With no rows at all the subtraction gives -1, hence the floor of 0.
    const int dataRows = std::max(csv->getRowCount() - 1, 0);
    if (dataRows > GUN_TABLE_ROWS) {
        engine::log("%s: %d gun rows, the table holds %d; rows %d to %d are ignored", GunDataPath, dataRows,
                    GUN_TABLE_ROWS, GUN_TABLE_ROWS + 1, dataRows);
    } else if (dataRows < GUN_TABLE_ROWS) {
        engine::log("%s: %d gun rows, %d expected; the rest keep built-in values", GunDataPath, dataRows,
                    GUN_TABLE_ROWS);
    }
    const int rows = std::min(dataRows, GUN_TABLE_ROWS);
    for (int row = 1; row <= rows; ++row) {
        // Row 1 is kind 0 at level index 0; row GUN_LEVEL_COUNT + 1 is kind 1 at level index 0.
        GUN_LEVEL_INFO& info = gunDamageRangeInfos[static_cast<std::size_t>((row - 1) / GUN_LEVEL_COUNT)]
                                                  [static_cast<std::size_t>((row - 1) % GUN_LEVEL_COUNT)];
        info = vk::readGunRow(check, row);
    }
    return csv;
}

namespace vk {

GUN_LEVEL_INFO readGunRow(const TableCheck& check, int row) {
    check.expectColumns(row, GUN_COLUMN_COUNT);
    const auto reach = [&](int col, int atLeast) {
        return check.intCell(row, col, atLeast, GUN_LARGEST_REACH).value;
    };
    GUN_LEVEL_INFO info;
    info.damage = check.intCell(row, GUN_COL_DAMAGE, 1).value;
    info.spread = reach(GUN_COL_SPREAD, 0);
    // 60 / 0 would stop the gun for ever; a negative interval means nothing to a timer.
    constexpr int oncePerSecond = 60;
    // 120 shots a minute give 60 / 120 = 0.5 seconds between shots; the fallback of 60 gives 1
    // second.
    info.fireInterval =
        60.0f / static_cast<float>(check.intCellOr(row, GUN_COL_SHOTS_PER_MINUTE, 1, TableCheck::kLargestInt, oncePerSecond).value);
    info.range.inner = {static_cast<float>(reach(GUN_COL_INNER_WIDTH, 1)), static_cast<float>(reach(GUN_COL_INNER_HEIGHT, 1))};
    info.range.outer = {static_cast<float>(reach(GUN_COL_OUTER_WIDTH, 0)), static_cast<float>(reach(GUN_COL_OUTER_HEIGHT, 0))};
    return info;
}

}  // namespace vk
