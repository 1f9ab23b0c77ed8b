#include "platform/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace Velmora {
namespace {

// The same seed must roll the same game under every standard library: the draws are pinned here as
// numbers, so a change of the algorithm (or a library's) shows up as a failure, not as a silently
// different game.
TEST(SeededRandomTest, DrawsArePinnedForASeed) {
    SeededRandom random(11);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(random.Range(0, 100));
    for (int i = 0; i < 4; ++i) draws.push_back(random.Range(-5, 5));
    draws.push_back(random.Range(0, 2147483647));
    draws.push_back(random.Range(-2147483647 - 1, 2147483647));
    EXPECT_EQ(draws, (std::vector<int>{16, 77, 37, 69, 5, 28, 89, 67, 0, 3, -3, -5, 1900297547, -453769942}));
}

#ifdef __GLIBCXX__
// GCC's library chose the same algorithm, so saves seeded before our own function play on unchanged.
TEST(SeededRandomTest, DrawsWhatGccsDistributionDrew) {
    struct Case {
        int min, maxExclusive;
    };
    const std::array<Case, 6> cases{{{0, 1}, {0, 2}, {0, 100}, {-7, 3}, {0, 2147483647}, {-2147483647 - 1, 2147483647}}};
    for (const Case& c : cases) {
        SeededRandom ours(42);
        std::mt19937_64 engine(42);
        std::uniform_int_distribution<int64_t> theirs(c.min, static_cast<int64_t>(c.maxExclusive) - 1);
        for (int i = 0; i < 2000; ++i) {
            ASSERT_EQ(ours.Range(c.min, c.maxExclusive), theirs(engine)) << c.min << ".." << c.maxExclusive << " #" << i;
        }
    }
}
#endif

TEST(SeededRandomTest, EmptyRangeGivesItsLowerEnd) {
    SeededRandom random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(UniformBelowTest, StaysBelowTheSpanAndReachesEveryValue) {
    std::mt19937_64 engine(7);
    std::array<int, 3> seen{};
    for (int i = 0; i < 3000; ++i) {
        const uint64_t v = UniformBelow(3, engine);
        ASSERT_LT(v, 3U);
        ++seen[v];
    }
    for (int count : seen) EXPECT_GT(count, 800);
}

}  // namespace
}  // namespace Velmora
