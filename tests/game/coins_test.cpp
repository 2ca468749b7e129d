/*
 * Plays coins and floating scores inside a running battle. Coins are dropped through the battle's
 * services and collected by real taps; after that only advance() moves time, and the tests read
 * the score from the view and the gold from the profile. The order of collecting, arriving and
 * ending the run decides what is paid, so the waits between the steps matter. The floating score
 * tests compare the layer's children before and after a call to find the labels it added.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/media/label_atlas.h"
#include "engine/media/sprite.h"
#include "game/battle/floating_score.h"
#include "game/battle/run_control.h"
#include "game/battle/wave_scheduler.h"
#include "game/common/battle_z_order.h"
#include "game/equipment/battle_services.h"
#include "game/economy/profile.h"
#include "tests/game/battle_fixture.h"

namespace {

// The collecting and the flight of single coins are the coin field's (coin_field_test.cpp); here the
// coins meet the battle: its touches, its end and its settlement.

// Children of the battle that were not among `existing`.
std::vector<engine::Node*> newChildren(const std::vector<engine::Node*>& existing) {
    std::vector<engine::Node*> added;
    // The battle layer is found through the first known child, so the list must be taken while the
    // layer already has children; an empty list gives an empty result.
    const engine::Node* battle = existing.empty() ? nullptr : existing.front()->parent();
    if (!battle) return added;
    for (engine::Node* child : battle->children()) {
        if (std::find(existing.begin(), existing.end(), child) == existing.end()) added.push_back(child);
    }
    return added;
}

engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Rect box = node->boundingBox();
    return {box.midX(), box.midY()};
}

}  // namespace

namespace vktest {

class CoinsTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        startBattle(0, 0);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // battle without checking it again.
        ASSERT_NE(battle, nullptr);
    }

    // The coin dropped last (as a dying monster drops it), held so that it can be looked at after the
    // battle removed it.
    engine::RefPtr<engine::Node> dropCoin(engine::Vec2 at, int value) {
        services().dropCoins(at, value);
        return view().coins().empty() ? nullptr : view().coins().back().node.get();
    }
    // A player's tap on the coin.
    void tapCoin(const engine::Node* coin) { tap(coin->parent()->convertToWorldSpace(centreOf(coin))); }
};

TEST_F(CoinsTest, ACoinFlyingWhenTheRunEndsCountsOnceInTheSettlement) {
    vk::profile::setGold(5);
    const engine::RefPtr<engine::Node> coin = dropCoin({400, 120}, 15);
    ASSERT_TRUE(coin);
    tapCoin(coin.get());
    ASSERT_TRUE(view().coins().empty());
    // Shorter than the coin's flight: it has left the lying coins but has not yet reached the
    // counter when the run ends.
    advance(0.4);

    // The end of the run adds the flying coin's 15 to the score at once and then settles. Each
    // point pays 2 gold here, so the 5 owned before become 35, while goldEarned() holds only the
    // 30 from this run.
    run().GameOver();
    EXPECT_EQ(view().score(), 15);
    EXPECT_EQ(vk::profile::gold(), 5 + 30);
    EXPECT_EQ(view().goldEarned(), 30);

    // The flight would have ended by now. Score and gold stay the same, so the coin is not counted
    // a second time on arrival.
    advance(1);
    EXPECT_EQ(coin->parent(), nullptr);
    EXPECT_EQ(view().score(), 15);
    EXPECT_EQ(vk::profile::gold(), 5 + 30);
}

TEST_F(CoinsTest, AfterTheEndATouchCollectsNothingAndLyingCoinsAreNotPaid) {
    const engine::RefPtr<engine::Node> coin = dropCoin({400, 120}, 15);
    ASSERT_TRUE(coin);
    run().GameOver();
    tapCoin(coin.get());
    EXPECT_EQ(view().coins().size(), 1u);
    // Longer than a coin lies before it disappears, so its removal is covered too: it adds neither
    // score nor gold.
    advance(13);
    EXPECT_EQ(view().score(), 0);
    EXPECT_EQ(vk::profile::gold(), 0);
}

TEST_F(CoinsTest, AWonLevelPicksUpEveryCoinBeforeTheResult) {
    dropCoin({400, 120}, 10);
    dropCoin({600, 300}, 20);
    layer().stopAllActions();   // no monster of the first wave is still to come
    // The field has to be reported clear during the last wave for the level to count as won, so
    // the skip comes first.
    waves().skipToLastWave();
    services().fieldClearedHandler();

    // Times since the field was cleared: at 1.4 seconds both coins still lie, at 1.6 both are
    // flying, at 2.4 their 30 points have arrived, and at 4.4 the run has ended. Because the coins
    // arrive before the end, they are paid: 30 points give 60 gold.
    advance(1.4);
    EXPECT_EQ(view().coins().size(), 2u);
    advance(0.2);
    EXPECT_TRUE(view().coins().empty());
    EXPECT_EQ(view().flyingCoinCount(), 2u);
    advance(0.8);
    EXPECT_EQ(view().score(), 30);
    advance(2);
    ASSERT_TRUE(view().ended());
    EXPECT_EQ(vk::profile::gold(), 60);
}

TEST_F(CoinsTest, ScoreStopsGrowingOnceTheRunHasEnded) {
    run().updateScore(40);
    EXPECT_EQ(view().score(), 40);
    EXPECT_EQ(view().scoreLabel()->string(), "40");
    run().GameOver();
    // After the end the call changes neither the score nor its label; both keep the 40 from
    // before.
    run().updateScore(25);
    EXPECT_EQ(view().score(), 40);
    EXPECT_EQ(view().scoreLabel()->string(), "40");
}

TEST_F(CoinsTest, AFloatingScoreOfZeroShowsNothing) {
    const std::vector<engine::Node*> existing = layer().children();
    // The bonus of 5 is not shown either: a score of 0 suppresses the whole display.
    vk::showFloatingScore(layer(), {300, 300}, 0, 5);
    EXPECT_TRUE(newChildren(existing).empty());
}

TEST_F(CoinsTest, AFloatingScoreRisesFadesAndGoes) {
    const std::vector<engine::Node*> existing = layer().children();
    vk::showFloatingScore(layer(), {300, 300}, 7, 0);
    const std::vector<engine::Node*> added = newChildren(existing);
    ASSERT_EQ(added.size(), 1u);
    const engine::RefPtr<engine::LabelAtlas> label = dynamic_cast<engine::LabelAtlas*>(added.front());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->string(), "7");
    EXPECT_EQ(label->localZOrder(), Z_ORDER_GAME_UI);
    // The number keeps full opacity for 1.1 seconds, is fading and more than 70 above its start at
    // 1.4, and is gone at 1.6.
    advance(1.1);
    EXPECT_EQ(label->opacity(), 255);
    advance(0.3);
    EXPECT_LT(label->opacity(), 255);
    EXPECT_GT(label->positionY(), 370);
    advance(0.2);
    EXPECT_EQ(label->parent(), nullptr);
}

TEST_F(CoinsTest, AMultipleKillBonusShowsAYellowPlusAndItsNumberBesideTheKill) {
    const std::vector<engine::Node*> existing = layer().children();
    const engine::Vec2 at{300, 300};
    vk::showFloatingScore(layer(), at, 15, 5);
    const std::vector<engine::Node*> added = newChildren(existing);
    // The three nodes are the kill's number, the plus sign and the bonus number.
    ASSERT_EQ(added.size(), 3u);

    engine::RefPtr<engine::Sprite> plus;
    engine::RefPtr<engine::LabelAtlas> kill;
    engine::RefPtr<engine::LabelAtlas> bonus;
    for (engine::Node* child : added) {
        EXPECT_EQ(child->localZOrder(), Z_ORDER_GAME_UI);
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) plus = sprite;
        // The two labels have the same type and are told apart by their text, so the kill's number
        // must not read "5" as well.
        if (auto* label = dynamic_cast<engine::LabelAtlas*>(child)) (label->string() == "5" ? bonus : kill) = label;
    }
    ASSERT_TRUE(plus && bonus);
    EXPECT_EQ(bonus->color(), (engine::Color3B{255, 255, 0}));
    const float labelWidth = bonus->contentSize().width;
    const float plusWidth = plus->contentSize().width;
    // Puts the plus and the number side by side, centred on the kill. With a label 30 wide and a
    // plus 20 wide, k is 5: the plus is centred at -15 and covers -25 to -5, the number is centred
    // at 10 and covers -5 to 25. The fraction of k is cut off.
    const float k = std::trunc((labelWidth - plusWidth) / 2);
    const engine::Vec2 plusAt = at - engine::Vec2{k + plusWidth / 2, 0};
    const engine::Vec2 bonusAt = at + engine::Vec2{labelWidth / 2 - k, 0};
    EXPECT_EQ(plus->position(), plusAt);
    EXPECT_EQ(bonus->position(), bonusAt);

    // The bonus stays in place while it is shown, and it outlasts the kill's number: that one is
    // gone at 2.1 seconds, the bonus and its plus only at 2.3.
    advance(0.6);
    EXPECT_EQ(bonus->position(), bonusAt);
    advance(1.5);
    EXPECT_EQ(kill->parent(), nullptr);
    EXPECT_EQ(bonus->parent(), &layer());
    advance(0.2);
    EXPECT_EQ(plus->parent(), nullptr);
    EXPECT_EQ(bonus->parent(), nullptr);
}

}  // namespace vktest
