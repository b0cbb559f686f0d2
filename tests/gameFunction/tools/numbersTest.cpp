/*
 * Checks rounding up to a whole number and reading the number out of an id, mostly at the edges of
 * both.
 */
#include <limits>

#include <gtest/gtest.h>

#include "gameFunction/tools/ids.h"
#include "gameFunction/tools/numbers.h"

namespace fivefold {
namespace {

TEST(CeilWhole, ForgivesDustButNotFractions) {
    struct Case {
        double value;
        int expected;
    };
    // The first value is exactly 28800 + 2016 = 30816 on paper, so floating-point dust must not
    // lift it to 30817, while the real .01 of 2077.01 must give 2078. Values beyond int stop at
    // its limits.
    for (const auto& [value, expected] :
         {Case{6 * 2000 * (0.04 * 35 + 1) + 3 * 280 * (0.04 * 35 + 1), 30816}, Case{236.25, 237}, Case{2077.01, 2078},
          Case{-0.5, 0}, Case{0, 0}, Case{1e300, std::numeric_limits<int>::max()},
          Case{-1e300, std::numeric_limits<int>::min()}}) {
        EXPECT_EQ(ceilWhole(value), expected) << value;
    }
}

TEST(Ids, NumbersAndTheirWrittenForms) {
    // Leading zeros are dropped; an id without digits, or with a letter after them, has no number.
    EXPECT_EQ(idNumber("map02"), 2);
    EXPECT_EQ(idNumber("c118"), 118);
    EXPECT_EQ(idNumber("t"), std::nullopt);
    EXPECT_EQ(idNumber("m0x"), std::nullopt);
}

}  // namespace
}  // namespace fivefold
