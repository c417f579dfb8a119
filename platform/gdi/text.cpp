/*
 * text.cpp - text metrics, extents and drawing: GetTextMetrics, GetTextExtent,
 * GetTextExtentPoint, GetTextFace, GetCharWidth, TextOut, ExtTextOut.
 *
 * Text is drawn cell by cell: the background of the cells in exactly the background colour
 * (OPAQUE mode), then each glyph's coverage of the text colour, blended against the
 * background colour (full coverage is exactly the text colour; see GdiTargetInk), then the
 * underline and strikeout rows of the font. Ink stays inside the text's box: the rows of its
 * cells, from its left edge to its right. Extents count every byte as a glyph, tabs included,
 * and drawing advances by exactly the widths the extents add up.
 */
#include <string.h>

#include <algorithm>

#include "gdi_dc.h"
#include "gdi_font.h"
#include "gdi_page_record.h"
#include "gdi_rows.h"
#include "gdi_text.h"
#include "kernel_debug.h"

namespace {

const UINT kHorizontalAlign = TA_LEFT | TA_RIGHT | TA_CENTER;
const UINT kVerticalAlign = TA_TOP | TA_BOTTOM | TA_BASELINE;

/* Narrows the target to the text's own box: no ink outside the cells' rows nor left or
   right of the text, so redrawing a row never leaves ink of a neighbour. */
void ClipToText(GdiTarget* t, int left, int top, long width, int height) {
  t->clipLeft = std::max(t->clipLeft, left);
  t->clipTop = std::max(t->clipTop, top);
  t->clipRight = std::max(t->clipLeft, std::min<int>(t->clipRight, (int)(left + width)));
  t->clipBottom = std::max(t->clipTop, std::min(t->clipBottom, top + height));
}

/* The underline sits two rows below the baseline when the descent has room, the strikeout a
   third of the ascent above the baseline. */
void DrawDecorations(const GdiTarget* t, const TEXTMETRIC& tm, int x, int y, long width,
                     uint32_t pixel) {
  int copy = R2_COPYPEN;
  if (tm.tmUnderlined) {
    int row = tm.tmDescent >= 2 ? y + tm.tmAscent + 1 : y + tm.tmHeight - 1;
    GdiTargetFill(t, x, row, (int)(x + width), row + 1, copy, pixel);
  }
  if (tm.tmStruckOut) {
    int row = y + tm.tmAscent - tm.tmAscent / 3;
    GdiTargetFill(t, x, row, (int)(x + width), row + 1, copy, pixel);
  }
}

long TextWidth(const GdiFont* font, const char* s, int count, const int16_t* advances) {
  if (!advances) return GdiFontTextWidth(font, s, count);
  long width = 0;
  for (int i = 0; i < count; i++) width += advances[i];
  return width;
}

/* Opens hdc for a text call; false (with a warning for bad arguments) when nothing can be
   drawn. */
bool OpenText(HDC hdc, const char* api, LPCSTR s, int count, GdiDC** dc, GdiTarget* t) {
  *dc = GdiDCFromHandle(hdc, api);
  if (!*dc || GdiBadText(api, s, count)) return false;
  return GdiTargetOpen(*dc, t);
}

} // namespace

bool GdiBadText(const char* api, LPCSTR s, int count) {
  if (count >= 0 && (count == 0 || s)) return false;
  Win16Warn(api, "bad string (count %d)", count);
  return true;
}

long GdiTextDraw(GdiDC* dc, const GdiTarget* t, int x, int y, const char* s, int count,
                 const int16_t* advances, const RECT* clip) {
  GdiFont* font = GdiDCFont(dc);
  GdiTarget local = *t;
  if (clip) GdiTargetClipTo(&local, clip);
  long width = TextWidth(font, s, count, advances);
  int left = x + local.originX, top = y + local.originY;
  uint32_t paper = SurfacePixelFromColor(dc->state.bkColor);
  if (dc->state.bkMode == OPAQUE)
    GdiTargetFill(&local, left, top, (int)(left + width), top + font->metrics.tmHeight,
                  R2_COPYPEN, paper);
  uint32_t ink = SurfacePixelFromColor(dc->state.textColor);
  const GdiInk* table = GdiInkFor(ink, paper);
  GdiTarget inked = local; /* glyphs are recorded as glyphs, not as the pixels they set */
  ClipToText(&inked, left, top, width, font->metrics.tmHeight);
  inked.record = nullptr;
  int cellX = left;
  for (int i = 0; i < count; i++) {
    BYTE ch = (BYTE)s[i];
    const GdiGlyph* glyph = GdiFontGlyph(font, ch);
    if (local.record) GdiRecordGlyph(local.record, &inked, font, ch, glyph, cellX, top, ink);
    if (glyph) GdiTargetInk(&inked, glyph, cellX, top, *table);
    cellX += advances ? advances[i] : GdiFontAdvance(font, ch);
  }
  DrawDecorations(&local, font->metrics, left, top, width, ink);
  return width;
}

void GdiTextAlign(GdiDC* dc, const GdiFont* font, long width, int* x, int* y) {
  UINT align = dc->state.textAlign;
  if (align & TA_UPDATECP) {
    *x = dc->state.positionX;
    *y = dc->state.positionY;
  }
  UINT horizontal = align & kHorizontalAlign;
  if (horizontal == TA_RIGHT) *x -= (int)width;
  if (horizontal == TA_CENTER) *x -= (int)(width / 2);
  UINT vertical = align & kVerticalAlign;
  if (vertical == TA_BOTTOM) *y -= font->metrics.tmHeight;
  if (vertical == TA_BASELINE) *y -= font->metrics.tmAscent;
  /* Left-aligned text moves the position past its right end, right-aligned text to its left
     end; centred text leaves it. */
  if ((align & TA_UPDATECP) && horizontal == TA_LEFT) dc->state.positionX = (int)(*x + width);
  if ((align & TA_UPDATECP) && horizontal == TA_RIGHT) dc->state.positionX = *x;
}

