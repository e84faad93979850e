/*
 * Checks scaleInterval against a table that includes products of zero and below.
 */
#include "traffic/spawning/SpawnRules.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

// 7 x 1.5 = 10.5 loses its fraction and gives 10, while 1 x 0.5 = 0.5 is lifted to 1.
TEST(SpawnRules, AScaledIntervalIsWholeSecondsAndNeverBelowOne) {
    struct Case {
        int seconds;
        float factor;
        int expected;
    };
    for (const auto [seconds, factor, expected] :
         {Case{7, 1.5f, 10}, Case{5, 2, 10}, Case{1, 0.5f, 1}, Case{0, 2, 1}, Case{-4, 1, 1}, Case{3, 0, 1}})
        EXPECT_EQ(scaleInterval(seconds, factor), expected) << seconds << " s x " << factor;
}

} // namespace
} // namespace vantor
