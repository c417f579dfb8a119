/*
 * navigation_fixture.h - the navigation keys pressed on a control of the scrolling tests'
 * geometry (10 characters of 8 pixels a line, 10 rows of 16 pixels, text origin (10, 4);
 * see scroll/scroll_fixture.h), with documents loaded through VM_SETTEXT.
 *
 * A key is pressed the way the keyboard delivers it: the modifiers held in the keyboard
 * state, WM_KEYDOWN, and then the paint that a message loop would run next.
 */
#ifndef POLYEDIT_TESTS_NAVIGATION_FIXTURE_H
#define POLYEDIT_TESTS_NAVIGATION_FIXTURE_H

#include <string>
#include <vector>

#include "scroll/scroll_fixture.h"

enum Mods { NONE = 0, SHIFT = 1, CTRL = 2 };

/* "L1" ... "L9", "aaaa bbbb cccc" (two display lines: columns 1-10 and 11-15), "L11" ...
   "L30": 30 paragraphs, 31 display lines. Line n is paragraph n up to 10, line 11 is the
   second line of paragraph 10, line n > 11 is paragraph n - 1. */
std::vector<std::string> TallDocument();

class NavigationTest : public ScrollTest {
 protected:
  /* Replaces the text with the paragraphs (coded notation, CR LF between them) through
     VM_SETTEXT, which lays the window out from the top and paints it. */
  void Load(const std::vector<std::string>& paragraphs);
  /* Puts the caret at (para, column) without a selection, as a click would. */
  void Put(WORD para, WORD column, WORD atLineEnd = 0);
  /* Presses key with the modifiers; the records are cleared first. */
  void Press(WORD key, int mods = NONE);

  /* The caret is at (para, column, atLineEnd), the system caret at the pixel of column
     xPix and of screen row `row`, and, without a selection, VM_GETSEL reports the caret's
     effective position twice. */
  void ExpectCaret(WORD para, WORD column, WORD atLineEnd, int xPix, int row);
  void ExpectCaretAt(WORD para, WORD column, WORD atLineEnd = 0);
  /* VM_GETSEL as an index pair. */
  std::pair<WORD, WORD> Selection();
  /* The character index of (para, column) in the loaded text. */
  WORD Index(WORD para, WORD column) const;

 private:
  std::vector<WORD> paraChars_; /* characters of each loaded paragraph, its CR included */
};

#endif /* POLYEDIT_TESTS_NAVIGATION_FIXTURE_H */