/* GetTextMetrics (GDI.93): the selected font's metrics; the digitised aspect is the device's
   resolution. */
extern "C" BOOL WINAPI GetTextMetrics(HDC hdc, LPTEXTMETRIC tm) {
  GdiDC* dc = GdiDCFromHandle(hdc, "GetTextMetrics");
  if (!dc || !tm) return FALSE;
  *tm = GdiDCFont(dc)->metrics;
  int16_t dpi = (int16_t)GetDeviceCaps(hdc, LOGPIXELSX);
  tm->tmDigitizedAspectX = dpi;
  tm->tmDigitizedAspectY = (int16_t)GetDeviceCaps(hdc, LOGPIXELSY);
  return TRUE;
}

/* GetTextExtent (GDI.91): width in the low word, height in the high word; 0 for no bytes. A
   tab is measured as a glyph. */
extern "C" DWORD WINAPI GetTextExtent(HDC hdc, LPCSTR s, int count) {
  GdiDC* dc = GdiDCFromHandle(hdc, "GetTextExtent");
  if (!dc || count <= 0 || !s) return 0;
  GdiFont* font = GdiDCFont(dc);
  return GdiPackExtent(GdiFontTextWidth(font, s, count), font->metrics.tmHeight);
}

/* GetTextExtentPoint (GDI.471): the same as a SIZE; 0 and 0 for no bytes. */
extern "C" BOOL WINAPI GetTextExtentPoint(HDC hdc, LPCSTR s, int count, LPSIZE size) {
  GdiDC* dc = GdiDCFromHandle(hdc, "GetTextExtentPoint");
  if (!dc || !size || count < 0 || (count > 0 && !s)) return FALSE;
  GdiFont* font = GdiDCFont(dc);
  size->cx = (int16_t)GdiFontTextWidth(font, s, count);
  size->cy = (int16_t)(count > 0 ? font->metrics.tmHeight : 0);
  return TRUE;
}

/* GetTextFace (GDI.92): copies at most size - 1 bytes of the face name and a NUL; returns the
   number of bytes copied, NUL excluded (the length + 1 when face is null). */
extern "C" int WINAPI GetTextFace(HDC hdc, int size, LPSTR face) {
  GdiDC* dc = GdiDCFromHandle(hdc, "GetTextFace");
  if (!dc) return 0;
  const char* name = GdiDCFont(dc)->face;
  int length = (int)strlen(name);
  if (!face) return length + 1;
  if (size <= 0) return 0;
  int n = std::min(length, size - 1);
  memcpy(face, name, (size_t)n);
  face[n] = '\0';
  return n;
}

/* GetCharWidth (GDI.350): the advances of bytes first..last into widths. */
extern "C" BOOL WINAPI GetCharWidth(HDC hdc, UINT first, UINT last, LPINT widths) {
  GdiDC* dc = GdiDCFromHandle(hdc, "GetCharWidth");
  if (!dc || !widths || first > last || last > 0xFF) return FALSE;
  GdiFont* font = GdiDCFont(dc);
  for (UINT ch = first; ch <= last; ch++)
    widths[ch - first] = (int16_t)GdiFontAdvance(font, (BYTE)ch);
  return TRUE;
}

/* TextOut (GDI.33): FALSE when the DC draws nothing or count is negative. */
extern "C" BOOL WINAPI TextOut(HDC hdc, int x, int y, LPCSTR s, int count) {
  GdiDC* dc;
  GdiTarget t;
  if (!OpenText(hdc, "TextOut", s, count, &dc, &t)) return FALSE;
  long width = GdiFontTextWidth(GdiDCFont(dc), s, count);
  GdiTextAlign(dc, GdiDCFont(dc), width, &x, &y);
  GdiTextDraw(dc, &t, x, y, s, count, nullptr, nullptr);
  return TRUE;
}

/* ExtTextOut (GDI.351): ETO_OPAQUE fills rect with the background colour first (whatever the
   background mode), ETO_CLIPPED keeps the text inside rect; dx, when given, holds the advance
   of each byte. */
extern "C" BOOL WINAPI ExtTextOut(HDC hdc, int x, int y, UINT options, LPCRECT rect, LPCSTR s,
                                  UINT count, LPINT dx) {
  GdiDC* dc;
  GdiTarget t;
  if (!OpenText(hdc, "ExtTextOut", s, (int)count, &dc, &t)) return FALSE;
  if ((options & ETO_OPAQUE) && rect)
    GdiTargetFill(&t, rect->left + t.originX, rect->top + t.originY, rect->right + t.originX,
                  rect->bottom + t.originY, R2_COPYPEN,
                  SurfacePixelFromColor(dc->state.bkColor));
  if (count == 0) return TRUE;
  GdiFont* font = GdiDCFont(dc);
  GdiTextAlign(dc, font, TextWidth(font, s, (int)count, dx), &x, &y);
  const RECT* clip = (options & ETO_CLIPPED) && rect ? rect : nullptr;
  GdiTextDraw(dc, &t, x, y, s, (int)count, dx, clip);
  return TRUE;
}
