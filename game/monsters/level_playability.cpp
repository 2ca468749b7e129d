/*
 * Lists the monster kinds a battle can bring and looks for one whose table entry has no life. The
 * list is put together per mode from the level table, the endless lists and the boss array, so
 * those tables must be loaded first. The first kind that fails supplies the message.
 */
#include "game/monsters/level_playability.h"

#include "game/monsters/level_table.h"
#include "game/monsters/monster_constants.h"
#include "game/monsters/monster_table.h"

#include <algorithm>
#include <vector>

namespace vk {
namespace {

// Both constants are indices from 0: the fifth level of a scene has the boss, and the fourth scene
// has none.
constexpr unsigned BOSS_LEVEL = 4;
constexpr unsigned SCENE_WITHOUT_BOSS = 3;

void addBossAndMinion(std::vector<MONSTER_TYPE>& kinds, MONSTER_TYPE boss) {
    kinds.push_back(boss);
    kinds.push_back(minionOfBoss(boss));
}

std::vector<MONSTER_TYPE> kindsOfBattle(GAME_MODE mode, unsigned sceneIdx, unsigned levelIdx) {
    std::vector<MONSTER_TYPE> kinds;
    if (mode == GAME_MODE_TEACH) return {teachMonsters.begin(), teachMonsters.end()};
    if (mode == GAME_MODE_ENDLESS) {
        const unsigned tier = std::min<unsigned>(sceneIdx, ENDLESS_TIER_COUNT - 1);
        const int count = std::clamp(EndlessMonsters.counts[tier], 0, static_cast<int>(EndlessMonsters.types.size()));
        kinds.assign(EndlessMonsters.types.begin(), EndlessMonsters.types.begin() + count);
        // Bosses add up over the tiers: tier 1 brings the first two, each with its minion.
        for (unsigned b = 0; b <= tier && b < BOSS_ARRAY.size(); ++b) addBossAndMinion(kinds, BOSS_ARRAY[b]);
        return kinds;
    }
    const int row = levelRow(static_cast<int>(sceneIdx), static_cast<int>(levelIdx));
    if (row >= 0 && row < CAMPAIGN_LEVEL_COUNT) kinds = LevelInfos[static_cast<std::size_t>(row)];
    // A level listing no kind gets the wave scheduler's stand-in.
    if (kinds.empty()) kinds.push_back(MONSTER_BEE);
    if (levelIdx == BOSS_LEVEL && sceneIdx < SCENE_WITHOUT_BOSS) addBossAndMinion(kinds, BOSS_ARRAY[sceneIdx]);
    return kinds;
}

}  // namespace

std::string unplayableBattleReason(GAME_MODE mode, unsigned sceneIdx, unsigned levelIdx) {
    for (const MONSTER_TYPE kind : kindsOfBattle(mode, sceneIdx, levelIdx)) {
        // Values that are no monster kind are skipped before they could index monsterInfo.
        if (!isMonsterType(kind) || monsterInfo[static_cast<std::size_t>(kind)].life > 0) continue;
        return "monster kind " + std::to_string(kind) + " has no row with its life in " + MonsterDataPath +
               ", so its monsters could never be killed";
    }
    return {};
}

std::string unplayableChoiceReason(int scene, int level) {
    // Tested before the tutorial case, which would also match level -1. Choice (2, -1) becomes
    // tier 1, and choice (1, 5) further down becomes scene 0, level 4, a boss level.
    if (level == -1) return unplayableBattleReason(GAME_MODE_ENDLESS, static_cast<unsigned>(std::max(scene - 1, 0)), 0);
    if (scene <= 0 || level <= 0) return unplayableBattleReason(GAME_MODE_TEACH, 0, 0);
    return unplayableBattleReason(GAME_MODE_NORMAL, static_cast<unsigned>(scene - 1), static_cast<unsigned>(level - 1));
}

}  // namespace vk
