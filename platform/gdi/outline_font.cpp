/*
 * outline_font.cpp - the outline font engine: a FreeType face sized to the request, its
 * metrics, whole-pixel advances and anti-aliased glyphs.
 *
 * Vertical metrics follow the face's Windows ascent and descent (OS/2 usWinAscent and
 * usWinDescent, the hhea values when the face has none): a positive height is the cell
 * (ascent + descent), a negative one the em, and the internal leading is what the cell has
 * beyond the em. Glyphs are hinted lightly (vertically only) and rendered in 256 levels of
 * grey; each advance is FreeType's advance rounded to whole pixels, and both measuring and
 * drawing use that one value (the font's table keeps each byte's once asked).
 *
 * Notes: one FreeType library serves every font of the process; each font has its own
 * face object, since the size belongs to the face.
 */
#include <math.h>
#include <string.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <memory>
#include <new>

#include "gdi_codepage.h"
#include "gdi_outline_font.h"

namespace {

const int kDefaultCellHeight = 16;
const FT_Int32 kLoadFlags = FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP;

struct OutlineData {
  FT_Face face;
  std::shared_ptr<const GdiOutlineFace> vector; /* the same face for vector output */
  int codePage;                                 /* how bytes map to characters */
  bool symbol;                                  /* a symbol face: byte ch is 0xF000 + ch */
  int ascent;                                   /* baseline, pixels below the cell's top */
};

FT_Library Library() {
  static FT_Library library = nullptr;
  static bool tried = false;
  if (!tried) {
    tried = true;
    if (FT_Init_FreeType(&library) != 0) library = nullptr;
  }
  return library;
}

OutlineData* DataOf(const GdiFont* font) {
  return (OutlineData*)font->engineData;
}

FT_UInt GlyphOfChar(const OutlineData* d, uint32_t cp) {
  return cp ? FT_Get_Char_Index(d->face, cp) : 0;
}

FT_UInt GlyphOfByte(const OutlineData* d, BYTE ch) {
  if (d->symbol) return FT_Get_Char_Index(d->face, 0xF000 + ch);
  return GlyphOfChar(d, GdiCodePageToUnicode(d->codePage, ch));
}

/* Loads a glyph into the face's slot, emboldened when the font asks for it. */
bool LoadGlyph(const OutlineData* d, FT_UInt glyph) {
  if (FT_Load_Glyph(d->face, glyph, kLoadFlags) != 0) return false;
  if (d->vector->embolden) FT_GlyphSlot_Embolden(d->face->glyph);
  return true;
}

int SlotAdvance(FT_GlyphSlot slot) {
  return std::max(0, (int)((slot->advance.x + 32) >> 6));
}

/* Copies the rendered bitmap of the slot into glyph, placed against the cell's top. */
bool CopyBitmap(const OutlineData* d, FT_GlyphSlot slot, GdiGlyph* glyph) {
  const FT_Bitmap& b = slot->bitmap;
  glyph->left = slot->bitmap_left;
  glyph->top = d->ascent - slot->bitmap_top;
  glyph->width = (int)b.width;
  glyph->height = (int)b.rows;
  try {
    glyph->coverage.assign((size_t)glyph->width * glyph->height, 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  for (int y = 0; y < glyph->height; y++) {
    const unsigned char* row = b.buffer + (ptrdiff_t)y * b.pitch;
    uint8_t* out = glyph->coverage.data() + (size_t)y * glyph->width;
    for (int x = 0; x < glyph->width; x++) {
      if (b.pixel_mode == FT_PIXEL_MODE_MONO)
        out[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
      else if (b.pixel_mode == FT_PIXEL_MODE_GRAY)
        out[x] = row[x];
    }
  }
  return true;
}

/* Renders glyph index g; the advance into *advance. */
bool RenderGlyph(const OutlineData* d, FT_UInt g, GdiGlyph* glyph, int* advance) {
  if (!LoadGlyph(d, g)) return false;
  FT_GlyphSlot slot = d->face->glyph;
  *advance = SlotAdvance(slot);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) return false;
  return CopyBitmap(d, slot, glyph);
}

int OutlineAdvance(const GdiFont* font, BYTE ch) {
  const OutlineData* d = DataOf(font);
  return LoadGlyph(d, GlyphOfByte(d, ch)) ? SlotAdvance(d->face->glyph) : 0;
}

bool OutlineRasterise(const GdiFont* font, BYTE ch, GdiGlyph* glyph, int* advance) {
  const OutlineData* d = DataOf(font);
  return RenderGlyph(d, GlyphOfByte(d, ch), glyph, advance);
}

bool OutlineGlyph(const GdiFont* font, BYTE ch, std::shared_ptr<const GdiOutlineFace>* face,
                  uint32_t* glyphIndex) {
  const OutlineData* d = DataOf(font);
  *face = d->vector;
  *glyphIndex = GlyphOfByte(d, ch);
  return true;
}

void OutlineRelease(GdiFont* font) {
  OutlineData* d = DataOf(font);
  if (!d) return;
  FT_Done_Face(d->face);
  delete d;
  font->engineData = nullptr;
}

const GdiFontEngine kOutlineEngine = {"outline", OutlineAdvance, OutlineRasterise, OutlineGlyph,
                                      OutlineRelease};

/* The face's Windows ascent and descent in font units, both >= 0, their sum > 0. */
void WindowsExtent(FT_Face face, long* ascent, long* descent) {
  const TT_OS2* os2 = (const TT_OS2*)FT_Get_Sfnt_Table(face, FT_SFNT_OS2);
  *ascent = os2 && os2->version != 0xFFFF ? os2->usWinAscent : face->ascender;
  *descent = os2 && os2->version != 0xFFFF ? os2->usWinDescent : -face->descender;
  if (*ascent + *descent <= 0) {
    *ascent = face->ascender;
    *descent = -face->descender;
  }
  if (*ascent < 0 || *descent < 0 || *ascent + *descent <= 0) {
    *ascent = face->units_per_EM * 4 / 5;
    *descent = face->units_per_EM - *ascent;
  }
}

/* The vertical metrics of the request: em size in pixels, ascent and descent in whole
   pixels. */
struct VerticalSize {
  double em;
  int ascent;
  int descent;
};

VerticalSize SizeFor(FT_Face face, int lfHeight) {
  long up, down;
  WindowsExtent(face, &up, &down);
  double units = face->units_per_EM;
  VerticalSize size;
  int cell = lfHeight > 0 ? lfHeight : kDefaultCellHeight;
  if (lfHeight < 0) {
    size.em = -lfHeight;
    size.ascent = (int)lround(up * size.em / units);
    size.descent = (int)lround(down * size.em / units);
  } else {
    size.em = cell * units / (up + down);
    size.ascent = (int)lround((double)cell * up / (up + down));
    size.descent = cell - size.ascent;
  }
  if (size.ascent + size.descent < 1) size.ascent = 1;
  return size;
}

/* The font's average width in pixels at the face's current size. */
int AverageWidth(const OutlineData* d) {
  FT_Face face = d->face;
  const TT_OS2* os2 = (const TT_OS2*)FT_Get_Sfnt_Table(face, FT_SFNT_OS2);
  if (os2 && os2->version != 0xFFFF && os2->xAvgCharWidth > 0)
    return std::max(1, (int)lround(os2->xAvgCharWidth * face->size->metrics.x_ppem /
                                   (double)face->units_per_EM));
  FT_UInt x = GlyphOfChar(d, 'x');
  return std::max(1, LoadGlyph(d, x) ? SlotAdvance(face->glyph) : 1);
}

/* Line gap the face asks for beyond its Windows extent, in pixels. */
int ExternalLeading(FT_Face face, double em) {
  const TT_HoriHeader* hhea = (const TT_HoriHeader*)FT_Get_Sfnt_Table(face, FT_SFNT_HHEA);
  if (!hhea) return 0;
  long up, down;
  WindowsExtent(face, &up, &down);
  long gap = hhea->Line_Gap - ((up + down) - (hhea->Ascender - hhea->Descender));
  return gap > 0 ? (int)lround(gap * em / face->units_per_EM) : 0;
}

bool SetSize(FT_Face face, double xEm, double yEm) {
  return FT_Set_Char_Size(face, (FT_F26Dot6)lround(xEm * 64), (FT_F26Dot6)lround(yEm * 64), 72,
                          72) == 0;
}

void FillMetrics(GdiFont* font, const OutlineData* d, const VerticalSize& size, int average,
                 const GdiFontMatch& match) {
  TEXTMETRIC& tm = font->metrics;
  FT_Face face = d->face;
  tm.tmHeight = (int16_t)(size.ascent + size.descent);
  tm.tmAscent = (int16_t)size.ascent;
  tm.tmDescent = (int16_t)size.descent;
  tm.tmInternalLeading = (int16_t)std::max(0, tm.tmHeight - (int)lround(size.em));
  tm.tmExternalLeading = (int16_t)ExternalLeading(face, size.em);
  tm.tmAveCharWidth = (int16_t)average;
  int widest = (int)lround(face->max_advance_width * face->size->metrics.x_ppem /
                           (double)face->units_per_EM);
  tm.tmMaxCharWidth = (int16_t)std::max(widest, average);
  int weight = match.embolden ? std::max<int>(font->request.lfWeight, FW_BOLD) : match.weight;
  tm.tmWeight = (int16_t)weight;
  tm.tmItalic = match.italic || match.slant != 0.0 ? 1 : 0;
  tm.tmFirstChar = 0x1E;
  tm.tmLastChar = 0xFF;
  tm.tmDefaultChar = 0x1F;
  tm.tmBreakChar = ' ';
  BYTE family = font->request.lfPitchAndFamily & 0xF0;
  tm.tmPitchAndFamily = (BYTE)(family | TMPF_VECTOR | TMPF_TRUETYPE |
                               (match.monospace ? 0 : TMPF_FIXED_PITCH));
  tm.tmOverhang = 0;
  tm.tmDigitizedAspectX = 96;
  tm.tmDigitizedAspectY = 96;
}

/* Opens and sizes the face; null on any failure. */
OutlineData* OpenFace(const GdiFontMatch& match, const LOGFONT* request, VerticalSize* size,
                      int* average) {
  FT_Library library = Library();
  FT_Face face = nullptr;
  if (!library || FT_New_Face(library, match.file.c_str(), match.index, &face) != 0) return nullptr;
  OutlineData* d = new (std::nothrow) OutlineData();
  if (!d || !FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
    delete d;
    FT_Done_Face(face);
    return nullptr;
  }
  d->face = face;
  d->symbol = FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0 &&
              FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL) == 0;
  d->codePage = GdiCodePageOfCharSet(request->lfCharSet);
  *size = SizeFor(face, request->lfHeight);
  d->ascent = size->ascent;
  double xScale = 1.0;
  bool sized = SetSize(face, size->em, size->em);
  *average = sized ? AverageWidth(d) : 1;
  if (sized && request->lfWidth != 0) {
    xScale = std::abs(request->lfWidth) / (double)*average;
    sized = SetSize(face, size->em * xScale, size->em);
    *average = std::abs(request->lfWidth);
  }
  GdiOutlineFace vector = {match.file, match.index, size->em, xScale, match.slant, match.embolden};
  try {
    if (sized) d->vector = std::make_shared<const GdiOutlineFace>(vector);
  } catch (const std::bad_alloc&) {
    sized = false;
  }
  if (!sized) {
    FT_Done_Face(face);
    delete d;
    return nullptr;
  }
  return d;
}

} // namespace

bool GdiOutlineFontInit(GdiFont* font, const GdiFontMatch& match) {
  VerticalSize size;
  int average;
  OutlineData* d = OpenFace(match, &font->request, &size, &average);
  if (!d) return false;
  if (match.slant != 0.0) {
    FT_Matrix shear = {0x10000, (FT_Fixed)lround(match.slant * 0x10000), 0, 0x10000};
    FT_Set_Transform(d->face, &shear, nullptr);
  }
  font->engine = &kOutlineEngine;
  font->engineData = d;
  FillMetrics(font, d, size, average, match);
  return true;
}

bool GdiOutlineRenderChar(const GdiFont* font, uint32_t cp, GdiGlyph* glyph, int* advance) {
  if (font->engine != &kOutlineEngine) return false;
  const OutlineData* d = DataOf(font);
  return RenderGlyph(d, GlyphOfChar(d, cp), glyph, advance);
}
