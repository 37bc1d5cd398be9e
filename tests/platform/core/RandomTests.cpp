/*
 * Checks that the draws of a Random follow from its seed alone, that integer ranges leave out
 * their maximum while float ranges may reach it, and that the general source shared by the process
 * can be seeded again to repeat its draws.
 */
#include "platform/core/Random.h"

#include <climits>
#include <gtest/gtest.h>
#include <set>
#include <vector>

using Morvane::Platform::Random;

TEST(Random, FollowsTheSplitmix64ReferenceSequence) {
    // Published splitmix64 output for seed 0 is 0xE220A8397B1DCDAF; Value takes its top 24 bits.
    Random random(0);
    // The top 24 bits of that output are 0xE220A8, or 14819496. Dividing by 0xFFFFFF, the largest
    // 24-bit number, lets Value reach exactly 1, and gives about 0.8833 here.
    EXPECT_FLOAT_EQ(random.Value(), static_cast<float>(0xE220A8) / static_cast<float>(0xFFFFFF));
}

TEST(Random, SameSeedSameDrawsAndOtherSeedOtherDraws) {
    Random a(42), b(42), c(43);
    std::vector<int> da, db, dc;
    for (int i = 0; i < 50; ++i) {
        da.push_back(a.Range(0, 1000));
        db.push_back(b.Range(0, 1000));
        dc.push_back(c.Range(0, 1000));
    }
    EXPECT_EQ(da, db);
    EXPECT_NE(da, dc);
    EXPECT_EQ(a.Seed(), 42u);
}

TEST(Random, IntegerRangeExcludesMaxAndReachesEveryOtherValue) {
    struct Case {
        int min, max;
    };
    // The range from -3 to 4 holds 4 - (-3) = 7 values, -3 to 3, and the range from 5 to 6 holds
    // just 5. The fixed seed makes the 2000 draws the same in each run.
    for (const Case c : {Case{0, 2}, Case{-3, 4}, Case{5, 6}}) {
        Random random(7);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << c.min << ".." << c.max;
    }
}

TEST(Random, EmptyOrReversedRangeGivesMinAndExtremesDoNotOverflow) {
    Random random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(9, 2), 9);
    for (int i = 0; i < 1000; ++i) {
        // The width of this range is 4294967295, which does not fit in an int, so a plain max -
        // min would overflow.
        const int v = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, FloatsStayInsideTheClosedRange) {
    Random random(3);
    for (int i = 0; i < 5000; ++i) {
        const float v = random.Range(-1.5f, 2.5f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 2.5f);
        const float u = random.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
}

TEST(Random, SeedingTheGeneralSourceReproducesItsDraws) {
    Random::SeedGeneral(99);
    const int first = Random::General().Range(0, 1 << 30);
    Random::SeedGeneral(99);
    EXPECT_EQ(Random::General().Range(0, 1 << 30), first);
    EXPECT_EQ(Random::General().Seed(), 99u);
}
