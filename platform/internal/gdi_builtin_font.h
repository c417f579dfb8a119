/*
 * gdi_builtin_font.h - the built-in fixed-pitch bitmap font.
 *
 * Every printable ASCII character (0x20..0x7E) has a master drawn on a grid of
 * GDI_GLYPH_COLUMNS x GDI_GLYPH_ROWS: rows 0..6 stand on the baseline, rows 7..8 are the
 * descender. A font of any cell size samples the master nearest-neighbour into the cell,
 * keeping one clear pixel at the left, right and top of the cell and at its bottom, the body
 * rows above the baseline (the ascent), the descender rows below it. Every other byte draws
 * a hollow box. No glyph sets half the pixels of its cell.
 */
#ifndef WIN16_GDI_BUILTIN_FONT_H
#define WIN16_GDI_BUILTIN_FONT_H

#include <stdint.h>

#include "gdi_font.h"

#define GDI_GLYPH_COLUMNS 5
#define GDI_GLYPH_ROWS 9
#define GDI_GLYPH_BODY_ROWS 7 /* rows above the baseline; the rest is the descender */

/* The master of ch: GDI_GLYPH_ROWS row masks, bit (GDI_GLYPH_COLUMNS - 1 - column) set where
   the column has ink; null when ch is not printable ASCII. */
const uint8_t* GdiGlyphMaster(BYTE ch);

/* Makes font the built-in font with a cell of width x height pixels (both >= 1): ascent
   13/16 of the height rounded down, the rest descent, no leading, every advance `width`.
   Sets the engine and the metrics; the caller fills request and face. */
void GdiBuiltinFontInit(GdiFont* font, int height, int width, int weight);

#endif /* WIN16_GDI_BUILTIN_FONT_H */
