// The process-wide random source: half-open ranges, seeding, and an even spread.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "board/Random.h"

namespace {

TEST(Random, RangeStaysInsideTheHalfOpenRange) {
    struct Case {
        int min;
        int max;
    };
    const Case cases[] = {{0, 2}, {1, 31}, {-5, 5}, {-10, -3}, {0, 1}, {INT_MIN, INT_MAX}};
    Random::Seed(3);
    for (const Case& c : cases) {
        const long long span = static_cast<long long>(c.max) - c.min;
        std::vector<bool> seen(span <= 64 ? span : 0, false);
        for (int draw = 0; draw < 2000; ++draw) {
            const int value = Random::Range(c.min, c.max);
            ASSERT_GE(value, c.min) << "[" << c.min << ", " << c.max << ")";
            ASSERT_LT(value, c.max) << "[" << c.min << ", " << c.max << ")";
            if (!seen.empty()) {
                seen[value - c.min] = true;
            }
        }
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_TRUE(seen[i]) << c.min + static_cast<int>(i) << " never drawn from [" << c.min
                                 << ", " << c.max << ")";
        }
    }
}

TEST(Random, EmptyRangeGivesItsMinimum) {
    Random::Seed(3);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(7, 3), 7);
    EXPECT_EQ(Random::Range(-2, -9), -2);
}

TEST(Random, SeedRepeatsTheSequence) {
    const auto draws = [](uint64_t seed) {
        Random::Seed(seed);
        std::vector<int> values;
        for (int i = 0; i < 100; ++i) {
            values.push_back(Random::Range(0, 1000));
        }
        return values;
    };
    EXPECT_EQ(draws(42), draws(42));
    EXPECT_NE(draws(42), draws(43));
}

TEST(Random, SpreadsEvenlyOverASmallRange) {
    // Pearson's statistic with 9 degrees of freedom; 50 lies far beyond any plausible value
    // (p < 1e-6), so only a biased source fails.
    constexpr int kBuckets = 10;
    constexpr int kDraws = 100000;
    Random::Seed(2024);
    std::vector<int> counts(kBuckets, 0);
    for (int i = 0; i < kDraws; ++i) {
        ++counts[Random::Range(3, 3 + kBuckets) - 3];
    }
    const double expected = static_cast<double>(kDraws) / kBuckets;
    double chiSquare = 0;
    for (const int count : counts) {
        chiSquare += (count - expected) * (count - expected) / expected;
    }
    EXPECT_LT(chiSquare, 50.0);
}

}  // namespace
