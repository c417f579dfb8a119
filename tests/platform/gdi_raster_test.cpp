// Rectangle operations and pixels on a printer page: InvertRect, PatBlt, FillRect, FrameRect,
// DrawFocusRect, BitBlt, GetPixel and SetPixel, and the viewport origin.
#include <gtest/gtest.h>

#include "windows.h"
#include "winhost.h"

namespace {

// Draws on a printer DC with the raster calls and reads pixels back one by one, so each check
// covers both the pixels that should change and the ones just outside. SetUp creates the DC that
// the tests share with their helpers, and TearDown deletes it. Tests that need a known background
// call Paint first and compare against Expected, which is valid only inside the painted area. The
// others count on a new page reading as white.
class GdiRaster : public testing::Test {
protected:
  void SetUp() override {
    dc_ = CreateDC("VPRINTER", NULL, NULL, NULL);
    // A fatal failure here makes GoogleTest skip the test body, so no test draws through a null
    // DC.
    ASSERT_NE(0, dc_);
  }
  void TearDown() override { DeleteDC(dc_); }
  // A pattern of different colours over [0, w) x [0, h).
  void Paint(int w, int h) {
    // Up to x = 36 the red product fits in a byte, so neighbouring columns differ in red and a
    // copy that is off by one column shows up.
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++) SetPixel(dc_, x, y, RGB(x * 7, y * 13, (x ^ y) * 5));
  }
  // Must stay the same formula as in Paint. For example (2, 3) gives RGB(14, 39, 5), because 2 ^ 3
  // is 1.
  COLORREF Expected(int x, int y) { return RGB(x * 7, y * 13, (x ^ y) * 5); }
  HDC dc_ = 0;
};

TEST_F(GdiRaster, InvertRectInvertsExactlyAndTwiceRestores) {
  Paint(20, 20);
  // Right and bottom are exclusive: columns 2 to 14 and rows 3 to 16 are inverted, and the rest of
  // the 20 by 20 pattern is the margin that must not change.
  RECT r = {2, 3, 15, 17};
  InvertRect(dc_, &r);
  for (int y = 0; y < 20; y++)
    for (int x = 0; x < 20; x++) {
      bool inside = x >= 2 && x < 15 && y >= 3 && y < 17;
      // The XOR flips the three colour bytes and leaves the top byte 0. ASSERT stops at the first
      // wrong pixel instead of reporting hundreds.
      ASSERT_EQ(inside ? Expected(x, y) ^ 0xFFFFFF : Expected(x, y), GetPixel(dc_, x, y))
          << x << "," << y;
    }
  InvertRect(dc_, &r);
  for (int y = 0; y < 20; y++)
    for (int x = 0; x < 20; x++) ASSERT_EQ(Expected(x, y), GetPixel(dc_, x, y)) << x << "," << y;
}

TEST_F(GdiRaster, PatBltRasterCodes) {
  struct Code {
    const char* name;
    DWORD rop;
    COLORREF before;
    COLORREF after;
  };
  const COLORREF brush = RGB(0x12, 0x34, 0x56);
  // Each row gives the pixel before and after one code. PATINVERT XORs brush and destination: 0xF0
  // ^ 0x12 is 0xE2 in red. DSTINVERT ignores the brush: 255 - 1 is 254.
  const Code codes[] = {
      {"PATCOPY", PATCOPY, RGB(1, 2, 3), brush},
      {"PATINVERT", PATINVERT, RGB(0xF0, 0x0F, 0xFF), RGB(0xF0 ^ 0x12, 0x0F ^ 0x34, 0xFF ^ 0x56)},
      {"DSTINVERT", DSTINVERT, RGB(1, 2, 3), RGB(254, 253, 252)},
      {"BLACKNESS", BLACKNESS, RGB(1, 2, 3), RGB(0, 0, 0)},
      {"WHITENESS", WHITENESS, RGB(1, 2, 3), RGB(255, 255, 255)},
  };
  HBRUSH b = CreateSolidBrush(brush);
  HGDIOBJ previous = SelectObject(dc_, b);
  for (const Code& c : codes) {
    SCOPED_TRACE(c.name);
    // Both pixels are set again for each code, because the inverting codes depend on what the
    // destination holds. The 3 by 3 block covers columns 4 to 6, so column 7 is the first one
    // outside.
    SetPixel(dc_, 5, 5, c.before);
    SetPixel(dc_, 7, 5, c.before);
    EXPECT_TRUE(PatBlt(dc_, 4, 4, 3, 3, c.rop));
    EXPECT_EQ(c.after, GetPixel(dc_, 5, 5));
    EXPECT_EQ(c.before, GetPixel(dc_, 7, 5)) << "the right edge is excluded";
  }
  EXPECT_FALSE(PatBlt(dc_, 0, 0, 5, 5, SRCCOPY)) << "needs a source";
  // The brush has to leave the DC before it is deleted.
  SelectObject(dc_, previous);
  DeleteObject(b);
}

