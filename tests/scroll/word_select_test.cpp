/*
 * word_select_test.cpp - double-click word selection: the word unit under the pointer
 * offered to the parent as character indexes, the parent's answers, and the screen after.
 */
#include <algorithm>

#include "control/messages.h"
#include "mouse_fixture.h"
#include "support/oracle.h"

namespace {

// End indexes are exclusive: clicking c of "ab cd  ef" offers 4 to 8, which covers c, d and the
// two blanks at 6 and 7. A blank belongs to the word before it, so only blanks with no word before
// them form a unit of their own. In the wide font case x is 10 + 36 + 2, two pixels into d, and
// the unit still starts at 4 because the sequence takes no index.
TEST_F(MouseTest, DoubleClickSelectsTheWordUnitUnderThePointer) {
  const struct { const char* label; const char* text; int x; WORD first, end; } cases[] = {
    /* a 1, b 2, blank 3, c 4, d 5, blanks 6 7, e 8, f 9, CR 10 */
    {"a word with the blank after it", "ab cd  ef", BeforeColumn(1), 1, 4},
    {"a word with all the blanks after it", "ab cd  ef", BeforeColumn(4), 4, 8},
    {"on a blank: the word before and the whole run", "ab cd  ef", BeforeColumn(7), 4, 8},
    {"the last word has no blank", "ab cd  ef", BeforeColumn(9), 8, 10},
    {"right of the text: the last word", "ab cd  ef", 95, 8, 10},
    {"blanks at the start are a unit", "  ab", BeforeColumn(1), 1, 3},
    /* a [0, 8), b, blank, then c [24, 36), d [36, 48) in the wide font */
    {"indexes count characters, not sequences", "ab <2>cd ef", 10 + 36 + 2, 4, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    LoadText(c.text);
    ASSERT_EQ(SendMessage(control_, VM_SETSEL, 0, MAKELPARAM(1, 2)), 0); /* replaced */
    // The recorded offers carry over from one case to the next, so they are emptied before the
    // click that must add exactly one.
    words_.clear();
    wordWParams_.clear();
    DoubleClick(c.x, RowY(1));
    ASSERT_EQ(words_.size(), 1u);
    EXPECT_EQ(words_[0].first, c.first);
    EXPECT_EQ(words_[0].end, c.end);
    EXPECT_EQ(wordWParams_, std::vector<WPARAM>({0}));
    EXPECT_EQ(Sel(), (DWORD)MAKELONG(c.first, c.end));
    EXPECT_EQ(CaretPos(), TextPosMake(1, c.end)) << "the caret at the selection's end";
    EXPECT_EQ(View()->dragging, 0);
    EXPECT_TRUE(MatchesFreshRender(control_));
  }
}

// Paragraph 2 holds nothing but its CR, so there is no unit to offer and the caret goes to column
// 1. Focus starts at the parent so that the click itself causes the single VN_SETFOCUS; a refused
// selection would add VN_BADSEL to the list.
TEST_F(MouseTest, DoubleClickOnAnEmptyParagraphSelectsNothing) {
  SetFocus(parent_);
  LoadText("ab\r\n\r\ncd");
  DoubleClick(50, RowY(2));
  EXPECT_TRUE(words_.empty()) << "the parent is not asked";
  EXPECT_EQ(View()->sel.active, 0);
  EXPECT_EQ(CaretPos(), TextPosMake(2, 1));
  EXPECT_EQ(Notes(), std::vector<int>({VN_SETFOCUS})) << "and nothing is refused";
  EXPECT_TRUE(MatchesFreshRender(control_));
}

// The click on c offers 4 to 8, and the parent's answer replaces that. An end of 0 stands for the
// end of the text, here 10. A refused answer leaves the caret at index 4, not the unit first
// offered.
TEST_F(MouseTest, TheParentMayChangeTheWordSelection) {
  const struct {
    const char* label;
    WordSelectInfo answer;
    DWORD sel;
    bool refused;
  } cases[] = {
    {"narrowed to the word without its blanks", {4, 6}, MAKELONG(4, 6), false},
    {"widened to the whole paragraph", {1, 10}, MAKELONG(1, 10), false},
    {"given reversed: the same range in order", {8, 4}, MAKELONG(4, 8), false},
    {"to the end of the text (end 0)", {4, 0}, MAKELONG(4, 10), false},
    {"no start (0): only the caret, at the clicked character", {0, 6}, MAKELONG(4, 4), false},
    {"beyond the text: refused", {4, 500}, MAKELONG(4, 4), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    LoadText("ab cd  ef");
    // Both must be set before the click, because the answer is given while the double-click is
    // being handled.
    rewriteWord_ = true;
    wordAnswer_ = c.answer;
    DoubleClick(BeforeColumn(4), RowY(1));
    std::vector<int> notes = Notes();
    EXPECT_EQ(std::count(notes.begin(), notes.end(), VN_BADSEL), c.refused ? 1 : 0);
    EXPECT_EQ(std::count(notes.begin(), notes.end(), VN_ERROR), 0);
    EXPECT_EQ(Sel(), c.sel);
    EXPECT_TRUE(MatchesFreshRender(control_));
  }
}

}  // namespace
