/*
 * oracle_test.cpp - the fresh-render oracle and the repaint marker catch what they are
 * there to catch.
 */
#include <string.h>

#include "scroll_fixture.h"
#include "store/document.h"
#include "support/oracle.h"

namespace {

TEST_F(ScrollTest, OracleAcceptsAMarkedScreen) {
  SetParagraphs(NumberedLines(12));
  Show();
  EXPECT_TRUE(MatchesFreshRender(control_));
  MarkBackground(control_);
  EXPECT_TRUE(MatchesFreshRender(control_));
}

TEST_F(ScrollTest, OracleCatchesAStrayPixel) {
  SetParagraphs(NumberedLines(12));
  Show();
  HDC hdc = GetDC(control_);
  SetPixel(hdc, 60, 4 + 16 * 6 + 3, RGB(0, 0, 0)); /* in row 7, right of its text */
  ReleaseDC(control_, hdc);
  ::testing::AssertionResult result = MatchesFreshRender(control_);
  EXPECT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("1 pixels differ"), std::string::npos)
      << result.message();
  EXPECT_NE(std::string(result.message()).find("rows 7"), std::string::npos) << result.message();
}

TEST_F(ScrollTest, OracleCatchesTextChangedWithoutRedisplay) {
  SetParagraphs(NumberedLines(12));
  Show();
  Paragraph* para = DocParagraph(View(), 3);
  para->text.data[para->text.length - 2] = '9'; /* "L3" becomes "L9" on paper only */
  EXPECT_FALSE(MatchesFreshRender(control_));
}

TEST_F(ScrollTest, OracleCatchesAStaleLayout) {
  SetParagraphs(NumberedLines(12));
  Show();
  View()->viewLines = 9; /* the window claims one row less than a fresh layout gives */
  EXPECT_FALSE(MatchesFreshRender(control_));
}

TEST_F(ScrollTest, OracleRefusesAnUnsettledScreen) {
  SetParagraphs(NumberedLines(12));
  Show();
  InvalidateRect(control_, NULL, TRUE);
  EXPECT_FALSE(MatchesFreshRender(control_));
  UpdateWindow(control_);
  EXPECT_TRUE(MatchesFreshRender(control_));
  View()->layoutValid = 0;
  EXPECT_FALSE(MatchesFreshRender(control_));
}

TEST_F(ScrollTest, RepaintMapTellsErasedMovedAndUntouchedRows) {
  SetParagraphs(NumberedLines(12));
  Show();
  MarkBackground(control_);
  HDC hdc = GetDC(control_);
  HGDIOBJ old = SelectObject(hdc, GetStockObject(WHITE_BRUSH));
  PatBlt(hdc, 0, 4 + 16 * 1, 101, 16, PATCOPY);  /* row 2 whole */
  PatBlt(hdc, 50, 4 + 16 * 3, 101, 16, PATCOPY); /* row 4 from x 50 */
  PatBlt(hdc, 0, 4 + 16 * 5, 30, 16, PATCOPY);   /* row 6 left part only */
  SelectObject(hdc, old);
  RECT rows = {0, 4 + 16 * 7, 101, 4 + 16 * 10};
  ScrollDC(hdc, 0, 16, &rows, &rows, 0, NULL); /* rows 8 and 9 move down one row */
  ReleaseDC(control_, hdc);
  RepaintMap map = RepaintedRows(control_);
  EXPECT_EQ(map.rows, ".#.>.?....");
  EXPECT_EQ(map.fromX[3], 50);
  EXPECT_EQ(map.fromX[1], -1);
  EXPECT_FALSE(map.topMargin);
  EXPECT_FALSE(map.bottomMargin);
}

} // namespace
