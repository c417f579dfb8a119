// MulDiv: 16-bit arguments and result, a 32-bit product, halves rounded away from zero, and
// -32768 for overflow or a zero divisor.
#include <gtest/gtest.h>

#include "windows.h"

namespace {

struct MulDivCase {
  int number, numerator, denominator;
  int expected;
};

TEST(MulDiv, RoundsHalvesAwayFromZero) {
  // The products are exact before the one rounding at the end: 400 * 96 is 38400, more than 16
  // bits hold, and 38400 / 72 = 533.33 gives 533. The sign comes from all three arguments, so -1 /
  // -2 is 0.5 and rounds to 1.
  const MulDivCase cases[] = {
      {1, 1, 2, 1},
      {3, 1, 2, 2},
      {5, 1, 2, 3},
      {-1, 1, 2, -1},
      {-3, 1, 2, -2},
      {-5, 1, 2, -3},
      {7, 100, 3, 233},
      {50, 200, 100, 100},
      {2, 3, -2, -3},
      {100, 1, 3, 33},
      {200, 1, 3, 67},
      {400, 96, 72, 533},
      {32767, 32767, 32767, 32767},
      {-7, -100, 3, 233},
      {1, -1, -2, 1},
      {0, 0, 7, 0},
      {-32768, 1, 2, -16384},
      {-32767, 1, -1, 32767},
  };
  for (const MulDivCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.number << " * " << c.numerator << " / " << c.denominator);
    EXPECT_EQ(c.expected, MulDiv(c.number, c.numerator, c.denominator));
  }
}

TEST(MulDiv, OverflowAndZeroDivisorGiveMinus32768) {
  // 16384 * 2 = 32768 is one past the largest 16-bit result. The row -32768 * 1 / 1 is an exact
  // quotient that equals the failure value, so a caller cannot tell the two apart.
  const MulDivCase cases[] = {
      {0, 5, 0, -32768},      {32767, 32767, 1, -32768}, {16384, 2, 1, -32768},
      {-32768, 1, 1, -32768}, {-32768, -1, 1, -32768},   {-32768, 1, -1, -32768},
      {32767, 2, 1, -32768},
  };
  for (const MulDivCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.number << " * " << c.numerator << " / " << c.denominator);
    EXPECT_EQ(c.expected, MulDiv(c.number, c.numerator, c.denominator));
  }
}

TEST(MulDiv, ArgumentsAreSixteenBit) {
  // 65537 reaches the original as 1, 0x10002 as 2.
  EXPECT_EQ(3, MulDiv(65537, 3, 1));
  // Taken at full width, 10 / 65538 would round to 0.
  EXPECT_EQ(5, MulDiv(10, 1, 0x10002));
}

} // namespace
