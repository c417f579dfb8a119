/*
 * position_map_test.cpp - positions and pixels: TextPosToPoint and HitTest are inverse on
 * every character of a multi-font document, drawing ends where the caret after a line's
 * last character stands, and the caret follows the focus.
 *
 * Document (fonts <1> 8, <2> 12, <3> 6 pixels; tab stops every 64 from the line start):
 *   row 1  paragraph 1  "Ab" "cd ef" "gh\tij" + CR      one line, 13 characters
 *   row 2  paragraph 2  "wide words "                   wrapped: 11 characters
 *   row 3               "here" "x" + CR                 6 characters
 *   row 4  paragraph 3  "tail" + CR
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/caret_record.h"
#include "display/draw_lines.h"
#include "interact/caret.h"
#include "interact/position_map.h"
#include "layout/viewwindow.h"
#include "layout_fixture.h"
#include "store/document.h"
#include "store/line_table.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

class PositionMapTest : public LayoutTest {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    SetParagraphs({"<1>Ab<2>cd ef<3>gh\tij", "<2>wide words here<1>x", "<3>tail"});
    Repaint();
    ASSERT_EQ(View()->viewLines, 4);
  }
  POINT Point(WORD para, WORD column, WORD after) {
    return TextPosToPoint(View(), control_, TextPosMake(para, column), after);
  }
  /* HitTest at (x, y); RETURNS the caret it set as (pos, atLineEnd). */
  std::pair<TextPos, WORD> Hit(int x, int y) {
    POINT point = {(int16_t)x, (int16_t)y};
    CaretInfo* caret = &View()->caret;
    EXPECT_EQ(HitTest(View(), control_, point, caret, View()->lineHeight), 0);
    TextPos pos = caret->pos; /* packed fields: copies */
    WORD atLineEnd = caret->atLineEnd;
    return {pos, atLineEnd};
  }
};

TEST_F(PositionMapTest, PointsOfTheFirstLine) {
  /* Widths add up font by font; the tab reaches the stop at 128. */
  struct { WORD column; int x; } cases[] = {{1, 10}, {2, 18}, {3, 26}, {5, 50}, {8, 86},
                                            {10, 98}, {11, 138}, {12, 144}, {13, 150}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    POINT p = Point(1, c.column, 0);
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, 4);
  }
  EXPECT_EQ(Point(1, 12, 1).x, 150);
}

TEST_F(PositionMapTest, HitTestInvertsTextPosToPointOnEveryCharacter) {
  SetFocus(control_); /* a system caret to place */
  struct { WORD para, first, last; } lines[] = {{1, 1, 12}, {2, 1, 11}, {2, 12, 16}, {3, 1, 4}};
  for (const auto& line : lines) {
    for (WORD column = line.first; column <= line.last; column++) {
      SCOPED_TRACE(testing::Message() << "paragraph " << line.para << " column " << column);
      POINT before = Point(line.para, column, 0);
      POINT after = Point(line.para, column, 1);
      ASSERT_GT(after.x, before.x);
      ASSERT_EQ(after.y, before.y);
      int width = after.x - before.x;
      EXPECT_EQ(Hit(before.x + 1, before.y + 1), std::make_pair(TextPosMake(line.para, column), (WORD)0));
      EXPECT_EQ(Hit(before.x + width / 2 - 1, before.y + 15).second, 0);
      EXPECT_EQ(Hit(before.x + width / 2, before.y), std::make_pair(TextPosMake(line.para, column), (WORD)1));
      EXPECT_EQ(Hit(after.x, before.y + 8), std::make_pair(TextPosMake(line.para, column), (WORD)1));
      /* And back: the system caret placed for the caret the hit set stands on the point
         it came from, on this row even at a wrapped line's end. */
      PlaceCaret(control_, View());
      POINT back = {0, 0};
      GetCaretPos(&back);
      EXPECT_EQ(back.x, after.x);
      EXPECT_EQ(back.y, after.y);
    }
  }
  SetFocus(parent_);
}

TEST_F(PositionMapTest, MarginsAndOutsideTheRows) {
  EXPECT_EQ(Hit(0, 10), std::make_pair(TextPosMake(1, 1), (WORD)0));     /* left margin */
  EXPECT_EQ(Hit(10, 10), std::make_pair(TextPosMake(1, 1), (WORD)0));    /* on the line's x */
  EXPECT_EQ(Hit(199, 10), std::make_pair(TextPosMake(1, 12), (WORD)1));  /* before the CR */
  EXPECT_EQ(Hit(199, 25), std::make_pair(TextPosMake(2, 11), (WORD)1));  /* wrapped line end */
  EXPECT_EQ(Hit(199, 40), std::make_pair(TextPosMake(2, 16), (WORD)1));
  EXPECT_EQ(Hit(12, 0), std::make_pair(TextPosMake(1, 1), (WORD)0));     /* above: row 1 */
  EXPECT_EQ(Hit(17, 87), std::make_pair(TextPosMake(3, 2), (WORD)0));    /* below: last row */
  /* The caret takes the sequence of the character before it. */
  Hit(199, 40);
  EXPECT_EQ(View()->caret.esc[1], 1);
  EXPECT_EQ(Hit(30, 21), std::make_pair(TextPosMake(2, 2), (WORD)1));
  EXPECT_EQ(View()->caret.esc[1], 2);
  Hit(12, 21); /* before paragraph 2's first character: the sequence of paragraph 1's CR */
  EXPECT_EQ(View()->caret.esc[1], 3);
}

