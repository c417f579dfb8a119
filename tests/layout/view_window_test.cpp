/*
 * view_window_test.cpp - the view window: the modes of LayoutView, short documents, page
 * steps, one-line pages, BringIntoView, line steps and row lookups, and laziness (only the
 * paragraphs the window needs get wrapped).
 *
 * The control is 200 x 88 pixels: wrapWidth 180, pageLines 5, rows at y = 4 + 16 k. A
 * word "abcdefgh" is 64 pixels, so two words with their blanks make a line (18 characters).
 * The document below has 14 display lines:
 *   row  1- 3  paragraph 1  [18, 18, 9]
 *   row  4     paragraph 2  [9]
 *   row  5- 6  paragraph 3  [18, 18]
 *   row  7-10  paragraph 4  [18, 18, 18, 9]
 *   row 11     paragraph 5  [1]  (empty)
 *   row 12-14  paragraph 6  [18, 18, 18]
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/viewwindow.h"
#include "layout_fixture.h"
#include "store/document.h"
#include "store/line_table.h"

namespace {

std::string Words(int n) {
  std::string text = "<1>";
  for (int i = 0; i < n; i++) text += i == 0 ? "abcdefgh" : " abcdefgh";
  return n == 0 ? "<1>" : text;
}

typedef std::vector<WORD> MarkList;

class ViewWindowTest : public LayoutTest {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    SetParagraphs({Words(5), Words(1), Words(4), Words(7), Words(0), Words(6)});
  }
  /* Expects the window to run from top to bottom (paragraph, column) with rows lines. */
  void ExpectWindow(WORD topPara, WORD topCol, WORD bottomPara, WORD bottomCol, WORD rows) {
    TextPos top = View()->viewTop, bottom = View()->viewBottom; /* packed fields: copies */
    WORD lines = View()->viewLines;
    EXPECT_EQ(top, TextPosMake(topPara, topCol));
    EXPECT_EQ(bottom, TextPosMake(bottomPara, bottomCol));
    EXPECT_EQ(lines, rows);
  }
};

TEST_F(ViewWindowTest, FullLayoutWrapsAndPlacesOnlyTheWindow) {
  ASSERT_EQ(Layout(LAYOUT_FULL), 0);
  ExpectWindow(1, 1, 3, 18, 5);
  EXPECT_EQ(Marks(), MarkList({0, 0, 0, 1, 1, 1}));
  EXPECT_EQ(LineChars(1), std::vector<WORD>({18, 18, 9}));
  /* Row k at y = 4 + 16 (k - 1), x = the left margin. */
  struct { WORD para, line; int16_t y; } rows[] = {{1, 1, 4}, {1, 2, 20}, {1, 3, 36}, {2, 1, 52}, {3, 1, 68}};
  for (const auto& r : rows) {
    POINT origin = {0, 0};
    LineOrigin(&DocParagraph(View(), r.para)->lines, r.line, &origin);
    EXPECT_EQ(origin.x, 10);
    EXPECT_EQ(origin.y, r.y);
  }
}

TEST_F(ViewWindowTest, NothingBeforeTheControlIsSized) {
  View()->pageLines = 0;
  EXPECT_EQ(Layout(LAYOUT_FULL), 0);
  ExpectWindow(1, 1, 1, 1, 0);
  EXPECT_EQ(Marks(), MarkList({1, 1, 1, 1, 1, 1}));
}

TEST_F(ViewWindowTest, EmptyAndShortDocuments) {
  SetParagraphs({"<1>"});
  ASSERT_EQ(Layout(LAYOUT_FULL), 0);
  ExpectWindow(1, 1, 1, 1, 1);
  POINT origin = {0, 0};
  LineOrigin(&DocParagraph(View(), 1)->lines, 1, &origin);
  EXPECT_EQ(origin.y, 4);

  SetParagraphs({"<1>ab", "<1>cd"});
  ASSERT_EQ(Layout(LAYOUT_FULL), 0);
  ExpectWindow(1, 1, 2, 3, 2);
}

