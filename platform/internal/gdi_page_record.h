/*
 * gdi_page_record.h - what was drawn on a printer page, in order, for output as vectors:
 * solid rectangles, outline glyphs and the bitmaps of built-in glyphs.
 *
 * The page surface stays the truth (PNG pages and GetPixel read it); the record is a second
 * account of the same drawing. Anything it cannot express as such shapes (a raster
 * operation that reads the page, pixels moved or copied from a surface, too many shapes)
 * marks the page rasterOnly, and the PDF then shows the page's image instead.
 *
 * Invariants: ops is empty when rasterOnly; coordinates are device pixels of the page;
 * every op lies inside the page and inside the clip it was drawn with.
 */
#ifndef WIN16_GDI_PAGE_RECORD_H
#define WIN16_GDI_PAGE_RECORD_H

#include <stdint.h>

#include <memory>
#include <vector>

#include "gdi_dc.h"
#include "gdi_font.h"

enum GdiPageOpKind : uint8_t {
  GDI_PAGE_FILL = 1, /* a solid rectangle */
  GDI_PAGE_GLYPH,    /* an outline glyph */
  GDI_PAGE_MASK,     /* a coverage bitmap in one colour */
};

struct GdiPageOp {
  GdiPageOpKind kind;
  uint32_t pixel; /* the colour, 0x00RRGGBB */
  int left;       /* FILL: the rectangle [left, right) x [top, bottom); else the clip box */
  int top;
  int right;
  int bottom;
  int x;                                       /* GLYPH: pen x; MASK: the bitmap's left */
  int y;                                       /* GLYPH: baseline y; MASK: the bitmap's top */
  uint32_t glyphIndex;                         /* GLYPH */
  std::shared_ptr<const GdiOutlineFace> face;  /* GLYPH */
  std::shared_ptr<const GdiGlyph> mask;        /* MASK: only its coverage and size are used */
};

struct GdiPageRecord {
  std::vector<GdiPageOp> ops;
  bool rasterOnly; /* the page cannot be told as shapes: output its image */
};

/* Forgets everything: a blank page. */
void GdiRecordReset(GdiPageRecord* record);
/* The page cannot be told as shapes any more (until the next reset). */
void GdiRecordRaster(GdiPageRecord* record);
/* A fill of [left, right) x [top, bottom), already clipped, with a binary raster code:
   solid codes (copy, black, white) become a rectangle, joined to the previous one when they
   continue it; no-ops are left out; any other operation makes the page rasterOnly. */
void GdiRecordFill(GdiPageRecord* record, int left, int top, int right, int bottom,
                   int rop2, uint32_t src);
/* One glyph: an outline one when the font has outlines, else the glyph's bitmap at
   (cellX + left, cellY + top); clipped to the target's clip. */
void GdiRecordGlyph(GdiPageRecord* record, const GdiTarget* t, const GdiFont* font, BYTE ch,
                    const GdiGlyph* glyph, int cellX, int cellY, uint32_t pixel);

#endif /* WIN16_GDI_PAGE_RECORD_H */
