/*
 * rewrap_test.cpp - re-wrapping a marked paragraph after an edit gives the lines a wrap of
 * the whole paragraph gives, also where the edit follows a word unit that was broken
 * across lines because it was wider than a whole line.
 */
#include <gtest/gtest.h>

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

  /* Re-wraps paragraph 1 from column needsWrap. RETURNS the chars of every line. */
  std::vector<WORD> Rewrap(WORD needsWrap) {
    ViewInfo* view = View();
    Paragraph* para = DocParagraph(view, 1);
    para->needsWrap = needsWrap;
    HDC hdc = GetDC(control_);
    SaveDC(hdc);
    EXPECT_EQ(RewrapParagraph(control_, para, hdc, view->escSpec.escChar, view->escSpec.escLen,
                              (WORD)view->wrapWidth, view->tabWidth),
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

}  // namespace
