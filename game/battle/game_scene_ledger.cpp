// What GameScene hands its ledger at the end of a run: the panel's equipment, the guns and magazines,
// the coins still flying; and the run's result from the ledger with the car's life and the wave.
#include "game/battle/game_scene.h"

#include "game/battle/hero.h"

void GameScene::updateGunsAndEquipsData() { ledger_.storeCounts(mode, equipPanelCounts(), shooter_.guns().gunInfos, shooter_.guns().clips); }

void GameScene::settleRun() {
    if (ledger_.settled()) return;
    ledger_.settle(coins_.takeFlying(), [this] { updateGunsAndEquipsData(); });
    updateScore();
}

vk::RunResult GameScene::runResult() const {
    using Outcome = vk::RunResult::Outcome;
    const Outcome outcome = !runEnded() ? Outcome::running : runWon ? Outcome::won : Outcome::lost;
    return ledger_.result(outcome, getCarLifeLeft(), waves_.waveIndex() + 1);
}
