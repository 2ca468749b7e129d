/*
 * Keeps the battle's prop kinds in one list, where a kind's number is its index, and fills their
 * level rows from the attack equipment table. The shared catalogue is built on first use with its
 * kinds but no rows, so row() answers zeros until readRows has run. Each matching table row then
 * goes through readEquipRow with the size count its kind's effect asks for.
 */
#include "game/equipment/prop_catalogue.h"

#include "game/common/table_check.h"
#include "game/equipment/prop_effect.h"
#include "game/equipment/prop_effects.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace vk {

namespace {

// Lives as long as the program, so row() can hand out a reference to it.
const EquipRow NO_ROW{};

// In kind order: the kind numbers (ATTACK_EQUIP_KIND) and economy's records follow it.
std::vector<PropKind> gameKinds() {
    const auto& r = PROP_KINDS;
    return {
        {&r[0], "game/equip/exploder_icon.png", "game/equip/prop/grenades.png", &exploderEffect()},
        {&r[1], "game/equip/molotov_icon.png", "game/equip/prop/firebottle.png", &molotovEffect()},
        {&r[2], "game/equip/bing.png", "game/equip/prop/littleprop.png", &iceEffect()},
        {&r[3], "game/equip/gas_cylinder_icon.png", "game/equip/prop/gasbottle.png", &gasCylinderEffect()},
        {&r[4], "game/equip/jianyu.png", "game/equip/jianyu.png", &arrowRainEffect()},
        {&r[5], "game/equip/stop_sign_icon.png", "game/equip/prop/triangle.png", &stopSignEffect()},
        {&r[6], "game/equip/lighting_icon.png", "game/equip/lighting_icon.png", &lightningEffect()},
    };
}

}  // namespace

PropCatalogue::PropCatalogue(std::vector<PropKind> kinds) {
    for (const PropKind& kind : kinds) add(kind);
}

int PropCatalogue::add(const PropKind& kind) {
    // The new kind has no rows yet. Growing the list may move its entries, so a pointer obtained
    // earlier from kind() must not be kept across this call.
    entries.push_back({kind, {}});
    return count() - 1;
}

void PropCatalogue::keepFirst(int count) {
    // A negative count, or one not below the present size, changes nothing.
    if (count >= 0 && count < this->count()) entries.resize(static_cast<std::size_t>(count));
}

const PropKind* PropCatalogue::kind(int type) const {
    return type >= 0 && type < count() ? &entries[static_cast<std::size_t>(type)].kind : nullptr;
}

const EquipRow& PropCatalogue::row(int type, int levelRow) const {
    if (type < 0 || type >= count()) return NO_ROW;
    const std::vector<EquipRow>& rows = entries[static_cast<std::size_t>(type)].rows;
    if (rows.empty()) return NO_ROW;
    // With 5 rows, level row 9 reads row 4 and -1 reads row 0. The empty test above must come
    // first, since the upper bound would otherwise be -1, below the lower one.
    return rows[static_cast<std::size_t>(std::clamp(levelRow, 0, static_cast<int>(rows.size()) - 1))];
}

void PropCatalogue::readRows(const TableCheck& check) {
    const CSVFile& csv = check.csv();
    std::vector<int> found(entries.size(), 0);
    // Starting again from zeroed rows lets the table be read twice without keeping old values.
    for (Entry& entry : entries) entry.rows.assign(static_cast<std::size_t>(std::max(entry.kind.record->levels, 0)), {});
    for (int row = 1; row < csv.getRowCount(); ++row) {
        const char* name = csv.getData(row, 0);
        const auto entry = std::find_if(entries.begin(), entries.end(), [name](const Entry& e) {
            return std::strcmp(e.kind.record->name, name) == 0;
        });
        if (entry == entries.end()) {
            check.problem(row, 0, std::string("no prop kind is named \"") + name + "\"; the row is ignored");
            continue;
        }
        int& taken = found[static_cast<std::size_t>(entry - entries.begin())];
        // `taken` is the kind's next free level row, so file order alone decides the level, and
        // rows of different kinds may be mixed.
        if (taken >= static_cast<int>(entry->rows.size())) {
            check.problem(row, 0, std::string(name) + ": a row beyond its " + std::to_string(entry->rows.size()) +
                                      " levels; ignored");
            continue;
        }
        entry->rows[static_cast<std::size_t>(taken++)] = readEquipRow(check, row, entry->kind.effect->areaColumns());
    }
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const int levels = static_cast<int>(entries[k].rows.size());
        if (found[k] >= levels) continue;
        // A shortage belongs to no single row, so it is reported at the row number just past the
        // table's end.
        check.problem(std::max(csv.getRowCount(), 0), 0,
                      std::string(entries[k].kind.record->name) + ": " + std::to_string(found[k]) + " level rows, " +
                          std::to_string(levels) + " expected; the missing levels read 0");
    }
}

PropCatalogue& propCatalogue() {
    static PropCatalogue catalogue(gameKinds());
    return catalogue;
}

}  // namespace vk
