// The settlement of a run on GameScene: the score paid out as gold (doubled), and in a campaign level
// the bullets and attack equipment left written back to the profile. Each is written once per run,
// however often the end is reached, and coins already flying to the counter are part of the score.
#include "game/battle/settlement.h"

#include "engine/base/log.h"
#include "game/economy/profile.h"
#include "game/economy/profile_commit.h"
#include "game/guns/clip.h"
#include "game/guns/gun.h"

#include <algorithm>
#include <climits>

int GameScene::goldForScore(int score) {
    if (score < 1) return 0;
    return score > INT_MAX / 2 ? INT_MAX : score * 2;
}

int GameScene::goldSettlement(int score) {
    const int amount = goldForScore(score);
    if (amount > 0) vk::profile::addGold(amount);
    return amount;
}

namespace vk {

void storeEquipCounts(const std::vector<PanelEquipCount>& items) {
    for (const PanelEquipCount& item : items) {
        if (profile::propLevel(item.kind) < 1) continue;
        profile::setPropCount(item.kind, item.isNew ? profile::propCount(item.kind) + item.count : item.count);
    }
}

void storeMagazineTotals(const std::vector<GUN_INFO>& guns, const std::vector<engine::RefPtr<Clip>>& clips) {
    for (std::size_t k = 0; k < clips.size(); ++k) {
        const Clip& clip = *clips[k];
        if (clip.getGunType() == GUN_SHOTGUN) continue;
        const bool collected = k < guns.size() && guns[k].collectedInRun;
        const long long total = clip.getTotal() + (collected ? profile::spareBullets(clip.getGunType()) : 0LL);
        profile::setSpareBullets(clip.getGunType(), static_cast<int>(std::min<long long>(total, INT_MAX)));
    }
}

}  // namespace vk

void GameScene::updateGunsAndEquipsData() {
    if (mode != GAME_MODE_NORMAL || equipCountsStored) return;
    equipCountsStored = true;
    vk::storeEquipCounts(equipPanelCounts());
    vk::storeMagazineTotals(shooter_.guns().gunInfos, shooter_.guns().clips);
}

void GameScene::settleRun() {
    if (runSettled) return;
    runSettled = true;

    // Collected before the end: their arrival no longer counts, so they count here.
    for (const vk::FieldCoin& coin : flyingCoins) score = coin.value > INT_MAX - score ? INT_MAX : score + coin.value;
    flyingCoins.clear();
    updateScore();

    // The gold, bullets and equipment of a run reach the profile together or not at all.
    vk::profile::writeTogether([this] {
        updateGunsAndEquipsData();
        goldEarned = goldSettlement(score);
    });
    engine::log("battle: settled, score %d, %d gold earned", score, goldEarned);
}

vk::RunResult GameScene::runResult() const {
    vk::RunResult result;
    if (runEnded()) result.outcome = runWon ? vk::RunResult::Outcome::won : vk::RunResult::Outcome::lost;
    result.kills = getKills();
    result.score = getScore();
    result.gold = goldSoFar();
    result.life = getCarLifeLeft();
    result.wave = waves_.waveIndex() + 1;
    return result;
}
