/*
 * wrap_lines_test.cpp - breaking paragraphs into display lines: characters per line for
 * given widths, tabs, over-wide words, width 0, tab width 0, sequences inside words, and
 * the font requests of the measuring walk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/messages.h"
#include "layout/linebreak.h"
#include "layout_fixture.h"
#include "store/line_table.h"
#include "winhost.h"

namespace {

class WrapLinesTest : public LayoutTest {
 protected:
  /* Wraps the coded paragraph (its CR added) from its first character. RETURNS the chars
     of every line; *status gets WrapLines' result. */
  std::vector<WORD> Wrap(const std::string& notation, WORD maxWidth, WORD tabWidth = 64,
                         WORD escLen = kEscLen, WORD screen = 1) {
    std::string text = Coded(notation) + "\r";
    BYTE escChar = escLen != 0 ? kEsc : 0;
    WORD escOffset = 1, textOffset = 1; /* the first character and the sequence before it */
    while (escLen != 0 && (BYTE)text[textOffset - 1] == kEsc) {
      escOffset = textOffset;
      textOffset = (WORD)(textOffset + escLen);
    }
    BlockArray lines;
    BlockArrayInit(&lines, sizeof(LineEntry), 1);
    BlockArrayLock(&lines);
    HDC hdc = GetDC(control_);
    SaveDC(hdc);
    Requests().clear();
    status_ = WrapLines(control_, &lines, hdc, (const BYTE*)text.data(), (WORD)text.size(),
                        escOffset, textOffset, escChar, escLen, maxWidth, tabWidth, screen);
    RestoreDC(hdc, -1);
    ReleaseDC(control_, hdc);
    std::vector<WORD> chars;
    for (WORD line = 1; line <= LineCount(&lines); line++) {
      chars.push_back(::LineChars(&lines, line));
      POINT origin = {0, 0};
      LineOrigin(&lines, line, &origin);
      EXPECT_EQ(origin.x, -1);
      EXPECT_EQ(origin.y, -1);
    }
    BlockArrayFree(&lines);
    return chars;
  }
  WORD status_ = 0;
};

typedef std::vector<WORD> Lines;

