#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/media/label_atlas.h"
#include "engine/media/sprite.h"
#include "game/battle/game_scene.h"
#include "game/economy/profile.h"
#include "tests/game/battle_fixture.h"

namespace {

// Children of the battle that were not among `existing`.
std::vector<engine::Node*> newChildren(const std::vector<engine::Node*>& existing) {
    std::vector<engine::Node*> added;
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
        ASSERT_NE(battle, nullptr);
    }

    // The coin dropped last, held so that it can be looked at after the battle removed it.
    engine::RefPtr<engine::Node> dropCoin(engine::Vec2 at, int value) {
        battle->genCoin(at, value);
        return view().coins().empty() ? nullptr : view().coins().back().node.get();
    }
};

struct DropCase {
    float y;
    bool falls;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const DropCase& c, std::ostream* out) { *out << "{" << "y=" << c.y << ", falls=" << c.falls << "}"; }


class CoinDropTest : public CoinsTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(CoinDropTest, ACoinAboveTheBackLaneFallsToTheGroundBeforeBouncing) {
    const DropCase c = GetParam();
    const engine::RefPtr<engine::Node> coin = dropCoin({400, c.y}, 10);
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->parent(), battle);
    EXPECT_EQ(coin->localZOrder(), Z_ORDER_GAME_UI);

    advance(1.5);
    EXPECT_FLOAT_EQ(coin->positionX(), 400);
    if (c.falls) {
        EXPECT_GE(coin->positionY(), 80);
        EXPECT_LE(coin->positionY(), 170);
    } else {
        EXPECT_FLOAT_EQ(coin->positionY(), c.y);
    }
    ASSERT_EQ(view().coins().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Heights, CoinDropTest,
                         ::testing::Values(DropCase{300, true}, DropCase{151, true}, DropCase{150, false},
                                           DropCase{120, false}));

TEST_F(CoinsTest, AnUncollectedCoinIsGoneAbout12SecondsAfterLanding) {
    const engine::RefPtr<engine::Node> coin = dropCoin({400, 120}, 10);
    ASSERT_TRUE(coin);
    advance(12.0);
    EXPECT_EQ(view().coins().size(), 1u);
    EXPECT_LT(coin->opacity(), 255);
    advance(0.2);
    EXPECT_TRUE(view().coins().empty());
    EXPECT_EQ(coin->parent(), nullptr);
    EXPECT_EQ(view().score(), 0);
}

TEST_F(CoinsTest, OneTouchCollectsTheFirstOfTwoOverlappingCoinsAndTheNextTouchTheOther) {
    const engine::RefPtr<engine::Node> first = dropCoin({400, 120}, 10);
    const engine::RefPtr<engine::Node> second = dropCoin({400, 120}, 20);
    ASSERT_TRUE(first && second);
    const engine::Vec2 at = centreOf(first.get());

    EXPECT_TRUE(battle->coinClickHandler(at));
    ASSERT_EQ(view().coins().size(), 1u);
    EXPECT_EQ(view().coins().front().node.get(), second.get());
    EXPECT_TRUE(battle->coinClickHandler(at));
    EXPECT_TRUE(view().coins().empty());
    EXPECT_FALSE(battle->coinClickHandler(at));

    EXPECT_EQ(view().score(), 0);
    advance(0.85);
    EXPECT_EQ(view().score(), 30);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_TRUE(view().flyingCoinCount() == 0);
}

TEST_F(CoinsTest, ACoinCaughtWhileFallingOrBouncingFliesAndCountsOnce) {
    const engine::RefPtr<engine::Node> falling = dropCoin({400, 300}, 10);
    const engine::RefPtr<engine::Node> bouncing = dropCoin({600, 120}, 20);
    ASSERT_TRUE(falling && bouncing);
    advance(0.1);
    ASSERT_GT(falling->positionY(), 170);
    EXPECT_TRUE(battle->coinClickHandler(centreOf(falling.get())));
    advance(0.2);
    EXPECT_TRUE(battle->coinClickHandler(centreOf(bouncing.get())));
    advance(1);
    EXPECT_EQ(view().score(), 30);
    advance(13);
    EXPECT_EQ(view().score(), 30);
    EXPECT_TRUE(view().coins().empty());
    EXPECT_TRUE(view().flyingCoinCount() == 0);
}

TEST_F(CoinsTest, ATouchBesideEveryCoinCollectsNothing) {
    const engine::RefPtr<engine::Node> coin = dropCoin({400, 120}, 10);
    ASSERT_TRUE(coin);
    EXPECT_FALSE(battle->coinClickHandler({900, 600}));
    EXPECT_EQ(view().coins().size(), 1u);
}

TEST_F(CoinsTest, ACoinCaughtWhileFadingOutStillCounts) {
    const engine::RefPtr<engine::Node> coin = dropCoin({400, 120}, 10);
    ASSERT_TRUE(coin);
    advance(11.6);
    ASSERT_EQ(view().coins().size(), 1u);
    EXPECT_TRUE(battle->coinClickHandler(centreOf(coin.get())));
    EXPECT_EQ(coin->opacity(), 255);
    advance(1);
    EXPECT_EQ(view().score(), 10);
}

