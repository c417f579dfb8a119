// Lines and rectangles with the selected pen: the end point is excluded, horizontal and
// vertical lines are exact, slanted ones take one pixel per step of their long axis, and the
// raster operation applies once per pixel.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "windows.h"
#include "winhost.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kPenColour = RGB(200, 0, 100);

class GdiLines : public testing::Test {
protected:
  void SetUp() override {
    dc_ = CreateDC("VPRINTER", NULL, NULL, NULL);
    ASSERT_NE(0, dc_);
    pen_ = CreatePen(PS_SOLID, 0, kPenColour);
    previous_ = (HPEN)SelectObject(dc_, pen_);
  }
  void TearDown() override {
    SelectObject(dc_, previous_);
    EXPECT_TRUE(DeleteObject(pen_));
    DeleteDC(dc_);
  }
  // The pixels of [0, w) x [0, h) in colour c, as "x,y" in row order.
  std::vector<std::string> PixelsOf(COLORREF c, int w, int h) {
    std::vector<std::string> found;
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++)
        if (GetPixel(dc_, x, y) == c) found.push_back(std::to_string(x) + "," + std::to_string(y));
    return found;
  }
  void Line(int x0, int y0, int x1, int y1) {
    MoveToEx(dc_, x0, y0, NULL);
    EXPECT_TRUE(LineTo(dc_, x1, y1));
  }
  HDC dc_ = 0;
  HPEN pen_ = 0, previous_ = 0;
};

typedef std::vector<std::string> Pixels;

TEST_F(GdiLines, EndPointIsExcluded) {
  struct LineCase {
    const char* label;
    int x0, y0, x1, y1;
    Pixels expected;
  };
  const LineCase cases[] = {
      {"horizontal", 2, 3, 6, 3, {"2,3", "3,3", "4,3", "5,3"}},
      {"horizontal leftwards", 6, 3, 2, 3, {"3,3", "4,3", "5,3", "6,3"}},
      {"vertical", 1, 1, 1, 4, {"1,1", "1,2", "1,3"}},
      {"vertical upwards", 1, 4, 1, 1, {"1,2", "1,3", "1,4"}},
      {"diagonal", 0, 0, 3, 3, {"0,0", "1,1", "2,2"}},
      {"shallow", 0, 0, 6, 2, {"0,0", "1,0", "2,1", "3,1", "4,1", "5,2"}},
      {"steep", 0, 0, 1, 4, {"0,0", "0,1", "1,2", "1,3"}},
      {"a point", 4, 4, 4, 4, {}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.label);
    PatBlt(dc_, 0, 0, 10, 10, WHITENESS);
    Line(c.x0, c.y0, c.x1, c.y1);
    EXPECT_EQ(c.expected, PixelsOf(kPenColour, 10, 10));
    EXPECT_EQ(MAKELONG(c.x1, c.y1), (LONG)GetCurrentPosition(dc_));
  }
}

TEST_F(GdiLines, LongSlantedLineHasOnePixelPerRow) {
  Line(0, 0, 7, 40);
  for (int y = 0; y < 41; y++) {
    SCOPED_TRACE(y);
    int count = 0;
    for (int x = 0; x < 10; x++) count += GetPixel(dc_, x, y) == kPenColour;
    EXPECT_EQ(y < 40 ? 1 : 0, count);
  }
  EXPECT_EQ(kPenColour, GetPixel(dc_, 0, 0));
  EXPECT_EQ(kPenColour, GetPixel(dc_, 7, 39));
}

TEST_F(GdiLines, MoveToReturnsThePreviousPosition) {
  POINT prev = {-1, -1};
  EXPECT_TRUE(MoveToEx(dc_, 10, 20, &prev));
  EXPECT_EQ(0, prev.x);
  EXPECT_EQ(0, prev.y);
  EXPECT_TRUE(MoveToEx(dc_, -5, 7, &prev));
  EXPECT_EQ(10, prev.x);
  EXPECT_EQ(20, prev.y);
  EXPECT_EQ(MAKELONG((WORD)-5, 7), (LONG)MoveTo(dc_, 1, 2));
  EXPECT_FALSE(MoveToEx(0x7001, 0, 0, &prev));
}

TEST_F(GdiLines, NullPenDrawsNothingButMoves) {
  SelectObject(dc_, GetStockObject(NULL_PEN));
  Line(0, 5, 20, 5);
  EXPECT_TRUE(PixelsOf(kPenColour, 25, 10).empty());
  EXPECT_TRUE(PixelsOf(RGB(0, 0, 0), 25, 10).empty());
  EXPECT_EQ(MAKELONG(20, 5), (LONG)GetCurrentPosition(dc_));
  SelectObject(dc_, pen_);
}

TEST_F(GdiLines, XorTwiceLeavesNoTrace) {
  PatBlt(dc_, 0, 0, 30, 30, BLACKNESS);
  SetROP2(dc_, R2_XORPEN);
  for (int pass = 0; pass < 2; pass++) {
    Line(0, 0, 25, 9);
    Line(3, 20, 3, 2);
    if (pass == 0) {
      EXPECT_EQ(kPenColour, GetPixel(dc_, 3, 10)) << "black xor pen is the pen";
    }
  }
  EXPECT_EQ(900u, PixelsOf(RGB(0, 0, 0), 30, 30).size());
}

TEST_F(GdiLines, WidePenCoversItsWidth) {
  HPEN wide = CreatePen(PS_SOLID, 3, kPenColour);
  SelectObject(dc_, wide);
  Line(5, 5, 10, 5);
  Pixels expected;
  for (int y = 4; y <= 6; y++)
    for (int x = 4; x <= 10; x++) expected.push_back(std::to_string(x) + "," + std::to_string(y));
  EXPECT_EQ(expected, PixelsOf(kPenColour, 20, 20));
  SelectObject(dc_, pen_);
  DeleteObject(wide);
}

TEST_F(GdiLines, LinesAreClippedToThePage) {
  Line(-100, 1, 5, 1);
  EXPECT_EQ(Pixels({"0,1", "1,1", "2,1", "3,1", "4,1"}), PixelsOf(kPenColour, 10, 3));
  Line(2390, 3140, 2500, 3200); // crosses the bottom-right corner
  EXPECT_EQ(kPenColour, GetPixel(dc_, 2390, 3140));
}

TEST_F(GdiLines, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
  HBRUSH brush = CreateSolidBrush(RGB(0, 255, 0));
  HGDIOBJ oldBrush = SelectObject(dc_, brush);
  EXPECT_TRUE(Rectangle(dc_, 2, 2, 7, 6));
  for (int y = 0; y < 9; y++)
    for (int x = 0; x < 9; x++) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      bool inside = x >= 2 && x < 7 && y >= 2 && y < 6;
      bool edge = x == 2 || x == 6 || y == 2 || y == 5;
      COLORREF expected = !inside ? kWhite : edge ? kPenColour : RGB(0, 255, 0);
      EXPECT_EQ(expected, GetPixel(dc_, x, y));
    }
  SelectObject(dc_, oldBrush);
  DeleteObject(brush);
}

} // namespace
