// AttackEquipPanel: the battle's panel of attack equipment. This header so far holds the class's table
// side: the loaders of the equipment tables and of the drop-rate tuning.
#pragma once

#include "game/app/csv_file.h"

#include <memory>

class AttackEquipPanel {
public:
    // Each fills its tables and returns the reader for the caller to keep. The level tables are reset
    // first; a missing file or cell gives 0 for that value, as the game has always read them. The drop
    // rates keep their built-in values where the file has no row.
    static std::unique_ptr<CSVFile> loadAttackEquipsFromFile();
    static std::unique_ptr<CSVFile> loadDefenseEquipsFromFile();
    static std::unique_ptr<CSVFile> loadDropRateFromFile();
};
