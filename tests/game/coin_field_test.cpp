// The coin field on a stand-in battle: a plain layer, a counter where collected coins fly, and a record
// of the values shown and arrived.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/media/armature_data_cache.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "game/battle/coin_field.h"
#include "game/common/battle_z_order.h"
#include "tests/game/app_fixture.h"

namespace vktest {
namespace {

// Takes the battle's place for the field: it supplies the layer, the counter and the end of the
// run, and keeps the reported values in the order of the calls. The layer is not owned here; the
// scene it is added to keeps it alive, and it must be set before a coin is dropped.
class FakeCoinHost : public vk::CoinFieldHost {
public:
    engine::Node& coinLayer() override { return *layer; }
    std::optional<engine::Vec2> coinCounterPosition() override { return counter; }
    void showCoinValue(engine::Vec2, int value) override { shown.push_back(value); }
    void coinArrived(int value) override { arrived.push_back(value); }
    bool runEnded() const override { return ended; }

    engine::Layer* layer = nullptr;
    // An empty value stands for a battle without a counter; a collected coin then arrives where it
    // lies.
    std::optional<engine::Vec2> counter = engine::Vec2{60, 720};
    bool ended = false;
    std::vector<int> shown;
    std::vector<int> arrived;
};

// The box is in the parent's coordinates, which are also the ones collectAt() is given in these
// tests.
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Rect box = node->boundingBox();
    return {box.midX(), box.midY()};
}

}  // namespace

class CoinFieldTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        engine::ArmatureDataCache::instance().addArmatureFile("game/Gold/Gold.ExportJson");
        host.layer = engine::Layer::create();
        runEmptyScene()->addChild(host.layer);
    }

    // The coin dropped last, held so that it can be looked at after the field removed it.
    engine::RefPtr<engine::Node> dropCoin(engine::Vec2 at, int value) {
        field.drop(at, value);
        // A refused drop gives null only while no other coin is lying, so a test for a refusal has
        // to start with an empty field.
        return field.lying().empty() ? nullptr : field.lying().back().node.get();
    }

    FakeCoinHost host;
    // Declared after the host because it is built from it: members are constructed in this order
    // and destroyed in reverse, so the host outlives the field.
    vk::CoinField field{host};
};

struct DropCase {
    float y;
    bool falls;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const DropCase& c, std::ostream* out) { *out << "{" << "y=" << c.y << ", falls=" << c.falls << "}"; }

class CoinDropTest : public CoinFieldTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(CoinDropTest, ACoinAboveTheBackLaneFallsToTheGroundBeforeBouncing) {
    const DropCase c = GetParam();
    const engine::RefPtr<engine::Node> coin = dropCoin({400, c.y}, 10);
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->parent(), host.layer);
    EXPECT_EQ(coin->localZOrder(), Z_ORDER_GAME_UI);

    // By now the fall and the bounces are over. A coin that did not fall must be back at exactly
    // the height it was dropped at.
    advance(1.5);
    EXPECT_FLOAT_EQ(coin->positionX(), 400);
    if (c.falls) {
        // The landing height is accepted anywhere from 80 to 170 rather than at one fixed value.
        EXPECT_GE(coin->positionY(), 80);
        EXPECT_LE(coin->positionY(), 170);
    } else {
        EXPECT_FLOAT_EQ(coin->positionY(), c.y);
    }
    ASSERT_EQ(field.lying().size(), 1u);
}

// The limit is 150 and belongs to the coins that stay: 151 falls, 150 bounces where it is.
INSTANTIATE_TEST_SUITE_P(Heights, CoinDropTest,
                         ::testing::Values(DropCase{300, true}, DropCase{151, true}, DropCase{150, false},
                                           DropCase{120, false}));

TEST_F(CoinFieldTest, ACoinWorthLessThanNothingIsNotDropped) {
    // A negative value leaves no coin lying and no node on the layer, only one line in the log.
    EXPECT_FALSE(dropCoin({400, 120}, -1));
    EXPECT_TRUE(host.layer->children().empty());
    EXPECT_EQ(log.count("a coin worth -1 is not dropped"), 1);
}

TEST_F(CoinFieldTest, AnUncollectedCoinIsGoneAbout12SecondsAfterLanding) {
    // Dropped at 120 the coin does not fall, so its lying time runs from the drop. At 12.0 seconds
    // it is fading but still lying, and at 12.2 it is gone without having paid anything.
    const engine::RefPtr<engine::Node> coin = dropCoin({400, 120}, 10);
    ASSERT_TRUE(coin);
    advance(12.0);
    EXPECT_EQ(field.lying().size(), 1u);
    EXPECT_LT(coin->opacity(), 255);
    advance(0.2);
    EXPECT_TRUE(field.lying().empty());
    EXPECT_EQ(coin->parent(), nullptr);
    EXPECT_TRUE(host.arrived.empty());
}

