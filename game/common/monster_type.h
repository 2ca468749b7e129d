// Monster kinds are plain numbers: the row of the kind in Data/Monsters.csv minus one. Behaviour that
// belongs to one kind is keyed on these numbers (see monster_constants.h for the named ones).
#pragma once

using MONSTER_TYPE = int;

inline constexpr int MONSTER_TYPE_COUNT = 26;

inline constexpr bool isMonsterType(int kind) { return kind >= 0 && kind < MONSTER_TYPE_COUNT; }
