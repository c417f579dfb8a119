/*
 * highlight_test.cpp - the selection highlight: InvertRange inverts exactly the cells of a
 * range and twice restores every pixel, the closing CR is never inverted, the
 * toggle-or-difference rule of SetHighlight, the anchor rule of ExtendSelection, and the
 * selection by index (VM_GETSEL, VM_SETSEL).
 *
 * Document (rows at y = 4 + 16 k, text from x = 10):
 *   row 1-2  paragraph 1  <1> "abcdefgh abcdefgh abcdefgh"  [18, 9], 8 pixels a character
 *   row 3    paragraph 2  <2> "xyz"                          12 pixels
 *   row 4    paragraph 3  <1> empty
 *   row 5    paragraph 4  <3> "tail"                         6 pixels
 *   row 6    paragraph 5  <1> "more"                         below the view
 */
#include <gtest/gtest.h>

#include <vector>

#include "control/messages.h"
#include "interact/highlight.h"
#include "layout_fixture.h"

namespace {

class HighlightTest : public LayoutTest {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    SetParagraphs({"<1>abcdefgh abcdefgh abcdefgh", "<2>xyz", "<1>", "<3>tail", "<1>more"});
    Repaint();
    ASSERT_EQ(View()->viewLines, 5);
    plain_ = Pixels();
  }
  void Invert(TextPos from, TextPos to) {
    HDC hdc = GetDC(control_);
    EXPECT_EQ(InvertRange(control_, hdc, View(), from, to, 16), 0);
    ReleaseDC(control_, hdc);
  }
  /* The plain picture with these rectangles inverted. */
  std::vector<COLORREF> PlainWith(std::vector<RECT> rects) {
    std::vector<COLORREF> pixels = plain_;
    for (const RECT& r : rects) pixels = InvertedIn(pixels, ClientWidth(), r);
    return pixels;
  }
  /* Expects the screen to show exactly the plain picture with [from, to) highlighted. */
  void ExpectHighlightOnly(TextPos from, TextPos to) {
    Invert(from, to);
    EXPECT_TRUE(Pixels() == plain_);
    Invert(from, to);
  }
  std::vector<COLORREF> plain_;
};

TEST_F(HighlightTest, InvertsExactlyTheCellsOfTheRange) {
  Invert(TextPosMake(1, 2), TextPosMake(1, 4)); /* b, c */
  EXPECT_TRUE(Pixels() == PlainWith({{18, 4, 34, 20}}));
  Invert(TextPosMake(1, 2), TextPosMake(1, 4));
  EXPECT_TRUE(Pixels() == plain_);
}

TEST_F(HighlightTest, AcrossLinesAndParagraphsTheCrIsNeverInverted) {
  /* From column 17 of paragraph 1 to the start of paragraph 4: the rest of row 1, row 2
     without the CR, "xyz" without the CR, nothing for the empty paragraph. */
  Invert(TextPosMake(1, 17), TextPosMake(4, 1));
  EXPECT_TRUE(Pixels() == PlainWith({{138, 4, 154, 20}, {10, 20, 74, 36}, {10, 36, 46, 52}}));
  Invert(TextPosMake(1, 17), TextPosMake(4, 1));
  EXPECT_TRUE(Pixels() == plain_);
}

TEST_F(HighlightTest, OnlyTheVisiblePartIsInverted) {
  Invert(TextPosMake(4, 3), TextPosMake(5, 3)); /* "il" and beyond the view */
  EXPECT_TRUE(Pixels() == PlainWith({{22, 68, 34, 84}}));
}

TEST_F(HighlightTest, SetHighlightTogglesOrInvertsTheDifference) {
  TextPos a = TextPosMake(1, 3), b = TextPosMake(1, 8), c = TextPosMake(2, 2);
  TextPos d = TextPosMake(1, 20), e = TextPosMake(4, 1), f = TextPosMake(4, 4);
  struct { const char* label; TextPos start, end; } steps[] = {
      {"new range", a, b}, {"end moves on", a, c}, {"start moves on", d, c},
      {"end moves back", d, TextPosMake(1, 25)}, {"another range", e, f}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.label);
    EXPECT_EQ(SetHighlight(control_, View(), step.start, step.end), 0);
    TextPos start = View()->sel.start, end = View()->sel.end;
    EXPECT_EQ(View()->sel.active, 1);
    EXPECT_EQ(start, step.start);
    EXPECT_EQ(end, step.end);
    ExpectHighlightOnly(step.start, step.end);
  }
  EXPECT_EQ(SetHighlight(control_, View(), e, f), 0); /* the same range: removed */
  TextPos start = View()->sel.start, end = View()->sel.end;
  EXPECT_EQ(View()->sel.active, 0);
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 0u);
  EXPECT_TRUE(Pixels() == plain_);
}

