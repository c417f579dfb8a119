// Strict UTF-8: every length decodes and encodes back, and each kind of fault is refused
// with the offset of the byte where it starts, appending nothing.
#include <gtest/gtest.h>

#include "utf8.h"

namespace {

TEST(Utf8, EveryLengthDecodesWithItsOffsetsAndEncodesBack) {
  const std::string bytes = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z"; // A é € 😀 z
  std::u32string chars;
  std::basic_string<uint32_t> offsets;
  size_t bad = 99;
  ASSERT_TRUE(Utf8Decode(bytes, &chars, &offsets, &bad));
  EXPECT_EQ(std::u32string(U"A\u00E9\u20AC\U0001F600z"), chars);
  EXPECT_EQ((std::basic_string<uint32_t>{0, 1, 3, 6, 10}), offsets);
  std::string back;
  for (char32_t u : chars) Utf8Append(&back, u);
  EXPECT_EQ(bytes, back);
}

TEST(Utf8, FaultsNameTheirByteOffset) {
  struct Case {
    const char* what;
    std::string bytes;
    size_t offset;
  };
  const Case cases[] = {
      {"a byte no character starts with", "ab\xFF", 2},
      {"a lone continuation byte", "\x80", 0},
      {"a sequence cut short by the end", "ok\xE2\x82", 2},
      {"a sequence cut short by ASCII", "x\xC3y", 1},
      {"an overlong slash", "a\xC0\xAF", 1},
      {"an overlong three-byte form", "\xE0\x80\xAF", 0},
      {"a surrogate", "\xED\xA0\x80", 0},
      {"above U+10FFFF", "\xF4\x90\x80\x80", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::u32string chars = U"kept";
    size_t bad = 99;
    EXPECT_FALSE(Utf8Decode(c.bytes, &chars, nullptr, &bad));
    EXPECT_EQ(c.offset, bad);
    EXPECT_EQ(std::u32string(U"kept"), chars) << "nothing appended";
  }
}

} // namespace
