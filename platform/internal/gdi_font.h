/*
 * gdi_font.h - fonts as GDI sees them: a record with the metrics, an advance per byte and a
 * glyph rasteriser, behind one routine table per font engine.
 *
 * The text routines only ever use GdiFontAdvance, GdiFontGlyph, GdiFontOutline and the
 * metrics. Two engines fill a GdiFont: the built-in bitmap font (gdi_builtin_font.h) and
 * outline fonts found on the machine (gdi_outline_font.h).
 * Fonts are in device pixels: the same font object gives the same metrics on the screen and
 * on the printer.
 *
 * Invariants: metrics.tmHeight >= 1, metrics.tmAscent + metrics.tmDescent == tmHeight;
 * every advance is a whole number of pixels >= 0, and drawing moves by exactly it; an
 * advance once in the font's table and a cached glyph never change for the font's life
 * (glyphs of very large cells are not cached: they are rasterised again into one scratch
 * glyph).
 *
 * Measuring is the hot path of wrapping and drawing: a run's width is a sum over the font's
 * table of the 256 advances of its code page, each found once, on first use. Finding one
 * makes the byte's glyph as well (the engine loads the glyph for either), unless the font's
 * cells are too large to cache.
 */
#ifndef WIN16_GDI_FONT_H
#define WIN16_GDI_FONT_H

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "windows.h"

/* The largest cell height or width accepted, in pixels; CreateFont refuses larger. */
#define GDI_FONT_MAX_PIXELS 4096

/* One glyph's ink: a coverage bitmap placed relative to the cell's top-left corner, and a
   list of its inked pixels made when it is first drawn whole (gdi_rows.h), so drawing an
   unclipped glyph visits only the pixels that take ink, with the pixel each lays on the
   background already blended for the colours last used. */
struct GdiGlyph {
  int left;                      /* x of the bitmap's first column, from the cell's left */
  int top;                       /* y of the bitmap's first row, from the cell's top */
  int width;                     /* >= 0 */
  int height;                    /* >= 0 */
  std::vector<uint8_t> coverage; /* width * height, row-major; 0 = none .. 255 = full ink */
  /* One inked pixel of the list: where it lands, in pixels from the bitmap's first pixel
     with rows inkStride pixels apart, and what it lays on the background. */
  struct InkDot {
    int32_t offset;
    uint32_t pixel;
  };
  mutable std::vector<uint8_t> inkCoverage; /* the nonzero coverage values, in bitmap order */
  mutable std::vector<InkDot> inkDots;      /* one for each, in the same order */
  mutable int inkStride = 0;                /* 0 until the list is made */
  mutable bool dotsBlended = false;         /* the dots' pixels are those of the last pair */
  mutable uint32_t pixelsInk = 0;           /* of text and background colours drawn with */
  mutable uint32_t pixelsPaper = 0;
};

/* An outline font's face as a vector output (the PDF writer) draws it. Immutable once made;
   shared by the font and by every recorded page that drew with it. */
struct GdiOutlineFace {
  std::string file;   /* the font file */
  int index;          /* the face within the file */
  double pixelSize;   /* em height in device pixels */
  double xScale;      /* horizontal stretch (a requested average width), 1 = none */
  double slant;       /* synthetic oblique: x moves by slant * height above the baseline */
  bool embolden;      /* synthetic bold */
};

struct GdiFont;

/* What an engine provides. All routines take a font the engine itself filled in. */
struct GdiFontEngine {
  const char* name;
  /* Advance width of byte ch, >= 0 (asked once per byte: the font keeps it). */
  int (*advance)(const GdiFont* font, BYTE ch);
  /* Fills glyph with the ink of ch and *advance with its advance (the one `advance`
     gives); false when memory runs out. */
  bool (*rasterise)(const GdiFont* font, BYTE ch, GdiGlyph* glyph, int* advance);
  /* The outline face and glyph index that draw ch, for vector output; null for engines
     whose glyphs are bitmaps only. */
  bool (*outline)(const GdiFont* font, BYTE ch, std::shared_ptr<const GdiOutlineFace>* face,
                  uint32_t* glyphIndex);
  /* Frees engineData; may be null. */
  void (*release)(GdiFont* font);
};

struct GdiFont {
  LOGFONT request;                      /* as given to CreateFont, face NUL-terminated */
  TEXTMETRIC metrics;                   /* device pixels; the aspect fields are set per DC */
  char face[LF_FACESIZE];               /* what GetTextFace reports */
  const GdiFontEngine* engine;          /* never null */
  void* engineData;                     /* the engine's own */
  mutable int16_t advances[256];        /* each byte's advance, -1 until first asked */
  std::unique_ptr<GdiGlyph> cache[256]; /* rasterised glyphs, filled on first use */
  std::unique_ptr<GdiGlyph> scratch;    /* the last glyph of a cell too large to cache */
};

/* A font for the request: a face beginning with "Fixed" or the face "System" gives the
   built-in font (gdi_builtin_font.h); any other face the outline font the machine's font
   matcher picks for it, or the built-in font when it finds none. Null when the request is
   out of range or memory runs out. The face name is read up to LF_FACESIZE bytes. */
GdiFont* GdiFontCreate(const LOGFONT* request);
/* The built-in font as the stock fonts use it: 16 pixels high, 8 wide, face "System". */
GdiFont* GdiFontCreateStock(void);
void GdiFontDestroy(GdiFont* font);

/* The engine's advance of ch, kept in the font's table. */
int GdiFontMeasureAdvance(const GdiFont* font, BYTE ch);

inline int GdiFontAdvance(const GdiFont* font, BYTE ch) {
  int advance = font->advances[ch];
  return advance >= 0 ? advance : GdiFontMeasureAdvance(font, ch);
}
/* Makes the glyph of ch (GdiFontGlyph when it is not cached yet). */
const GdiGlyph* GdiFontMakeGlyph(GdiFont* font, BYTE ch);
/* The glyph of ch; null when memory runs out. Valid until the next call for the same font
   (cached glyphs stay valid for the font's life). */
inline const GdiGlyph* GdiFontGlyph(GdiFont* font, BYTE ch) {
  if (font->cache[ch]) return font->cache[ch].get();
  return GdiFontMakeGlyph(font, ch);
}
/* The outline glyph of ch for vector output; false for the built-in font. */
inline bool GdiFontOutline(const GdiFont* font, BYTE ch,
                           std::shared_ptr<const GdiOutlineFace>* face, uint32_t* glyphIndex) {
  return font->engine->outline && font->engine->outline(font, ch, face, glyphIndex);
}
/* Sum of the advances of count bytes of s (count >= 0). */
inline long GdiFontTextWidth(const GdiFont* font, const char* s, int count) {
  long width = 0;
  for (int i = 0; i < count; i++) width += GdiFontAdvance(font, (BYTE)s[i]);
  return width;
}

#endif /* WIN16_GDI_FONT_H */
