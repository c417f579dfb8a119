/*
 * builtin_font.cpp - the built-in font engine: fixed advances and glyphs sampled from the
 * masters of glyph_sheet.cpp into a cell of any size.
 *
 * The cell keeps a clear border of one pixel; the master's body rows fill the rows from 1
 * to the baseline (the ascent), its descender rows the rows from the baseline to the last
 * but one. Enlarging takes the master pixel under the centre of each cell pixel, so doubled
 * master lines are spread evenly; reducing sends every master line to one cell line, so a
 * one-pixel stroke never disappears. Bold (weight >= 700) widens every stroke by
 * one pixel to the right.
 */
#include "gdi_builtin_font.h"

#include <vector>

namespace {

/* A bitmap font has no partial coverage: its ink is drawn in exactly the text colour. */
const uint8_t kInk = 255;

int BuiltinAdvance(const GdiFont* font, BYTE) {
  return font->metrics.tmAveCharWidth;
}

/* Which master lines (columns or rows) each of `cells` cell lines shows, as bit masks over
   `masters` master lines numbered from `first`. Enlarging, a cell line shows the master line
   under its centre; reducing, every master line goes to the cell line under its own centre,
   so no stroke is lost (two may merge). */
void MapAxis(int cells, int masters, int first, uint16_t* map) {
  for (int i = 0; i < cells; i++) map[i] = 0;
  if (cells <= 0) return;
  if (cells >= masters) {
    for (int i = 0; i < cells; i++)
      map[i] = (uint16_t)(1u << (first + (2 * i + 1) * masters / (2 * cells)));
    return;
  }
  for (int m = 0; m < masters; m++)
    map[(2 * m + 1) * cells / (2 * masters)] |= (uint16_t)(1u << (first + m));
}

/* The master rows of every cell row: the body rows from 1 to the baseline, the descender rows
   from the baseline to the last but one; the border rows show none. */
void MapRows(int height, int ascent, std::vector<uint16_t>* rows) {
  rows->assign((size_t)height, 0);
  int body = ascent - 1, descender = height - 1 - ascent;
  if (body > 0) MapAxis(body, GDI_GLYPH_BODY_ROWS, 0, rows->data() + 1);
  if (descender > 0)
    MapAxis(descender, GDI_GLYPH_ROWS - GDI_GLYPH_BODY_ROWS, GDI_GLYPH_BODY_ROWS,
            rows->data() + ascent);
}

/* Column bit c of a master row mask is bit (GDI_GLYPH_COLUMNS - 1 - c). */
uint8_t RowBits(uint16_t columns) {
  uint8_t bits = 0;
  for (int c = 0; c < GDI_GLYPH_COLUMNS; c++)
    if (columns & (1u << c)) bits |= (uint8_t)(1u << (GDI_GLYPH_COLUMNS - 1 - c));
  return bits;
}

void SampleMaster(const uint8_t* master, int width, int height, int ascent, uint8_t* ink) {
  int innerWidth = width - 2;
  if (innerWidth <= 0) return;
  std::vector<uint16_t> rows, columns((size_t)innerWidth);
  MapRows(height, ascent, &rows);
  MapAxis(innerWidth, GDI_GLYPH_COLUMNS, 0, columns.data());
  for (int y = 0; y < height; y++) {
    if (!rows[y]) continue;
    for (int x = 1; x <= innerWidth; x++) {
      uint8_t bits = RowBits(columns[x - 1]);
      for (int r = 0; r < GDI_GLYPH_ROWS; r++)
        if ((rows[y] & (1u << r)) && (master[r] & bits)) ink[(size_t)y * width + x] = kInk;
    }
  }
}

/* Widens each stroke one pixel to the right, staying inside the border. */
void Embolden(int width, int height, uint8_t* ink) {
  for (int y = 0; y < height; y++) {
    uint8_t* row = ink + (size_t)y * width;
    for (int x = width - 2; x >= 2; x--)
      if (row[x - 1]) row[x] = kInk;
  }
}

/* The outline of the box from (1, 1) to the last column before the border and the last row
   above the baseline (or above the border when there is no room above the baseline). */
void DrawBox(int width, int height, int ascent, uint8_t* ink) {
  int right = width - 2;
  int bottom = ascent - 1 >= 1 ? ascent - 1 : height - 2;
  for (int y = 1; y <= bottom; y++)
    for (int x = 1; x <= right; x++)
      if (x == 1 || x == right || y == 1 || y == bottom) ink[(size_t)y * width + x] = kInk;
}

bool BuiltinRasterise(const GdiFont* font, BYTE ch, GdiGlyph* glyph, int* advance) {
  int width = font->metrics.tmAveCharWidth;
  *advance = width;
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

const GdiFontEngine kBuiltinEngine = {"builtin", BuiltinAdvance, BuiltinRasterise, nullptr,
                                     nullptr};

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