TEST_F(WrapLinesTest, CharactersPerLine) {
  /* Fonts: <1> 8 pixels a character, <2> 12, <3> 6; tab stops every 64 pixels. */
  struct {
    const char* label;
    const char* text;
    WORD maxWidth;
    WORD tabWidth;
    Lines lines;
  } cases[] = {
      {"only the CR", "<1>", 100, 64, {1}},
      {"everything fits", "<1>ab cd", 100, 64, {6}},
      {"two words that fit alone, not together", "<1>abc def", 40, 64, {4, 4}},
      {"a line stays strictly narrower than the width", "<1>ab cd", 40, 64, {3, 3}},
      {"one pixel more and it fits", "<1>ab cd", 41, 64, {6}},
      {"too wide a word is broken, a piece may reach the width", "<1>abcdefghij", 24, 64, {3, 3, 3, 2}},
      {"trailing blanks reaching the width move the unit", "<1>x ab  cd", 40, 64, {2, 4, 3}},
      {"width 0: one character a line, the CR alone", "<1>ab c", 0, 64, {1, 1, 1, 1, 1}},
      {"width 0 with two sequences in a row", "<1>a <2><3>b", 0, 64, {1, 1, 1, 1}},
      {"tab width 0 never breaks", "<1>abc def ghi", 10, 0, {12}},
      {"tab width 0 and width 0: one unit a line", "<1>abc def ghi", 0, 0, {4, 4, 3, 1}},
      {"a tab reaches the next stop", "<1>ab\tcd", 70, 64, {3, 3}},
      {"a tab taken off a broken run is measured where it starts", "<1>abcdefgh \tx", 70, 64, {8, 2, 2}},
      {"sequences inside a word: each run in its font", "<1>ab<2>cd ef", 60, 64, {5, 3}},
      {"a unit that goes back is measured from its own font", "<1>abcdef gh<2>ij kl", 80, 64, {7, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Wrap(c.text, c.maxWidth, c.tabWidth), c.lines);
    EXPECT_EQ(status_, 0);
  }
}

TEST_F(WrapLinesTest, AWordFarLongerThanALineBreaksWhereEachLineIsFull) {
  /* Longer than the stretch measured at a time, so the pieces are found inside it. */
  const std::string word(100, 'a');
  Lines everyCharacter(101, 1); /* width 0: each character, then the CR, on a line */
  EXPECT_EQ(Wrap("<1>" + word, 0), everyCharacter);
  Lines tens(9, 10); /* 8 pixels a character: ten reach 80, under 81 */
  tens.push_back(11); /* the last ten and the CR */
  EXPECT_EQ(Wrap("<1>" + word, 81), tens);
  /* A run of 40 in <1> (8 pixels) and one of 40 in <2> (12): 12, 12, 12, then 4 of <1>
     (32 pixels) and 5 of <2> (60: 92 < 100), then 8 of <2> a line, and 3 with the CR. */
  EXPECT_EQ(Wrap("<1>" + std::string(40, 'a') + "<2>" + std::string(40, 'b'), 100),
            Lines({12, 12, 12, 9, 8, 8, 8, 8, 4}));
  EXPECT_EQ(status_, 0);
}

TEST_F(WrapLinesTest, FontRequestsFollowTheBytes) {
  EXPECT_EQ(Wrap("<1>a<2>b<3>c", 200), Lines({4}));
  EXPECT_EQ(RequestCodes(), std::vector<int>({1, 2, 3}));
  for (const FontRequest& r : Requests()) EXPECT_EQ(r.message, (UINT)VPM_SELECTFONT);

  /* The second unit is measured on line 1, goes back, and line 2 starts again in <1>. */
  EXPECT_EQ(Wrap("<1>abcdef gh<2>ij kl", 80), Lines({7, 8}));
  EXPECT_EQ(RequestCodes(), std::vector<int>({1, 2, 1, 2}));

  /* A line that starts right on a sequence asks only for that one (again). */
  EXPECT_EQ(Wrap("<1>abcdefgh <2>ab", 80), Lines({9, 3}));
  EXPECT_EQ(RequestCodes(), std::vector<int>({1, 2, 2}));
}

TEST_F(WrapLinesTest, PrinterAndNoSequences) {
  EXPECT_EQ(Wrap("<1>ab<2>cd", 200, 64, kEscLen, 0), Lines({5}));
  ASSERT_EQ(Requests().size(), 2u);
  for (const FontRequest& r : Requests()) EXPECT_EQ(r.message, (UINT)VPM_SELECTPRINTFONT);

  /* Without sequences nothing is asked; the DC's own font (8 pixels) measures. */
  EXPECT_EQ(Wrap("abc def", 40, 64, 0), Lines({4, 4}));
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(Wrap("", 40, 64, 0), Lines({1}));
}

TEST_F(WrapLinesTest, AFullLineArrayFails) {
  /* A line table whose block cannot grow: its first block holds 5 lines (32 bytes), the
     sixth of the nine lines at width 0 fails. */
  std::string text = Coded("<1>abcdefgh") + "\r";
  BlockArray lines;
  BlockArrayInit(&lines, sizeof(LineEntry), 0);
  HDC hdc = GetDC(control_);
  HostFail(HOST_FAIL_ALLOC, 1, 100);
  WORD status = WrapLines(control_, &lines, hdc, (const BYTE*)text.data(), (WORD)text.size(), 1,
                          4, kEsc, kEscLen, 0, 64, 1);
  HostFail(HOST_FAIL_ALLOC, 0, 0);
  ReleaseDC(control_, hdc);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(BlockArrayCount(&lines), 5);
  BlockArrayFree(&lines);
}

}  // namespace
