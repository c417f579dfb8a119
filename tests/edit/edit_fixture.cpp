/*
 * edit_fixture.cpp - the editing control's set-up, messages and checks.
 */
#include "edit_fixture.h"

#include "control/caret_record.h"
#include "control/messages.h"
#include "edit/undo_record.h"
#include "interact/position_map.h"
#include "store/doc_checker.h"
#include "store/doc_positions.h"
#include "store/document.h"
#include "support/oracle.h"
#include "winhost.h"

ViewCreateParams EditTest::CreationParams() const {
  ViewCreateParams params = ScrollTest::CreationParams();
  // Only zero matters here: any other escLen_ leaves the scroll fixture's sequence settings as
  // they are.
  if (escLen_ == 0) {
    params.escChar = 0;
    params.escLen = 0;
    params.defEsc = NULL;
  }
  params.maxText = maxText_;
  params.readOnly = readOnly_;
  return params;
}

// Disarms all three failure kinds before the base class cleans up, since a test that stops at a
// fatal assertion may leave one armed.
void EditTest::TearDown() {
  HostFail(HOST_FAIL_ALLOC, 0, 0);
  HostFail(HOST_FAIL_LOCK, 0, 0);
  HostFail(HOST_FAIL_GDI, 0, 0);
  ScrollTest::TearDown();
}

void EditTest::Start(const std::vector<std::string>& paragraphs) {
  if (escLen_ != 0) {
    SetParagraphs(paragraphs);
  } else {
    std::string text;
    // The separator goes between paragraphs only, so {"a", "b"} loads as "a\r\nb".
    for (size_t i = 0; i < paragraphs.size(); i++) text += (i > 0 ? "\r\n" : "") + paragraphs[i];
    ASSERT_EQ(SendMessage(control_, VM_SETTEXT, 0, (LPARAM)text.c_str()), 0);
  }
  // Reset after the load, so nothing the load leaves in the undo record or the modified flag
  // reaches the test. A failed assertion here ends Start alone; the calling test runs on.
  ClearUndo(&View()->undo);
  View()->modified = 0;
  Show();
  ASSERT_EQ(Value(View()->caret.pos), P(1, 1));
  ASSERT_EQ(View()->undo.kind, 0);
}

std::vector<std::string> EditTest::Doc() const {
  std::vector<std::string> out;
  for (WORD p = 1; p <= ParagraphCount(View()); p++) {
    const TextBuffer& text = DocParagraph(View(), p)->text;
    // Unlocked text has a null pointer; the placeholder makes the comparison fail instead of
    // reading through it.
    out.push_back(text.data == nullptr ? "<not locked>"
                                       : Notation(std::string((const char*)text.data, text.length)));
  }
  return out;
}

static WORD IndexOf(const ViewInfo* view, TextPos pos) {
  WORD index = TextPosToIndex(view, TextPosColumn(pos), TextPosPara(pos));
  EXPECT_NE(index, 0) << "no character at (" << TextPosPara(pos) << ", " << TextPosColumn(pos)
                      << ")";
  // The check above is not fatal, so a position without a character still returns 0 to the caller.
  return index;
}

void EditTest::Caret(TextPos pos) {
  WORD index = IndexOf(View(), pos);
  ASSERT_EQ(SendMessage(control_, VM_SETSEL, 1, MAKELPARAM(index, index)), 0);
}

void EditTest::Select(TextPos start, TextPos end) {
  ASSERT_EQ(SendMessage(control_, VM_SETSEL, 1,
                        MAKELPARAM(IndexOf(View(), start), IndexOf(View(), end))),
            0);
  // Fails for an empty range, so start and end must differ; Caret covers the other case.
  ASSERT_EQ(View()->sel.active, 1);
}

void EditTest::Place(TextPos start, TextPos end) {
  // Paragraphs and columns count from 1, so 0 is no real position and can mean "no end".
  if (end != 0)
    Select(start, end);
  else
    Caret(start);
}

// With atLineEnd set the caret stands after the character at pos: pos (1, 1) then gives (1, 2).
TextPos EditTest::At() const { return EffectivePos(View()->caret.pos, View()->caret.atLineEnd); }

std::string EditTest::CaretSequence() const {
  const BYTE* esc = View()->caret.esc;
  return esc == nullptr ? "" : Notation(std::string((const char*)esc, kEscLen));
}

void EditTest::SetCaretSequence(char code) {
  std::string sequence = Coded(std::string("<") + code + ">");
  SetCaretEscape(&View()->caret, (const BYTE*)sequence.data());
}

void EditTest::TypeText(const std::string& text) {
  // Without the cast a signed char such as 0xE4 would widen to 0xFFE4.
  for (char c : text) Char((BYTE)c);
}

void EditTest::Char(WORD character, WORD repeat) {
  SendMessage(control_, WM_CHAR, character, MAKELPARAM(repeat, 0));
}

void EditTest::Key(WORD key) { SendMessage(control_, WM_KEYDOWN, key, 1); }

LRESULT EditTest::Replace(const std::string& notation) {
  std::string text = escLen_ != 0 ? Coded(notation) : notation;
  return SendMessage(control_, VM_REPLACESEL, 0, (LPARAM)text.c_str());
}

LRESULT EditTest::Undo() { return SendMessage(control_, VM_UNDO, 0, 0); }

LRESULT EditTest::CanUndo() { return SendMessage(control_, VM_CANUNDO, 0, 0); }

WORD EditTest::Length() { return (WORD)SendMessage(control_, WM_GETTEXTLENGTH, 0, 0); }

std::string EditTest::Saved() const {
  const UndoRecord& record = View()->undo;
  if (record.textHandle == 0) return "";
  const char* text = (const char*)GlobalLock(record.textHandle);
  // textLen counts one byte past the text: a saved "<1>b" is ESC 1 ESC b, four bytes, with textLen
  // 5.
  std::string saved = text != nullptr ? std::string(text, record.textLen - 1) : "<unlockable>";
  GlobalUnlock(record.textHandle);
  return Notation(saved);
}

::testing::AssertionResult EditTest::Settled() {
  // The structure is checked first, so a broken document is reported by its own fault and not as a
  // difference on the screen.
  std::string fault = CheckDocument(View());
  if (!fault.empty()) return ::testing::AssertionFailure() << "document: " << fault;
  return MatchesFreshRender(control_);
}
