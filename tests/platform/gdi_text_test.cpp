// Text extents, tab stops, text alignment, ExtTextOut and DrawText, measured and drawn on a
// printer page in the stock font (16 high, every character 8 wide).
#include <string.h>

#include <vector>

#include <gtest/gtest.h>

#include "windows.h"
#include "winhost.h"

namespace {

// Measures text and draws it on a printer DC, then scans pixel blocks for ink, paper or a marker
// colour to find where it landed. ColumnsWith does the scanning and AnyPixel asks whether it found
// anything. The expected numbers follow from the fixed 8 by 16 character cell, so n characters are
// 8n wide. The tab table serves two tests: one checks widths against it, the other checks that
// measuring and drawing agree.
const COLORREF kInk = RGB(0, 0, 0);
const COLORREF kPaper = RGB(255, 255, 255);

// Each test has its own DC, so alignment, background mode and colours need no restoring.
class GdiText : public testing::Test {
protected:
  void SetUp() override {
    dc_ = CreateDC("VPRINTER", NULL, NULL, NULL);
    ASSERT_NE(0, dc_);
  }
  void TearDown() override { DeleteDC(dc_); }
  // The columns in [x0, x1) of rows [y0, y1) that hold a pixel of colour c.
  std::vector<int> ColumnsWith(COLORREF c, int x0, int x1, int y0, int y1) {
    // The break adds each column once, in rising order, so front() is the leftmost match and
    // back() the rightmost.
    std::vector<int> columns;
    for (int x = x0; x < x1; x++)
      for (int y = y0; y < y1; y++)
        if (GetPixel(dc_, x, y) == c) {
          columns.push_back(x);
          break;
        }
    return columns;
  }
  bool AnyPixel(COLORREF c, int x0, int x1, int y0, int y1) {
    return !ColumnsWith(c, x0, x1, y0, y1).empty();
  }
  HDC dc_ = 0;
};

TEST_F(GdiText, ExtentOfNothingIsZero) {
  EXPECT_EQ(0u, GetTextExtent(dc_, "abc", 0));
  EXPECT_EQ(0u, GetTextExtent(dc_, NULL, 0));
  // Starts nonzero to show that the call writes both fields. The height of no text is 0 as well,
  // not 16.
  SIZE size = {5, 5};
  EXPECT_TRUE(GetTextExtentPoint(dc_, "abc", 0, &size));
  EXPECT_EQ(0, size.cx);
  EXPECT_EQ(0, size.cy);
}

TEST_F(GdiText, ExtentCountsATabAsAGlyph) {
  // The width is in the low word and the height in the high word. The tab counts as one more
  // 8-wide cell here: 3 * 8 is 24.
  EXPECT_EQ(MAKELONG(24, 16), (LONG)GetTextExtent(dc_, "a\tb", 3));
  SIZE size;
  EXPECT_TRUE(GetTextExtentPoint(dc_, "a\tbcd", 5, &size));
  EXPECT_EQ(40, size.cx);
  EXPECT_EQ(16, size.cy);
}

// Stops are distances from origin, while width is measured from x to the end of the text.
struct TabCase {
  const char* label;
  const char* text;
  int x;
  int origin;
  int tabCount;
  int stops[3];
  int width;
};

// With x 10 and origin 0, 'a' ends at 18, the tab goes to 64 and 'b' ends at 72, so the width is
// 62. A single stop repeats: with 40, two tabs reach 40 and then 80, and 'b' ends at 88. After the
// last of several stops the default spacing of 64 takes over: 'c' ends at 58, the tab goes to 64
// and 'd' ends at 72.
const TabCase kTabCases[] = {
    {"one stop, origin at x", "a\tb", 10, 10, 1, {64}, 72},
    {"one stop, origin 0", "a\tb", 10, 0, 1, {64}, 62},
    {"tab first, origin at x", "\tb", 10, 10, 1, {64}, 72},
    {"tab first, origin 0", "\tb", 10, 0, 1, {64}, 62},
    {"no stops: every 8 average widths", "a\tb", 0, 0, 0, {0}, 72},
    {"no stops, from the origin", "a\tb", 20, 4, 0, {0}, 56},
    {"a stop that is reached exactly is passed", "abcdefgh\tx", 0, 0, 1, {64}, 136},
    {"two tabs", "a\t\tb", 0, 0, 1, {40}, 88},
    {"several stops", "a\tb\tc", 0, 0, 2, {20, 50}, 58},
    {"past the last stop the default spacing", "a\tb\tc\td", 0, 0, 2, {20, 50}, 72},
    {"repeat stop of 0 uses the default", "a\tb", 0, 0, 1, {0}, 72},
    {"no tab", "abc", 3, 0, 1, {64}, 24},
};

TEST_F(GdiText, TabbedTextOutWidths) {
  for (const TabCase& c : kTabCases) {
    SCOPED_TRACE(c.label);
    // The call takes 16-bit stops, so the table's int values are converted first.
    int16_t stops[3] = {(int16_t)c.stops[0], (int16_t)c.stops[1], (int16_t)c.stops[2]};
    LONG result = TabbedTextOut(dc_, c.x, 100, c.text, (int)strlen(c.text), c.tabCount,
                                c.tabCount ? stops : NULL, c.origin);
    EXPECT_EQ(c.width, (int)LOWORD(result));
    EXPECT_EQ(16, (int)HIWORD(result));
  }
}

TEST_F(GdiText, TabbedExtentEqualsTabbedTextOutFromTheOrigin) {
  for (const TabCase& c : kTabCases) {
    SCOPED_TRACE(c.label);
    int16_t stops[3] = {(int16_t)c.stops[0], (int16_t)c.stops[1], (int16_t)c.stops[2]};
    int16_t* tabs = c.tabCount ? stops : NULL;
    int n = (int)strlen(c.text);
    DWORD extent = GetTabbedTextExtent(dc_, c.text, n, c.tabCount, tabs);
    // GetTabbedTextExtent takes no origin, so the two results can be compared only when the tabs
    // count from the drawing position; c.x is therefore passed instead of c.origin.
    LONG drawn = TabbedTextOut(dc_, c.x, 200, c.text, n, c.tabCount, tabs, c.x);
    EXPECT_EQ((DWORD)drawn, extent);
  }
  EXPECT_EQ(0u, GetTabbedTextExtent(dc_, "abc", 0, 0, NULL));
}

// A program that keeps its stop in a 16-bit field passes that field's address: the field
// after it is not part of the stop, and an array of stops is an array of 16-bit values.
TEST_F(GdiText, TabStopsAreSixteenBit) {
  struct {
    int16_t stop;
    int16_t next;
  } fields = {64, 0x1234};
  EXPECT_EQ(72, (int)LOWORD(TabbedTextOut(dc_, 0, 0, "a\tb", 3, 1, &fields.stop, 0)));
  int16_t stops[2] = {20, 50};
  EXPECT_EQ(58, (int)LOWORD(GetTabbedTextExtent(dc_, "a\tb\tc", 5, 2, stops)));
}

TEST_F(GdiText, TabbedTextOutDrawsAfterTheStopAndFillsTheGap) {
  RECT page = {0, 0, 200, 40};
  // Grey is neither ink nor paper, so the scan can tell painted background from untouched page.
  HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
  FillRect(dc_, &page, grey);
  int16_t stop = 64;
  // 'a' fills columns 0 to 7 and 'W' columns 64 to 71. In the default opaque mode the gap between
  // them turns to paper colour.
  TabbedTextOut(dc_, 0, 0, "a\tW", 3, 1, &stop, 0);
  std::vector<int> ink = ColumnsWith(kInk, 0, 200, 0, 16);
  ASSERT_FALSE(ink.empty());
  for (int x : ink) EXPECT_TRUE(x < 8 || (x >= 64 && x < 72)) << "ink at column " << x;
  EXPECT_FALSE(AnyPixel(RGB(128, 128, 128), 0, 72, 0, 16)) << "opaque: the gap is filled";
  EXPECT_TRUE(AnyPixel(RGB(128, 128, 128), 72, 200, 0, 16)) << "nothing right of the text";
  SetBkMode(dc_, TRANSPARENT);
  FillRect(dc_, &page, grey);
  TabbedTextOut(dc_, 0, 20, "a\tW", 3, 1, &stop, 0);
  EXPECT_FALSE(AnyPixel(kPaper, 0, 200, 20, 36)) << "transparent: no background at all";
  DeleteObject(grey);
}

TEST_F(GdiText, TextAlignment) {
  // With this flag the text starts at the current position and moves it on: 100 + 3 * 8 is 124.
  SetTextAlign(dc_, TA_UPDATECP);
  MoveToEx(dc_, 100, 50, NULL);
  EXPECT_TRUE(TextOut(dc_, 0, 0, "abc", 3));
  EXPECT_EQ(MAKELONG(124, 50), (LONG)GetCurrentPosition(dc_));
  EXPECT_TRUE(AnyPixel(kInk, 100, 124, 50, 66));
  EXPECT_FALSE(AnyPixel(kInk, 0, 100, 0, 50)) << "(x, y) is ignored with TA_UPDATECP";
  // Replaces the earlier flags, so (x, y) counts again. The cell ends at x = 400 and covers
  // columns 392 to 399; the lowest ink row is 399, just above y.
  SetTextAlign(dc_, TA_RIGHT | TA_BASELINE);
  TextOut(dc_, 400, 400, "H", 1);
  std::vector<int> columns = ColumnsWith(kInk, 380, 420, 380, 420);
  ASSERT_FALSE(columns.empty());
  EXPECT_GE(columns.front(), 392);
  EXPECT_LT(columns.back(), 400);
  EXPECT_FALSE(AnyPixel(kInk, 390, 400, 400, 420)) << "an H stands on the baseline";
  EXPECT_TRUE(AnyPixel(kInk, 390, 400, 399, 400));
}

TEST_F(GdiText, ExtTextOutOpaqueRectangleAndClipping) {
  SetBkMode(dc_, TRANSPARENT);
  SetBkColor(dc_, RGB(0, 0, 255));
  RECT r = {10, 10, 30, 30};
  // ETO_OPAQUE fills the rectangle with the background colour even in transparent mode. The four
  // letters would reach column 43, so clipping at 30 has something to cut.
  EXPECT_TRUE(ExtTextOut(dc_, 12, 12, ETO_OPAQUE | ETO_CLIPPED, &r, "WWWW", 4, NULL));
  EXPECT_EQ(RGB(0, 0, 255), GetPixel(dc_, 10, 10)) << "the rectangle is filled";
  EXPECT_EQ(RGB(0, 0, 255), GetPixel(dc_, 29, 29));
  EXPECT_EQ(kPaper, GetPixel(dc_, 30, 29));
  EXPECT_TRUE(AnyPixel(kInk, 12, 30, 12, 28));
  EXPECT_FALSE(AnyPixel(kInk, 30, 60, 0, 40)) << "ETO_CLIPPED keeps the text inside";
  // Explicit advances replace the character widths: the cells start at 100 and 120, which leaves
  // columns 108 to 119 blank.
  int16_t advances[2] = {20, 20};
  EXPECT_TRUE(ExtTextOut(dc_, 100, 100, 0, NULL, "II", 2, advances));
  EXPECT_TRUE(AnyPixel(kInk, 120, 128, 100, 116)) << "the second cell starts 20 on";
  EXPECT_FALSE(AnyPixel(kInk, 108, 120, 100, 116));
}

TEST_F(GdiText, BadArgumentsFail) {
  // A count of -1 does not mean a terminated string here, as it does for DrawText.
  EXPECT_FALSE(TextOut(dc_, 0, 0, "abc", -1));
  EXPECT_FALSE(TextOut(dc_, 0, 0, NULL, 2));
  EXPECT_FALSE(TextOut(0x7001, 0, 0, "abc", 3));
  EXPECT_EQ(0, TabbedTextOut(dc_, 0, 0, NULL, 3, 0, NULL, 0));
  EXPECT_FALSE(GetTextMetrics(dc_, NULL));
}

TEST_F(GdiText, DrawTextCalcRect) {
  RECT r = {10, 20, 500, 500};
  // DT_CALCRECT changes the rectangle: right becomes 10 + 5 * 8 and bottom 20 + 16. The return
  // value is the text height.
  EXPECT_EQ(16, DrawText(dc_, "Hello", -1, &r, DT_SINGLELINE | DT_CALCRECT));
  EXPECT_EQ(50, r.right);
  EXPECT_EQ(36, r.bottom);
  // 72 pixels hold nine characters. "one two" takes 56, but "three four" needs 80 and breaks,
  // which makes three lines. The 80-pixel rectangle below just holds it, so two lines are enough.
  RECT narrow = {0, 0, 72, 0};
  EXPECT_EQ(48, DrawText(dc_, "one two three four", -1, &narrow, DT_WORDBREAK | DT_CALCRECT))
      << "\"one two\" / \"three\" / \"four\" at 72 pixels";
  EXPECT_EQ(56, narrow.right) << "the blanks at a break take no room";
  RECT wide = {0, 0, 80, 0};
  EXPECT_EQ(32, DrawText(dc_, "one two three four", -1, &wide, DT_WORDBREAK | DT_CALCRECT));
  RECT lines = {0, 0, 100, 0};
  EXPECT_EQ(32, DrawText(dc_, "ab\r\ncd", -1, &lines, DT_CALCRECT));
  RECT prefix = {0, 0, 100, 0};
  DrawText(dc_, "&Cancel", -1, &prefix, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(48, prefix.right) << "the '&' takes no room";
  DrawText(dc_, "&Cancel", -1, &prefix, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
  EXPECT_EQ(56, prefix.right);
}

TEST_F(GdiText, DrawTextCentresAndClips) {
  // Centring 16 by 16 pixels of text in 100 by 40 puts it at column 142 and row 112, so it ends
  // before column 158 and row 128.
  RECT r = {100, 100, 200, 140};
  EXPECT_EQ(16, DrawText(dc_, "MM", 2, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER));
  std::vector<int> columns = ColumnsWith(kInk, 90, 210, 90, 150);
  ASSERT_FALSE(columns.empty());
  EXPECT_GE(columns.front(), 142);
  EXPECT_LT(columns.back(), 158);
  EXPECT_FALSE(AnyPixel(kInk, 90, 210, 90, 112));
  EXPECT_FALSE(AnyPixel(kInk, 90, 210, 128, 150));
  RECT small = {300, 100, 310, 110};
  DrawText(dc_, "WWWW", 4, &small, DT_SINGLELINE);
  EXPECT_FALSE(AnyPixel(kInk, 310, 340, 90, 130)) << "clipped to the rectangle";
}

TEST_F(GdiText, DrawTextUnderlinesThePrefixedCharacter) {
  RECT r = {0, 300, 200, 340};
  // "Cancel" has no descenders, so ink in row 314 can come only from the underline.
  DrawText(dc_, "&Cancel", -1, &r, DT_SINGLELINE);
  // The underline runs under the first cell only, two rows below the baseline.
  EXPECT_EQ(std::vector<int>({0, 1, 2, 3, 4, 5, 6, 7}), ColumnsWith(kInk, 0, 200, 314, 315));
}

} // namespace
