// The run's score on GameScene's HUD: kill points and collected coins go to the ledger until the run
// ends, the label shows it, floating numbers show what a kill or a coin was worth, and collected coins
// fly to the coin counter.
#include "game/battle/game_scene.h"

#include "engine/base/log.h"
#include "engine/media/label_atlas.h"
#include "engine/media/ui_lookup.h"
#include "engine/media/sprite.h"
#include "engine/scene/actions/actions.h"
#include "game/common/utils.h"

#include <cmath>

namespace {

constexpr const char* MONSTER_SCORE_PATH = "game/monster_score.png";
constexpr const char* BONUS_PLUS_PATH = "game/yellowPlus.png";
constexpr engine::Color3B BONUS_COLOR{255, 255, 0};

constexpr float SCORE_RISE = 80;
constexpr float SCORE_RISE_TIME = 1.5f;
constexpr float SCORE_FADE_DELAY = 1.2f;
constexpr float SCORE_FADE_TIME = 0.3f;
// The bonus of a multiple kill follows the kill's own number a little later.
constexpr float BONUS_DELAY = 0.7f;

// Rises after `delay`, fades out at the end of the rise and removes itself.
void floatUp(engine::Node* node, float delay) {
    node->runAction(engine::SequenceAction::create({
        engine::ParallelAction::create({
            engine::SequenceAction::create({
                engine::DelayAction::create(delay),
                engine::MoveByAction::create(SCORE_RISE_TIME, {0, SCORE_RISE}),
            }),
            engine::SequenceAction::create({
                engine::DelayAction::create(delay + SCORE_FADE_DELAY),
                engine::FadeOutAction::create(SCORE_FADE_TIME),
            }),
        }),
        engine::RemoveSelfAction::create(),
    }));
}

}  // namespace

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

void GameScene::showScore(engine::Vec2 point, int value, int bonus) {
    if (value < 1) return;
    if (engine::LabelAtlas* label = Utils::addLabelAtlas(value, MONSTER_SCORE_PATH, this, point, Z_ORDER_GAME_UI, 10)) {
        floatUp(label, 0);
    }
    if (bonus < 1) return;

    engine::Sprite* plus = engine::Sprite::create(BONUS_PLUS_PATH);
    engine::LabelAtlas* bonusLabel = Utils::addLabelAtlas(bonus, MONSTER_SCORE_PATH, this, point, Z_ORDER_GAME_UI, 10);
    if (!plus || !bonusLabel) return;
    bonusLabel->setColor(BONUS_COLOR);
    addChild(plus, Z_ORDER_GAME_UI);

    const float labelWidth = bonusLabel->contentSize().width;
    const float plusWidth = plus->contentSize().width;
    const float k = std::trunc((labelWidth - plusWidth) / 2);
    plus->setPosition(point - engine::Vec2{k + plusWidth / 2, 0});
    bonusLabel->setPosition(point + engine::Vec2{labelWidth / 2 - k, 0});
    floatUp(plus, BONUS_DELAY);
    floatUp(bonusLabel, BONUS_DELAY);
}

void GameScene::countKill() {
    if (battleState != BattleState::ended) ledger_.countKill();
}
