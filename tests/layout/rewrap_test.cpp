/*
 * rewrap_test.cpp - re-wrapping a marked paragraph after an edit gives the lines a wrap of
 * the whole paragraph gives, also where the edit follows a word unit that was broken
 * across lines because it was wider than a whole line, and where a typed word splits such
 * a unit. A differential run over random paragraphs and single edits compares the two
 * wraps; POLYEDIT_REWRAP_CASES makes it longer.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "layout/linebreak.h"
#include "layout_fixture.h"
#include "store/document.h"

namespace {

/* A client 60 pixels wide: lines of at most 40 pixels. */
class RewrapTest : public LayoutTest {
 protected:
  int ClientWidth() const override { return 60; }

  /* Re-wraps paragraph 1 from column needsWrap, in lines narrower than maxWidth and with
     tab stops every tabWidth pixels, the control's own where they are not given. RETURNS the
     chars of every line. */
  std::vector<WORD> Rewrap(WORD needsWrap, int maxWidth = -1, int tabWidth = -1) {
    ViewInfo* view = View();
    Paragraph* para = DocParagraph(view, 1);
    para->needsWrap = needsWrap;
    HDC hdc = GetDC(control_);
    SaveDC(hdc);
    EXPECT_EQ(RewrapParagraph(control_, para, hdc, view->escSpec.escChar, view->escSpec.escLen,
                              maxWidth >= 0 ? (WORD)maxWidth : (WORD)view->wrapWidth,
                              tabWidth >= 0 ? (WORD)tabWidth : view->tabWidth),
              0);
    RestoreDC(hdc, -1);
    ReleaseDC(control_, hdc);
    return LineChars(1);
  }
};

