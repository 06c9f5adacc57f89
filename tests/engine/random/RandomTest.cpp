// The engine's random source: half-open ranges, seeding, an even spread, and a sequence
// fixed by the seed.
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace engine {
namespace {

struct Span {
    int min;
    int max;
};

std::vector<int> Draws(uint64_t seed, Span span, int count) {
    Random::Seed(seed);
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(Random::Range(span.min, span.max));
    }
    return values;
}

TEST(EngineRandom, RangeStaysInsideTheHalfOpenRangeAndReachesEveryValue) {
    const Span spans[] = {{0, 1},  {0, 2},    {1, 31},           {0, 200},
                          {-5, 5}, {-10, -3}, {INT_MIN, INT_MAX}};
    for (const Span& span : spans) {
        const long long width = static_cast<long long>(span.max) - span.min;
        std::vector<bool> seen(width <= 200 ? width : 0, false);
        for (const int value : Draws(7, span, 5000)) {
            ASSERT_GE(value, span.min) << "[" << span.min << ", " << span.max << ")";
            ASSERT_LT(value, span.max) << "[" << span.min << ", " << span.max << ")";
            if (!seen.empty()) {
                seen[value - span.min] = true;
            }
        }
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_TRUE(seen[i]) << span.min + static_cast<int>(i) << " never drawn from ["
                                 << span.min << ", " << span.max << ")";
        }
    }
}

TEST(EngineRandom, EmptyRangeGivesItsMinimumWithoutDrawing) {
    Random::Seed(11);
    const int first = Random::Range(0, 1000);
    Random::Seed(11);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(7, 3), 7);
    EXPECT_EQ(Random::Range(-2, -9), -2);
    EXPECT_EQ(Random::Range(0, 1000), first);
}

TEST(EngineRandom, SeedRepeatsTheSequence) {
    EXPECT_EQ(Draws(42, {0, 1000}, 100), Draws(42, {0, 1000}, 100));
    EXPECT_NE(Draws(42, {0, 1000}, 100), Draws(43, {0, 1000}, 100));
}

TEST(EngineRandom, SpreadsEvenlyOverASmallRange) {
    // Pearson's statistic with 9 degrees of freedom; 50 lies far beyond any plausible value
    // (p < 1e-6), so only a biased source fails.
    constexpr int kBuckets = 10;
    constexpr int kDraws = 100000;
    std::vector<int> counts(kBuckets, 0);
    for (const int value : Draws(2024, {3, 3 + kBuckets}, kDraws)) {
        ++counts[value - 3];
    }
    const double expected = static_cast<double>(kDraws) / kBuckets;
    double chiSquare = 0;
    for (const int count : counts) {
        chiSquare += (count - expected) * (count - expected) / expected;
    }
    EXPECT_LT(chiSquare, 50.0);
}

TEST(EngineRandom, GivesTheSameSequenceForASeedOnEveryPlatform) {
    // Seeded runs and saved test boards depend on these exact draws; they do not depend on
    // the standard library's distributions, which differ between implementations.
    EXPECT_EQ(Draws(2024, {0, 200}, 8), (std::vector<int>{174, 169, 181, 114, 12, 77, 16, 5}));
    EXPECT_EQ(Draws(2024, {1, 31}, 8), (std::vector<int>{5, 20, 12, 5, 23, 28, 17, 6}));
}

}  // namespace
}  // namespace engine
