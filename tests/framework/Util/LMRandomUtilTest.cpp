/*
 * Checks the bounds of LMRandomUtil::createInt, whose ranges include the low end and exclude the
 * high end.
 */
#include "framework/Util/LMRandomUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

using lorimat::LMRandomUtil;

namespace {

TEST(LMRandomUtilTest, RangesStayHalfOpen) {
    struct Case {
        int lo, hi;
    } cases[] = {{3, 5}, {0, 1}, {-4, -1}, {-2, 3}, {INT_MIN, INT_MAX}, {100, 101}};
    for (const auto& c : cases) {
        for (int i = 0; i < 500; ++i) {
            int value = LMRandomUtil::createInt(c.lo, c.hi);
            ASSERT_GE(value, c.lo) << c.lo << ".." << c.hi;
            ASSERT_LT(value, c.hi) << c.lo << ".." << c.hi;
        }
    }
}

TEST(LMRandomUtilTest, SmallRangeHitsEveryValue) {
    std::set<int> seen;
    // With two equally likely values, 500 draws miss one with a chance of about 2 to the power of
    // -499, so the test is stable in practice.
    for (int i = 0; i < 500; ++i)
        seen.insert(LMRandomUtil::createInt(3, 5));
    EXPECT_EQ(seen, (std::set<int>{3, 4}));
    seen.clear();
    for (int i = 0; i < 500; ++i)
        seen.insert(LMRandomUtil::createInt(4));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

// With one argument the low bound is 0, so 1 leaves only 0, and zero or a negative bound answers 0
// too. Reversed bounds such as 7 and 2 count as empty and give 7.
TEST(LMRandomUtilTest, EmptyRangesAnswerTheLowBound) {
    EXPECT_EQ(LMRandomUtil::createInt(1), 0);
    EXPECT_EQ(LMRandomUtil::createInt(0), 0);
    EXPECT_EQ(LMRandomUtil::createInt(-3), 0);
    EXPECT_EQ(LMRandomUtil::createInt(5, 5), 5);
    EXPECT_EQ(LMRandomUtil::createInt(7, 2), 7);
}

} // namespace
