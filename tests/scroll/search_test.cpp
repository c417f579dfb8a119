/*
 * search_test.cpp - VM_FINDTEXT: the Knuth-Morris-Pratt search from the caret, case
 * folding of A-Z only, paragraph boundaries, changes of language inside a match, the
 * empty and the over-long pattern; the match selected and scrolled into view, and the
 * screen equal to a fresh paint afterwards.
 */
#include "control/messages.h"
#include "scroll_fixture.h"
#include "support/oracle.h"

namespace {

using SearchTest = ScrollTest;

DWORD Sel(HWND control) { return (DWORD)SendMessage(control, VM_GETSEL, 0, 0); }

LRESULT Find(HWND control, const std::string& pattern, WORD matchCase) {
  return SendMessage(control, VM_FINDTEXT, matchCase, (LPARAM)pattern.c_str());
}

TEST_F(SearchTest, FindsTheFirstMatchFromTheCaret) {
  const std::string a64(64, 'a');
  const struct {
    const char* label;
    std::string text;
    WORD selStart, selEnd; /* VM_SETSEL before the search: the caret goes to selEnd */
    std::string pattern;
    WORD matchCase;
    LRESULT found;
    DWORD sel;             /* VM_GETSEL afterwards */
  } cases[] = {
    {"after other characters", "xxab", 1, 1, "ab", 1, 1, MAKELONG(3, 5)},
    {"a restart after a partial match", "aaab", 1, 1, "aab", 1, 1, MAKELONG(2, 5)},
    {"overlapping prefixes", "abababc", 1, 1, "ababc", 1, 1, MAKELONG(3, 8)},
    {"a restart that keeps a border", "aabaabaaab", 1, 1, "aabaaab", 1, 1, MAKELONG(4, 11)},
    {"folded: a lower pattern finds upper text", "xAB", 1, 1, "ab", 0, 1, MAKELONG(2, 4)},
    {"folded: an upper pattern finds lower text", "xab", 1, 1, "AB", 0, 1, MAKELONG(2, 4)},
    {"match case does not fold", "xAB", 1, 1, "ab", 1, 0, MAKELONG(1, 1)},
    {"the failure table folds too", "aaab", 1, 1, "aAb", 0, 1, MAKELONG(2, 5)},
    {"bytes above 127 never fold", "x\xC0", 1, 1, "\xE0", 0, 0, MAKELONG(1, 1)},
    {"only A-Z fold, not the bytes 32 apart around them", "x@[", 1, 1, "`{", 0, 0,
     MAKELONG(1, 1)},
    {"in a later paragraph", "ab\r\nxx\r\ncab", 2, 2, "ab", 1, 1, MAKELONG(10, 12)},
    {"never across a paragraph break", "xa\r\nbx", 1, 1, "ab", 1, 0, MAKELONG(1, 1)},
    {"never into the CR", "xa\r\nbx", 1, 1, "a\r", 1, 0, MAKELONG(1, 1)},
    {"across a change of language", "xa<2>by", 1, 1, "ab", 1, 1, MAKELONG(2, 4)},
    {"from the caret, not before it", "abxab", 2, 2, "ab", 1, 1, MAKELONG(4, 6)},
    {"at the caret", "abxab", 4, 4, "ab", 1, 1, MAKELONG(4, 6)},
    {"from a selection's end", "ababab", 1, 3, "ab", 1, 1, MAKELONG(3, 5)},
    {"no wrap-around to the start", "abxx", 3, 3, "ab", 1, 0, MAKELONG(3, 3)},
    {"a match that ends at the CR", "xyab", 3, 3, "ab", 1, 1, MAKELONG(3, 5)},
    {"longer than what is left", "ab", 1, 1, "abc", 1, 0, MAKELONG(1, 1)},
    {"the empty pattern changes nothing", "abc", 1, 3, "", 1, 1, MAKELONG(1, 3)},
    {"a pattern of 70 bytes is searched as its first 64", a64 + "x", 1, 1,
     a64 + "bbbbbb", 1, 1, MAKELONG(1, 65)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    LoadText(c.text);
    ASSERT_EQ(SendMessage(control_, VM_SETSEL, 0, MAKELPARAM(c.selStart, c.selEnd)), 0);
    UpdateWindow(control_);
    EXPECT_EQ(Find(control_, c.pattern, c.matchCase), c.found);
    EXPECT_EQ(Sel(control_), c.sel);
    UpdateWindow(control_);
    EXPECT_TRUE(MatchesFreshRender(control_));
  }
}

TEST_F(SearchTest, RepeatedSearchesWalkTheMatchesAndStopAtTheEnd) {
  LoadText("ab ab\r\nab"); /* a 1, b 2, blank 3, a 4, b 5, CR 6, LF 7, a 8, b 9 */
  for (DWORD sel : {MAKELONG(1, 3), MAKELONG(4, 6), MAKELONG(8, 10)}) {
    EXPECT_EQ(Find(control_, "AB", 0), 1);
    EXPECT_EQ(Sel(control_), sel);
  }
  EXPECT_EQ(Find(control_, "AB", 0), 0);
  EXPECT_EQ(Sel(control_), (DWORD)MAKELONG(8, 10)) << "a failed search keeps the selection";
  EXPECT_EQ(Find(control_, "AB", 1), 0);
  EXPECT_EQ(SendMessage(control_, VM_FINDTEXT, 0, 0), 0) << "no pattern at all";
  EXPECT_EQ(Sel(control_), (DWORD)MAKELONG(8, 10));
  UpdateWindow(control_);
  EXPECT_TRUE(MatchesFreshRender(control_));
}

TEST_F(SearchTest, AMatchBelowTheWindowIsScrolledIntoView) {
  std::string text;
  for (const std::string& line : NumberedLines(40)) text += line + "\r\n";
  LoadText(text);
  Show();
  EXPECT_EQ(Find(control_, "L5", 1), 1);
  EXPECT_EQ(Top(), 1) << "a match in the window scrolls nothing";
  /* L1 ... L9 take 4 indexes each, L10 ... L34 five: L35 starts at index 162. */
  EXPECT_EQ(Find(control_, "L35", 1), 1);
  EXPECT_EQ(Sel(control_), (DWORD)MAKELONG(162, 165));
  UpdateWindow(control_);
  EXPECT_LE(Top(), 35);
  EXPECT_GE(Top() + 9, 35) << "L35 is on one of the window's ten rows";
  EXPECT_TRUE(MatchesFreshRender(control_));
}

}  // namespace