TEST_F(CoinFieldTest, OneTouchCollectsTheFirstOfTwoOverlappingCoinsAndTheNextTouchTheOther) {
    const engine::RefPtr<engine::Node> first = dropCoin({400, 120}, 10);
    const engine::RefPtr<engine::Node> second = dropCoin({400, 120}, 20);
    ASSERT_TRUE(first && second);
    const engine::Vec2 at = centreOf(first.get());

    // Both coins lie under the same point, and the one dropped first is taken. One touch never
    // takes both.
    EXPECT_TRUE(field.collectAt(at));
    ASSERT_EQ(field.lying().size(), 1u);
    EXPECT_EQ(field.lying().front().node.get(), second.get());
    EXPECT_TRUE(field.collectAt(at));
    EXPECT_TRUE(field.lying().empty());
    // A collected coin leaves lying() at the touch, so a third touch finds nothing, although both
    // coins are still flying across the layer.
    EXPECT_FALSE(field.collectAt(at));
    EXPECT_EQ(host.shown, (std::vector<int>{10, 20}));

    // The value is shown at the touch but counts only when the flight ends, within 0.85 seconds.
    EXPECT_TRUE(host.arrived.empty());
    advance(0.85);
    EXPECT_EQ(host.arrived, (std::vector<int>{10, 20}));
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(field.flyingCount(), 0u);
}

TEST_F(CoinFieldTest, ACollectedCoinFliesToTheCounterOrArrivesWhereItLiesWithoutOne) {
    for (const std::optional<engine::Vec2> counter : {std::optional<engine::Vec2>{engine::Vec2{60, 720}},
                                                      std::optional<engine::Vec2>{}}) {
        host.counter = counter;
        const engine::RefPtr<engine::Node> coin = dropCoin({400, 120}, 10);
        ASSERT_TRUE(coin);
        const engine::Vec2 lying = coin->position();
        ASSERT_TRUE(field.collectAt(centreOf(coin.get())));
        advance(0.85);
        // The held reference keeps the coin readable after its removal, so its last position tells
        // where the flight ended. Without a counter that is the place where it lay.
        EXPECT_EQ(coin->position(), counter.value_or(lying)) << (counter ? "to the counter" : "no counter");
        EXPECT_EQ(coin->parent(), nullptr);
    }
}

TEST_F(CoinFieldTest, ACoinCaughtWhileFallingBouncingOrFadingCountsOnceAtFullOpacity) {
    const engine::RefPtr<engine::Node> falling = dropCoin({400, 300}, 10);
    const engine::RefPtr<engine::Node> bouncing = dropCoin({600, 120}, 20);
    const engine::RefPtr<engine::Node> fading = dropCoin({800, 120}, 40);
    ASSERT_TRUE(falling && bouncing && fading);
    advance(0.1);
    // 170 is the top of the landing range, so a coin above it is surely still in the air.
    ASSERT_GT(falling->positionY(), 170);
    EXPECT_TRUE(field.collectAt(centreOf(falling.get())));
    advance(0.2);
    EXPECT_TRUE(field.collectAt(centreOf(bouncing.get())));
    // This makes 11.6 seconds since the drop: the last coin is already fading but not yet removed.
    advance(11.3);
    ASSERT_LT(fading->opacity(), 255);
    EXPECT_TRUE(field.collectAt(centreOf(fading.get())));
    // Being collected ends the fade and makes the coin fully visible again for its flight.
    EXPECT_EQ(fading->opacity(), 255);
    // Longer than the flight and the whole lying time together, so anything left over from lying
    // that still acted on a collected coin would show up in the checks below.
    advance(13);
    EXPECT_EQ(host.arrived, (std::vector<int>{10, 20, 40}));
    EXPECT_TRUE(field.lying().empty());
    EXPECT_EQ(field.flyingCount(), 0u);
}

TEST_F(CoinFieldTest, ATouchBesideEveryCoinOrAfterTheEndCollectsNothing) {
    const engine::RefPtr<engine::Node> coin = dropCoin({400, 120}, 10);
    ASSERT_TRUE(coin);
    EXPECT_FALSE(field.collectAt({900, 600}));
    // Once the host reports the end, even a touch right on the coin is refused and the coin stays
    // lying.
    host.ended = true;
    EXPECT_FALSE(field.collectAt(centreOf(coin.get())));
    EXPECT_EQ(field.lying().size(), 1u);
    EXPECT_TRUE(host.shown.empty());
}

TEST_F(CoinFieldTest, FlyingCoinsTakenBeforeTheyArriveCountThereAndNotOnArrival) {
    dropCoin({400, 120}, 15);
    dropCoin({600, 300}, INT_MAX);
    // Takes both coins at once, the one at rest and the one still falling from 300.
    field.collectAll();
    EXPECT_TRUE(field.lying().empty());
    EXPECT_EQ(field.flyingCount(), 2u);
    // 15 and INT_MAX together do not fit in an int, so the sum is held at INT_MAX instead of
    // overflowing.
    EXPECT_EQ(field.takeFlying(), INT_MAX) << "stops at the largest value";
    // Taking the value also clears it: a second call gives 0, and the flights that are still
    // running report no arrival.
    EXPECT_EQ(field.takeFlying(), 0);
    advance(1);
    EXPECT_TRUE(host.arrived.empty());
    EXPECT_TRUE(host.layer->children().empty());
}

TEST_F(CoinFieldTest, RandomDropsLeaveACoinAboutOneTimeInTen) {
    // One in ten of 200 tries gives about 20 coins, with a usual spread of about 4, so the bounds
    // of 6 and 39 leave wide room for chance. No time passes in the loop, so no coin expires.
    for (int i = 0; i < 200; ++i) field.dropMaybe({400, 120}, 1);
    EXPECT_GT(field.lying().size(), 5u);
    EXPECT_LT(field.lying().size(), 40u);
}

}  // namespace vktest
