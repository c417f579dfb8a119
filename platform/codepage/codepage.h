/*
 * codepage.h - the Windows code pages 1250 to 1257: which Unicode character each byte
 * stands for, and which byte holds a character. One source for the platform's fonts and for
 * the hosts' text conversion, so that both read a byte alike.
 *
 * The tables are built once, on first use, from the C library's iconv converters
 * (CP1250 ... CP1257), one byte at a time. Bytes 0x00..0x7F are ASCII in every code page;
 * a byte the code page leaves undefined maps to 0. When the C library lacks a converter the
 * upper half of that code page stays undefined and CodePageAvailable says so.
 */
#ifndef WIN16_CODEPAGE_H
#define WIN16_CODEPAGE_H

#include <stdint.h>

/* True for 1250..1257. */
bool CodePageKnown(int codePage);

/* True when the code page's table could be built (a known code page whose iconv converter
   exists). */
bool CodePageAvailable(int codePage);

/* The Unicode character of byte ch in codePage; 0 when the code page leaves it undefined
   or is not known (ASCII bytes map to themselves in every known code page). */
uint32_t CodePageToUnicode(int codePage, uint8_t ch);

/* The byte that holds character u in codePage, or -1 when the code page has none. U+0000
   has none. */
int CodePageFromUnicode(int codePage, uint32_t u);

#endif /* WIN16_CODEPAGE_H */
