// Rectangle arithmetic.
#include <gtest/gtest.h>

#include "windows.h"

namespace {

// Checks the rectangle functions against tables and worked values. Rectangles include their left
// and top edges but not right and bottom, and count as empty when right is not beyond left or
// bottom not beyond top. R builds each one through SetRect, and ExpectRect compares edge by edge
// so that a failure names the edge.
RECT R(int l, int t, int r, int b) {
  RECT rc;
  SetRect(&rc, l, t, r, b);
  return rc;
}

void ExpectRect(const RECT& want, const RECT& got) {
  EXPECT_EQ(want.left, got.left);
  EXPECT_EQ(want.top, got.top);
  EXPECT_EQ(want.right, got.right);
  EXPECT_EQ(want.bottom, got.bottom);
}

TEST(UserRect, PtInRectExcludesRightAndBottom) {
  RECT rc = R(10, 20, 30, 40);
  const struct {
    int x, y;
    bool inside;
  } cases[] = {{10, 20, true},  {29, 39, true},  {30, 20, false}, {10, 40, false},
               {9, 25, false},  {15, 19, false}, {20, 30, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    POINT pt = {(int16_t)c.x, (int16_t)c.y};
    EXPECT_EQ(c.inside, PtInRect(&rc, pt) != 0);
  }
}

TEST(UserRect, IntersectAndUnion) {
  // Rectangles that only touch share no pixel, so their intersection is all zeros. An empty
  // rectangle adds nothing to a union, wherever it lies.
  const struct {
    const char* label;
    RECT a, b, intersection, onion;
    bool overlap;
  } cases[] = {
      {"overlap", R(0, 0, 10, 10), R(5, 5, 20, 20), R(5, 5, 10, 10), R(0, 0, 20, 20), true},
      {"touching edges", R(0, 0, 10, 10), R(10, 0, 20, 10), R(0, 0, 0, 0), R(0, 0, 20, 10),
       false},
      {"apart", R(0, 0, 5, 5), R(8, 8, 9, 9), R(0, 0, 0, 0), R(0, 0, 9, 9), false},
      {"inside", R(0, 0, 10, 10), R(2, 3, 4, 5), R(2, 3, 4, 5), R(0, 0, 10, 10), true},
      {"one empty", R(0, 0, 10, 10), R(50, 50, 50, 60), R(0, 0, 0, 0), R(0, 0, 10, 10), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Starts with values no row expects, so an output left unwritten is noticed.
    RECT out = R(-1, -1, -1, -1);
    EXPECT_EQ(c.overlap, IntersectRect(&out, &c.a, &c.b) != 0);
    ExpectRect(c.intersection, out);
    EXPECT_TRUE(UnionRect(&out, &c.a, &c.b));
    ExpectRect(c.onion, out);
  }
  // e2 is one row high but still empty, because its right edge, 4, is left of 5.
  RECT e1 = R(3, 3, 3, 3), e2 = R(5, 5, 4, 6), out = R(1, 1, 1, 1);
  EXPECT_FALSE(UnionRect(&out, &e1, &e2));
  EXPECT_TRUE(IsRectEmpty(&out));
}

TEST(UserRect, SmallOperations) {
  RECT rc;
  SetRectEmpty(&rc);
  EXPECT_TRUE(IsRectEmpty(&rc));
  rc = R(1, 2, 3, 4);
  EXPECT_FALSE(IsRectEmpty(&rc));
  RECT copy;
  CopyRect(&copy, &rc);
  EXPECT_TRUE(EqualRect(&copy, &rc));
  OffsetRect(&copy, 10, -2);
  ExpectRect(R(11, 0, 13, 2), copy);
  EXPECT_FALSE(EqualRect(&copy, &rc));
  InflateRect(&copy, 2, 1);
  ExpectRect(R(9, -1, 15, 3), copy);
  // Left becomes 9 + 4 = 13 and right 15 - 4 = 11.
  InflateRect(&copy, -4, 0); // right now left of left: empty
  EXPECT_TRUE(IsRectEmpty(&copy));
  RECT inverted = R(5, 5, 1, 9);
  EXPECT_TRUE(IsRectEmpty(&inverted));
}

TEST(UserRect, CoordinatesAreSixteenBits) {
  RECT rc = R(32767, 0, 32767, 1);
  OffsetRect(&rc, 1, 0); // wraps as the original's 16-bit arithmetic
  // 32767 is the largest 16-bit value, so adding 1 goes round to the smallest instead of stopping.
  EXPECT_EQ(-32768, rc.left);
}

} // namespace
