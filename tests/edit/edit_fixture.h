/*
 * edit_fixture.h - a control driven through its editing messages, on the geometry of the
 * scrolling tests: a line holds ten 8-pixel characters, the window ten lines. Documents
 * are written in the coded notation (<c> = ESC c ESC, the paragraph's CR added);
 * paragraphs are read back the same way, CR included as \r.
 *
 * Every edit test ends with Settled(): the document passes the structural check and the
 * screen equals a fresh paint of the same state.
 */
#ifndef POLYEDIT_TESTS_EDIT_FIXTURE_H
#define POLYEDIT_TESTS_EDIT_FIXTURE_H

#include <string>
#include <vector>

#include "scroll/scroll_fixture.h"

inline TextPos P(WORD para, WORD column) { return TextPosMake(para, column); }

/* A copy of a field of the control's records, which are packed on 2 bytes: an assertion's
   reference cannot bind to a 32-bit field at such an address. */
template <typename T>
T Value(T field) {
  return field;
}

class EditTest : public ScrollTest {
 protected:
  ViewCreateParams CreationParams() const override;
  void TearDown() override;

  /* Creation options, read by SetUp: escLen 0 makes a control without sequences. */
  WORD escLen_ = kEscLen;
  WORD maxText_ = 60000;
  WORD readOnly_ = 0;

  /* The document (notation; a paragraph without a leading sequence gets <1>), shown from
     the top with the caret at (1, 1), nothing to undo, not modified and nothing
     recorded yet. Without sequences the
     paragraphs are loaded as plain text. */
  void Start(const std::vector<std::string>& paragraphs);
  /* Every paragraph in notation, its CR as \r. */
  std::vector<std::string> Doc() const;

  /* The caret at pos without a selection, or the selection [start, end) with the caret at
     its end, set by VM_SETSEL without scrolling. */
  void Caret(TextPos pos);
  void Select(TextPos start, TextPos end);
  /* Select (start, end), or the caret at start when end is 0. */
  void Place(TextPos start, TextPos end);
  TextPos At() const; /* the caret's effective position */
  std::string CaretSequence() const;
  void SetCaretSequence(char code);

  /* WM_CHAR for each character of text ('\r' is Enter), and one with a repeat count. */
  void TypeText(const std::string& text);
  void Char(WORD character, WORD repeat = 1);
  void Key(WORD key); /* WM_KEYDOWN without modifiers */
  /* VM_REPLACESEL with the notation expanded (as it stands without sequences). */
  LRESULT Replace(const std::string& notation);
  LRESULT Undo();
  LRESULT CanUndo();
  WORD Length(); /* WM_GETTEXTLENGTH */

  /* The undo record's saved text in notation, "" without one. */
  std::string Saved() const;

  ::testing::AssertionResult Settled();
};

/* The same control in read-only mode, and without escape sequences. */
class ReadOnlyEditTest : public EditTest {
 protected:
  ReadOnlyEditTest() { readOnly_ = 1; }
};

class PlainEditTest : public EditTest {
 protected:
  PlainEditTest() { escLen_ = 0; }
};

#endif /* POLYEDIT_TESTS_EDIT_FIXTURE_H */
