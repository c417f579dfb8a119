/*
 * word_unit_test.cpp - the blank, word and word-unit scanners, and run measuring with
 * tab stops.
 */
#include <gtest/gtest.h>

#include <string>

#include "layout/wordunit.h"
#include "layout_fixture.h"

namespace {

// Tables of byte strings and expected numbers check the scanners that split paragraph text into
// units, and the pixel measuring of a run. Each unit case is encoded, scanned from one byte index,
// and compared on both the returned length and the start written through the pointer. The scan
// cases share one encoded paragraph, while the measuring cases need a device context from the
// fixture's control.
struct UnitCase {
  const char* label;
  const char* text;  /* coded notation, closing CR included */
  WORD escLen;
  // Zero-based byte offset into the encoded text, so sequence bytes count: in "<1>ab <2>cd" index
  // 6 is the first byte of <2>.
  WORD index;
  WORD length;       /* expected unit length */
  WORD start;        /* expected start (0xFFFF: left unchanged) */
};

// A unit is a word with its sequences and the blanks after it: "<1>ab<2>cd " takes 3 + 2 + 3 + 2 +
// 1 = 11 bytes, whichever of them the lookup starts from.
TEST(FindWordUnit, EveryByteOfAUnitGivesTheSameUnit) {
  const UnitCase cases[] = {
      {"first word and its blank, byte 0", "ab cd\r", 0, 0, 3, 0},
      {"first word, byte 1", "ab cd\r", 0, 1, 3, 0},
      {"the blank belongs to the word before", "ab cd\r", 0, 2, 3, 0},
      {"second word", "ab cd\r", 0, 3, 2, 3},
      {"second word, last byte", "ab cd\r", 0, 4, 2, 3},
      {"the closing CR", "ab cd\r", 0, 5, 0, 5},
      {"beyond the paragraph", "ab cd\r", 0, 6, 0, 0xFFFF},
      {"indentation forms a unit", "  ab\r", 0, 0, 2, 0},
      {"indentation, second blank", "  ab\r", 0, 1, 2, 0},
      {"word after indentation", "  ab\r", 0, 2, 2, 2},
      {"tab is a blank", "a\t\tb\r", 0, 2, 3, 0},
      {"a CR inside the paragraph is a word byte", "a\rb c\r", 0, 1, 4, 0},
      {"leading sequence opens the first unit", "<1>ab cd\r", 3, 0, 6, 0},
      {"leading sequence, on the word", "<1>ab cd\r", 3, 4, 6, 0},
      {"sequence inside a word belongs to it", "<1>ab<2>cd ef\r", 3, 9, 11, 0},
      {"on the inner sequence", "<1>ab<2>cd ef\r", 3, 5, 11, 0},
      {"sequence opening a later word", "<1>ab <2>cd\r", 3, 6, 5, 6},
      {"sequence before the closing CR is in no unit", "<1>ab<2>\r", 3, 5, 0, 8},
      {"word before a sequence before the CR", "<1>ab<2>\r", 3, 3, 5, 0},
      {"two sequences in a row open the next unit", "<1>a <2><3>b\r", 3, 5, 7, 5},
      {"escape byte is ordinary with escLen 0", "a\x1b" "b c\r", 0, 1, 4, 0},
  };
  for (const UnitCase& c : cases) {
    SCOPED_TRACE(c.label);
    std::string text = Coded(c.text);
    // Set again for each case, so an index past the text shows as an untouched start, while the
    // closing CR also gives length 0 but does write its own index.
    WORD start = 0xFFFF;
    BYTE escChar = c.escLen != 0 ? kEsc : 0;
    WORD length = FindWordUnit((const BYTE*)text.data(), (WORD)text.size(), c.index, escChar,
                               c.escLen, &start);
    EXPECT_EQ(length, c.length);
    EXPECT_EQ(start, c.start);
  }
}

TEST(ScanWord, DirectionsAndStops) {
  std::string text = Coded("<1>ab<2>cd ef<3>\r");  /* 0..2 seq, 3 a, 4 b, 5..7 seq, 8 c, 9 d */
  const BYTE* t = (const BYTE*)text.data();
  WORD n = (WORD)text.size();
  // The count is in bytes and includes the starting one: 2 letters, 3 for <2>, 2 letters and 3 for
  // <1> make 10.
  EXPECT_EQ(ScanWord(t, n, 9, kEsc, 3, SCAN_BACKWARD), 10); /* d c <2> b a <1> */
  EXPECT_EQ(ScanWord(t, n, 3, kEsc, 3, SCAN_FORWARD), 7);   /* a b <2> c d */
  EXPECT_EQ(ScanWord(t, n, 11, kEsc, 3, SCAN_FORWARD), 2);  /* e f, not the <3> before CR */
  EXPECT_EQ(ScanWord(t, n, (WORD)(n - 1), kEsc, 3, SCAN_FORWARD), 0);
  // A direction that is neither constant yields 0.
  EXPECT_EQ(ScanWord(t, n, 9, kEsc, 3, 2), 0);
  EXPECT_EQ(ScanBlanks(t, n, 10, kEsc, 3, SCAN_BACKWARD), 1);
  EXPECT_EQ(ScanBlanks(t, n, 10, kEsc, 3, SCAN_FORWARD), 1);
  EXPECT_EQ(ScanBlanks(t, n, n, kEsc, 3, SCAN_FORWARD), 0);
  EXPECT_EQ(ScanBlanks(t, n, 10, kEsc, 3, 7), 0);
}

class MeasureRunTest : public LayoutTest {};

// The width depends on where the run starts: "a\tb" from x = 10 has a end at 18, the tab reach 64
// and b end at 72, so 62.
TEST_F(MeasureRunTest, TabsStopAtMultiplesFromTheLineStart) {
  HDC hdc = GetDC(control_);
  struct {
    const char* label;
    const char* text;
    WORD tabWidth;
    WORD x;
    WORD width;
  } cases[] = {
      {"plain run", "abc", 64, 0, 24},
      {"tab at the line start is a whole stop", "\t", 64, 0, 64},
      {"tab one pixel before a stop", "\t", 64, 63, 1},
      {"tab exactly on a stop goes to the next", "\t", 64, 64, 64},
      {"text, tab, text", "a\tb", 64, 0, 72},
      {"tab measured from the line start, not the run", "a\tb", 64, 10, 62},
      {"two tabs", "\t\t", 64, 5, 123},
      {"tabWidth 0 measures nothing", "ab\tc", 0, 0, 0},
      {"empty run", "", 64, 30, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // EXPECT_EQ lets the loop go on after a mismatch, so the device context is still released
    // below.
    EXPECT_EQ(MeasureRun(hdc, c.text, (WORD)strlen(c.text), c.tabWidth, c.x), c.width);
  }
  ReleaseDC(control_, hdc);
}

}  // namespace
