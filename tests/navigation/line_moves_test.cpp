/*
 * line_moves_test.cpp - the arrows, Home and End inside the window: by display lines on
 * wrapped paragraphs, across paragraph breaks, at the document's ends, and Ctrl+Left and
 * Ctrl+Right by words. Nothing here scrolls.
 */
#include "control/messages.h"
#include "navigation_fixture.h"
#include "support/oracle.h"

namespace {

/* Rows: 1-2 paragraph 1 (columns 1-10, 11-15), 3 paragraph 2 (1-3), 4-5 paragraph 3
   (1-10, 11-20). */
const std::vector<std::string> kWrapped = {"aaaa bbbb cccc", "xy", "dddd eeee ffff gggg"};

// The pixel is 10 plus 8 for each character that stands before the caret on its display line.
// Column 13 on the line of columns 11-15 has two before it, so xPix is 10 + 2 * 8 = 26.
struct MoveCase {
  const char* label;
  WORD para, column, atLineEnd; /* the caret before */
  WORD key;
  int mods;
  WORD toPara, toColumn, toAtLineEnd;
  int xPix, row; /* where the system caret goes */
};

// A caret after a wrapped line's end is stored as the line's last column with atLineEnd 1: (1, 10,
// 1) shows at 10 + 10 * 8 = 90 on row 1, where (1, 10, 0) shows at 82. For Left and Right it
// counts as column 11, so they go to 10 and 12, while Home and Down still take it as being on row
// 1.
const MoveCase kMoves[] = {
    {"Right across a wrap", 1, 10, 0, VK_RIGHT, NONE, 1, 11, 0, 10, 2},
    {"Left back across the wrap", 1, 11, 0, VK_LEFT, NONE, 1, 10, 0, 82, 1},
    {"Right from a CR to the next paragraph", 1, 15, 0, VK_RIGHT, NONE, 2, 1, 0, 10, 3},
    {"Left from column 1 to the previous CR", 2, 1, 0, VK_LEFT, NONE, 1, 15, 0, 42, 2},
    {"Left at the document's start", 1, 1, 0, VK_LEFT, NONE, 1, 1, 0, 10, 1},
    {"Right on the final CR", 3, 20, 0, VK_RIGHT, NONE, 3, 20, 0, 82, 5},
    {"Left from after a wrapped line's end", 1, 10, 1, VK_LEFT, NONE, 1, 10, 0, 82, 1},
    {"Right from after a wrapped line's end", 1, 10, 1, VK_RIGHT, NONE, 1, 12, 0, 18, 2},
    {"Home on a wrapped line's second line", 1, 13, 0, VK_HOME, NONE, 1, 11, 0, 10, 2},
    {"Home from after a line's end stays on that line", 1, 10, 1, VK_HOME, NONE, 1, 1, 0, 10, 1},
    {"End on a wrapped line stops after its end", 1, 3, 0, VK_END, NONE, 1, 10, 1, 90, 1},
    {"End on a paragraph's last line stops before the CR", 1, 12, 0, VK_END, NONE, 1, 15, 0, 42, 2},
    {"End on a short paragraph", 2, 1, 0, VK_END, NONE, 2, 3, 0, 26, 3},
    {"Down keeps the offset", 1, 3, 0, VK_DOWN, NONE, 1, 13, 0, 26, 2},
    {"Down to a shorter line clamps to its end", 1, 8, 0, VK_DOWN, NONE, 1, 15, 0, 42, 2},
    {"Down from after a line's end clamps", 1, 10, 1, VK_DOWN, NONE, 1, 15, 0, 42, 2},
    {"Down across a paragraph break", 1, 14, 0, VK_DOWN, NONE, 2, 3, 0, 26, 3},
    {"Up across a paragraph break", 3, 2, 0, VK_UP, NONE, 2, 2, 0, 18, 3},
    {"Up onto a wrapped paragraph's last line", 2, 2, 0, VK_UP, NONE, 1, 12, 0, 18, 2},
    {"Up within a wrapped paragraph", 3, 12, 0, VK_UP, NONE, 3, 2, 0, 18, 4},
    {"Up on the document's first line", 1, 5, 0, VK_UP, NONE, 1, 5, 0, 42, 1},
    {"Down on the document's last line", 3, 15, 0, VK_DOWN, NONE, 3, 15, 0, 42, 5},
    {"Ctrl+Up is Up", 3, 12, 0, VK_UP, CTRL, 3, 2, 0, 18, 4},
    {"Ctrl+Home", 3, 5, 0, VK_HOME, CTRL, 1, 1, 0, 10, 1},
    {"Ctrl+End stops before the final CR", 1, 1, 0, VK_END, CTRL, 3, 20, 0, 82, 5},
};

// Each case places its own caret in the one loaded document, so the table's rows do not depend on
// each other. The five display lines fit into the ten rows of the window, which is why no case may
// scroll or change the top line.
TEST_F(NavigationTest, ArrowsHomeAndEndMoveByDisplayLines) {
  Load(kWrapped);
  for (const MoveCase& c : kMoves) {
    SCOPED_TRACE(c.label);
    Put(c.para, c.column, c.atLineEnd);
    Press(c.key, c.mods);
    ExpectCaret(c.toPara, c.toColumn, c.toAtLineEnd, c.xPix, c.row);
    EXPECT_EQ(Sent(WM_VSCROLL), 0);
    EXPECT_EQ(Sent(VM_UPDATESCROLL), 0);
    EXPECT_EQ(Notes(), std::vector<int>{});
    EXPECT_EQ(Top(), 1);
    EXPECT_TRUE(MatchesFreshRender(control_));
  }
}

// Here each press starts from the caret the previous one left, so the order of the steps matters.
TEST_F(NavigationTest, EveryPressStartsAfreshWithoutAGoalColumn) {
  Load(kWrapped);
  Put(1, 8);
  Press(VK_DOWN); /* offset 7 clamps to the short line's CR: offset 4 */
  ExpectCaretAt(1, 15);
  Press(VK_DOWN); /* "xy": its CR at offset 2 */
  ExpectCaretAt(2, 3);
  Press(VK_DOWN); /* the long line takes the smaller offset, not the first one */
  ExpectCaret(3, 3, 0, 26, 4);
  Press(VK_END);
  // The paragraph's first line holds columns 1-10, so End rests on column 10 with the flag set,
  // ten characters in: 10 + 10 * 8 = 90.
  ExpectCaret(3, 10, 1, 90, 4);
  Press(VK_END); /* End again: the same place, not the next line's end */
  ExpectCaret(3, 10, 1, 90, 4);
  EXPECT_TRUE(MatchesFreshRender(control_));
}

/* Paragraph 1 wraps after "bbb " (columns 1-8, then 9-12). In paragraph 2 "bc d" and in
   paragraph 3 "yz" are under sequence 2. */
const std::vector<std::string> kWords = {"aaa bbb ccc", "a<2>bc d", "x <2>yz", "  ab"};

// Columns count characters, not sequences: in "a<2>bc d" the 'a' is column 1, 'b' 2, the blank 4,
// 'd' 5 and the CR 6. No case starts or ends after a wrapped line's end, so the struct has no flag
// for it.
struct WordCase {
  const char* label;
  WORD para, column, key, toPara, toColumn;
};

// Ctrl+Right passes any blanks under the caret, then a word, then the blanks behind it. From
// column 4 of paragraph 1, the blank after "aaa", it therefore passes "bbb" too and lands on 9,
// not on 5. A CR is a stop of its own: column 8 leads to 12, and only the next press reaches
// paragraph 2.
const WordCase kWordSteps[] = {
    {"Ctrl+Right from a word's start", 1, 1, VK_RIGHT, 1, 5},
    {"Ctrl+Right from directly after a word", 1, 4, VK_RIGHT, 1, 9},
    {"Ctrl+Right onto the CR", 1, 8, VK_RIGHT, 1, 12},
    {"Ctrl+Right from a word's last character", 1, 11, VK_RIGHT, 1, 12},
    {"Ctrl+Right from a CR", 1, 12, VK_RIGHT, 2, 1},
    {"Ctrl+Right through a sequence inside a word", 2, 1, VK_RIGHT, 2, 5},
    {"Ctrl+Right onto a word that begins with a sequence", 3, 1, VK_RIGHT, 3, 3},
    {"Ctrl+Right on the final CR", 4, 5, VK_RIGHT, 4, 5},
    {"Ctrl+Left from a word's start", 1, 9, VK_LEFT, 1, 5},
    {"Ctrl+Left to the first word", 1, 5, VK_LEFT, 1, 1},
    {"Ctrl+Left from column 1", 2, 1, VK_LEFT, 1, 12},
    {"Ctrl+Left into a word whose first character precedes a sequence", 2, 3, VK_LEFT, 2, 1},
    {"Ctrl+Left from after the blank", 2, 5, VK_LEFT, 2, 1},
    {"Ctrl+Left into a word that begins with a sequence", 3, 4, VK_LEFT, 3, 3},
    {"Ctrl+Left over blanks that open a paragraph", 4, 3, VK_LEFT, 4, 1},
    {"Ctrl+Left at the document's start", 1, 1, VK_LEFT, 1, 1},
};

TEST_F(NavigationTest, CtrlLeftAndRightStepByWords) {
  Load(kWords);
  for (const WordCase& c : kWordSteps) {
    SCOPED_TRACE(c.label);
    Put(c.para, c.column);
    Press(c.key, CTRL);
    ExpectCaretAt(c.toPara, c.toColumn);
    EXPECT_EQ(Notes(), std::vector<int>{});
    EXPECT_TRUE(MatchesFreshRender(control_));
  }
}

TEST_F(NavigationTest, TheCaretTakesTheSequenceOfTheCharacterBeforeIt) {
  /* Paragraph 3 wraps after its blank, the last character of line 1 under sequence 2,
     the first of line 2 under sequence 1. */
  Load({"a<2>bc d", "<1>x", "aaaa<2> <1>bbbbbb"});
  // The caret is put at (para, column), the key moves it, and code is the sequence number expected
  // at the place it lands on.
  const struct { const char* label; WORD para, column, key; BYTE code; } rows[] = {
      {"after 'b', under sequence 2", 1, 2, VK_RIGHT, 2},
      {"after 'a', under sequence 1", 1, 3, VK_LEFT, 1},
      {"at column 1, the previous paragraph's CR", 2, 2, VK_LEFT, 2},
      {"at the document's start, the first character", 1, 2, VK_LEFT, 1},
      {"after a wrapped line's end, its last character", 3, 1, VK_END, 2},
      {"at column 1 after a CR under sequence 1", 3, 3, VK_HOME, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    // Put already gives the caret the sequence of its starting place. The first three rows and the
    // fifth end under a different one, so a key that moved the caret but kept the old sequence
    // would fail there.
    Put(row.para, row.column);
    Press(row.key);
    // This must stop the test on null, because the next line reads through the pointer.
    ASSERT_NE(View()->caret.esc, nullptr);
    EXPECT_EQ(View()->caret.esc[1], row.code);
  }
}

TEST_F(NavigationTest, NavigationWorksInReadOnlyMode) {
  Load(kWrapped);
  ASSERT_EQ(SendMessage(control_, VM_SETREADONLY, 1, 0), 0);
  // The flag is read as well, since without it the rest would also pass on a control that had
  // stayed editable.
  ASSERT_NE(View()->readOnly, 0);
  Put(1, 3);
  Press(VK_DOWN);
  ExpectCaret(1, 13, 0, 26, 2);
  Press(VK_RIGHT, SHIFT);
  // The second index is the caret's, one past the last selected character, so this pair selects
  // column 13 alone.
  EXPECT_EQ(Selection(), std::make_pair(Index(1, 13), Index(1, 14)));
  EXPECT_TRUE(MatchesFreshRender(control_));
}

} // namespace