TEST_F(GdiRaster, PatBltNegativeExtentsAndHollowBrush) {
  // Negative extents reach left and up from (10, 10), which itself stays outside: columns 6 to 9
  // and rows 8 to 9 turn black.
  EXPECT_TRUE(PatBlt(dc_, 10, 10, -4, -2, BLACKNESS));
  EXPECT_EQ(RGB(0, 0, 0), GetPixel(dc_, 6, 8));
  EXPECT_EQ(RGB(0, 0, 0), GetPixel(dc_, 9, 9));
  EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc_, 10, 9));
  EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc_, 6, 10));
  // PATCOPY still reports success with the hollow brush, so the proof is that (7, 9), blackened
  // above, is still black.
  SelectObject(dc_, GetStockObject(NULL_BRUSH));
  EXPECT_TRUE(PatBlt(dc_, 0, 0, 20, 20, PATCOPY));
  EXPECT_EQ(RGB(0, 0, 0), GetPixel(dc_, 7, 9)) << "a hollow brush paints nothing";
}

TEST_F(GdiRaster, FillRectWithBrushesAndSystemColours) {
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  RECT r = {0, 0, 4, 4};
  EXPECT_NE(0, FillRect(dc_, &r, red));
  EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc_, 3, 3));
  EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc_, 4, 3));
  // SelectObject returns the brush that was selected before. Getting the DC's default white brush
  // back shows that FillRect did not leave the red one selected.
  EXPECT_EQ(GetStockObject(WHITE_BRUSH), SelectObject(dc_, GetStockObject(WHITE_BRUSH)))
      << "FillRect selects nothing";
  // A system colour index plus 1 may stand in for a brush handle; the 1 keeps index 0 apart from a
  // null handle.
  EXPECT_NE(0, FillRect(dc_, &r, (HBRUSH)(COLOR_WINDOWTEXT + 1)));
  EXPECT_EQ(RGB(0, 0, 0), GetPixel(dc_, 0, 0));
  EXPECT_NE(0, FillRect(dc_, &r, (HBRUSH)(COLOR_WINDOW + 1)));
  EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc_, 0, 0));
  EXPECT_EQ(0, FillRect(dc_, &r, 0x7001)) << "no brush";
  // Left equals right, so the rectangle holds no pixels; the call succeeds and paints nothing.
  RECT empty = {5, 5, 5, 9};
  EXPECT_NE(0, FillRect(dc_, &empty, red));
  EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc_, 5, 5));
  DeleteObject(red);
}

TEST_F(GdiRaster, FrameRectDrawsTheInsideBorder) {
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  RECT r = {10, 10, 15, 14};
  EXPECT_NE(0, FrameRect(dc_, &r, blue));
  int border = 0;
  for (int y = 9; y < 16; y++)
    for (int x = 9; x < 17; x++) {
      bool onFrame =
          x >= 10 && x < 15 && y >= 10 && y < 14 && (x == 10 || x == 14 || y == 10 || y == 13);
      EXPECT_EQ(onFrame ? RGB(0, 0, 255) : RGB(255, 255, 255), GetPixel(dc_, x, y))
          << x << "," << y;
      border += onFrame;
    }
  // A 5 by 4 rectangle has 20 pixels and a 3 by 2 interior, which leaves 14 for a border one pixel
  // wide.
  EXPECT_EQ(14, border);
  DeleteObject(blue);
}

TEST_F(GdiRaster, DrawFocusRectTwiceRestores) {
  Paint(30, 30);
  RECT r = {3, 4, 20, 25};
  DrawFocusRect(dc_, &r);
  int changed = 0;
  for (int y = 0; y < 30; y++)
    for (int x = 0; x < 30; x++) {
      COLORREF c = GetPixel(dc_, x, y);
      // A colour never equals its own complement, so this comparison finds each inverted pixel.
      if (c != Expected(x, y)) {
        EXPECT_EQ(Expected(x, y) ^ 0xFFFFFF, c);
        EXPECT_TRUE(x == 3 || x == 19 || y == 4 || y == 24) << "only the border";
        changed++;
      }
    }
  EXPECT_GT(changed, 20);
  // The limits leave the dot pattern open. The sides are 17 and 21 pixels long, and 2 * (17 + 21)
  // counts each corner twice.
  EXPECT_LT(changed, 2 * (17 + 21));
  DrawFocusRect(dc_, &r);
  for (int y = 0; y < 30; y++)
    for (int x = 0; x < 30; x++) ASSERT_EQ(Expected(x, y), GetPixel(dc_, x, y));
}

