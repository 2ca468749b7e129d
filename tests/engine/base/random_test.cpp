/*
 * Checks the random generator behind the static calls of Random. Its state is shared, so a test
 * seeds it first wherever it compares values.
 */
#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/base/clock.h"

namespace {

std::vector<long> drawsAfterSeed(long seed) {
    engine::Random::seed(seed);
    std::vector<long> draws;
    for (int i = 0; i < 50; ++i) draws.push_back(engine::Random::draw());
    return draws;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    EXPECT_EQ(drawsAfterSeed(42), drawsAfterSeed(42));
    EXPECT_EQ(engine::Random::lastSeed(), 42);
    EXPECT_NE(drawsAfterSeed(42), drawsAfterSeed(43));
}

TEST(RandomTest, ChoiceIsTheDrawModuloN) {
    engine::Random::seed(7);
    const long draw = engine::Random::draw();
    // Seeding again rewinds the sequence, so below() uses the same first draw: a draw of 123456
    // would give 456.
    engine::Random::seed(7);
    EXPECT_EQ(engine::Random::below(1000), draw % 1000);
}

TEST(RandomTest, BelowAndRealStayInRange) {
    engine::Random::seed(1);
    // A count of zero or less has no valid choice and yields 0.
    for (int n : {0, -5}) EXPECT_EQ(engine::Random::below(n), 0);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const int choice = engine::Random::below(7);
        ASSERT_GE(choice, 0);
        ASSERT_LT(choice, 7);
        seen.insert(choice);
        const double real = engine::Random::real();
        ASSERT_GE(real, 0.0);
        ASSERT_LT(real, 1.0);
    }
    EXPECT_EQ(seen.size(), 7u);
}

TEST(RandomTest, SeedFromSimulatedClockIsRepeatable) {
    engine::Clock::instance().useSimulated(1'700'000'000);
    engine::Random::seedFromClock();
    const long first = engine::Random::lastSeed();
    const long draw = engine::Random::draw();
    // The simulated time has not moved between the two calls, so both give the same seed and the
    // same first draw.
    engine::Random::seedFromClock();
    EXPECT_EQ(engine::Random::lastSeed(), first);
    EXPECT_EQ(engine::Random::draw(), draw);
    EXPECT_GE(first, 0);
    EXPECT_LT(first, 1L << 31);
}

}  // namespace
