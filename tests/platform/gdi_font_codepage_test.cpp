// Code pages: which Unicode character a byte stands for in each character set's code page,
// bytes a code page leaves undefined, and character sets without a table of their own.
#include <map>

#include <gtest/gtest.h>

#include "platform/internal/gdi_codepage.h"

namespace {

struct ByteCase {
  int codePage;
  BYTE byte;
  uint32_t unicode; // 0 = undefined
};

// A handful of bytes per code page, from the published tables.
const ByteCase kBytes[] = {
    {1252, 0x41, 0x0041}, {1252, 0x80, 0x20AC}, {1252, 0x8A, 0x0160}, {1252, 0x9F, 0x0178},
    {1252, 0xE9, 0x00E9}, {1252, 0x81, 0},      {1252, 0x9D, 0},      {1252, 0xFF, 0x00FF},
    {1250, 0x8A, 0x0160}, {1250, 0x9E, 0x017E}, {1250, 0xB9, 0x0105}, {1250, 0xC8, 0x010C},
    {1250, 0xF8, 0x0159}, {1250, 0xD9, 0x016E}, {1250, 0xFF, 0x02D9}, {1250, 0x83, 0},
    {1251, 0x80, 0x0402}, {1251, 0xA8, 0x0401}, {1251, 0xB8, 0x0451}, {1251, 0xB9, 0x2116},
    {1251, 0xC0, 0x0410}, {1251, 0xDF, 0x042F}, {1251, 0xFF, 0x044F}, {1251, 0x98, 0},
    {1253, 0xA2, 0x0386}, {1253, 0xC1, 0x0391}, {1253, 0xD3, 0x03A3}, {1253, 0xF2, 0x03C2},
    {1253, 0xF9, 0x03C9}, {1253, 0xD2, 0},      {1253, 0xFF, 0},      {1253, 0xAA, 0},
    {1254, 0xD0, 0x011E}, {1254, 0xDD, 0x0130}, {1254, 0xDE, 0x015E}, {1254, 0xF0, 0x011F},
    {1254, 0xFD, 0x0131}, {1254, 0xFE, 0x015F}, {1254, 0xE7, 0x00E7}, {1254, 0x8E, 0},
    {1257, 0xC0, 0x0104}, {1257, 0xD0, 0x0160}, {1257, 0xE8, 0x010D}, {1257, 0xEB, 0x0117},
    {1257, 0xFB, 0x016B}, {1257, 0xA8, 0x00D8}, {1257, 0xFF, 0x02D9}, {1257, 0xA1, 0},
};

TEST(GdiCodePage, BytesMapToThePublishedCharacters) {
  for (const ByteCase& c : kBytes) {
    SCOPED_TRACE(testing::Message() << c.codePage << " byte 0x" << std::hex << (int)c.byte);
    EXPECT_EQ(c.unicode, GdiCodePageToUnicode(c.codePage, c.byte));
  }
}

TEST(GdiCodePage, AsciiIsTheSameInEveryCodePage) {
  for (int codePage : {1250, 1251, 1252, 1253, 1254, 1257}) {
    SCOPED_TRACE(codePage);
    for (int ch = 0; ch < 0x80; ch++) ASSERT_EQ((uint32_t)ch, GdiCodePageToUnicode(codePage, (BYTE)ch));
  }
}

// A table typed with a slip usually gives one character twice.
TEST(GdiCodePage, NoCharacterHasTwoBytes) {
  for (int codePage : {1250, 1251, 1252, 1253, 1254, 1257}) {
    SCOPED_TRACE(codePage);
    std::map<uint32_t, int> seen;
    for (int ch = 0x80; ch <= 0xFF; ch++) {
      uint32_t u = GdiCodePageToUnicode(codePage, (BYTE)ch);
      if (u == 0) continue;
      EXPECT_GE(u, 0x80u) << "byte " << ch << " maps into ASCII";
      EXPECT_TRUE(seen.emplace(u, ch).second) << "U+" << std::hex << u << " twice";
    }
  }
}

TEST(GdiCodePage, CharacterSetsSelectTheirCodePages) {
  struct SetCase {
    BYTE charSet;
    int codePage;
    const char* language;
  };
  const SetCase cases[] = {
      {ANSI_CHARSET, 1252, nullptr},   {EASTEUROPE_CHARSET, 1250, "cs"},
      {RUSSIAN_CHARSET, 1251, "ru"},   {GREEK_CHARSET, 1253, "el"},
      {TURKISH_CHARSET, 1254, "tr"},   {BALTIC_CHARSET, 1257, "lt"},
      {DEFAULT_CHARSET, 1252, nullptr}, {SHIFTJIS_CHARSET, 1252, nullptr},
      {OEM_CHARSET, 1252, nullptr},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE((int)c.charSet);
    EXPECT_EQ(c.codePage, GdiCodePageOfCharSet(c.charSet));
    const char* language = GdiCodePageLanguage(c.codePage);
    if (c.language) {
      ASSERT_NE(nullptr, language);
      EXPECT_STREQ(c.language, language);
    } else {
      EXPECT_EQ(nullptr, language);
    }
  }
  EXPECT_EQ(0x20ACu, GdiCodePageToUnicode(437, 0x80)) << "a code page without a table reads as 1252";
}

} // namespace
