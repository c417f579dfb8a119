/*
 * gdi_codepage.h - the Windows code pages behind the fonts' character sets: which Unicode
 * character each byte of a text stands for.
 *
 * Bytes 0x00..0x7F are ASCII in every code page; 0x80..0xFF come from the code page library's
 * tables (codepage.h). A byte a code page leaves undefined maps to 0 (the font's missing-glyph
 * shape).
 * A character set without a table of its own is read as Western (1252).
 */
#ifndef WIN16_GDI_CODEPAGE_H
#define WIN16_GDI_CODEPAGE_H

#include <stdint.h>

#include "windows.h"

/* The code page a font's lfCharSet selects: 1250 ... 1257. */
int GdiCodePageOfCharSet(BYTE charSet);

/* The Unicode character of byte ch in code page codePage (one GdiCodePageOfCharSet
   returns; any other reads as 1252); 0 when the code page leaves the byte undefined. */
uint32_t GdiCodePageToUnicode(int codePage, BYTE ch);

/* A language whose letters the code page carries, as a font matcher's language tag ("cs",
   "ru", ...); null for Western, which every font covers. */
const char* GdiCodePageLanguage(int codePage);

#endif /* WIN16_GDI_CODEPAGE_H */
