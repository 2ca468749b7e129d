// RunLedger: what a run has earned: its score (kill points and collected coins), its kills, and, once the
// run ends, its settlement: the score paid out as gold (twice the score), and in a campaign level the
// bullets and attack equipment left written back to the profile, each once per run however often the end
// is reached. It produces the run's result value.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/ref.h"
#include "game/battle/run_result.h"
#include "game/common/game_mode.h"

class Clip;
struct GUN_INFO;

namespace vk {

// What an attack equipment item of the panel holds at the end of a run.
struct PanelEquipCount {
    int kind = 0;          // prop index
    int count = 0;
    bool isNew = false;    // came from a drop in this run
};

class RunLedger {
public:
    // The gold a score pays at the end of a run: twice the score, at most INT_MAX; none for less than 1.
    static int goldForScore(int score);
    // Adds goldForScore(score) to the profile's gold; returns the amount added.
    static int goldSettlement(int score);

    // Adds points to the score (it stops at INT_MAX); a negative amount is logged and not added.
    bool addScore(int points);
    void countKill() { ++kills_; }

    // Ammunition and equipment counts back to the profile, in a campaign level only, once per run: the
    // panel's items in slot order, the run's guns and their magazines.
    void storeCounts(GAME_MODE mode, const std::vector<PanelEquipCount>& equipment, const std::vector<GUN_INFO>& guns,
                     const std::vector<engine::RefPtr<Clip>>& clips);
    // The end of the run pays out once: `flying` (the coins still on their way to the counter) joins the
    // score, then `storeCounts` and the gold reach the profile together. False when already settled.
    bool settle(int flying, const std::function<void()>& storeCounts);

    int score() const { return score_; }
    int kills() const { return kills_; }
    int goldEarned() const { return goldEarned_; }
    bool settled() const { return settled_; }
    // The gold paid out, or, before the end, what the score would pay now.
    int goldSoFar() const { return settled_ ? goldEarned_ : goldForScore(score_); }
    // The run as the ledger sees it, with what the rest of the battle tells.
    RunResult result(RunResult::Outcome outcome, int carLife, int wave) const;

private:
    int score_ = 0;
    int kills_ = 0;
    int goldEarned_ = 0;
    bool settled_ = false;
    bool countsStored_ = false;
};

// Each item of an unlocked kind: a dropped item adds its count to the stored count, any other item's
// count replaces it.
void storeEquipCounts(const std::vector<PanelEquipCount>& items);
// The bullets left in every magazine but the shotgun's, whose shells never run out: a carried gun's
// replace the owned bullets, a gun picked up in the run adds its own to them. Magazine k is gun k's.
void storeMagazineTotals(const std::vector<GUN_INFO>& guns, const std::vector<engine::RefPtr<Clip>>& clips);

}  // namespace vk
