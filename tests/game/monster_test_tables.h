// The monster tables as the shipped data has them, whatever earlier tests in this process did: table
// tests load their own files, and an application exit frees the readers and leaves the records without
// their armature names. The readers are kept for the rest of the process.
#pragma once

#include "game/monsters/monster.h"

#include <memory>
#include <vector>

namespace vktest {

inline void reloadMonsterTables() {
    static std::vector<std::unique_ptr<CSVFile>> readers;
    readers.push_back(Monster::loadLevelDataFromFile());
    readers.push_back(Monster::loadMonsterDataFromFile());
    readers.push_back(Monster::loadMonsterPositonsFromFile());
}

}  // namespace vktest
