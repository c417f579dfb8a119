/*
 * codepages.cpp - which code page a font's character set reads its bytes in, and a
 * language that code page serves (for the font matcher). The tables themselves come from
 * the code page library (codepage.h), which the hosts' text conversion shares.
 */
#include "gdi_codepage.h"

#include "codepage.h"
#include "kernel_debug.h"

namespace {

struct CharSetCodePage {
  BYTE charSet;
  int codePage;
  const char* language; /* a language of the code page; null for Western */
};

const CharSetCodePage kCodePages[] = {
    {ANSI_CHARSET, 1252, nullptr},  {EASTEUROPE_CHARSET, 1250, "cs"}, {RUSSIAN_CHARSET, 1251, "ru"},
    {GREEK_CHARSET, 1253, "el"},    {TURKISH_CHARSET, 1254, "tr"},    {HEBREW_CHARSET, 1255, "he"},
    {ARABIC_CHARSET, 1256, "ar"},   {BALTIC_CHARSET, 1257, "lt"},
};

const CharSetCodePage& Western() {
  return kCodePages[0];
}

const CharSetCodePage& ByCodePage(int codePage) {
  for (const CharSetCodePage& entry : kCodePages)
    if (entry.codePage == codePage) return entry;
  return Western();
}

} // namespace

int GdiCodePageOfCharSet(BYTE charSet) {
  for (const CharSetCodePage& entry : kCodePages)
    if (entry.charSet == charSet) return entry.codePage;
  return Western().codePage;
}

uint32_t GdiCodePageToUnicode(int codePage, BYTE ch) {
  int page = ByCodePage(codePage).codePage;
  static bool warned[8];
  if (!CodePageAvailable(page) && !warned[page - 1250]) {
    warned[page - 1250] = true;
    Win16Warn("CreateFont", "code page %d is missing from the C library; its upper half reads as undefined", page);
  }
  return CodePageToUnicode(page, ch);
}

const char* GdiCodePageLanguage(int codePage) {
  return ByCodePage(codePage).language;
}
