// ScrollDC: only pixels inside the clip move, the uncovered band keeps its old pixels, and
// the update rectangle is that band.
#include <gtest/gtest.h>

#include "windows.h"
#include "winhost.h"

namespace {

// Row y of the test area has colour Row(y); column x of a horizontal test has Column(x).
COLORREF Row(int y) {
  return RGB(y, 100, 200);
}
COLORREF Column(int x) {
  return RGB(50, x, 150);
}

class GdiScroll : public testing::Test {
protected:
  void SetUp() override {
    dc_ = CreateDC("VPRINTER", NULL, NULL, NULL);
    ASSERT_NE(0, dc_);
    for (int y = 0; y < 60; y++)
      for (int x = 0; x < 40; x++) SetPixel(dc_, x, y, Row(y));
  }
  void TearDown() override { DeleteDC(dc_); }
  // The row colour every pixel of row y holds in columns [x0, x1), or -1 when they differ.
  int RowSource(int y, int x0 = 0, int x1 = 40) {
    COLORREF c = GetPixel(dc_, x0, y);
    for (int x = x0; x < x1; x++)
      if (GetPixel(dc_, x, y) != c) return -1;
    return GetRValue(c);
  }
  HDC dc_ = 0;
};

TEST_F(GdiScroll, DownWithinOneRectangle) {
  RECT area = {0, 10, 40, 50};
  RECT update;
  EXPECT_TRUE(ScrollDC(dc_, 0, 6, &area, &area, 0, &update));
  for (int y = 0; y < 60; y++) {
    SCOPED_TRACE(y);
    int expected = y < 10 ? y : y < 16 ? y : y < 50 ? y - 6 : y;
    EXPECT_EQ(expected, RowSource(y)) << "the band 10..15 keeps its old pixels";
  }
  EXPECT_EQ(0, update.left);
  EXPECT_EQ(10, update.top);
  EXPECT_EQ(40, update.right);
  EXPECT_EQ(16, update.bottom);
}

TEST_F(GdiScroll, UpWithinOneRectangle) {
  RECT area = {0, 10, 40, 50};
  RECT update;
  EXPECT_TRUE(ScrollDC(dc_, 0, -4, &area, &area, 0, &update));
  for (int y = 0; y < 60; y++) {
    SCOPED_TRACE(y);
    int expected = (y >= 10 && y < 46) ? y + 4 : y;
    EXPECT_EQ(expected, RowSource(y));
  }
  EXPECT_EQ(46, update.top);
  EXPECT_EQ(50, update.bottom);
}

// The redisplay's use: the rows from one row down move, clipped to the text rectangle, so
// the last rows fall off and nothing outside the text rectangle changes.
TEST_F(GdiScroll, ScrollRectangleFromARowClippedToTheTextRectangle) {
  RECT text = {5, 4, 35, 52};
  RECT fromRow = {5, 20, 35, 52};
  RECT update;
  EXPECT_TRUE(ScrollDC(dc_, 0, 8, &fromRow, &text, 0, &update));
  for (int y = 0; y < 60; y++) {
    SCOPED_TRACE(y);
    int moved = (y >= 28 && y < 52) ? y - 8 : y;
    EXPECT_EQ(moved, RowSource(y, 5, 35));
    EXPECT_EQ(y, RowSource(y, 0, 5)) << "left of the clip";
    EXPECT_EQ(y, RowSource(y, 35, 40)) << "right of the clip";
  }
  EXPECT_EQ(5, update.left);
  EXPECT_EQ(20, update.top);
  EXPECT_EQ(35, update.right);
  EXPECT_EQ(28, update.bottom);
}

TEST_F(GdiScroll, OnlyPixelsInsideTheClipMove) {
  RECT area = {0, 0, 40, 60};
  RECT clip = {0, 20, 40, 30};
  EXPECT_TRUE(ScrollDC(dc_, 0, 5, &area, &clip, 0, NULL));
  for (int y = 0; y < 60; y++) {
    SCOPED_TRACE(y);
    EXPECT_EQ((y >= 25 && y < 30) ? y - 5 : y, RowSource(y));
  }
}

TEST_F(GdiScroll, Horizontally) {
  for (int y = 0; y < 10; y++)
    for (int x = 0; x < 40; x++) SetPixel(dc_, x, y, Column(x));
  RECT area = {0, 0, 40, 10};
  RECT update;
  EXPECT_TRUE(ScrollDC(dc_, -10, 0, &area, &area, 0, &update));
  for (int x = 0; x < 40; x++) {
    SCOPED_TRACE(x);
    EXPECT_EQ(Column(x < 30 ? x + 10 : x), GetPixel(dc_, x, 5));
  }
  EXPECT_EQ(30, update.left);
  EXPECT_EQ(0, update.top);
  EXPECT_EQ(40, update.right);
  EXPECT_EQ(10, update.bottom);
}

TEST_F(GdiScroll, FurtherThanTheRectangleMovesNothing) {
  RECT area = {0, 10, 40, 20};
  RECT update;
  EXPECT_TRUE(ScrollDC(dc_, 0, 30, &area, &area, 0, &update));
  for (int y = 0; y < 60; y++) EXPECT_EQ(y, RowSource(y)) << y;
  EXPECT_EQ(10, update.top);
  EXPECT_EQ(20, update.bottom);
}

TEST_F(GdiScroll, ZeroDistanceUpdatesNothing) {
  RECT area = {0, 10, 40, 20};
  RECT update;
  EXPECT_TRUE(ScrollDC(dc_, 0, 0, &area, &area, 0, &update));
  EXPECT_EQ(update.left, update.right);
  EXPECT_EQ(update.top, update.bottom);
  EXPECT_FALSE(ScrollDC(0x7001, 0, 1, &area, &area, 0, &update));
}

} // namespace
