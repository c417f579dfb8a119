/*
 * builtin_font.cpp - the built-in font engine: fixed advances and glyphs sampled from the
 * masters of glyph_sheet.cpp into a cell of any size.
 *
 * The cell keeps a clear border of one pixel; the master's body rows fill the rows from 1
 * to the baseline (the ascent), its descender rows the rows from the baseline to the last
 * but one. Sampling takes the master pixel under the centre of each cell pixel, so a
 * doubled master row or column is spread evenly. Bold (weight >= 700) widens every stroke by
 * one pixel to the right.
 */
#include "gdi_builtin_font.h"

namespace {

int BuiltinAdvance(const GdiFont* font, BYTE) {
  return font->metrics.tmAveCharWidth;
}

/* Master index under the centre of pixel `i` of `count` pixels spread over `masterCount`. */
int SampleIndex(int i, int count, int masterCount) {
  return ((2 * i + 1) * masterCount) / (2 * count);
}

/* Master row under cell row y, or -1 for a border row. */
int MasterRow(int y, int height, int ascent) {
  if (y < 1 || y >= height - 1) return -1;
  if (y < ascent) return SampleIndex(y - 1, ascent - 1, GDI_GLYPH_BODY_ROWS);
  return GDI_GLYPH_BODY_ROWS +
         SampleIndex(y - ascent, height - 1 - ascent, GDI_GLYPH_ROWS - GDI_GLYPH_BODY_ROWS);
}

void SampleMaster(const uint8_t* master, int width, int height, int ascent, uint8_t* ink) {
  int innerWidth = width - 2;
  for (int y = 0; y < height; y++) {
    int row = MasterRow(y, height, ascent);
    if (row < 0) continue;
    for (int x = 1; x <= innerWidth; x++) {
      int col = SampleIndex(x - 1, innerWidth, GDI_GLYPH_COLUMNS);
      if (master[row] & (1u << (GDI_GLYPH_COLUMNS - 1 - col))) ink[(size_t)y * width + x] = 1;
    }
  }
}

/* Widens each stroke one pixel to the right, staying inside the border. */
void Embolden(int width, int height, uint8_t* ink) {
  for (int y = 0; y < height; y++) {
    uint8_t* row = ink + (size_t)y * width;
    for (int x = width - 2; x >= 2; x--)
      if (row[x - 1]) row[x] = 1;
  }
}

/* The outline of the box from (1, 1) to the last column before the border and the last row
   above the baseline (or above the border when there is no room above the baseline). */
void DrawBox(int width, int height, int ascent, uint8_t* ink) {
  int right = width - 2;
  int bottom = ascent - 1 >= 1 ? ascent - 1 : height - 2;
  for (int y = 1; y <= bottom; y++)
    for (int x = 1; x <= right; x++)
      if (x == 1 || x == right || y == 1 || y == bottom) ink[(size_t)y * width + x] = 1;
}

bool BuiltinRasterise(const GdiFont* font, BYTE ch, GdiGlyph* glyph) {
  int width = font->metrics.tmAveCharWidth;
  int height = font->metrics.tmHeight;
  int ascent = font->metrics.tmAscent;
  glyph->left = 0;
  glyph->top = 0;
  glyph->width = width;
  glyph->height = height;
  glyph->coverage.assign((size_t)width * height, 0);
  const uint8_t* master = GdiGlyphMaster(ch);
  if (master) {
    SampleMaster(master, width, height, ascent, glyph->coverage.data());
    if (font->metrics.tmWeight >= FW_BOLD) Embolden(width, height, glyph->coverage.data());
  } else {
    DrawBox(width, height, ascent, glyph->coverage.data());
  }
  return true;
}

const GdiFontEngine kBuiltinEngine = {"builtin", BuiltinAdvance, BuiltinRasterise, nullptr};

} // namespace

void GdiBuiltinFontInit(GdiFont* font, int height, int width, int weight) {
  TEXTMETRIC& tm = font->metrics;
  tm.tmHeight = (int16_t)height;
  tm.tmAscent = (int16_t)(height * 13 / 16);
  tm.tmDescent = (int16_t)(height - tm.tmAscent);
  tm.tmInternalLeading = 0;
  tm.tmExternalLeading = 0;
  tm.tmAveCharWidth = (int16_t)width;
  tm.tmMaxCharWidth = (int16_t)width;
  tm.tmWeight = (int16_t)(weight > 0 ? weight : FW_NORMAL);
  tm.tmFirstChar = 0x00;
  tm.tmLastChar = 0xFF;
  tm.tmDefaultChar = 0x7F;
  tm.tmBreakChar = ' ';
  tm.tmPitchAndFamily = FF_MODERN; /* low bit clear: fixed pitch */
  tm.tmCharSet = ANSI_CHARSET;
  tm.tmOverhang = 0;
  tm.tmDigitizedAspectX = 96;
  tm.tmDigitizedAspectY = 96;
  font->engine = &kBuiltinEngine;
  font->engineData = nullptr;
}
