/*
 * search_test.cpp - VM_FINDTEXT: the Knuth-Morris-Pratt search from the caret, case
 * folding of A-Z only, paragraph boundaries, changes of language inside a match, the
 * empty and the over-long pattern; the match selected and scrolled into view, and the
 * screen equal to a fresh paint afterwards; random searches against a plain scan of the
 * characters (SEARCH_TRIALS sets how many, 300 by default).
 */
#include <stdlib.h>

#include <random>
#include <vector>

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

/* A random document of short paragraphs over a small alphabet, so that patterns often
   match, partly match and restart, with changes of language between characters. */
struct RandomDoc {
  std::vector<std::string> paragraphs; /* characters only */
  std::string notation;                /* the same with sequences, paragraphs joined by CR LF */
};

RandomDoc MakeRandomDoc(std::mt19937* rng) {
  static const char kAlphabet[] = "aAbBx";
  RandomDoc doc;
  int count = 1 + (int)((*rng)() % 4);
  for (int p = 0; p < count; p++) {
    std::string chars, coded;
    int length = (int)((*rng)() % 30);
    for (int i = 0; i < length; i++) {
      if ((*rng)() % 6 == 0) coded += (*rng)() % 2 ? "<2>" : "<3>";
      char c = kAlphabet[(*rng)() % 5];
      chars += c;
      coded += c;
    }
    doc.paragraphs.push_back(chars);
    doc.notation += (p ? "\r\n" : "") + coded;
  }
  return doc;
}

bool SameFolded(char a, char b, bool matchCase) {
  auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c; };
  return matchCase ? a == b : fold(a) == fold(b);
}

/* The selection a search from (para, column) must leave: the first match, or none (0). */
DWORD PlainScan(const RandomDoc& doc, size_t para, size_t column, const std::string& pattern,
                bool matchCase) {
  size_t before = 0; /* index of the paragraph's first character, less 1 */
  for (size_t p = 0; p < para; p++) before += doc.paragraphs[p].size() + 2;
  for (size_t p = para; p < doc.paragraphs.size(); p++) {
    const std::string& chars = doc.paragraphs[p];
    for (size_t q = p == para ? column - 1 : 0; q + pattern.size() <= chars.size(); q++) {
      size_t k = 0;
      while (k < pattern.size() && SameFolded(chars[q + k], pattern[k], matchCase)) k++;
      if (k == pattern.size())
        return MAKELONG((WORD)(before + q + 1), (WORD)(before + q + 1 + pattern.size()));
    }
    before += chars.size() + 2;
  }
  return 0;
}

TEST_F(SearchTest, RandomSearchesAgreeWithAPlainScan) {
  const char* env = getenv("SEARCH_TRIALS");
  int trials = env ? atoi(env) : 300;
  std::mt19937 rng(2024);
  int found = 0;
  for (int t = 0; t < trials; t++) {
    RandomDoc doc = MakeRandomDoc(&rng);
    LoadText(doc.notation);
    size_t para = rng() % doc.paragraphs.size();
    size_t column = 1 + rng() % (doc.paragraphs[para].size() + 1); /* the CR's column too */
    std::string pattern;
    for (int n = 1 + (int)(rng() % 4); n > 0; n--) pattern += "aAbBx"[rng() % 5];
    bool matchCase = rng() % 2 == 0;
    DWORD expected = PlainScan(doc, para, column, pattern, matchCase);
    size_t caret = column;
    for (size_t p = 0; p < para; p++) caret += doc.paragraphs[p].size() + 2;
    SCOPED_TRACE(doc.notation + " from " + std::to_string(caret) + " for " + pattern +
                 (matchCase ? " (match case)" : ""));
    ASSERT_EQ(SendMessage(control_, VM_SETSEL, 0, MAKELPARAM(caret, caret)), 0);
    ASSERT_EQ(Find(control_, pattern, matchCase ? 1 : 0), expected != 0 ? 1 : 0);
    if (expected != 0) {
      EXPECT_EQ(Sel(control_), expected);
    }
    found += expected != 0;
  }
  EXPECT_GT(found, trials / 4) << "the documents and patterns make matches often enough";
}

}  // namespace
