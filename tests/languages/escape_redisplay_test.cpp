/*
 * escape_redisplay_test.cpp - the screen after a sequence was applied: which rows were
 * repainted or moved, and that the result equals a fresh paint.
 *
 * Rows as RepaintedRows shows them: '.' untouched (or only moved), '#' erased whole, '>'
 * erased from a column on. Font widths: '1' and '4' 8 pixels, '2' 12, '3' 4; a line is 81
 * pixels wide and x of column c on a line from column 1 is 10 + 8 (c - 1) in font '1'.
 */
#include "control/messages.h"
#include "common/test_parent.h"
#include "language_fixture.h"
#include "store/doc_checker.h"
#include "support/oracle.h"

namespace {

/* n paragraphs "L1" ... "Ln", with some replaced: one short line each otherwise. */
std::string Document(int n, std::vector<std::pair<int, std::string>> replaced = {}) {
  std::string text;
  for (int i = 1; i <= n; i++) {
    std::string para = "L" + std::to_string(i);
    for (const auto& r : replaced)
      if (r.first == i) para = r.second;
    text += para + (i < n ? "\r\n" : "");
  }
  return text;
}

/* Index of column c of paragraph p in a document whose paragraphs before p have the given
   character counts (their CRs included). */
WORD IndexOf(const std::vector<int>& charsBefore, int column) {
  int index = column;
  for (int chars : charsBefore) index += chars + 1;
  return (WORD)index;
}

/* Paragraphs "L1" ... "Lk" have 3 characters (L, digit, CR) below 10, 4 from 10 on. */
std::vector<int> NumberedChars(int k) {
  std::vector<int> chars;
  for (int i = 1; i <= k; i++) chars.push_back(i < 10 ? 3 : 4);
  return chars;
}

class EscapeRedisplay : public LanguageTest {
 protected:
  void ExpectSettled() {
    EXPECT_EQ(CheckDocument(View(), DocCheckOptions()), "");
    EXPECT_TRUE(MatchesFreshRender(control_));
  }
  RepaintMap Apply(WORD start, WORD end, const char* sequence) {
    MarkBackground(control_);
    Forget();
    EXPECT_EQ(SetRangeEscape(start, end, sequence), 0);
    return RepaintedRows(control_);
  }
};

TEST_F(EscapeRedisplay, ARangeAboveTheWindowRepaintsNothing) {
  Load(Document(30));
  ScrollDown(10);
  ASSERT_EQ(TextPosPara(View()->viewTop), 11);
  RepaintMap map = Apply(IndexOf(NumberedChars(1), 1), IndexOf(NumberedChars(1), 3), "~2~");
  EXPECT_EQ(map.rows, "..........");
  EXPECT_EQ(Count(VN_CHANGE), 1);
  EXPECT_EQ(Count(VN_UPDATE), 0);
  EXPECT_EQ(Para(2), "~2~L2\r");
  ExpectSettled();
}

TEST_F(EscapeRedisplay, ARangeBelowTheWindowRepaintsNothing) {
  Load(Document(30));
  RepaintMap map = Apply(IndexOf(NumberedChars(19), 1), IndexOf(NumberedChars(19), 3), "~2~");
  EXPECT_EQ(map.rows, "..........");
  EXPECT_EQ(Count(VN_UPDATE), 0);
  ExpectSettled();
}

TEST_F(EscapeRedisplay, AWordFromBelowThatFitsTheLastRowRepaintsIt) {
  /* Row 10 shows "aaaa " of paragraph 10; in the 4-pixel font "bbbbbb" fits after it. */
  Load(Document(10, {{10, "aaaa bbbbbb cc"}}));
  WORD bStart = IndexOf(NumberedChars(9), 6);
  RepaintMap map = Apply(bStart, (WORD)(bStart + 6), "~3~");
  EXPECT_EQ(map.rows.substr(0, 9), ".........");
  EXPECT_NE(map.rows[9], '.') << "the last row took the word: " << map.rows;
  EXPECT_EQ(Count(VN_UPDATE), 1);
  ExpectSettled();
}

TEST_F(EscapeRedisplay, AFontOfTheSameWidthRepaintsTheRowFromTheRangeOn) {
  Load(Document(12, {{3, "abcd"}}));
  WORD start = IndexOf(NumberedChars(2), 3); /* the "c" */
  RepaintMap map = Apply(start, (WORD)(start + 1), "~4~");
  EXPECT_EQ(map.rows, "..>.......");
  EXPECT_EQ(map.fromX[2], 18); /* from the character before the range: its ink may reach on */
  EXPECT_EQ(Count(VN_UPDATE), 1);
  ExpectSettled();
}

TEST_F(EscapeRedisplay, AWiderFontThatWrapsMovesTheRowsBelowDown) {
  Load(Document(12, {{3, "abcd efgh"}}));
  WORD start = IndexOf(NumberedChars(2), 1);
  RepaintMap map = Apply(start, (WORD)(start + 4), "~2~");
  EXPECT_EQ(map.rows, "..##......") << "rows 5 ... 10 show rows 4 ... 9 moved down";
  EXPECT_EQ(View()->viewLines, 10);
  ExpectSettled();
}

TEST_F(EscapeRedisplay, ANarrowerFontThatUnwrapsMovesTheRowsBelowUp) {
  Load(Document(12, {{3, "abcd efgh ijkl"}}));
  WORD start = IndexOf(NumberedChars(2), 1);
  RepaintMap map = Apply(start, (WORD)(start + 15), "~3~");
  EXPECT_EQ(map.rows, "..#......#") << "the rows below moved up, the last one painted anew";
  ExpectSettled();
}

TEST_F(EscapeRedisplay, ARangeFromAboveTheWindowIntoItRepaintsItsRows) {
  Load(Document(30, {{5, "abcd efgh ijkl"}}));
  ScrollDown(3);
  ASSERT_EQ(TextPosPara(View()->viewTop), 4);
  RepaintMap map = Apply(IndexOf(NumberedChars(1), 1), IndexOf(NumberedChars(4), 15), "~3~");
  EXPECT_EQ(map.rows.substr(0, 2), "##");
  ExpectSettled();
}

TEST_F(EscapeRedisplay, ARangeCoveringTheWindowRepaintsEverything) {
  Load(Document(30));
  ScrollDown(5);
  RepaintMap map = Apply(IndexOf(NumberedChars(1), 1), IndexOf(NumberedChars(25), 1), "~4~");
  EXPECT_EQ(map.rows, "##########");
  EXPECT_EQ(Count(VN_UPDATE), 1);
  ExpectSettled();
}

TEST_F(EscapeRedisplay, TheWindowsFirstLineMovingRepaintsEverything) {
  /* Paragraph 1 wraps over three lines; the window starts at its second. */
  Load(Document(20, {{1, "aaaa bbbb cccc dddd eeee ffff"}}));
  ScrollDown(1);
  ASSERT_EQ(TextPos(View()->viewTop), TextPosMake(1, 11));
  Apply(1, 11, "~3~"); /* "aaaa bbbb " in 4 pixels: line 1 takes "cccc " too */
  EXPECT_NE(TextPos(View()->viewTop), TextPosMake(1, 11));
  ExpectSettled();
}

TEST_F(EscapeRedisplay, AWordOnTheFirstRowMovingUpOutOfTheWindowRepaintsIt) {
  /* "aaaa " / "bbbbbbbbb " / "cc": the window starts at the second line, whose word
     fits after "aaaa " in the 4-pixel font. */
  Load(Document(20, {{1, "aaaa bbbbbbbbb cc"}}));
  ScrollDown(1);
  ASSERT_EQ(TextPos(View()->viewTop), TextPosMake(1, 6));
  Apply(6, 16, "~3~");
  EXPECT_EQ(TextPos(View()->viewTop), TextPosMake(1, 1));
  ExpectSettled();
}

TEST_F(EscapeRedisplay, TheCaretIsScrolledIntoViewUnlessToldNot) {
  Load(Document(30));
  WORD start = IndexOf(NumberedChars(24), 1);
  EXPECT_EQ(SetRangeEscape(start, (WORD)(start + 2), "~2~", 0), 0);
  TextPos caret = View()->caret.pos;
  EXPECT_GE(CompareTextPos(caret, View()->viewTop), 0) << "the caret is in the window";
  EXPECT_LE(CompareTextPos(caret, View()->viewBottom), 0) << "the caret is in the window";
  ExpectSettled();
  WORD early = IndexOf(NumberedChars(1), 1);
  TextPos top = View()->viewTop;
  EXPECT_EQ(SetRangeEscape(early, (WORD)(early + 2), "~2~", 1), 0);
  EXPECT_EQ(TextPos(View()->viewTop), top);
  ExpectSettled();
}

TEST_F(EscapeRedisplay, ASelectionStaysHighlightedThroughEveryRepaintPath) {
  struct Case {
    const char* label;
    int scroll;
    WORD start, end;
    const char* sequence;
  };
  const Case cases[] = {
      {"inside one row", 0, IndexOf(NumberedChars(2), 1), IndexOf(NumberedChars(2), 3), "~4~"},
      {"wrapping onto more rows", 0, IndexOf(NumberedChars(1), 1), IndexOf(NumberedChars(4), 1),
       "~2~"},
      {"unwrapping", 0, IndexOf(NumberedChars(2), 1), IndexOf(NumberedChars(2), 15), "~3~"},
      {"covering the window", 3, IndexOf(NumberedChars(1), 1), IndexOf(NumberedChars(25), 1),
       "~2~"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Load(Document(30, {{3, "abcd efgh ijkl"}}));
    if (c.scroll > 0) ScrollDown(c.scroll);
    ASSERT_EQ(SetSel(c.start, c.end), 0);
    EXPECT_EQ(SetEscape(c.sequence), 0);
    EXPECT_EQ(View()->sel.active, 1);
    ExpectSettled();
  }
}

TEST_F(EscapeRedisplay, WhileAFullLayoutIsDueTheNextPaintShowsTheChange) {
  Load(Document(30, {{3, "abcd efgh ijkl"}}));
  HFONT font = CreateFixedFont(20, 10);
  ASSERT_EQ(SendMessage(control_, VM_SETFONT, (WPARAM)font, 0), 0);
  ASSERT_EQ(View()->layoutValid, 0) << "new metrics: every line is stale until the next paint";
  EXPECT_EQ(SetRangeEscape(IndexOf(NumberedChars(2), 1), IndexOf(NumberedChars(2), 15), "~3~"),
            0);
  EXPECT_EQ(View()->layoutValid, 0);
  UpdateWindow(control_);
  EXPECT_EQ(Para(3), "~3~abcd efgh ijkl\r");
  ExpectSettled();
  DeleteObject(font);
}

}  // namespace
