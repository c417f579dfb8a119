// Code pages built from iconv: every byte of the six code pages the languages use matches
// the hand-checked published tables, every defined byte comes back from its character,
// Hebrew and Arabic are there too, and an unknown code page holds nothing.
#include <gtest/gtest.h>

#include "codepage.h"
#include "common/published_code_pages.h"

namespace {

TEST(CodePage, EveryByteMatchesThePublishedTable) {
  for (const PublishedCodePage& page : kPublishedCodePages) {
    SCOPED_TRACE(page.codePage);
    ASSERT_TRUE(CodePageAvailable(page.codePage)) << "the C library has no converter";
    for (int ch = 0; ch < 0x80; ch++) ASSERT_EQ((uint32_t)ch, CodePageToUnicode(page.codePage, (uint8_t)ch));
    for (int ch = 0x80; ch <= 0xFF; ch++)
      EXPECT_EQ(page.upper[ch - 0x80], CodePageToUnicode(page.codePage, (uint8_t)ch))
          << "byte 0x" << std::hex << ch;
  }
}

TEST(CodePage, EveryDefinedByteComesBackFromItsCharacter) {
  for (int codePage = 1250; codePage <= 1257; codePage++) {
    SCOPED_TRACE(codePage);
    int defined = 0;
    for (int ch = 1; ch <= 0xFF; ch++) {
      uint32_t u = CodePageToUnicode(codePage, (uint8_t)ch);
      if (u == 0) continue;
      defined++;
      EXPECT_EQ(ch, CodePageFromUnicode(codePage, u)) << "byte 0x" << std::hex << ch;
    }
    EXPECT_GT(defined, 0x7F + 100) << "the upper half is mostly defined";
  }
}

TEST(CodePage, HebrewAndArabicAndCharactersNoPageHolds) {
  struct Case {
    int codePage;
    uint32_t u;
    int byte; // -1 = not held
  };
  const Case cases[] = {
      {1255, 0x05D0, 0xE0}, {1255, 0x20AA, 0xA4}, {1256, 0x0627, 0xC7}, {1256, 0x060C, 0xA1},
      {1251, 0x0410, 0xC0}, {1252, 0x0410, -1},   {1250, 0x4E2D, -1},   {1257, 0x1F600, -1},
      {1252, 0x0000, -1},   {437, 0x0041, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.codePage << " U+" << std::hex << c.u);
    EXPECT_EQ(c.byte, CodePageFromUnicode(c.codePage, c.u));
  }
  EXPECT_FALSE(CodePageKnown(437));
  EXPECT_EQ(0u, CodePageToUnicode(437, 0x41)) << "an unknown code page holds nothing";
}

} // namespace