TEST_F(HighlightTest, ShiftMovesKeepTheAnchor) {
  auto select = [&](WORD from, WORD to, WORD caretColumn) {
    if (View()->sel.active) SetHighlight(control_, View(), View()->sel.start, View()->sel.end);
    if (from != to) SetHighlight(control_, View(), TextPosMake(1, from), TextPosMake(1, to));
    View()->caret.pos = TextPosMake(1, caretColumn);
    View()->caret.atLineEnd = 0;
  };
  struct {
    const char* label;
    WORD from, to, caret, moved;
    WORD key;
    WORD active, start, end;
  } cases[] = {
      {"Shift+Right at the start shrinks from the left", 3, 7, 3, 4, VK_RIGHT, 1, 4, 7},
      {"Shift+Left at the end shrinks from the right", 3, 7, 7, 6, VK_LEFT, 1, 3, 6},
      {"back onto the anchor leaves no selection", 3, 4, 4, 3, VK_LEFT, 0, 0, 0},
      {"from elsewhere the end stays", 3, 7, 1, 2, VK_RIGHT, 1, 2, 7},
      {"no selection: from the old caret", 5, 5, 5, 8, VK_DOWN, 1, 5, 8},
      {"not a navigation key: nothing", 3, 7, 7, 6, VK_TAB, 1, 3, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    select(c.from, c.to, c.caret);
    CaretInfo oldCaret = View()->caret;
    SelRange oldSel = View()->sel;
    View()->caret.pos = TextPosMake(1, c.moved);
    EXPECT_EQ(ExtendSelection(control_, View(), c.key, &oldCaret, &oldSel), 0);
    TextPos start = View()->sel.start, end = View()->sel.end;
    EXPECT_EQ(View()->sel.active, c.active);
    if (c.active) {
      EXPECT_EQ(start, TextPosMake(1, c.start));
      EXPECT_EQ(end, TextPosMake(1, c.end));
      ExpectHighlightOnly(start, end);
    } else {
      EXPECT_TRUE(Pixels() == plain_);
    }
  }
}

TEST_F(HighlightTest, SelectionByIndex) {
  /* Index: paragraph 1 has 27 characters (+1 for its LF): (2, 1) is index 29. */
  View()->caret.pos = TextPosMake(2, 1);
  EXPECT_EQ(SendMessage(control_, VM_GETSEL, 0, 0), MAKELRESULT(29, 29));
  EXPECT_EQ(SendMessage(control_, VM_SETSEL, 1, MAKELPARAM(4, 2)), 0); /* reversed pair */
  EXPECT_EQ(SendMessage(control_, VM_GETSEL, 0, 0), MAKELRESULT(2, 4));
  TextPos caret = View()->caret.pos;
  EXPECT_EQ(caret, TextPosMake(1, 4));
  EXPECT_TRUE(Pixels() == PlainWith({{18, 4, 34, 20}}));
  EXPECT_EQ(SendMessage(control_, VM_SETSEL, 1, MAKELPARAM(0, 9)), 0); /* start 0: none */
  EXPECT_EQ(View()->sel.active, 0);
  EXPECT_TRUE(Pixels() == plain_);
  EXPECT_EQ(SendMessage(control_, VM_SETSEL, 1, MAKELPARAM(31, 0)), 0); /* to the end */
  TextPos start = View()->sel.start, end = View()->sel.end;
  EXPECT_EQ(start, TextPosMake(2, 3));
  EXPECT_EQ(end, TextPosMake(5, 5));
  EXPECT_EQ(SendMessage(control_, VM_SETSEL, 1, MAKELPARAM(200, 1)), 1); /* beyond the text */
  EXPECT_EQ(View()->sel.active, 0);
  EXPECT_TRUE(Pixels() == plain_);
}

TEST_F(HighlightTest, SetSelScrollsTheCaretIntoView) {
  EXPECT_EQ(SendMessage(control_, VM_SETSEL, 0, MAKELPARAM(40, 42)), 0);
  TextPos bottom = View()->viewBottom;
  EXPECT_EQ(bottom, TextPosMake(5, 5)); /* paragraph 5 is now the last row */
  EXPECT_EQ(View()->viewLines, 5);
}

}  // namespace
