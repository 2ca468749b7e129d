// Gun: a gun button of the battle HUD. This header so far holds the class's table side: the loader of
// the per-level gun table.
#pragma once

#include "game/app/csv_file.h"
#include "game/guns/gun_table.h"

#include <memory>

class Gun {
public:
    // Fills gunDamageRangeInfos (resetting it first) and returns the reader for the caller to keep.
    // A missing file leaves the built-in values.
    static std::unique_ptr<CSVFile> loadGunDataFromFile();
};