TEST_F(ViewWindowTest, LineStepsWrapAtMostTheNeighbour) {
  ASSERT_EQ(Layout(LAYOUT_FULL), 0);
  ASSERT_EQ(Layout(LAYOUT_LINE_UP), 0); /* at the start: nothing */
  ExpectWindow(1, 1, 3, 18, 5);
  ASSERT_EQ(Layout(LAYOUT_LINE_DOWN), 0); /* rows 2-6 */
  ExpectWindow(1, 19, 3, 36, 5);
  EXPECT_EQ(Marks(), MarkList({0, 0, 0, 1, 1, 1}));
  ASSERT_EQ(Layout(LAYOUT_LINE_DOWN), 0); /* rows 3-7: paragraph 4 comes in */
  ExpectWindow(1, 37, 4, 18, 5);
  EXPECT_EQ(Marks(), MarkList({0, 0, 0, 0, 1, 1}));
  ASSERT_EQ(Layout(LAYOUT_LINE_UP), 0); /* rows 2-6 */
  ExpectWindow(1, 19, 3, 36, 5);
}

TEST_F(ViewWindowTest, StepsAtTheDocumentEnd) {
  ASSERT_EQ(Layout(LAYOUT_FULL), 0);
  View()->viewBottom = TextPosMake(6, 54);
  ASSERT_EQ(Layout(LAYOUT_FILL_UP), 0); /* rows 10-14 */
  ExpectWindow(4, 55, 6, 54, 5);
  ASSERT_EQ(Layout(LAYOUT_LINE_DOWN), 0); /* the bottom stays, the window shrinks */
  ExpectWindow(5, 1, 6, 54, 4);
  ASSERT_EQ(Layout(LAYOUT_LINE_UP), 0); /* back up, refilled */
  ExpectWindow(4, 55, 6, 54, 5);
  View()->viewTop = TextPosMake(6, 37);
  ASSERT_EQ(Layout(LAYOUT_FILL_DOWN), 0); /* only the last line */
  ExpectWindow(6, 37, 6, 54, 1);
  ASSERT_EQ(Layout(LAYOUT_LINE_DOWN), 0); /* a single last line: nothing */
  ExpectWindow(6, 37, 6, 54, 1);
}

TEST_F(ViewWindowTest, PageStepsKeepOneLineInCommon) {
  ASSERT_EQ(Layout(LAYOUT_FULL), 0);
  ASSERT_EQ(Layout(LAYOUT_PAGE_DOWN), 0); /* rows 5-9 */
  ExpectWindow(3, 1, 4, 54, 5);
  EXPECT_EQ(Marks(), MarkList({0, 0, 0, 0, 1, 1}));
  ASSERT_EQ(Layout(LAYOUT_PAGE_DOWN), 0); /* rows 9-13 */
  ExpectWindow(4, 37, 6, 36, 5);
  ASSERT_EQ(Layout(LAYOUT_PAGE_DOWN), 0); /* the last page: rows 13-14 only */
  ExpectWindow(6, 19, 6, 54, 2);
  View()->viewTop = TextPosMake(4, 37);
  ASSERT_EQ(Layout(LAYOUT_FILL_DOWN), 0); /* rows 9-13 */
  ASSERT_EQ(Layout(LAYOUT_PAGE_UP), 0);   /* rows 5-9: the old first line is the last */
  ExpectWindow(3, 1, 4, 54, 5);
  View()->viewTop = TextPosMake(1, 37);
  ASSERT_EQ(Layout(LAYOUT_FILL_DOWN), 0); /* rows 3-7 */
  ASSERT_EQ(Layout(LAYOUT_PAGE_UP), 0);   /* near the start: from (1, 1), full */
  ExpectWindow(1, 1, 3, 18, 5);
}

TEST_F(ViewWindowTest, BringIntoViewPutsThePositionAtTheNearEdge) {
  ASSERT_EQ(Layout(LAYOUT_FULL), 0);
  POINT origin = {10, 4};
  TextPos below = TextPosMake(4, 5); /* row 7, two lines below the window */
  ASSERT_EQ(BringIntoView(View(), below, control_, 180, 5, 16, origin), 0);
  ExpectWindow(1, 37, 4, 18, 5);
  WORD offset = 0, chars = 0;
  EXPECT_EQ(ViewRowOfPos(View(), below, &offset, &chars), 5);
  EXPECT_EQ(offset, 4);
  EXPECT_EQ(chars, 18);

  View()->viewTop = TextPosMake(4, 37);
  ASSERT_EQ(Layout(LAYOUT_FILL_DOWN), 0);
  TextPos above = TextPosMake(2, 3);
  ASSERT_EQ(BringIntoView(View(), above, control_, 180, 5, 16, origin), 0);
  ExpectWindow(2, 1, 4, 36, 5);
  EXPECT_EQ(ViewRowOfPos(View(), above, &offset, &chars), 1);
}

