/*
 * Sums a run's score, caps it at INT_MAX and turns it into gold. Settling closes the run first,
 * adds the coins still flying, then stores the counts through the caller's callback and pays the
 * gold inside one profile write. Storing the counts has its own once-only flag, apart from the
 * settled one, so counts stored earlier are not stored again at settlement. The two free functions
 * keep no such guard and write on each call.
 */
#include "game/battle/run_ledger.h"

#include "engine/base/log.h"
#include "game/economy/profile.h"
#include "game/economy/profile_commit.h"
#include "game/guns/clip.h"
#include "game/guns/gun.h"

#include <algorithm>
#include <climits>

namespace vk {

int RunLedger::goldForScore(int score) {
    if (score < 1) return 0;
    // Tested before doubling, as signed overflow is undefined: 1073741823 pays 2147483646, one
    // more pays INT_MAX.
    return score > INT_MAX / 2 ? INT_MAX : score * 2;
}

int RunLedger::goldSettlement(int score) {
    const int amount = goldForScore(score);
    if (amount > 0) profile::addGold(amount);
    return amount;
}

bool RunLedger::addScore(int points) {
    if (points < 0) {
        engine::log("battle: a score of %d is not added", points);
        return false;
    }
    score_ = points > INT_MAX - score_ ? INT_MAX : score_ + points;
    return true;
}

void RunLedger::storeCounts(GAME_MODE mode, const std::vector<PanelEquipCount>& equipment,
                            const std::vector<GUN_INFO>& guns, const std::vector<engine::RefPtr<Clip>>& clips) {
    if (mode != GAME_MODE_NORMAL || countsStored_) return;
    countsStored_ = true;
    storeEquipCounts(equipment);
    storeMagazineTotals(guns, clips);
}

bool RunLedger::settle(int flying, const std::function<void()>& storeCounts) {
    if (settled_) return false;
    // Set before the work, so a call made from inside the callback returns false instead of paying
    // twice.
    settled_ = true;
    // Collected before the end: their arrival no longer counts, so they count here.
    addScore(flying);
    // The gold, bullets and equipment of a run reach the profile together or not at all.
    profile::writeTogether([&] {
        storeCounts();
        goldEarned_ = goldSettlement(score_);
    });
    engine::log("battle: settled, score %d, %d gold earned", score_, goldEarned_);
    return true;
}

RunResult RunLedger::result(RunResult::Outcome outcome, int carLife, int wave) const {
    RunResult result;
    result.outcome = outcome;
    result.kills = kills_;
    result.score = score_;
    result.gold = goldSoFar();
    result.life = carLife;
    result.wave = wave;
    return result;
}

void storeEquipCounts(const std::vector<PanelEquipCount>& items) {
    for (const PanelEquipCount& item : items) {
        if (profile::propLevel(item.kind) < 1) continue;
        // With 3 stored and 2 in the panel, a dropped item leaves 5, any other leaves 2.
        profile::setPropCount(item.kind, item.isNew ? profile::propCount(item.kind) + item.count : item.count);
    }
}

void storeMagazineTotals(const std::vector<GUN_INFO>& guns, const std::vector<engine::RefPtr<Clip>>& clips) {
    for (std::size_t k = 0; k < clips.size(); ++k) {
        const Clip& clip = *clips[k];
        if (clip.getGunType() == GUN_SHOTGUN) continue;
        const bool collected = k < guns.size() && guns[k].collectedInRun;
        // The 0LL makes the sum long long, so it can pass INT_MAX before it is clamped. With 40
        // left and 90 owned, a collected gun stores 130, a carried one 40.
        const long long total = clip.getTotal() + (collected ? profile::spareBullets(clip.getGunType()) : 0LL);
        profile::setSpareBullets(clip.getGunType(), static_cast<int>(std::min<long long>(total, INT_MAX)));
    }
}

}  // namespace vk