TEST_F(PositionMapTest, CaretAtAWrappedLineEnd) {
  POINT end = Point(2, 11, 1);
  EXPECT_EQ(end.x, 10 + 5 * 12 + 6 * 12);
  EXPECT_EQ(end.y, 20);
  POINT next = Point(2, 12, 0);
  EXPECT_EQ(next.x, 10);
  EXPECT_EQ(next.y, 36);
  EXPECT_EQ(Point(4, 1, 0).y, OFFSCREEN_COORD); /* no such paragraph */
}

TEST_F(PositionMapTest, DrawingEndsWhereTheCaretStands) {
  /* Every visible character's pixels lie in its cell, and nothing is drawn right of a
     line's last character. */
  struct { WORD para, first, last; } lines[] = {{1, 1, 12}, {2, 1, 11}, {2, 12, 16}, {3, 1, 4}};
  std::vector<COLORREF> pixels = Pixels();
  auto text = [&](int x, int y) { return pixels[y * ClientWidth() + x] != kWhite; };
  for (const auto& line : lines) {
    for (WORD column = line.first; column <= line.last; column++) {
      SCOPED_TRACE(testing::Message() << "paragraph " << line.para << " column " << column);
      POINT from = Point(line.para, column, 0), to = Point(line.para, column, 1);
      bool blank = to.x - from.x > 12 || (line.para == 1 && column == 5) ||
                   (line.para == 2 && (column == 5 || column == 11));
      int inked = 0;
      for (int y = from.y; y < from.y + 16; y++)
        for (int x = from.x; x < to.x; x++) inked += text(x, y);
      if (!blank) {
        EXPECT_GT(inked, 0);
      }
    }
    POINT end = Point(line.para, line.last, 1);
    POINT start = Point(line.para, line.first, 0);
    int beyond = 0;
    for (int y = start.y; y < start.y + 16; y++)
      for (int x = end.x; x < ClientWidth(); x++) beyond += text(x, y);
    EXPECT_EQ(beyond, 0) << "paragraph " << line.para << " column " << line.first;
  }
}

TEST_F(PositionMapTest, MeasuringAndDrawingAgreeInEveryFont) {
  /* Where DrawLine ends each line is where the caret after its last character stands;
     the outline face <4> has proportional widths and pairs like "AV". */
  SetParagraphs({"<4>AVAWAY To<1>ab\t<4>Ty<2>x", "<3>i\tj<4>WW\t<1>k", "<4>fill ff iii"});
  Repaint();
  ASSERT_EQ(View()->viewLines, 3);
  HDC hdc = GetDC(control_);
  for (WORD para = 1; para <= 3; para++) {
    SCOPED_TRACE(para);
    SaveDC(hdc);
    WORD chars = DocParagraph(View(), para)->text.chars;
    int16_t x = 10;
    ASSERT_EQ(DrawLine(control_, hdc, &x, 4, DocParagraph(View(), para), 1, (WORD)(chars - 1),
                       kEsc, kEscLen, View()->tabWidth, 1), 0);
    RestoreDC(hdc, -1);
    EXPECT_EQ(x, Point(para, (WORD)(chars - 1), 1).x);
  }
  ReleaseDC(control_, hdc);
}

TEST_F(PositionMapTest, CaretFollowsTheFocus) {
  SetCaretState(&View()->caret, TextPosMake(1, 3), 0, NULL);
  SetFocus(control_);
  POINT caret = {0, 0};
  GetCaretPos(&caret);
  EXPECT_EQ(caret.x, 26);
  EXPECT_EQ(caret.y, 4);
  /* Out of the view: off the client area. */
  SetCaretState(&View()->caret, TextPosMake(3, 1), 0, NULL);
  View()->viewBottom = TextPosMake(2, 16);
  PlaceCaret(control_, View());
  GetCaretPos(&caret);
  EXPECT_EQ(caret.x, OFFSCREEN_COORD);
  EXPECT_EQ(caret.y, OFFSCREEN_COORD);
  SetFocus(parent_);
}

}  // namespace
