/*
 * Typed growth: what typing a character or Enter adds to the text length, predicted for
 * every column of a set of paragraphs and each sequence, against what the insertion
 * really adds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "store/stream_insert.h"
#include "store/typed_growth.h"
#include "store_fixture.h"

namespace {

// Compares a forecast of how much typing adds to the text length with what the insertion then
// adds. For each document, kind of typing, sequence and column, a fresh view is built, TypedGrowth
// is asked first and InsertStream runs after it, since the insertion changes both the text and
// pos. The difference in DocTextLength must equal the forecast and stay within TypedGrowthBound.
// Two further tests cover text without sequences and counts too large for 16 bits.
struct Typing {
  const char* label;
  const char* text;
  WORD repeat;
};

TEST(TypedGrowthTest, PredictsWhatTypingAdds) {
  const std::vector<std::vector<const char*>> documents = {
      {"<1>Hi\r"},
      {"<1>a<2>bc<1>d\r", "<3>x\r"},
      {"<1>ab<2>\r", "<2>c\r"},
      {"<1>\r", "<2>\r"},
  };
  const Typing typings[] = {{"a character", "z", 1}, {"a character 4 times", "z", 4},
                            {"Enter", "\r\n", 1}, {"Enter 3 times", "\r\n", 3}};
  int checked = 0;
  for (const auto& document : documents) {
    for (const Typing& typing : typings) {
      for (char code = '1'; code <= '3'; code++) {
        std::string sequence = Coded(std::string("<") + code + ">");
        // The probe is never edited, so it gives steady loop limits while each case inserts into a
        // view of its own.
        TestView probe;
        std::vector<std::string> paragraphs;
        for (const char* n : document) paragraphs.push_back(Coded(n));
        ASSERT_TRUE(probe.Build(paragraphs));
        for (WORD p = 1; p <= ParagraphCount(&probe.view); p++) {
          // The column runs up to and including the CR, so typing at the end of a paragraph is
          // covered.
          for (WORD c = 1; c <= ParagraphChars(&probe.view, p); c++) {
            SCOPED_TRACE(std::string(typing.label) + " under <" + code + "> at (" +
                         std::to_string(p) + ", " + std::to_string(c) + ") of " +
                         Show(paragraphs[0]));
            TestView t;
            ASSERT_TRUE(t.Build(paragraphs));
            TextPos pos = TextPosMake(p, c);
            DWORD predicted = TypedGrowth(&t.view, pos, (const BYTE*)sequence.data(),
                                          typing.text[0] == '\r', typing.repeat);
            WORD before = DocTextLength(&t.view);
            EditExtent extent;
            ASSERT_EQ(0, InsertStream(&t.view, &pos, (const BYTE*)sequence.data(), typing.text,
                                      typing.repeat, &extent));
            EXPECT_EQ((DWORD)(DocTextLength(&t.view) - before), predicted);
            EXPECT_LE(predicted, TypedGrowthBound(kEscLen, typing.text[0] == '\r', typing.repeat));
            checked++;
          }
        }
      }
    }
  }
  // Guards against loops that silently check nothing. The documents hold 3 + 7 + 5 + 2 = 17
  // columns, and 17 x 4 typings x 3 sequences makes 204.
  EXPECT_GT(checked, 200);
}

TEST(TypedGrowthTest, PlainTextAddsOnePerCharacterAndTwoPerEnter) {
  TestView t(0, 0, "");
  ASSERT_TRUE(t.Build({"abc\r"}));
  // Without sequences the sum is plain: 5 characters add 5 bytes, 3 Enters add 3 x 2 = 6 for their
  // CR LF pairs.
  EXPECT_EQ(5UL, TypedGrowth(&t.view, TextPosMake(1, 2), nullptr, 0, 5));
  EXPECT_EQ(6UL, TypedGrowth(&t.view, TextPosMake(1, 2), nullptr, 1, 3));
}

TEST(TypedGrowthTest, LargeRepeatCountsSaturateAbove16Bits) {
  TestView t;
  ASSERT_TRUE(t.Build({Coded("<1>a\r")}));
  std::string sequence = Coded("<2>");
  // 65535 Enters need at least two bytes each, far above 16 bits, so the fixed limit value comes
  // back and not a wrapped sum.
  EXPECT_EQ(TYPED_GROWTH_TOO_MUCH,
            TypedGrowth(&t.view, TextPosMake(1, 1), (const BYTE*)sequence.data(), 1, 0xFFFF));
  EXPECT_EQ(TYPED_GROWTH_TOO_MUCH,
            TypedGrowth(&t.view, TextPosMake(1, 1), (const BYTE*)sequence.data(), 0, 0xFFFF));
  EXPECT_EQ(TYPED_GROWTH_TOO_MUCH, TypedGrowthBound(0xFFFF, 1, 0xFFFF));
  // The typed sequence equals the one in force, so no sequence is added and the growth is exactly
  // 65535, the largest value that is not cut off. With a different sequence, as above, the added
  // sequence bytes push the same count over the limit.
  EXPECT_EQ(0xFFFFUL, TypedGrowth(&t.view, TextPosMake(1, 1), (const BYTE*)Coded("<1>").data(), 0,
                                  0xFFFF));
}

} // namespace
