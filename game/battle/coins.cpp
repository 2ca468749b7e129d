// Coins of GameScene: dropped by dying monsters and bonus drops, bouncing on the ground until they time
// out, collected by a touch and flown to the HUD's coin counter, where their value joins the score.
// A coin is in `coins` while it lies on the field and in `flyingCoins` while it flies, never in both, so
// its value is counted once: on arrival, or by the settlement when the run ends first.
#include "game/battle/game_scene.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/media/armature.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/actions/actions.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/guns/drop_motion.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* COIN_ARMATURE_NAME = "Gold";
constexpr const char* COIN_MOVEMENT = "Animation1";
constexpr double COIN_DROP_CHANCE = 0.1;
// Collecting shows the coin's value a little above it.
constexpr float COIN_SCORE_RAISE = 40;

bool sameCoin(const vk::FieldCoin& record, const engine::Node* coin) { return record.node.get() == coin; }

}  // namespace

void GameScene::genCoin(engine::Vec2 point, int value) {
    if (value < 0) {
        engine::log("GameScene: a coin worth %d is not dropped", value);
        return;
    }
    engine::Armature* coin = engine::Armature::create(COIN_ARMATURE_NAME);
    if (!coin) {
        engine::log("GameScene: no \"%s\" armature; a coin worth %d is not dropped", COIN_ARMATURE_NAME, value);
        return;
    }
    coin->setPosition(point);
    addChild(coin, Z_ORDER_GAME_UI);
    coins.push_back({coin, value});
    coin->play(COIN_MOVEMENT, 1);
    if (point.y > vk::DROP_FALL_ABOVE_Y) {
        coinDrop2GroundAndJump(coin, static_cast<int>(point.x));
    } else {
        coinJump(coin, point);
    }
}

void GameScene::genCoinRandom(engine::Vec2 point, int value) {
    if (engine::Random::real() < COIN_DROP_CHANCE) genCoin(point, value);
}

void GameScene::coinDrop2GroundAndJump(engine::Node* coin, int x) {
    const engine::Vec2 from{static_cast<float>(x), coin->positionY()};
    coin->runAction(vk::getDrop2GroundAndJumpSeq(from, [this, coin] { coinJump(coin, coin->position()); }));
}

void GameScene::coinJump(engine::Node* coin, engine::Vec2 point) {
    coin->runAction(vk::getJumpSequence(point, [this, coin] { coinTimeOutDisappearHandler(coin); }));
}

bool GameScene::coinClickHandler(engine::Vec2 point) {
    if (battleState == BattleState::ended) return false;
    for (const vk::FieldCoin& record : coins) {
        engine::Node* coin = record.node.get();
        if (!coin || !Utils::isPointInRect(point, coin->boundingBox())) continue;
        const int value = record.value;
        Utils::playEffect(SOUND_FOLDER_OTHERS, SOUND_GET_GOODS);
        showScore(coin->position() + engine::Vec2{0, COIN_SCORE_RAISE}, value, 0);
        coinFlyHandler(coin, value);
        return true;
    }
    return false;
}

void GameScene::coinFlyHandler(engine::Node* coin, int value) {
    coinFly(coin, value);
    std::erase_if(coins, [coin](const vk::FieldCoin& record) { return sameCoin(record, coin); });
}

void GameScene::coinFly(engine::Node* coin, int value) {
    coin->stopAllActions();
    // A coin that was fading out when it was caught arrives fully visible.
    coin->setOpacity(255);
    flyingCoins.push_back({coin, value});

    engine::Vec2 target = coin->position();
    if (engine::Node* icon = engine::findByTag(uiRoot, GAME_UI_TAG_COIN_ICON)) {
        target = convertToNodeSpace(icon->parent()->convertToWorldSpace(icon->position()));
    } else {
        engine::log("GameScene: the layout has no coin icon under tag %d; coins are counted where they lie",
                    GAME_UI_TAG_COIN_ICON);
    }
    coin->runAction(engine::SequenceAction::create({
        engine::MoveToAction::create(COIN_FLY_TIME, target),
        engine::CallAction::create([this, coin, value] { coinAnimOverHandler(coin, value); }),
    }));
}

void GameScene::coinAnimOverHandler(engine::Node* coin, int value) {
    Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_MONEY);
    const auto flying = std::find_if(flyingCoins.begin(), flyingCoins.end(),
                                     [coin](const vk::FieldCoin& record) { return sameCoin(record, coin); });
    // Absent when the settlement has already counted it.
    if (flying != flyingCoins.end()) {
        flyingCoins.erase(flying);
        updateScore(value);
    }
    Utils::myRemoveFromParentAndCleanup(coin);
}

void GameScene::coinTimeOutDisappearHandler(engine::Node* coin) {
    std::erase_if(coins, [coin](const vk::FieldCoin& record) { return sameCoin(record, coin); });
    Utils::myRemoveFromParentAndCleanup(coin);
}

void GameScene::pickUpAllCoinsBeforeGameOver(float) {
    const std::vector<vk::FieldCoin> lying = std::move(coins);
    coins.clear();
    for (const vk::FieldCoin& record : lying) {
        if (engine::Node* coin = record.node.get()) coinFly(coin, record.value);
    }
}
