// Bonus monsters: the box's route kept on the road, the rock shot in flight or reaching the car, the
// spider that has walked away, and shots of the battle striking them.
#include "engine/base/random.h"
#include "engine/media/armature.h"
#include "game/battle/wave_scheduler.h"
#include "game/monsters/bonus_monster.h"
#include "tests/game/damage_fixture.h"
#include "tests/game/equipment_fixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vktest {
namespace {

// Seeds the stream so that its next draw below n is `value`.
void seedForNext(int n, int value) {
    // Tries seeds from 1 upwards until one gives the wanted draw. That trial uses up the draw, so
    // the seed is set again before returning. The value must be one that below(n) can give, or the
    // search goes on without finding it.
    for (long seed = 1;; ++seed) {
        engine::Random::seed(seed);
        if (engine::Random::below(n) == value) {
            engine::Random::seed(seed);
            return;
        }
    }
}

// The one draw serves both axes, x drawing below 150 and y below 50, so it has to stay under 50.
struct RouteCase {
    MOVE_DIRECTION_TYPE direction;
    engine::Vec2 from;
    int draw;
    int x;   // -1: not checked
    int y;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const RouteCase& c, std::ostream* out) { *out << "{direction=" << static_cast<int>(c.direction) << ", from=(" << c.from.x << ", " << c.from.y << "), draw=" << c.draw << "}"; }


class BoxRouteTest : public ::testing::TestWithParam<RouteCase> {};

TEST_P(BoxRouteTest, AStepThatWouldLeaveTheRoadIsFoldedBackOntoIt) {
    const RouteCase c = GetParam();
    if (c.x >= 0) {
        seedForNext(150, c.draw);
        EXPECT_EQ(BonusMonster::randomRouteHandler_X(c.direction, c.from), c.x);
    }
    // Seeded anew, because the x step has already used up the draw prepared for it.
    seedForNext(50, c.draw);
    EXPECT_EQ(BonusMonster::randomRouteHandler_Y(c.direction, c.from), c.y);
}

// With a draw of 20, MOVE_RIGHT takes x from 500 to 670, a step of 170. The same step from 900
// would end at 1070, off the road, and comes out as 570. For y, 150 with a draw of 40 would rise
// to 240 and comes out as 140.
INSTANTIATE_TEST_SUITE_P(Steps, BoxRouteTest,
                         ::testing::Values(RouteCase{MOVE_LEFT_UP, {500, 95}, 20, 854, 165},
                                           RouteCase{MOVE_RIGHT, {500, 95}, 20, 670, 95},
                                           RouteCase{MOVE_LEFT, {900, 95}, 20, 730, 95},
                                           RouteCase{MOVE_RIGHT, {900, 95}, 20, 570, 95},
                                           RouteCase{MOVE_LEFT_UP, {500, 150}, 40, -1, 140},
                                           RouteCase{MOVE_LEFT_DOWN, {500, 60}, 30, -1, 100},
                                           RouteCase{MOVE_LEFT_DOWN, {500, 150}, 30, -1, 70}));

class BonusMonsterTest : public EquipmentFixture {};

TEST_F(BonusMonsterTest, ARockShotInFlightHurtsNobodyAndDropsARewardWhileAnUnshotOneCostsFifty) {
    BonusMonster* shot = BonusMonster::create(&battle, BM_ROCK);
    ASSERT_NE(shot, nullptr);
    battle.layer->addChild(shot);
    advance(0.5);
    ASSERT_TRUE(shot->isHittable());
    shot->beHit(false);
    EXPECT_FALSE(shot->isHittable());
    // Three seconds are enough for an unshot rock to arrive, as the second half shows, so an
    // untouched life here means that the shot rock did no harm.
    advance(3);
    EXPECT_EQ(battle.life, 1000);
    EXPECT_EQ(battle.coins.size(), 1u);

    BonusMonster* unshot = BonusMonster::create(&battle, BM_ROCK);
    battle.layer->addChild(unshot);
    advance(3);
    EXPECT_EQ(battle.life, 1000 - BONUS_ROCK_DAMAGE);
    // Still the one coin from the first rock: reaching the car pays nothing.
    EXPECT_EQ(battle.coins.size(), 1u);
}

TEST_F(BonusMonsterTest, ASpiderThatHasWalkedAwayCanNoLongerBeHit) {
    // A weak reference empties when the monster is destroyed, so the last check means it is gone,
    // not just out of sight.
    engine::WeakRef<BonusMonster> spider = BonusMonster::create(&battle, BM_SPIDER);
    ASSERT_TRUE(spider);
    battle.layer->addChild(spider.get());
    EXPECT_TRUE(spider->isHittable());
    advance(10);
    EXPECT_FALSE(spider);
}

TEST_F(BonusMonsterTest, TheBoxCrossesTheRoadAndLeavesOffTheRightEdge) {
    engine::WeakRef<BonusMonster> box = BonusMonster::create(&battle, BM_BOX);
    ASSERT_TRUE(box);
    battle.layer->addChild(box.get());
    // Runs for at most seven seconds at 60 frames a second and stops as soon as the box is gone.
    // The height is checked on each frame, so a single step off the road is caught.
    for (int frame = 0; frame < 60 * 7 && box; ++frame) {
        const engine::Vec2 at = box->getArmature()->position();
        EXPECT_GE(at.y, 50);
        EXPECT_LE(at.y, 230);
        step();
    }
    EXPECT_FALSE(box);
}

class BonusInBattleTest : public DamageFixture {};

TEST_F(BonusInBattleTest, ARockReachingACarWith40LifeLeavesItAtZeroAndOffersTheContinue) {
    ASSERT_NE(startQuietBattle(), nullptr);
    Hero::_life = 40;
    // Released through the waves, so that it is also in their list, which must be empty after the
    // impact.
    ASSERT_NE(waves().releaseBonusMonster(BM_ROCK), nullptr);
    advance(2);
    EXPECT_EQ(Hero::_life, 0);
    EXPECT_TRUE(view().continueDialog());
    EXPECT_TRUE(view().waves().bonusMonsters().empty());
}

TEST_F(BonusInBattleTest, AShotMeetingABoxKillsItWithOneHit) {
    ASSERT_NE(startQuietBattle(), nullptr);
    BonusMonster* box = waves().releaseBonusMonster(BM_BOX);
    ASSERT_NE(box, nullptr);
    step();
    const engine::Vec2 at = box->getArmature()->position();
    // A patch 10 by 10, centred on the box in x and starting 10 beyond its position in y. One
    // strike must be enough to take it off the list.
    EXPECT_TRUE(services().strikeArea({at.x - 5, at.y + 10, 10, 10}, engine::Rect{}, 1, false));
    EXPECT_FALSE(box->isHittable());
    EXPECT_TRUE(view().waves().bonusMonsters().empty());
    EXPECT_EQ(log.count("bonus: kind 2 is shot"), 1);
}

}  // namespace
}  // namespace vktest
