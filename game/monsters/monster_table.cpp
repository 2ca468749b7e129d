#include "game/monsters/monster_table.h"

#include "engine/base/log.h"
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

// Every kind has its offsets, zero until the positions table gives them.
void sizePositionsToKinds() { monsterPosInfo.resize(monsterInfo.size()); }

void readLook(const CSVFile& csv, int row, MONSTER_INFO& info) {
    if (csv.getColumnCount(row) <= MONSTER_COL_TINT) return;
    const char* tint = csv.getData(row, MONSTER_COL_TINT);
    if (const auto parsed = vk::parseTint(tint)) {
        info.tint = *parsed;
    } else {
        engine::log("%s:%d:%d: a tint is \"0\" or six hex digits RRGGBB, got \"%s\"; keeping the armature's colours",
                    MonsterDataPath, row, MONSTER_COL_TINT, tint);
    }
    if (csv.getColumnCount(row) <= MONSTER_COL_SIZE) return;
    const int size = csv.getInt(row, MONSTER_COL_SIZE);
    const int kept = std::clamp(size, MONSTER_SMALLEST_SIZE, MONSTER_LARGEST_SIZE);
    if (kept != size)
        engine::log("%s:%d:%d: a size is %d to %d percent, got %d; using %d", MonsterDataPath, row, MONSTER_COL_SIZE,
                    MONSTER_SMALLEST_SIZE, MONSTER_LARGEST_SIZE, size, kept);
    info.size = static_cast<float>(kept) / MONSTER_SIZE_AS_DRAWN;
}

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
    const int dataRows = std::max(csv->getRowCount() - 1, 0);
    const int kinds = std::clamp(dataRows, BUILT_IN_MONSTER_KINDS, MONSTER_KIND_LIMIT);
    monsterInfo.assign(static_cast<std::size_t>(kinds), MONSTER_INFO{});
    for (MONSTER_TYPE kind = 0; kind < kinds; ++kind) monsterInfo[static_cast<std::size_t>(kind)].type = kind;
    sizePositionsToKinds();
    const int rows = kindRowsToRead(*csv, MonsterDataPath, kinds);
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
        info.isBoss = std::strcmp(csv->getData(row, MONSTER_COL_IS_BOSS), "1") == 0;
        info.armatureName = csv->getData(row, MONSTER_COL_ARMATURE);
        const char* death = csv->getData(row, MONSTER_COL_DEATH_ARMATURE);
        info.deathArmatureName = std::strcmp(death, NO_DEATH_ARMATURE) == 0 ? nullptr : death;
        info.isFlying = std::strcmp(csv->getData(row, MONSTER_COL_IS_FLYING), "1") == 0;
        info.score = csv->getInt(row, MONSTER_COL_SCORE);
        info.fireAnimKind = csv->getInt(row, MONSTER_COL_FIRE_ANIM);
        readLook(*csv, row, info);
    }
    return csv;
}

std::unique_ptr<CSVFile> Monster::loadMonsterPositonsFromFile() {
    auto csv = std::make_unique<CSVFile>(",");
    csv->openFile(MonsterPositionDataPath);
    monsterPosInfo.assign(monsterInfo.size(), MONSTER_POS_INFO{});
    const int rows = kindRowsToRead(*csv, MonsterPositionDataPath, monsterKindCount());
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
