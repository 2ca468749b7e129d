// The autoplay player against a real battle: it taps each coin lying on the field once, including a coin
// that takes the memory of one it tapped before (a dead coin's record must not stand for a new coin).
#include <gtest/gtest.h>

#include "engine/scene/ref.h"
#include "host/common/autoplay.h"
#include "game/equipment/battle_services.h"
#include "tests/game/battle_fixture.h"

namespace vktest {

class AutoplayCoinsTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        keepCarStanding();
        startBattle(0, 0);
        ASSERT_NE(battle, nullptr);
        layer().stopAllActions();   // no wave comes: no monster near the car keeps the player from the coins
    }

    // Steps the player and the engine until the coin is gone from the field, for at most `seconds`.
    bool playUntilCollected(const engine::Node* coin, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            player.step();
            advance(1.0 / 60);
            const bool onField = std::any_of(view().coins().begin(), view().coins().end(),
                                             [coin](const vk::FieldCoin& c) { return c.node.get() == coin; });
            if (!onField) return true;
        }
        return false;
    }

    host::Autoplay player;
};

TEST_F(AutoplayCoinsTest, EachCoinIsTappedEvenWhereAnEarlierCoinLay) {
    // No monster is near the car, so the player is free to pick coins up. Coins
    // come and go one by one, so a new one is often given the memory of the one before.
    for (int round = 0; round < 12; ++round) {
        services().dropCoins({500, 300}, 10);
        ASSERT_FALSE(view().coins().empty());
        const engine::Node* coin = view().coins().back().node.get();
        EXPECT_TRUE(playUntilCollected(coin, 2)) << "coin " << round << " was left on the field";
        advance(1.5);   // the coin's flight ends and its node is freed
    }
}

}  // namespace vktest
