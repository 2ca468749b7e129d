// The run's score on GameScene's HUD: kill points and collected coins go to the ledger until the run
// ends, the label shows it, and collected coins fly to the coin counter.
#include "game/battle/game_scene.h"

#include "engine/base/log.h"
#include "engine/media/ui_lookup.h"
#include "game/battle/floating_score.h"
#include "game/common/utils.h"

void GameScene::updateScore(int n) {
    if (battleState == BattleState::ended) return;
    if (ledger_.addScore(n)) updateScore();
}

void GameScene::updateScore() { Utils::updateLabelAtlas(scoreLabel, ledger_.score()); }

std::optional<engine::Vec2> GameScene::coinCounterPosition() {
    if (engine::Node* icon = engine::findByTag(uiRoot, GAME_UI_TAG_COIN_ICON)) {
        return convertToNodeSpace(icon->parent()->convertToWorldSpace(icon->position()));
    }
    engine::log("GameScene: the layout has no coin icon under tag %d; coins are counted where they lie",
                GAME_UI_TAG_COIN_ICON);
    return std::nullopt;
}

void GameScene::showCoinValue(engine::Vec2 at, int value) { vk::showFloatingScore(*this, at, value, 0); }

void GameScene::countKill() {
    if (battleState != BattleState::ended) ledger_.countKill();
}
