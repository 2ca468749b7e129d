/*
 * Reads the battle's CSV tables in one go and owns the parsed files while the records filled from
 * them are in use. One flag ties loading and freeing together.
 */
#include "game/monsters/data_tables.h"

#include "engine/base/log.h"
#include "game/equipment/attack_equip_panel.h"
#include "game/guns/gun.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_table.h"

std::vector<std::unique_ptr<CSVFile>> DataTables::_csvFiles;
bool DataTables::tablesLoaded_ = false;

void DataTables::loadDataFromFiles() {
    if (tablesLoaded_) return;
    // Set before the reading starts, so a table that fails is not tried again until
    // freeLoadedDataFromFiles() resets the flag.
    tablesLoaded_ = true;
    engine::log("loadDataFromFiles");
    _csvFiles.push_back(Monster::loadLevelDataFromFile());
    _csvFiles.push_back(Monster::loadMonsterDataFromFile());
    _csvFiles.push_back(Monster::loadMonsterPositonsFromFile());
    _csvFiles.push_back(Gun::loadGunDataFromFile());
    _csvFiles.push_back(AttackEquipPanel::loadAttackEquipsFromFile());
    _csvFiles.push_back(AttackEquipPanel::loadDefenseEquipsFromFile());
    _csvFiles.push_back(AttackEquipPanel::loadDropRateFromFile());
}

void DataTables::freeLoadedDataFromFiles() {
    // Must stay ahead of clear(), which destroys the files and the text those records point into.
    vk::forgetMonsterTableText();
    _csvFiles.clear();
    tablesLoaded_ = false;
}
