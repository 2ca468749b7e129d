/*
 * Builds a battle or shop scene straight from a mode and numbers counted from 1. Each route first
 * repeats the home screen's entry work, so that the tables, the first-run profile and the global
 * switches are ready. For a battle the numbers are then brought into range, turned into zero-based
 * indices and checked against the tables before a scene is made. quickStartBattle() also swaps the
 * scene in; the other two leave that to the caller.
 */
#include "game/app/quick_start.h"

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "game/app/app_delegate.h"
#include "game/battle/battle_factory.h"
#include "game/common/app_state.h"
#include "game/common/language.h"
#include "game/economy/profile.h"
#include "game/economy/profile_first_run.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_mirrors.h"
#include "game/economy/profile_store.h"
#include "game/monsters/data_tables.h"
#include "game/monsters/level_playability.h"
#include "game/monsters/level_table.h"
#include "game/scenes/shop_scene.h"

#include <string>

namespace vk {
namespace {

// Both ends are accepted: with a last of 5, 5 stays 5, while 0 and 6 become 1. The result is at
// least 1, so callers can subtract one and convert to unsigned.
int inRange(const char* what, int value, int last) {
    if (value >= 1 && value <= last) return value;
    engine::log("quick start: %s %d is not 1..%d; playing 1", what, value, last);
    return 1;
}

// What the home screen does on entering, which a quick start passes by.
void enterAsHomeWould() {
    if (!DataTables::tablesLoaded()) DataTables::loadDataFromFiles();
    // Comes before the reads below, so a new profile already has its first-run values when stamina
    // and the switches are copied out.
    profile::initializeFirstRun();
    TIRED = profile::stamina();
    const vk::ProfileStore& store = vk::profileStore();
    AppState::enableBGM = store.getBool(key::BGM);
    AppState::enableSoundEffectt = store.getBool(key::Sound);
    if_china = store.getBool(key::china);
}

}  // namespace

engine::Scene* quickStartShop() {
    enterAsHomeWould();
    return ShopScene::createScene();
}

engine::Scene* quickStartScene(GAME_MODE mode, int chapter, int level) {
    enterAsHomeWould();

    // These defaults are the tutorial's values, which is why its case below only logs.
    unsigned sceneIdx = TEACH_LEVEL_SCENE_ID;
    unsigned levelIdx = 0;
    int endlessTier = -1;
    switch (mode) {
        case GAME_MODE_NORMAL:
            // Chapter 2, level 3 becomes scene index 1 and level index 2.
            sceneIdx = static_cast<unsigned>(inRange("chapter", chapter, campaignChapterCount()) - 1);
            levelIdx = static_cast<unsigned>(inRange("level", level, LEVELS_PER_SCENE) - 1);
            engine::log("quick start: level %u-%u", sceneIdx + 1, levelIdx + 1);
            break;
        case GAME_MODE_ENDLESS:
            sceneIdx = ENDLESS_LEVEL_SCENE_ID;
            // The tier arrives in the level argument and the chapter is ignored; tier 3 becomes 2.
            endlessTier = inRange("endless tier", level, ENDLESS_TIER_COUNT) - 1;
            engine::log("quick start: endless tier %d", endlessTier + 1);
            break;
        case GAME_MODE_TEACH:
            engine::log("quick start: tutorial");
            break;
    }
    // For an endless battle the check takes the zero-based tier where the other modes pass the
    // scene index, so tier 2 is checked as 1.
    const unsigned tableScene = mode == GAME_MODE_ENDLESS ? static_cast<unsigned>(endlessTier) : sceneIdx;
    const std::string unplayable = unplayableBattleReason(mode, tableScene, levelIdx);
    if (!unplayable.empty()) {
        engine::logEvenWhenQuiet("quick start: the battle cannot be played: %s", unplayable.c_str());
        return nullptr;
    }
    return mode == GAME_MODE_ENDLESS ? vk::endlessBattleScene(endlessTier) : vk::battleScene(sceneIdx, levelIdx);
}

bool quickStartBattle(GAME_MODE mode, int chapter, int level) {
    engine::Scene* battle = quickStartScene(mode, chapter, level);
    // With a null scene the running one stays as it is.
    if (battle) engine::Director::instance().replaceScene(battle);
    return battle != nullptr;
}

}  // namespace vk
