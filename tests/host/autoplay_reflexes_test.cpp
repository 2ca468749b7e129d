/*
 * Checks the autoplay player's simulated reflexes with times passed in by hand, so no clock or
 * frame runs. A target must be held for a reaction time before it counts, the aim is off by a
 * seeded amount, and the C library's random stream stays untouched.
 */
#include "host/common/autoplay_reflexes.h"

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace host {
namespace {

// Two monsters on screen, as far as the reflexes care.
class AutoplayReflexes : public vktest::EngineFixture {
protected:
    engine::RefPtr<engine::Node> a{engine::Node::create()};
    engine::RefPtr<engine::Node> b{engine::Node::create()};
    engine::Node* targetA = a.get();
    engine::Node* targetB = b.get();
};

TEST_F(AutoplayReflexes, TurnsToANewTargetOnlyAfterAReactionTime) {
    Reflexes reflexes(7);
    EXPECT_FALSE(reflexes.turnedTo(targetA, 10.0));
    EXPECT_FALSE(reflexes.turnedTo(targetA, 10.24));
    // Counted from the first sight at 10.0: 0.24 s is too soon, 0.41 s is enough.
    EXPECT_TRUE(reflexes.turnedTo(targetA, 10.41));
    // Another target, or the same one after looking away, costs a new reaction.
    EXPECT_FALSE(reflexes.turnedTo(targetB, 10.5));
    EXPECT_TRUE(reflexes.turnedTo(targetB, 10.91));
    reflexes.lookedAway();
    EXPECT_FALSE(reflexes.turnedTo(targetB, 11.0));
}

TEST_F(AutoplayReflexes, AimsSlightlyOffAndRepeatablyBySeed) {
    Reflexes first(3);
    Reflexes same(3);
    Reflexes other(4);
    first.turnedTo(targetA, 0);
    same.turnedTo(targetA, 0);
    other.turnedTo(targetA, 0);
    const engine::Vec2 a = first.aimAt({100, 100});
    const engine::Vec2 b = same.aimAt({100, 100});
    const engine::Vec2 c = other.aimAt({100, 100});
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_TRUE(a.x != c.x || a.y != c.y);
    const double off = std::hypot(a.x - 100, a.y - 100);
    // The bounds apply to the distance from the asked point, so an offset of (3, 4) counts as 5.
    EXPECT_GE(off, 2.9);
    EXPECT_LE(off, 20.1);
}

TEST_F(AutoplayReflexes, LeavesTheGamesRandomStreamAlone) {
    srand48(42);
    const long expected = lrand48();
    srand48(42);
    Reflexes reflexes(9);
    // The target changes on every pass, so each call begins a new reaction; a single lrand48 draw
    // among them would shift the value compared below.
    for (int k = 0; k < 50; ++k) reflexes.turnedTo(k % 2 ? targetA : targetB, k);
    EXPECT_EQ(lrand48(), expected);
}

}  // namespace
}  // namespace host
