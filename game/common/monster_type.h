// Monster kinds are plain numbers: the row of the kind in Data/Monsters.csv minus one. Behaviour that
// belongs to one kind is keyed on these numbers (see monster_constants.h for the named ones); a row after
// the built-in kinds is a kind of its own, made from the data alone.
#pragma once

using MONSTER_TYPE = int;

// The kinds the code gives a role by number, from the bee (0) to the zombie king (25). Monsters.csv holds
// at least these rows.
inline constexpr int BUILT_IN_MONSTER_KINDS = 26;
// Far above any designed table: a kind number this large is a typing slip, not a kind.
inline constexpr int MONSTER_KIND_LIMIT = 1000;

// The kinds Monsters.csv holds (at least the built-in ones) and whether a number is one of them.
int monsterKindsForRows(int dataRows);
int monsterKindCount();
bool isMonsterType(int kind);
