#include "game/monsters/monster_table.h"

#include "engine/base/log.h"
#include "game/common/table_check.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_constants.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

std::vector<MONSTER_INFO> monsterInfo(BUILT_IN_MONSTER_KINDS);
std::vector<MONSTER_POS_INFO> monsterPosInfo(BUILT_IN_MONSTER_KINDS);

int monsterKindCount() { return static_cast<int>(monsterInfo.size()); }

bool isMonsterType(int kind) { return kind >= 0 && kind < monsterKindCount(); }

int monsterKindsForRows(int dataRows) { return std::clamp(dataRows, BUILT_IN_MONSTER_KINDS, MONSTER_KIND_LIMIT); }

namespace {

// Rows a kind table can take: Monsters.csv sets the kinds, at least the built-in ones; a table of
// offsets follows it. Missing rows are named in the log and keep zero values, extra ones are unread.
int kindRowsToRead(const CSVFile& csv, const char* path, int kinds) {
    const int dataRows = std::max(csv.getRowCount() - 1, 0);
    if (dataRows > kinds) {
        engine::log("%s: %d kind rows, the table holds %d; rows %d to %d are ignored", path, dataRows, kinds,
                    kinds + 1, dataRows);
    } else if (dataRows < kinds) {
        engine::log("%s: %d kind rows, %d expected; kinds %d to %d keep zero values", path, dataRows, kinds,
                    dataRows, kinds - 1);
    }
    return std::min(dataRows, kinds);
}

}  // namespace

std::unique_ptr<CSVFile> Monster::loadMonsterDataFromFile() {
    auto csv = std::make_unique<CSVFile>(",");
    csv->openFile(MonsterDataPath);
    const int kinds = monsterKindsForRows(std::max(csv->getRowCount() - 1, 0));
    monsterInfo.assign(static_cast<std::size_t>(kinds), MONSTER_INFO{});
    for (MONSTER_TYPE kind = 0; kind < kinds; ++kind) monsterInfo[static_cast<std::size_t>(kind)].type = kind;
    // Every kind has its offsets, zero until the positions table gives them.
    monsterPosInfo.resize(monsterInfo.size());
    const vk::TableCheck check(*csv, MonsterDataPath);
    const int rows = kindRowsToRead(*csv, MonsterDataPath, kinds);
    for (MONSTER_TYPE kind = 0; kind < rows; ++kind) {
        monsterInfo[static_cast<std::size_t>(kind)] = vk::readMonsterRow(check, kind).info;
    }
    return csv;
}

std::unique_ptr<CSVFile> Monster::loadMonsterPositonsFromFile() {
    auto csv = std::make_unique<CSVFile>(",");
    csv->openFile(MonsterPositionDataPath);
    monsterPosInfo.assign(monsterInfo.size(), MONSTER_POS_INFO{});
    const vk::TableCheck check(*csv, MonsterPositionDataPath);
    const int rows = kindRowsToRead(*csv, MonsterPositionDataPath, monsterKindCount());
    for (MONSTER_TYPE kind = 0; kind < rows; ++kind) {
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
    info.walkTime = check.intCell(row, MONSTER_COL_WALK_TIME, 1).value;
    const CheckedCell<bool> boss = check.flagCell(row, MONSTER_COL_IS_BOSS);
    const CheckedCell<bool> flying = check.flagCell(row, MONSTER_COL_IS_FLYING);
    info.isBoss = boss.value;
    info.isFlying = flying.value;
    out.flagsValid = boss.valid && flying.valid;
    if (check.nameCell(row, MONSTER_COL_ARMATURE).valid) info.armatureName = check.csv().getData(row, MONSTER_COL_ARMATURE);
    const char* death = check.csv().getData(row, MONSTER_COL_DEATH_ARMATURE);
    if (std::strcmp(death, NO_DEATH_ARMATURE) != 0) {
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
    // The look: the armature's colours multiplied by the tint, its size in percent.
    const char* tint = check.csv().getData(row, MONSTER_COL_TINT);
    if (const auto parsed = parseTint(tint)) {
        info.tint = *parsed;
    } else {
        check.cellProblem(row, MONSTER_COL_TINT, "a tint \"0\" (the armature's own colours) or six hex digits RRGGBB "
                                             "expected, found " + engine::quotedData(tint) + "; using \"0\"");
    }
    info.size = static_cast<float>(check.intCellOr(row, MONSTER_COL_SIZE, MONSTER_SMALLEST_SIZE, MONSTER_LARGEST_SIZE,
                                                   MONSTER_SIZE_AS_DRAWN).value) / MONSTER_SIZE_AS_DRAWN;
    return out;
}

MONSTER_POS_INFO readMonsterPositionRow(const TableCheck& check, int row) {
    check.expectColumns(row, MONSTER_POS_COLUMN_COUNT);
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
    return static_cast<float>(product / MONSTER_X_RANGE);
}

engine::Color3B kindColour(MONSTER_TYPE kind) {
    if (!isMonsterType(kind)) return engine::Color3B::white();
    const std::uint32_t tint = monsterInfo[static_cast<std::size_t>(kind)].tint;
    return {static_cast<std::uint8_t>(tint >> 16), static_cast<std::uint8_t>(tint >> 8), static_cast<std::uint8_t>(tint)};
}

std::optional<std::uint32_t> parseTint(const char* cell) {
    if (std::strcmp(cell, NO_TINT) == 0) return 0xffffffu;
    if (std::strlen(cell) != 6 || !std::all_of(cell, cell + 6, [](unsigned char c) { return std::isxdigit(c); }))
        return std::nullopt;
    return static_cast<std::uint32_t>(std::strtoul(cell, nullptr, 16));
}

}  // namespace vk
