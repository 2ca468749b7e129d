/*
 * Fills two global arrays, indexed by monster kind, from two CSV files, and works out walking
 * times from them. Row 0 is the heading, so kind k is read from row k + 1. Both loaders reset the
 * whole array before reading, which leaves kinds without a row at their defaults. The animation
 * names are pointers into the CSV text, so the returned file must outlive their use, or
 * forgetMonsterTableText must run before it is freed.
 */
#include "game/monsters/monster_table.h"

#include "engine/base/log.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_constants.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

std::array<MONSTER_INFO, MONSTER_TYPE_COUNT> monsterInfo;
std::array<MONSTER_POS_INFO, MONSTER_TYPE_COUNT> monsterPosInfo;

namespace {

// Rows a kind table can take; extra rows are named in the log and left unread.
int kindRowsToRead(const CSVFile& csv, const char* path) {
    // The heading row is not counted, and the lower bound of 0 covers an empty file. A file of 31
    // rows has 30 kinds: rows 27 to 30 are ignored. One of 21 rows fills kinds 0 to 19.
    const int dataRows = std::max(csv.getRowCount() - 1, 0);
    if (dataRows > MONSTER_TYPE_COUNT) {
        engine::log("%s: %d kind rows, the table holds %d; rows %d to %d are ignored", path, dataRows,
                    MONSTER_TYPE_COUNT, MONSTER_TYPE_COUNT + 1, dataRows);
    } else if (dataRows < MONSTER_TYPE_COUNT) {
        engine::log("%s: %d kind rows, %d expected; kinds %d to %d keep zero values", path, dataRows,
                    MONSTER_TYPE_COUNT, dataRows, MONSTER_TYPE_COUNT - 1);
    }
    return std::min(dataRows, MONSTER_TYPE_COUNT);
}

// Both limits are allowed: 2000 passes, while 2001 becomes 0 and is not cut back to 2000.
float offsetCell(const CSVFile& csv, int row, int col) {
    const int offset = csv.getInt(row, col);
    if (offset < -MONSTER_LARGEST_OFFSET || offset > MONSTER_LARGEST_OFFSET) {
        engine::log("%s:%d:%d: an offset reaches at most %d either way, got %d; using 0", MonsterPositionDataPath, row,
                    col, MONSTER_LARGEST_OFFSET, offset);
        return 0;
    }
    return static_cast<float>(offset);
}

}  // namespace

std::unique_ptr<CSVFile> Monster::loadMonsterDataFromFile() {
    auto csv = std::make_unique<CSVFile>(",");
    csv->openFile(MonsterDataPath);
    // The kind number is set for the whole array here, so a record without a row still knows its
    // type.
    for (MONSTER_TYPE kind = 0; kind < MONSTER_TYPE_COUNT; ++kind) {
        monsterInfo[static_cast<std::size_t>(kind)] = MONSTER_INFO{};
        monsterInfo[static_cast<std::size_t>(kind)].type = kind;
    }
    const int rows = kindRowsToRead(*csv, MonsterDataPath);
    for (MONSTER_TYPE kind = 0; kind < rows; ++kind) {
        const int row = kind + 1;
        MONSTER_INFO& info = monsterInfo[static_cast<std::size_t>(kind)];
        info.life = csv->getInt(row, MONSTER_COL_LIFE);
        if (info.life < 1) {
            // No shot could kill a monster without life, and its battle would never end.
            engine::log("%s:%d:%d: a monster's life is at least 1, got %d; using 1", MonsterDataPath, row,
                        MONSTER_COL_LIFE, info.life);
            info.life = 1;
        }
        info.damage = csv->getInt(row, MONSTER_COL_DAMAGE);
        info.walkTime = csv->getInt(row, MONSTER_COL_WALK_TIME);
        // Only the exact text "1" sets the flag; "true" or an empty cell gives false. The flying
        // flag below follows the same rule.
        info.isBoss = std::strcmp(csv->getData(row, MONSTER_COL_IS_BOSS), "1") == 0;
        info.armatureName = csv->getData(row, MONSTER_COL_ARMATURE);
        const char* death = csv->getData(row, MONSTER_COL_DEATH_ARMATURE);
        // The "0" marker becomes null, so users of the record must test this pointer before making
        // a death armature.
        info.deathArmatureName = std::strcmp(death, NO_DEATH_ARMATURE) == 0 ? nullptr : death;
        info.isFlying = std::strcmp(csv->getData(row, MONSTER_COL_IS_FLYING), "1") == 0;
        info.score = csv->getInt(row, MONSTER_COL_SCORE);
        info.fireAnimKind = csv->getInt(row, MONSTER_COL_FIRE_ANIM);
    }
    return csv;
}

// Reads four x, y pairs in column order: score 2 and 3, death 4 and 5, bullet 6 and 7, fire 8 and
// 9. The offsets are copied as numbers, so these records do not depend on the returned file
// staying alive.
std::unique_ptr<CSVFile> Monster::loadMonsterPositonsFromFile() {
    auto csv = std::make_unique<CSVFile>(",");
    csv->openFile(MonsterPositionDataPath);
    monsterPosInfo.fill(MONSTER_POS_INFO{});
    const int rows = kindRowsToRead(*csv, MonsterPositionDataPath);
    for (MONSTER_TYPE kind = 0; kind < rows; ++kind) {
        const int row = kind + 1;
        const int col = MONSTER_POS_COL_FIRST;
        MONSTER_POS_INFO& info = monsterPosInfo[static_cast<std::size_t>(kind)];
        info.scoreOffset = {offsetCell(*csv, row, col), offsetCell(*csv, row, col + 1)};
        info.deathOffset = {offsetCell(*csv, row, col + 2), offsetCell(*csv, row, col + 3)};
        info.bulletOffset = {offsetCell(*csv, row, col + 4), offsetCell(*csv, row, col + 5)};
        info.fireOffset = {offsetCell(*csv, row, col + 6), offsetCell(*csv, row, col + 7)};
    }
    return csv;
}

namespace vk {

// Numbers and flags stay usable afterwards. The armature name becomes an empty text, not null,
// while the death name becomes null, which already means none.
void forgetMonsterTableText() {
    for (MONSTER_INFO& info : monsterInfo) {
        info.armatureName = "";
        info.deathArmatureName = nullptr;
    }
}

float walkTimeFor(MONSTER_TYPE kind, int distance) {
    if (!isMonsterType(kind)) {
        engine::log("vk::walkTimeFor: no monster kind %d", kind);
        return 0.0f;
    }
    // Wide enough that a designer's huge walking time cannot overflow the product.
    const long long product = static_cast<long long>(distance) * monsterInfo[static_cast<std::size_t>(kind)].walkTime;
    // The fraction is dropped before the conversion to float: for a range of 1000, a walking time
    // of 10 and a distance of 250 give 2500 / 1000 = 2 seconds.
    return static_cast<float>(product / MONSTER_X_RANGE);
}

}  // namespace vk
