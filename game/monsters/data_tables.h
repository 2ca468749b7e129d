// DataTables: the seven designers' tables a battle reads (levels, monsters, monster positions, guns,
// props, defences, drop rates). They are read once and kept until exit: records filled from a table
// point into its text.
#pragma once

#include <memory>
#include <vector>

#include "game/common/csv_file.h"

class DataTables {
public:
    // Reads the tables the first time only; the home screen calls it on every entry.
    static void loadDataFromFiles();
    // The records let go of the text first; the tables must be read again before anything uses them.
    static void freeLoadedDataFromFiles();
    static bool tablesLoaded() { return tablesLoaded_; }

    static std::vector<std::unique_ptr<CSVFile>> _csvFiles;

private:
    static bool tablesLoaded_;
};