TEST_F(CoinsTest, ACoinFlyingWhenTheRunEndsCountsOnceInTheSettlement) {
    vk::profile::setGold(5);
    const engine::RefPtr<engine::Node> coin = dropCoin({400, 120}, 15);
    ASSERT_TRUE(coin);
    ASSERT_TRUE(battle->coinClickHandler(centreOf(coin.get())));
    advance(0.4);

    battle->GameOver();
    EXPECT_EQ(view().score(), 15);
    EXPECT_EQ(vk::profile::gold(), 5 + 30);
    EXPECT_EQ(view().goldEarned(), 30);

    advance(1);
    EXPECT_EQ(coin->parent(), nullptr);
    EXPECT_EQ(view().score(), 15);
    EXPECT_EQ(vk::profile::gold(), 5 + 30);
}

TEST_F(CoinsTest, AfterTheEndATouchCollectsNothingAndLyingCoinsAreNotPaid) {
    const engine::RefPtr<engine::Node> coin = dropCoin({400, 120}, 15);
    ASSERT_TRUE(coin);
    battle->GameOver();
    EXPECT_FALSE(battle->coinClickHandler(centreOf(coin.get())));
    EXPECT_EQ(view().coins().size(), 1u);
    advance(13);
    EXPECT_EQ(view().score(), 0);
    EXPECT_EQ(vk::profile::gold(), 0);
}

TEST_F(CoinsTest, AWonLevelPicksUpEveryCoinBeforeTheResult) {
    dropCoin({400, 120}, 10);
    dropCoin({600, 300}, 20);
    battle->stopAllActions();   // no monster of the first wave is still to come
    battle->waves().skipToLastWave();
    battle->fieldClearedHandler();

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
    battle->updateScore(40);
    EXPECT_EQ(view().score(), 40);
    EXPECT_EQ(view().scoreLabel()->string(), "40");
    battle->GameOver();
    battle->updateScore(25);
    EXPECT_EQ(view().score(), 40);
    EXPECT_EQ(view().scoreLabel()->string(), "40");
}

TEST_F(CoinsTest, AFloatingScoreOfZeroShowsNothing) {
    const std::vector<engine::Node*> existing = battle->children();
    battle->showScore({300, 300}, 0, 5);
    EXPECT_TRUE(newChildren(existing).empty());
}

TEST_F(CoinsTest, AFloatingScoreRisesFadesAndGoes) {
    const std::vector<engine::Node*> existing = battle->children();
    battle->showScore({300, 300}, 7, 0);
    const std::vector<engine::Node*> added = newChildren(existing);
    ASSERT_EQ(added.size(), 1u);
    const engine::RefPtr<engine::LabelAtlas> label = dynamic_cast<engine::LabelAtlas*>(added.front());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->string(), "7");
    EXPECT_EQ(label->localZOrder(), Z_ORDER_GAME_UI);
    advance(1.1);
    EXPECT_EQ(label->opacity(), 255);
    advance(0.3);
    EXPECT_LT(label->opacity(), 255);
    EXPECT_GT(label->positionY(), 370);
    advance(0.2);
    EXPECT_EQ(label->parent(), nullptr);
}

TEST_F(CoinsTest, AMultipleKillBonusShowsAYellowPlusAndItsNumberBesideTheKill) {
    const std::vector<engine::Node*> existing = battle->children();
    const engine::Vec2 at{300, 300};
    battle->showScore(at, 15, 5);
    const std::vector<engine::Node*> added = newChildren(existing);
    ASSERT_EQ(added.size(), 3u);

    engine::RefPtr<engine::Sprite> plus;
    engine::RefPtr<engine::LabelAtlas> kill;
    engine::RefPtr<engine::LabelAtlas> bonus;
    for (engine::Node* child : added) {
        EXPECT_EQ(child->localZOrder(), Z_ORDER_GAME_UI);
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) plus = sprite;
        if (auto* label = dynamic_cast<engine::LabelAtlas*>(child)) (label->string() == "5" ? bonus : kill) = label;
    }
    ASSERT_TRUE(plus && bonus);
    EXPECT_EQ(bonus->color(), (engine::Color3B{255, 255, 0}));
    const float labelWidth = bonus->contentSize().width;
    const float plusWidth = plus->contentSize().width;
    const float k = std::trunc((labelWidth - plusWidth) / 2);
    const engine::Vec2 plusAt = at - engine::Vec2{k + plusWidth / 2, 0};
    const engine::Vec2 bonusAt = at + engine::Vec2{labelWidth / 2 - k, 0};
    EXPECT_EQ(plus->position(), plusAt);
    EXPECT_EQ(bonus->position(), bonusAt);

    advance(0.6);
    EXPECT_EQ(bonus->position(), bonusAt);
    advance(1.5);
    EXPECT_EQ(kill->parent(), nullptr);
    EXPECT_EQ(bonus->parent(), battle);
    advance(0.2);
    EXPECT_EQ(plus->parent(), nullptr);
    EXPECT_EQ(bonus->parent(), nullptr);
}

}  // namespace vktest