TEST_F(GdiRaster, PixelsOutsideThePageAreInvalid) {
  EXPECT_EQ(CLR_INVALID, GetPixel(dc_, -1, 0));
  // The page is 2400 by 3150 pixels, so (2399, 3149) is the last valid one.
  EXPECT_EQ(CLR_INVALID, GetPixel(dc_, 2400, 0));
  EXPECT_EQ(CLR_INVALID, GetPixel(dc_, 0, 3150));
  EXPECT_EQ(CLR_INVALID, SetPixel(dc_, 2400, 3149, 0));
  EXPECT_EQ(RGB(1, 2, 3), SetPixel(dc_, 2399, 3149, RGB(1, 2, 3)));
  EXPECT_EQ(RGB(1, 2, 3), GetPixel(dc_, 2399, 3149));
  RECT huge = {-100, -100, 30000, 30000};
  InvertRect(dc_, &huge);
  EXPECT_EQ(RGB(254, 253, 252), GetPixel(dc_, 2399, 3149)) << "clipped, not refused";
  EXPECT_EQ(CLR_INVALID, GetPixel(0x7001, 0, 0));
}

TEST_F(GdiRaster, ViewportOriginShiftsEveryCoordinate) {
  SetViewportOrg(dc_, 100, 200);
  EXPECT_TRUE(PatBlt(dc_, 0, 0, 2, 2, BLACKNESS));
  // Resetting the origin lets the next reads use page coordinates: the square drawn at (0, 0) must
  // lie at (100, 200).
  SetViewportOrg(dc_, 0, 0);
  EXPECT_EQ(RGB(0, 0, 0), GetPixel(dc_, 100, 200));
  EXPECT_EQ(RGB(0, 0, 0), GetPixel(dc_, 101, 201));
  EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc_, 0, 0));
  SetViewportOrg(dc_, 100, 200);
  EXPECT_EQ(RGB(0, 0, 0), GetPixel(dc_, 1, 1));
  RECT box;
  // The clip box comes back in shifted coordinates: 0 - 100 is -100 on the left and 2400 - 100 is
  // 2300 on the right.
  EXPECT_EQ(SIMPLEREGION, GetClipBox(dc_, &box));
  EXPECT_EQ(-100, box.left);
  EXPECT_EQ(-200, box.top);
  EXPECT_EQ(2300, box.right);
  EXPECT_EQ(2950, box.bottom);
}

TEST_F(GdiRaster, BitBltCopiesWithinOneDCReadingBeforeWriting) {
  Paint(10, 10);
  // Source columns 3 to 9 are also destinations. A plain left-to-right copy would overwrite column
  // 3 with column 0 before reading it.
  EXPECT_TRUE(BitBlt(dc_, 3, 0, 10, 10, dc_, 0, 0, SRCCOPY)); // overlapping, to the right
  for (int y = 0; y < 10; y++)
    for (int x = 3; x < 13; x++)
      ASSERT_EQ(Expected(x - 3, y), GetPixel(dc_, x, y)) << x << "," << y;
  // DSTINVERT needs no source, so the source DC may be 0. Pixel (0, 0) lies left of the copied
  // area and still has its painted colour.
  EXPECT_TRUE(BitBlt(dc_, 0, 0, 4, 4, 0, 0, 0, DSTINVERT));
  EXPECT_EQ(Expected(0, 0) ^ 0xFFFFFF, GetPixel(dc_, 0, 0));
  // A new memory DC holds a 1 by 1 bitmap, so just one of the nine requested pixels has a source.
  HDC mem = CreateCompatibleDC(dc_);
  SetPixel(mem, 0, 0, RGB(9, 8, 7));
  EXPECT_TRUE(BitBlt(dc_, 50, 50, 3, 3, mem, 0, 0, SRCCOPY));
  EXPECT_EQ(RGB(9, 8, 7), GetPixel(dc_, 50, 50));
  EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc_, 51, 50)) << "outside the source: left alone";
  DeleteDC(mem);
}

} // namespace
