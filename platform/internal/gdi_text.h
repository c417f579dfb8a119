/*
 * gdi_text.h - the text drawing shared by TextOut, ExtTextOut, TabbedTextOut and DrawText.
 */
#ifndef WIN16_GDI_TEXT_H
#define WIN16_GDI_TEXT_H

#include "gdi_dc.h"
#include "gdi_font.h"

/* true, with a warning naming api, when count bytes at s cannot be read: count negative,
   or s null with bytes to read. */
bool GdiBadText(const char* api, LPCSTR s, int count);

/* Draws count bytes of s in the DC's font with the first cell's top-left at logical (x, y):
   each cell is filled with the background colour first when the DC's background mode is
   OPAQUE, then each glyph's ink is blended by its coverage (full coverage is exactly the
   text colour). `advances` (may be null) replaces
   the font's advance of each byte; `clip` (may be null, logical) limits every pixel written.
   Returns the width of the text. */
long GdiTextDraw(GdiDC* dc, const GdiTarget* t, int x, int y, const char* s, int count,
                 const int16_t* advances, const RECT* clip);

/* Moves the logical point (x, y) given to a text call to the top-left of text `width` wide,
   following the DC's text alignment; with TA_UPDATECP the point is the current position,
   and the current position moves past the text. */
void GdiTextAlign(GdiDC* dc, const GdiFont* font, long width, int* x, int* y);

/* width in the low word, height in the high word, as GetTextExtent returns them. */
inline DWORD GdiPackExtent(long width, int height) {
  return MAKELONG((WORD)width, (WORD)height);
}

#endif /* WIN16_GDI_TEXT_H */
