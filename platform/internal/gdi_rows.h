/*
 * gdi_rows.h - the raster's inner loops: whole rectangles of pixels filled, copied or inked
 * at once, one routine per kind of operation and one tight loop per raster code.
 *
 * Callers clip first: a GdiRows block lies inside its surface and inside every clip the
 * drawing call has (the DC's clip rectangle, one rectangle of the paint region, the text's
 * box), so these routines write every pixel they are given. Solid fills and plain copies
 * are pixman's (pixman_fill) or whole-row moves; the raster codes pixman lacks (inversion,
 * XOR pens and the other ROP2 codes) are loops over rows with the code chosen once per
 * block. Nothing here calls a function per pixel.
 *
 * Every pixel written is counted in gdiPixelsWritten (HostPixelsWritten).
 */
#ifndef WIN16_GDI_ROWS_H
#define WIN16_GDI_ROWS_H

#include <stdint.h>

#include "gdi_font.h"

/* A rectangle of pixels: `height` rows of `width` pixels, `stride` pixels apart, the first
   at `first`. width and height may be 0 (nothing to do). */
struct GdiRows {
  uint32_t* first;
  int stride;
  int width;
  int height;
};

/* Each pixel d becomes rop2(d, src) (R2_BLACK..R2_WHITE, 0x00RRGGBB pixels); other codes
   change nothing. */
void GdiRowsFill(const GdiRows& dest, int rop2, uint32_t src);

/* Each pixel d becomes rop2(d, s) for the source pixel s at the same place of `source`
   (rows srcStride apart), which may overlap dest in the same surface: every source pixel
   is read before the write that could change it. */
void GdiRowsCopy(const GdiRows& dest, const uint32_t* source, int srcStride, int rop2);

/* Text ink for one pair of text and background colours: blended[c] is the pixel that
   coverage c lays on the background (rounded per channel, coverage 255 is the ink). Made
   once for each pair a text call uses (the last pair is kept). */
struct GdiInk {
  uint32_t ink;
  uint32_t paper;
  uint32_t blended[256];
};
const GdiInk* GdiInkFor(uint32_t ink, uint32_t paper);

/* Lays the glyph's ink on dest, whose first pixel is the glyph bitmap's pixel (glyphX,
   glyphY) and which lies within the bitmap: a pixel of coverage c takes, channel by
   channel, blended[c] where that is at least as near to the ink as the pixel already is.
   So text drawn twice leaves what it left once, and on the background a pixel becomes
   exactly blended[c]. A glyph drawn whole visits only its inked pixels. */
void GdiRowsInk(const GdiRows& dest, const GdiGlyph& glyph, int glyphX, int glyphY,
                const GdiInk& ink);

#endif /* WIN16_GDI_ROWS_H */