TEST_F(ViewWindowTest, LineStepsAndRowLookups) {
  ASSERT_EQ(Layout(LAYOUT_FULL), 0);
  TextPos start = 0;
  WORD chars = 0;
  EXPECT_EQ(FindLineAbove(View(), TextPosMake(2, 5), &start, &chars), 1);
  EXPECT_EQ(start, TextPosMake(1, 37));
  EXPECT_EQ(chars, 9);
  EXPECT_EQ(FindLineAbove(View(), TextPosMake(1, 30), &start, &chars), 1);
  EXPECT_EQ(start, TextPosMake(1, 1));
  EXPECT_EQ(FindLineAbove(View(), TextPosMake(1, 3), &start, &chars), 0);
  EXPECT_EQ(FindLineAbove(View(), TextPosMake(1, 99), &start, &chars), -1);
  EXPECT_EQ(FindLineBelow(View(), TextPosMake(1, 40), &start, &chars), 1);
  EXPECT_EQ(start, TextPosMake(2, 1));
  EXPECT_EQ(chars, 9);
  EXPECT_EQ(FindLineBelow(View(), TextPosMake(3, 2), &start, &chars), 1);
  EXPECT_EQ(start, TextPosMake(3, 19));

  WORD para = 0, line = 0;
  EXPECT_EQ(LineAtViewRow(View(), 4, &para, &line), 0);
  EXPECT_EQ(para, 2);
  EXPECT_EQ(line, 1);
  EXPECT_EQ(LineAtViewRow(View(), 0, &para, &line), 1);
  EXPECT_EQ(LineAtViewRow(View(), 6, &para, &line), 1);

  WORD offset = 0;
  EXPECT_EQ(ViewRowOfPos(View(), TextPosMake(1, 20), &offset, &chars), 2);
  EXPECT_EQ(offset, 1);
  EXPECT_EQ(ViewRowOfPos(View(), TextPosMake(3, 19), &offset, &chars), 0); /* row 6 */
  /* A window whose top names no line: the lookup fails, and never passes for row 1. */
  View()->viewTop = TextPosMake(1, 99);
  EXPECT_EQ(ViewRowOfPos(View(), TextPosMake(2, 1), &offset, &chars), -1);
}

TEST_F(ViewWindowTest, PositionTests) {
  ASSERT_EQ(Layout(LAYOUT_FULL), 0);
  EXPECT_EQ(ViewTest(View(), TextPosMake(1, 1)), 0);
  EXPECT_EQ(ViewTest(View(), TextPosMake(3, 18)), 0);
  EXPECT_EQ(ViewTest(View(), TextPosMake(3, 19)), 1);
  View()->viewTop = TextPosMake(1, 19);
  EXPECT_EQ(ViewTest(View(), TextPosMake(1, 18)), -1);
  EXPECT_EQ(ParaStartTest(TextPosMake(1, 1)), 0);
  EXPECT_EQ(ParaStartTest(TextPosMake(3, 1)), 1);
  EXPECT_EQ(ParaStartTest(TextPosMake(3, 2)), -1);
  EXPECT_EQ(ParaEndTest(View(), TextPosMake(6, 54)), 0);
  EXPECT_EQ(ParaEndTest(View(), TextPosMake(2, 9)), 1);
  EXPECT_EQ(ParaEndTest(View(), TextPosMake(2, 8)), -1);
  EXPECT_EQ(ParaEndTest(View(), TextPosMake(7, 1)), -1);
}

class OneLinePageTest : public ViewWindowTest {
 protected:
  int ClientHeight() const override { return 8 + 16; }
};

TEST_F(OneLinePageTest, PageStepsMoveOneLine) {
  ASSERT_EQ(View()->pageLines, 1);
  ASSERT_EQ(Layout(LAYOUT_FULL), 0);
  ExpectWindow(1, 1, 1, 18, 1);
  ASSERT_EQ(Layout(LAYOUT_PAGE_DOWN), 0);
  ExpectWindow(1, 19, 1, 36, 1);
  ASSERT_EQ(Layout(LAYOUT_PAGE_DOWN), 0);
  ExpectWindow(1, 37, 1, 45, 1);
  ASSERT_EQ(Layout(LAYOUT_PAGE_UP), 0);
  ExpectWindow(1, 19, 1, 36, 1);
  EXPECT_EQ(Marks(), MarkList({0, 1, 1, 1, 1, 1}));
}

}  // namespace
