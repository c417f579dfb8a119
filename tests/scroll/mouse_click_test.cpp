/*
 * mouse_click_test.cpp - clicks and Shift+clicks: where the caret goes for a point, what
 * the parent hears and may change first, and that the screen equals a fresh paint.
 */
#include <algorithm>

#include "control/messages.h"
#include "mouse_fixture.h"
#include "support/oracle.h"

namespace {

// A click on a character's left half gives its column with atLineEnd 0, on its right half the same
// column with atLineEnd 1, the caret then standing after the character. Both widths are tried: a
// is 8 wide from x 10, so its midpoint is 10 + 4 = 14; c is 12 wide from x 26, so its midpoint is
// 26 + 6 = 32. The x where two characters meet still counts for the left one: 18 hits a, 19 hits
// b.
TEST_F(MouseTest, ClickPutsTheCaretByTheHalvesOfACharacterInEitherFont) {
  LoadText("ab<2>cd"); /* a [0, 8), b [8, 16), c [16, 28), d [28, 40) from x 10 */
  const struct { int x; WORD column, atLineEnd; const char* label; } cases[] = {
    {2, 1, 0, "in the left margin"},
    {10, 1, 0, "on the line's x"},
    {13, 1, 0, "left of a's midpoint"},
    {14, 1, 1, "on a's midpoint"},
    {18, 1, 1, "on a's last pixel"},
    {19, 2, 0, "on b's first pixel"},
    {31, 3, 0, "left of the wide c's midpoint"},
    {32, 3, 1, "on the wide c's midpoint"},
    {49, 4, 1, "on d's right half"},
    {51, 4, 1, "right of the text: before the CR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Click(c.x, RowY(1));
    EXPECT_EQ(CaretPos(), TextPosMake(1, c.column));
    EXPECT_EQ(CaretAtLineEnd(), c.atLineEnd);
    EXPECT_EQ(View()->sel.active, 0);
    EXPECT_EQ(View()->dragging, 0);
    EXPECT_EQ(GetCapture(), 0) << "the release ended the drag";
    EXPECT_TRUE(MatchesFreshRender(control_));
  }
}

// The first row holds ten characters, the last a space, so its right edge is 10 + 8 * 10 = 90. The
// second row holds columns 11 to 14 and ends at 10 + 8 * 4 = 42. The caret's y is the top of its
// row: 4, 20, 36.
TEST_F(MouseTest, ClickRightOfALineStaysOnThatLine) {
  LoadText("aaaa bbbb cccc\r\nx"); /* rows "aaaa bbbb ", "cccc", "x" */
  const struct { int row; TextPos pos; int caretX, caretY; const char* label; } cases[] = {
    {1, TextPosMake(1, 10), 90, 4, "a wrapped line: at its right end, not the next line's start"},
    {2, TextPosMake(1, 14), 42, 20, "a paragraph's last line: before its CR"},
    {3, TextPosMake(2, 1), 18, 36, "the document's last line"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Click(95, RowY(c.row));
    EXPECT_EQ(CaretPos(), c.pos);
    // The flag is what keeps the caret on the clicked row: after column 10 and before column 11
    // are the same place in the text, but on different rows.
    EXPECT_EQ(CaretAtLineEnd(), 1);
    POINT caret;
    GetCaretPos(&caret);
    EXPECT_EQ(caret.x, c.caretX);
    EXPECT_EQ(caret.y, c.caretY);
    EXPECT_TRUE(MatchesFreshRender(control_));
  }
}

TEST_F(MouseTest, ClickAboveOrBelowTheRowsHitsTheFirstOrLastRow) {
  LoadText(Joined(NumberedLines(30)));
  // Ten rows of 16 pixels from y 4 end at 164, so y 1 lies above the first row and y 167 below the
  // last.
  Show(5); /* rows show L5 ... L14 */
  Click(BeforeColumn(2), 1); /* in the top margin */
  EXPECT_EQ(CaretPos(), TextPosMake(5, 2));
  Click(BeforeColumn(2), 167); /* in the bottom margin */
  EXPECT_EQ(CaretPos(), TextPosMake(14, 2));
  EXPECT_TRUE(MatchesFreshRender(control_));

  LoadText("ab\r\ncd\r\nef"); /* three rows, then empty space */
  // RowY(7) is 108, while the three rows end at 52. The hit falls to row 3, and x still chooses
  // the column within it.
  Click(BeforeColumn(2), RowY(7));
  EXPECT_EQ(CaretPos(), TextPosMake(3, 2));
  EXPECT_EQ(CaretAtLineEnd(), 0);
  EXPECT_TRUE(MatchesFreshRender(control_));
}

// The click is far right of the row's start, yet atLineEnd stays 0: the paragraph has no character
// before its CR for the caret to stand after.
TEST_F(MouseTest, ClickOnAnEmptyParagraphGoesBeforeItsCR) {
  LoadText("ab\r\n\r\ncd");
  Click(50, RowY(2));
  EXPECT_EQ(CaretPos(), TextPosMake(2, 1));
  EXPECT_EQ(CaretAtLineEnd(), 0);
  EXPECT_EQ(Sel(), (DWORD)MAKELONG(5, 5)); /* a 1, b 2, CR 3, LF 4, then the CR */
  EXPECT_TRUE(MatchesFreshRender(control_));
}

// The steps share one control, each starting from the selection and caret the last one left, so
// their order matters. Position 3 stays fixed throughout the Shift+clicks: with 3 to 6 selected
// and the caret at 6, a Shift+click at 2 keeps 3 and gives 2 to 3; the caret is now at 2, so the
// next one at 8 keeps 3 again.
TEST_F(MouseTest, ShiftClickKeepsTheEndTheCaretWasNotOn) {
  LoadText("abcdefgh");
  const struct { WORD keys; int column; DWORD sel; const char* label; } steps[] = {
    {MK_LBUTTON, 3, MAKELONG(3, 3), "a click places the caret"},
    {MK_LBUTTON | MK_SHIFT, 6, MAKELONG(3, 6), "no selection: from the old caret"},
    {MK_LBUTTON | MK_SHIFT, 2, MAKELONG(2, 3), "caret at the end: the start stays"},
    {MK_LBUTTON | MK_SHIFT, 8, MAKELONG(3, 8), "caret at the start: the end stays"},
    {MK_LBUTTON | MK_SHIFT, 3, MAKELONG(3, 3), "back onto the anchor: no selection"},
    {MK_LBUTTON | MK_SHIFT, 5, MAKELONG(3, 5), "and on from it"},
    {MK_LBUTTON, 7, MAKELONG(7, 7), "a plain click removes the selection"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.label);
    Click(BeforeColumn(s.column), RowY(1), s.keys);
    EXPECT_EQ(Sel(), s.sel);
    EXPECT_EQ(CaretPos(), TextPosMake(1, s.column));
    EXPECT_TRUE(MatchesFreshRender(control_));
  }
}

TEST_F(MouseTest, TheParentHearsOfThePressFirstAndMayMoveIt) {
  LoadText("abcdef\r\nxyz");
  // The focus starts on the parent so that the click has to move it. Records are cleared
  // afterwards, leaving VN_SETFOCUS from the click as the sole notification expected.
  SetFocus(parent_);
  ClearRecords();
  moveClick_ = true;
  clickTo_ = {(int16_t)BeforeColumn(2), (int16_t)RowY(2)};
  Click(BeforeColumn(5), RowY(1), MK_LBUTTON | MK_CONTROL);
  ASSERT_EQ(clicks_.size(), 1u);
  EXPECT_EQ(clicks_[0].keys, MK_LBUTTON | MK_CONTROL);
  EXPECT_EQ(clicks_[0].x, BeforeColumn(5));
  EXPECT_EQ(clicks_[0].y, RowY(1));
  EXPECT_EQ(clicks_[0].cancel, 0);
  EXPECT_EQ(clickWParams_, std::vector<WPARAM>({control_})) << "the control says who it is";
  EXPECT_EQ(CaretPos(), TextPosMake(2, 2)) << "the caret goes to the moved point";
  EXPECT_EQ(GetFocus(), control_) << "a click takes the focus";
  EXPECT_EQ(Notes(), std::vector<int>({VN_SETFOCUS}));
  EXPECT_TRUE(MatchesFreshRender(control_));

  // moveClick_ is still set, so this point replaces the next press too. Both values fit the 16-bit
  // coordinates of the click record.
  clickTo_ = {-30000, 30000}; /* far outside: the last row, left of its text */
  Click(BeforeColumn(5), RowY(1));
  EXPECT_EQ(CaretPos(), TextPosMake(2, 1));
  EXPECT_EQ(CaretAtLineEnd(), 0);
  EXPECT_TRUE(MatchesFreshRender(control_));
}

TEST_F(MouseTest, ACancelledPressChangesNothing) {
  LoadText("abcdef");
  ASSERT_EQ(SendMessage(control_, VM_SETSEL, 0, MAKELPARAM(2, 4)), 0);
  SetFocus(parent_);
  ClearRecords();
  cancelClick_ = true;
  // The move and release are queued before anything is delivered. With the press cancelled no drag
  // loop takes them, so Pump hands them to the control as ordinary messages, which must leave the
  // selection alone.
  PostPress(BeforeColumn(6), RowY(1));
  PostMove(BeforeColumn(1), RowY(1));
  PostRelease(BeforeColumn(1), RowY(1));
  Pump();
  EXPECT_EQ(clicks_.size(), 1u);
  EXPECT_EQ(GetFocus(), parent_);
  EXPECT_EQ(Sel(), (DWORD)MAKELONG(2, 4));
  EXPECT_EQ(View()->dragging, 0) << "no drag started, the move was ignored";
  EXPECT_TRUE(Notes().empty());
  EXPECT_TRUE(MatchesFreshRender(control_));
}

TEST_F(MouseTest, APressIsIgnoredWhileTheLayoutIsNotValid) {
  LoadText("abcdef");
  ASSERT_EQ(SendMessage(control_, VM_SETSEL, 0, MAKELPARAM(3, 3)), 0);
  RECT client;
  GetClientRect(control_, &client);
  // The size sent is the one the window already has, so the geometry is unchanged and just the
  // layout loses its validity, which the next assertion confirms.
  SendMessage(control_, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
  ASSERT_EQ(View()->layoutValid, 0);
  Click(BeforeColumn(6), RowY(1));
  DoubleClick(BeforeColumn(6), RowY(1));
  EXPECT_TRUE(clicks_.empty()) << "the parent hears nothing";
  EXPECT_TRUE(words_.empty());
  EXPECT_EQ(Sel(), (DWORD)MAKELONG(3, 3));
  EXPECT_NE(GetFocus(), control_);
}

TEST_F(MouseTest, AFailedHitTestNotifiesAnErrorAndStartsNoDrag) {
  LoadText("abcdef");
  ASSERT_EQ(SendMessage(control_, VM_SETSEL, 0, MAKELPARAM(2, 4)), 0);
  ClearRecords();
  // The altered count stays in place to the end, so the test checks the selection, caret and
  // capture directly and makes no fresh-render comparison.
  View()->viewLines = 0; /* a view without rows: no row can be hit */
  PostPress(BeforeColumn(6), RowY(1));
  PostMove(BeforeColumn(1), RowY(1));
  PostRelease(BeforeColumn(1), RowY(1));
  Pump();
  std::vector<int> notes = Notes();
  // Exactly one: the press reports the failure, and the move and release after it must not report
  // it again.
  EXPECT_EQ(std::count(notes.begin(), notes.end(), VN_ERROR), 1);
  EXPECT_EQ(View()->sel.active, 1);
  EXPECT_EQ((TextPos)View()->sel.start, TextPosMake(1, 2));
  EXPECT_EQ((TextPos)View()->sel.end, TextPosMake(1, 4));
  EXPECT_EQ(CaretPos(), TextPosMake(1, 4));
  EXPECT_EQ(View()->dragging, 0);
  EXPECT_EQ(GetCapture(), 0);
}

}  // namespace
