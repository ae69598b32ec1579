/*
 * Checks that a fresh generator gives a fixed sequence and end state, and that draws stay from 0
 * to below the bound.
 */
#include <gtest/gtest.h>

#include "runtime/random.h"

namespace PN_TEST_FILE {

TEST(Random, FollowsTheGeneratorFromStateZero) {
    runtime::Random r;
    std::vector<int> got;
    for (int n : {100, 2, 7, 1000, 5, 6}) got.push_back(r.draw(n));
    EXPECT_EQ(got, (std::vector<int>{0, 0, 6, 202, 1, 4}));
    EXPECT_EQ(r.state(), 2884733762u);
}

TEST(Random, SeedSetsTheStateAndDrawsStayBelowTheBound) {
    runtime::Random r;
    r.seed(43'200'000);
    for (int i = 0; i < 10000; ++i) {
        const int v = r.draw(3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
    }
    // Seeding again replaces the state that the draws left.
    r.seed(7);
    EXPECT_EQ(r.state(), 7u);
}

}  // namespace PN_TEST_FILE
