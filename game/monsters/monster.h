// Monster: one monster on the battlefield. This header so far holds the class's table side: the
// loaders of the level and monster tables and the level kind lookups.
#pragma once

#include "game/app/csv_file.h"
#include "game/monsters/level_table.h"
#include "game/monsters/monster_table.h"

#include <memory>

class Monster {
public:
    // Each fills its tables (resetting them first) and returns the reader, which the caller must keep
    // alive: monster records point into its text. A missing file leaves the built-in defaults.
    static std::unique_ptr<CSVFile> loadLevelDataFromFile();
    static std::unique_ptr<CSVFile> loadMonsterDataFromFile();
    static std::unique_ptr<CSVFile> loadMonsterPositonsFromFile();

    // Number of kinds the level lists; 0 for a level outside the table.
    static int getLevelMonsterTypeCounts(unsigned level);
    // The i-th listed kind of the level. Out of range: a log line and the level's first kind (or kind
    // 0), never an exception, since a wave draw must always get a monster.
    static MONSTER_TYPE getLevelMonsterType(unsigned level, unsigned i);
};
