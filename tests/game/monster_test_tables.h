// The monster tables as the shipped data has them, whatever earlier tests in this process did: table
// tests load their own files, and an application exit frees the readers and leaves the records without
// their armature names. They are read from the assets alone, past the copies a test wrote to shadow
// them. The readers are kept for the rest of the process.
#pragma once

#include "engine/base/files.h"
#include "game/monsters/level_table.h"
#include "game/monsters/monster.h"
#include "tests/support/engine_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace vktest {

inline void reloadMonsterTables() {
    static std::vector<std::unique_ptr<CSVFile>> readers;
    auto& files = engine::Files::instance();
    const std::vector<std::string> searchPaths = files.searchPaths();
    files.setSearchPaths({assetsDir()});
    readers.push_back(Monster::loadLevelDataFromFile());
    readers.push_back(Monster::loadMonsterDataFromFile());
    readers.push_back(Monster::loadMonsterPositonsFromFile());
    files.setSearchPaths(searchPaths);
}

// While alive, 1-1 brings waves of 3 to 5: each wave comes as one group, all of it within six seconds.
struct OneGroupWavesInTheFirstLevel {
    LEVEL_WAVE_INFO saved = levelWaveInfo[0];
    OneGroupWavesInTheFirstLevel() { levelWaveInfo[0] = {3, 3, 5}; }
    ~OneGroupWavesInTheFirstLevel() { levelWaveInfo[0] = saved; }
};

}  // namespace vktest
