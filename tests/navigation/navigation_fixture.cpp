/*
 * navigation_fixture.cpp - loading documents, placing the caret and pressing keys.
 */
#include "navigation_fixture.h"

#include "control/caret_record.h"
#include "control/messages.h"
#include "interact/caret.h"
#include "store/doc_positions.h"
#include "store/document.h"

std::vector<std::string> TallDocument() {
  std::vector<std::string> doc;
  for (int i = 1; i <= 30; i++) doc.push_back(i == 10 ? "aaaa bbbb cccc" : "L" + std::to_string(i));
  return doc;
}

/* Characters of a paragraph written in the notation, without its CR. */
static WORD NotationChars(const std::string& notation) {
  // Counting happens on the coded bytes, where a sequence takes kEscLen bytes and adds no
  // character: "a<2>bc d" gives 5.
  std::string coded = Coded(notation);
  WORD chars = 0;
  for (size_t i = 0; i < coded.size(); i++) {
    // The loop's own i++ supplies the last byte of the step over the sequence.
    if ((BYTE)coded[i] == kEsc) i += kEscLen - 1;
    else chars++;
  }
  return chars;
}

// Replaces the whole keyboard state, so keys other than Shift and Ctrl read as up. The high bit,
// 0x80, marks a key as held.
static void SetMods(int mods) {
  BYTE state[256] = {};
  state[VK_SHIFT] = (mods & SHIFT) != 0 ? 0x80 : 0;
  state[VK_CONTROL] = (mods & CTRL) != 0 ? 0x80 : 0;
  SetKeyboardState(state);
}

// The character counts come from the notation and are then compared with the control's own, so
// Index can rely on them.
void NavigationTest::Load(const std::vector<std::string>& paragraphs) {
  std::string text;
  paraChars_.clear();
  for (size_t i = 0; i < paragraphs.size(); i++) {
    if (i > 0) text += "\r\n";
    text += Coded(paragraphs[i]);
    // The added 1 is the CR: "aaaa bbbb cccc" is stored as 15. The last paragraph has one too,
    // though the text sent does not end in CR LF.
    paraChars_.push_back((WORD)(NotationChars(paragraphs[i]) + 1));
  }
  ASSERT_EQ(SendMessage(control_, VM_SETTEXT, 0, (LPARAM)text.c_str()), 0);
  ASSERT_EQ(ParagraphCount(View()), paragraphs.size());
  for (WORD p = 1; p <= paragraphs.size(); p++)
    ASSERT_EQ(ParagraphChars(View(), p), paraChars_[p - 1]) << "paragraph " << p;
  ASSERT_EQ(View()->layoutValid, 1);
  ClearRecords();
}

void NavigationTest::Put(WORD para, WORD column, WORD atLineEnd) {
  ViewInfo* view = View();
  // Put does not drop a selection, so the caller must have none.
  ASSERT_EQ(view->sel.active, 0);
  ASSERT_LE(para, ParagraphCount(view));
  ASSERT_LE(column, ParagraphChars(view, para));
  // With atLineEnd set the caret stands one column further on, so the sequence is looked up there:
  // for (1, 10, 1) at column 11.
  SetCaretState(&view->caret, TextPosMake(para, column), atLineEnd,
                EscapeAtTextPos(view, (WORD)(column + atLineEnd), para));
  PlaceCaret(control_, view);
}

void NavigationTest::Press(WORD key, int mods) {
  ClearRecords();
  SetMods(mods);
  EXPECT_EQ(SendMessage(control_, WM_KEYDOWN, key, 1), 0);
  // The modifiers are released again so that they do not leak into later messages.
  SetMods(NONE);
  UpdateWindow(control_);
}

// Indexes count from 1. In a document whose first paragraph has 15 characters, (2, 1) is 1 + 15 +
// 1 = 17.
WORD NavigationTest::Index(WORD para, WORD column) const {
  WORD index = column;
  for (WORD p = 1; p < para; p++) index = (WORD)(index + paraChars_[p - 1] + 1); /* and LF */
  return index;
}

std::pair<WORD, WORD> NavigationTest::Selection() {
  DWORD sel = (DWORD)SendMessage(control_, VM_GETSEL, 0, 0);
  return {LOWORD(sel), HIWORD(sel)};
}

void NavigationTest::ExpectCaretAt(WORD para, WORD column, WORD atLineEnd) {
  const CaretInfo& caret = View()->caret;
  EXPECT_EQ(TextPosPara(caret.pos), para);
  EXPECT_EQ(TextPosColumn(caret.pos), column);
  EXPECT_EQ(caret.atLineEnd, atLineEnd);
  if (View()->sel.active == 0) {
    // (1, 10, 1) is reported as index 11, the same as (1, 11, 0); only the stored flag tells the
    // two apart.
    WORD index = Index(para, (WORD)(column + atLineEnd));
    EXPECT_EQ(Selection(), std::make_pair(index, index));
  }
}

void NavigationTest::ExpectCaret(WORD para, WORD column, WORD atLineEnd, int xPix, int row) {
  ExpectCaretAt(para, column, atLineEnd);
  POINT point = {0, 0};
  GetCaretPos(&point);
  EXPECT_EQ(point.x, xPix);
  EXPECT_EQ(point.y, 4 + 16 * (row - 1));
}
