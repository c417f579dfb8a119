/*
 * The stream of a range of positions, coded and plain, its sizes, and cut streams.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "store/range_text.h"
#include "store_fixture.h"

namespace {

struct RangeCase {
  const char* label;
  WORD escLen;
  std::vector<const char*> paragraphs;
  // Unlike the range of a deletion, end is exclusive: (1, 2) to (1, 5) in "<1>abc<2>de\r" gives b,
  // c and d.
  TextPos start, end;
  const char* plain;
  const char* coded;
};

TextPos P(WORD para, WORD column) {
  return TextPosMake(para, column);
}

// With escLen 0 there are no sequences, so the notation is taken as the literal text.
std::string Expand(WORD escLen, const char* notation) {
  return escLen != 0 ? Coded(notation) : std::string(notation);
}

TEST(RangeTextTest, StreamsAndSizes) {
  // A stored CR comes out as CR LF, and a coded part opens with the sequence in effect at its
  // first character, even when that sequence is stored further left: from column 2 of
  // "<1>abc<2>de\r" the stream is "<1>bc<2>d".
  const RangeCase cases[] = {
      {"across a paragraph break", 3, {"<1>ab\r", "<1>z\r"}, P(1, 2), P(2, 2), "b\r\nz",
       "<1>b\r\n<1>z"},
      {"ending at column 1 brings the CR before as CR LF", 3, {"<1>ab\r", "<1>z\r"}, P(1, 1),
       P(2, 1), "ab\r\n", "<1>ab\r\n"},
      {"starting inside a run begins with that run's sequence", 3, {"<1>abc<2>de\r"}, P(1, 2),
       P(1, 5), "bcd", "<1>bc<2>d"},
      {"a part ending under the CR's own sequence", 3, {"<1>ab<2>\r", "<1>z\r"}, P(1, 1),
       P(2, 2), "ab\r\nz", "<1>ab<2>\r\n<1>z"},
      {"a middle paragraph holding only its CR", 3, {"<1>a\r", "<2>\r", "<1>b\r"}, P(1, 1),
       P(3, 2), "a\r\n\r\nb", "<1>a\r\n<2>\r\n<1>b"},
      {"the CR alone", 3, {"<1>ab\r", "<1>z\r"}, P(1, 3), P(2, 1), "\r\n", "<1>\r\n"},
      {"reversed paragraphs give nothing", 3, {"<1>ab\r", "<1>z\r"}, P(2, 1), P(1, 2), "", ""},
      {"an empty range inside a paragraph gives nothing", 3, {"<1>abc\r"}, P(1, 3), P(1, 3),
       "", ""},
      {"escLen 0: both forms are the same bytes", 0, {"ab\r", "cd\r"}, P(1, 2), P(2, 2),
       "b\r\nc", "b\r\nc"},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.label);
    TestView t(c.escLen);
    std::vector<std::string> paragraphs;
    for (const char* p : c.paragraphs)
      paragraphs.push_back(Expand(c.escLen, p));
    ASSERT_TRUE(t.Build(paragraphs));
    std::string plain = Expand(c.escLen, c.plain);
    std::string coded = Expand(c.escLen, c.coded);
    char out[64];
    // The filler keeps an untouched buffer from passing as an empty string, which two of the rows
    // expect.
    std::memset(out, '#', sizeof out);
    EXPECT_EQ(0, GetRangeText(&t.view, c.start, c.end, sizeof out, out, 0));
    EXPECT_EQ(Show(plain), Show(out));
    // Filled again so that the coded pass cannot succeed on what the plain pass left behind.
    std::memset(out, '#', sizeof out);
    EXPECT_EQ(0, GetRangeText(&t.view, c.start, c.end, sizeof out, out, 1));
    EXPECT_EQ(Show(coded), Show(out));
    DWORD codedSize = 99;
    // The plain size is returned and the coded size goes through the pointer, both without the
    // NUL. The first row measures 4 bytes for "b\r\nz" and 10 with its two sequences of 3 bytes.
    EXPECT_EQ(plain.size(), MeasureRange(&t.view, c.start, c.end, &codedSize));
    EXPECT_EQ(coded.size(), codedSize);
  }
}

TEST(RangeTextTest, CutStreams) {
  struct Case {
    const char* label;
    std::vector<const char*> paragraphs;
    // The size includes the NUL, so 3 leaves room for "ab". At 9 the coded stream has 8 bytes:
    // "<1>ab" takes 5 and <2> would just fit, but with no character after it the sequence is
    // dropped as well.
    WORD size;
    WORD coded;
    const char* expected;
  } cases[] = {
      {"plain: cut inside the characters", {"<1>abcd\r"}, 3, 0, "ab"},
      {"plain: the CR LF only when both bytes fit", {"<1>ab\r", "<1>z\r"}, 4, 0, "ab"},
      {"plain: an exact fit for the CR LF", {"<1>ab\r", "<1>z\r"}, 5, 0, "ab\r\n"},
      {"coded: cut inside the characters", {"<1>abcd\r"}, 6, 1, "<1>ab"},
      {"coded: no room after the sequence writes nothing", {"<1>abcd\r"}, 4, 1, ""},
      {"coded: never a piece of a sequence at the end", {"<1>ab<2>cd\r"}, 7, 1, "<1>ab"},
      {"coded: never a whole sequence at the end", {"<1>ab<2>cd\r"}, 9, 1, "<1>ab"},
      {"coded: the CR's sequence without its CR LF", {"<1>ab<2>\r", "<1>z\r"}, 9, 1, "<1>ab"},
      {"coded: a second part cut to nothing", {"<1>ab\r", "<2>cd\r"}, 10, 1, "<1>ab\r\n"},
      {"size 1 holds only the NUL", {"<1>ab\r"}, 1, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TestView t;
    std::vector<std::string> paragraphs;
    for (const char* p : c.paragraphs)
      paragraphs.push_back(Coded(p));
    ASSERT_TRUE(t.Build(paragraphs));
    // Larger than the biggest size in the table, so out[c.size] below is still inside the array.
    char out[32];
    std::memset(out, '#', sizeof out);
    // The range reaches into the last paragraph, so it is the size and not the range that cuts the
    // stream.
    WORD last = ParagraphCount(&t.view);
    EXPECT_EQ(0, GetRangeText(&t.view, P(1, 1), P(last, ParagraphChars(&t.view, last)),
                              c.size, out, c.coded));
    EXPECT_EQ(Show(Coded(c.expected)), Show(out));
    EXPECT_EQ('#', out[c.size]) << "wrote beyond the size";
  }
}

TEST(RangeTextTest, SizeZeroWritesNothing) {
  TestView t;
  ASSERT_TRUE(t.Build({Coded("<1>ab\r")}));
  char out[4] = {'#', '#', '#', '#'};
  // Not even the NUL fits, so the call reports 1 and must leave the buffer alone.
  EXPECT_EQ(1, GetRangeText(&t.view, P(1, 1), P(1, 3), 0, out, 1));
  EXPECT_EQ('#', out[0]);
}

TEST(RangeTextTest, UnreachableParagraph) {
  TestView t;
  ASSERT_TRUE(t.Build({Coded("<1>ab\r"), Coded("<1>cd\r")}));
  // Without its lock the second paragraph's bytes cannot be reached, although the paragraph is
  // still part of the document.
  TextBufferUnlock(&t.Para(2)->text);
  char out[32];
  // The status is 1, yet the part from the first paragraph is delivered, with its break.
  EXPECT_EQ(1, GetRangeText(&t.view, P(1, 1), P(2, 2), sizeof out, out, 0));
  EXPECT_STREQ("ab\r\n", out); /* what was gathered, NUL-terminated */
  DWORD codedSize = 99;
  EXPECT_EQ(1u, MeasureRange(&t.view, P(1, 1), P(2, 2), &codedSize));
  EXPECT_EQ(0u, codedSize); /* no real range measures 1 and 0 */
  // Restores the lock that Build had set up before the destructor frees the document.
  ASSERT_EQ(0, TextBufferLock(&t.Para(2)->text));
}

} // namespace
