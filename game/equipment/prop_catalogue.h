// PropCatalogue: every prop kind of a battle, one record each: economy's record of the kind (its table
// rows' name, levels, most count, prices, profile keys), its icon and prop pictures, its effect, and the
// level rows read for it from the attack equipment table. The game's kinds are listed once, in kind
// order, in prop_catalogue.cpp; a new kind is a record there, its rows in Data/AttackEquips.csv and its
// effect file (prop_effect_<kind>.cpp), and nothing else of the battle names it.
#pragma once

#include "game/economy/prop_kinds.h"
#include "game/equipment/equip_tables.h"

#include <vector>

namespace vk {

class PropEffect;
class TableCheck;

struct PropKind {
    const PropKindRecord* record;
    const char* iconPath;
    const char* propPath;
    const PropEffect* effect;
};

class PropCatalogue {
public:
    explicit PropCatalogue(std::vector<PropKind> kinds);

    // Adds a kind after the others and gives its number; its rows come with the next reading of the table.
    int add(const PropKind& kind);
    // Keeps the first `count` kinds and drops the rest.
    void keepFirst(int count);
    int count() const { return static_cast<int>(entries.size()); }
    // Null for a number that is no kind.
    const PropKind* kind(int type) const;
    // A kind's level row (0-based, the nearest one beyond its rows); a row of zeros for a kind without rows.
    const EquipRow& row(int type, int levelRow) const;
    // The same by profile level (1-based, the nearest one beyond its rows).
    const EquipRow& rowOfLevel(int type, int level) const { return row(type, level - 1); }

    // Every kind takes the rows of the table whose first cell is its name, in file order, as many as it has
    // levels; a level it finds no row for reads 0. A row of no kind, a kind short of rows and rows beyond
    // a kind's levels are reported through `check`.
    void readRows(const TableCheck& check);

private:
    struct Entry {
        PropKind kind;
        std::vector<EquipRow> rows;
    };
    std::vector<Entry> entries;
};

// The game's catalogue: its kinds from the start, its rows once the tables are read.
PropCatalogue& propCatalogue();

}  // namespace vk
