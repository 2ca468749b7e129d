/*
 * Turns the rows of the gun file into gunDamageRangeInfos, the table that gun records are later
 * filled from. The loader resets the table, maps each data row to a kind and level by its position
 * alone, and replaces bad numbers with usable ones while logging the cell. It has to run before
 * guns are armed, or they get the built-in values.
 */
#include "game/guns/gun_table.h"

#include "engine/base/log.h"
#include "game/guns/gun.h"

#include <algorithm>
#include <cstdlib>

std::array<std::array<GUN_LEVEL_INFO, GUN_LEVEL_COUNT>, GUN_TYPE_COUNT> gunDamageRangeInfos;

namespace {

// Cuts too large a number down to the limit, so 250000 becomes 100000; smaller ones pass as read.
int reachCell(const CSVFile& csv, int row, int col) {
    const int reach = csv.getInt(row, col);
    if (reach <= GUN_LARGEST_REACH) return reach;
    engine::log("%s:%d:%d: scatter and areas reach at most %d, got %d; using %d", GunDataPath, row, col,
                GUN_LARGEST_REACH, reach, GUN_LARGEST_REACH);
    return GUN_LARGEST_REACH;
}

float floatCell(const CSVFile& csv, int row, int col) { return static_cast<float>(reachCell(csv, row, col)); }

}  // namespace

std::unique_ptr<CSVFile> Gun::loadGunDataFromFile() {
    auto csv = std::make_unique<CSVFile>(",");
    csv->openFile(GunDataPath);
    // Resetting first means rows the file lacks end up with built-in values, not those of an
    // earlier load.
    for (auto& levels : gunDamageRangeInfos) {
        levels.fill(GUN_LEVEL_INFO{});
    }

    // Row 0 is the heading. Without the max, an empty file would give -1 data rows.
    const int dataRows = std::max(csv->getRowCount() - 1, 0);
    if (dataRows > GUN_TABLE_ROWS) {
        engine::log("%s: %d gun rows, the table holds %d; rows %d to %d are ignored", GunDataPath, dataRows,
                    GUN_TABLE_ROWS, GUN_TABLE_ROWS + 1, dataRows);
    } else if (dataRows < GUN_TABLE_ROWS) {
        engine::log("%s: %d gun rows, %d expected; the rest keep built-in values", GunDataPath, dataRows,
                    GUN_TABLE_ROWS);
    }
    const int rows = std::min(dataRows, GUN_TABLE_ROWS);
    // Row 8 gives (8 - 1) / 6 = 1 and (8 - 1) % 6 = 1: the MP5 at level 2.
    for (int row = 1; row <= rows; ++row) {
        GUN_LEVEL_INFO& info = gunDamageRangeInfos[static_cast<std::size_t>((row - 1) / GUN_LEVEL_COUNT)]
                                                  [static_cast<std::size_t>((row - 1) % GUN_LEVEL_COUNT)];
        info.damage = csv->getInt(row, GUN_COL_DAMAGE);
        if (info.damage < 0) {
            // A negative hit would heal the monster it strikes.
            engine::log("%s:%d:%d: damage must be 0 or more, got %d; using 0", GunDataPath, row, GUN_COL_DAMAGE,
                        info.damage);
            info.damage = 0;
        }
        info.spread = reachCell(*csv, row, GUN_COL_SPREAD);
        const int shotsPerMinute = csv->getInt(row, GUN_COL_SHOTS_PER_MINUTE);
        // 300 shots a minute become 0.2 seconds. In the other case the interval keeps the one
        // second set by the reset above.
        if (shotsPerMinute > 0) {
            info.fireInterval = 60.0f / static_cast<float>(shotsPerMinute);
        } else {
            // 60 / 0 would stop the gun for ever; a negative interval means nothing to a timer.
            engine::log("%s:%d:%d: shots per minute must be above 0, got \"%s\"; firing once a second",
                        GunDataPath, row, GUN_COL_SHOTS_PER_MINUTE, csv->getData(row, GUN_COL_SHOTS_PER_MINUTE));
        }
        info.range.inner = {floatCell(*csv, row, GUN_COL_INNER_WIDTH), floatCell(*csv, row, GUN_COL_INNER_HEIGHT)};
        info.range.outer = {floatCell(*csv, row, GUN_COL_OUTER_WIDTH), floatCell(*csv, row, GUN_COL_OUTER_HEIGHT)};
    }
    return csv;
}