TEST_F(RewrapTest, AnEditAfterABrokenUnitRewrapsAsAWholeWrapDoes) {
  /* Fonts: <1> 8 pixels a character, <2> 12; tab stops every 64 pixels. In each case a tab
     wider than the rest of its line breaks a unit, and Enter before the tab cuts the
     paragraph there. */
  struct {
    const char* label;
    const char* before;
    const char* after;
    WORD changeColumn;
  } cases[] = {
      {"12-pixel font", "<2>sss hh\tjjjadp", "<2>sss hh", 7},
      {"8-pixel font", "<1>b ss c\t", "<1>b ss c", 7},
      {"a character typed at the end", "<1>ab cd", "<1>ab cde", 6},
      {"a blank deleted joins two units", "<1>ab cd", "<1>abcd", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    SetParagraphs({c.before});
    Rewrap(1);
    SetParagraphBytes(1, c.after); /* an edit at or after the change column */
    std::vector<WORD> incremental = Rewrap(c.changeColumn);
    std::vector<WORD> whole = Rewrap(1);
    EXPECT_EQ(incremental, whole);
  }
}

TEST_F(RewrapTest, AnEditThatEndsABrokenUnitEarlierLetsItMoveUpTwoLines) {
  /* A unit reaching past the margin because of its trailing tab is broken on the line
     after the one it did not fit on. An edit right after its blanks ends it there (a typed
     word starts a unit of its own, or the tab is deleted), and the shorter unit then fits
     on the line above, two lines above the one holding the change. */
  struct {
    const char* label;
    int maxWidth;
    const char* before;
    std::vector<WORD> linesBefore;
    const char* after;
    WORD changeColumn;
    std::vector<WORD> linesAfter;
  } cases[] = {
      /* The editing geometry; <3> is 6 pixels a character. */
      {"x typed before the last tab", 81, "<3>  ecd\t \t", {2, 5, 2}, "<3>  ecd\t x\t", 8,
       {7, 3}},
      {"the tab and a letter deleted", 58, "<1>\t   aca \tec", {1, 3, 4, 1, 3}, "<1>\t   aca c",
       9, {1, 7, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    SetParagraphs({c.before});
    EXPECT_EQ(Rewrap(1, c.maxWidth), c.linesBefore);
    SetParagraphBytes(1, c.after);
    EXPECT_EQ(Rewrap(c.changeColumn, c.maxWidth), c.linesAfter);
    EXPECT_EQ(Rewrap(1, c.maxWidth), c.linesAfter);
  }
}

TEST_F(RewrapTest, AnEditOnALaterLineLeavesTheLinesAboveUnmeasured) {
  /* One unit a line. Typing inside the last word re-wraps from the line before it: the
     parent is asked for that line's font (<1>), then twice for <3>, as the unit after it is
     measured on it and again on its own line; never for the first line's <2>. */
  SetParagraphs({"<2>aa <3>bbbb <1>ccc <3>dddd"});
  EXPECT_EQ(Rewrap(1), (std::vector<WORD>{3, 5, 4, 5}));
  SetParagraphBytes(1, "<2>aa <3>bbbb <1>ccc <3>ddxdd");
  Requests().clear();
  EXPECT_EQ(Rewrap(15), (std::vector<WORD>{3, 5, 4, 6}));
  EXPECT_EQ(RequestCodes(), (std::vector<int>{1, 3, 3}));
}

int EnvNumber(const char* name, int fallback) {
  const char* value = getenv(name);
  return value != nullptr && atoi(value) > 0 ? atoi(value) : fallback;
}

/* A paragraph as characters (CR not included), each with the code of its sequence, and
   the code of a sequence standing right before the CR (0: none). */
struct RandomParagraph {
  std::string chars;
  std::vector<int> codes;
  int closingCode = 0;

  std::string Notation() const {
    std::string out;
    int code = 0;
    for (size_t i = 0; i < chars.size(); i++) {
      if (codes[i] != code) out += "<" + std::to_string(codes[i]) + ">";
      code = codes[i];
      out += chars[i];
    }
    if (code == 0) out += "<1>"; /* every paragraph starts with a sequence */
    if (closingCode != 0) out += "<" + std::to_string(closingCode) + ">";
    return out;
  }
};

/* Words, long unbreakable words and stretches of spaces and tabs (also at the start), in
   the 8-, 12- and 6-pixel fonts, switching font between and inside words. */
RandomParagraph MakeParagraph(std::mt19937& rng) {
  RandomParagraph p;
  auto pick = [&](int n) { return (int)(rng() % (unsigned)n); };
  int code = 1 + pick(3);
  size_t target = (size_t)pick(36);
  while (p.chars.size() < target) {
    int kind = pick(10);
    int count = kind < 4 ? 1 + pick(5) : kind < 5 ? 8 + pick(16) : 1 + pick(3);
    for (int i = 0; i < count; i++) {
      if (pick(8) == 0) code = 1 + pick(3);
      p.chars += kind < 5 ? (char)('a' + pick(6)) : (pick(2) ? ' ' : '\t');
      p.codes.push_back(code);
    }
  }
  if (pick(6) == 0) p.closingCode = 1 + pick(3);
  return p;
}

/* Inserts up to four characters or deletes up to four at a random column, as typing,
   Backspace or Delete would. RETURNS the first changed column. */
WORD EditParagraph(std::mt19937& rng, RandomParagraph& p) {
  auto pick = [&](int n) { return (int)(rng() % (unsigned)n); };
  size_t n = p.chars.size();
  if (n > 0 && pick(2) == 0) {
    size_t at = (size_t)pick((int)n);
    size_t count = std::min(n - at, (size_t)(1 + pick(4)));
    p.chars.erase(at, count);
    p.codes.erase(p.codes.begin() + at, p.codes.begin() + at + count);
    return (WORD)(at + 1);
  }
  size_t at = (size_t)pick((int)n + 1);
  int code = pick(2) ? 1 + pick(3) : at > 0 ? p.codes[at - 1] : 1;
  std::string typed;
  for (int i = 1 + pick(4); i > 0; i--) typed += "ab \t"[pick(4)];
  p.chars.insert(at, typed);
  p.codes.insert(p.codes.begin() + at, typed.size(), code);
  return (WORD)(at + 1);
}

std::string Listed(const std::vector<WORD>& lines) {
  std::ostringstream out;
  for (WORD chars : lines) out << chars << " ";
  return out.str();
}

TEST_F(RewrapTest, RandomEditsRewrapAsAFreshWrapDoes) {
  const int cases = EnvNumber("POLYEDIT_REWRAP_CASES", 3000);
  std::mt19937 rng(20260101);
  const int kTabWidths[] = {64, 64, 64, 20, 0};
  int multiLine = 0, failures = 0, i = 0;
  SetParagraphs({""});
  for (; i < cases && failures < 5; i++) {
    RandomParagraph p = MakeParagraph(rng);
    int maxWidth = (int)(rng() % 140);
    int tabWidth = kTabWidths[rng() % 5];
    std::string before = p.Notation();
    SetParagraphBytes(1, before);
    std::vector<WORD> old = Rewrap(1, maxWidth, tabWidth);
    multiLine += old.size() >= 3;
    WORD column = EditParagraph(rng, p);
    SetParagraphBytes(1, p.Notation());
    std::vector<WORD> incremental = Rewrap(column, maxWidth, tabWidth);
    std::vector<WORD> fresh = Rewrap(1, maxWidth, tabWidth);
    if (incremental == fresh) continue;
    failures++;
    ADD_FAILURE() << "case " << i << ": \"" << before << "\" (" << Listed(old) << ") to \""
                  << p.Notation() << "\" from column " << column << ", maxWidth " << maxWidth
                  << ", tabWidth " << tabWidth << ": re-wrapped " << Listed(incremental)
                  << "but a fresh wrap gives " << Listed(fresh);
  }
  EXPECT_GT(multiLine, i / 4); /* the paragraphs do wrap */
}

}  // namespace
