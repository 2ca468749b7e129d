/*
 * Fills the two global arrays of monster records from their CSV tables and answers questions about
 * them. Each loader resets its array, opens the file and has a row reader turn rows into records,
 * with every numeric cell passed through a TableCheck together with its lowest allowed value. Row
 * 0 is the heading, so kind k is read from row k + 1. The names in monsterInfo are pointers into
 * the loaded text, so the CSVFile a loader returns must outlive them, or forgetMonsterTableText
 * must run before it is freed.
 */
#include "game/monsters/monster_table.h"

#include "engine/base/log.h"
#include "game/common/table_check.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_constants.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

// Indexed by kind, as is monsterPosInfo below, so a kind must be in 0 to MONSTER_TYPE_COUNT - 1
// before it is used here.
std::array<MONSTER_INFO, MONSTER_TYPE_COUNT> monsterInfo;
std::array<MONSTER_POS_INFO, MONSTER_TYPE_COUNT> monsterPosInfo;

namespace {

// Rows a kind table can take; extra rows are named in the log and left unread.
int kindRowsToRead(const CSVFile& csv, const char* path) {
    // The heading row is not a kind. The max keeps an empty table at 0 rows instead of -1.
    const int dataRows = std::max(csv.getRowCount() - 1, 0);
    if (dataRows > MONSTER_TYPE_COUNT) {
        engine::log("%s: %d kind rows, the table holds %d; rows %d to %d are ignored", path, dataRows,
                    MONSTER_TYPE_COUNT, MONSTER_TYPE_COUNT + 1, dataRows);
    } else if (dataRows < MONSTER_TYPE_COUNT) {
        // Kinds count from 0: with 5 data rows, kinds 0 to 4 are filled and the first one left at
        // zero is kind 5.
        engine::log("%s: %d kind rows, %d expected; kinds %d to %d keep zero values", path, dataRows,
                    MONSTER_TYPE_COUNT, dataRows, MONSTER_TYPE_COUNT - 1);
    }
    return std::min(dataRows, MONSTER_TYPE_COUNT);
}

}  // namespace

std::unique_ptr<CSVFile> Monster::loadMonsterDataFromFile() {
    auto csv = std::make_unique<CSVFile>(",");
    csv->openFile(MonsterDataPath);
    // Every record is reset before any row is read, so a kind without a row has default values and
    // its own type, not values from an earlier load.
    for (MONSTER_TYPE kind = 0; kind < MONSTER_TYPE_COUNT; ++kind) {
        monsterInfo[static_cast<std::size_t>(kind)] = MONSTER_INFO{};
        monsterInfo[static_cast<std::size_t>(kind)].type = kind;
    }
    const vk::TableCheck check(*csv, MonsterDataPath);
    const int rows = kindRowsToRead(*csv, MonsterDataPath);
    for (MONSTER_TYPE kind = 0; kind < rows; ++kind) {
        monsterInfo[static_cast<std::size_t>(kind)] = vk::readMonsterRow(check, kind).info;
    }
    return csv;
}

std::unique_ptr<CSVFile> Monster::loadMonsterPositonsFromFile() {
    auto csv = std::make_unique<CSVFile>(",");
    csv->openFile(MonsterPositionDataPath);
    monsterPosInfo.fill(MONSTER_POS_INFO{});
    const vk::TableCheck check(*csv, MonsterPositionDataPath);
    const int rows = kindRowsToRead(*csv, MonsterPositionDataPath);
    for (MONSTER_TYPE kind = 0; kind < rows; ++kind) {
        // This reader takes a table row, hence the + 1, while readMonsterRow takes the kind and
        // adds the 1 itself.
        monsterPosInfo[static_cast<std::size_t>(kind)] = vk::readMonsterPositionRow(check, kind + 1);
    }
    return csv;
}

namespace vk {

MonsterRow readMonsterRow(const TableCheck& check, MONSTER_TYPE kind) {
    const int row = kind + 1;
    check.expectColumns(row, MONSTER_COLUMN_COUNT);
    MonsterRow out;
    MONSTER_INFO& info = out.info;
    info.type = kind;
    // No shot could kill a monster without life, and its battle would never end.
    info.life = check.intCell(row, MONSTER_COL_LIFE, 1).value;
    info.damage = check.intCell(row, MONSTER_COL_DAMAGE, 0).value;
    // At least 1, because a walking time of 0 would make walkTimeFor return 0 for any distance.
    info.walkTime = check.intCell(row, MONSTER_COL_WALK_TIME, 1).value;
    const CheckedCell<bool> boss = check.flagCell(row, MONSTER_COL_IS_BOSS);
    const CheckedCell<bool> flying = check.flagCell(row, MONSTER_COL_IS_FLYING);
    info.isBoss = boss.value;
    info.isFlying = flying.value;
    // Kept apart from the values, so a caller can tell a flag written as false from one that could
    // not be read.
    out.flagsValid = boss.valid && flying.valid;
    // A refused name leaves the default empty text, so armatureName is not null in either case.
    if (check.nameCell(row, MONSTER_COL_ARMATURE).valid) info.armatureName = check.csv().getData(row, MONSTER_COL_ARMATURE);
    const char* death = check.csv().getData(row, MONSTER_COL_DEATH_ARMATURE);
    if (std::strcmp(death, NO_DEATH_ARMATURE) != 0) {
        // The text itself is compared, not the pointer. A name that is not on the list is reported
        // and the field stays null, the same as for a kind that has no death armature.
        if (std::any_of(PRELOADED_DEATH_ARMATURES.begin(), PRELOADED_DEATH_ARMATURES.end(),
                        [&](const char* name) { return std::strcmp(death, name) == 0; })) {
            info.deathArmatureName = death;
        } else {
            check.problem(row, MONSTER_COL_DEATH_ARMATURE,
                          "death armature " + engine::quotedData(death) +
                              " is not preloaded: use \"0\", \"die_zombie\", \"die_water\" or \"die_ghost\"; using none");
        }
    }
    info.score = check.intCell(row, MONSTER_COL_SCORE, 0).value;
    info.fireAnimKind = check.intCell(row, MONSTER_COL_FIRE_ANIM, 0).value;
    return out;
}

MONSTER_POS_INFO readMonsterPositionRow(const TableCheck& check, int row) {
    check.expectColumns(row, MONSTER_POS_COLUMN_COUNT);
    // Takes the offset's place among the eight cells, not a table column: offset(0) reads column 2
    // and offset(7) column 9.
    const auto offset = [&](int col) {
        return static_cast<float>(check.intCell(row, MONSTER_POS_COL_FIRST + col, -MONSTER_LARGEST_OFFSET,
                                                MONSTER_LARGEST_OFFSET).value);
    };
    MONSTER_POS_INFO info;
    info.scoreOffset = {offset(0), offset(1)};
    info.deathOffset = {offset(2), offset(3)};
    info.bulletOffset = {offset(4), offset(5)};
    info.fireOffset = {offset(6), offset(7)};
    return info;
}

// Clears only the two name pointers; the numbers and flags are plain copies and stay usable after
// the text is gone.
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
    // Multiplying before dividing keeps the fraction of the road until the end. For half the range
    // and a walking time of 15 the quotient is 7, not 7.5; dividing the distance first would give
    // 0.
    return static_cast<float>(product / MONSTER_X_RANGE);
}

}  // namespace vk
