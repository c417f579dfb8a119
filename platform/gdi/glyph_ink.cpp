/*
 * glyph_ink.cpp - laying a glyph's coverage of ink on pixels (see gdi_rows.h).
 *
 * Anti-aliased ink is blended against the background colour, not against what the pixel
 * holds, and a channel keeps its value when that is already nearer to the ink: so text
 * drawn over itself, or over the ink of a neighbouring glyph, does not darken. The blend of
 * each coverage level is made once per colour pair. A glyph drawn whole walks a list of its
 * inked pixels (made once per surface width) with the pixel each lays on the background
 * (made once per colour pair); a clipped one walks its rows, four coverage bytes at a time. Either takes the table's pixel outright where the pixel is the
 * background (nearly everywhere) and compares channels only elsewhere.
 */
#include "gdi_rows.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <new>

#include "gdi_dc.h"

namespace {

/* One channel (shift 0, 8 or 16) of ink over paper by coverage, rounded. */
uint32_t BlendChannel(uint32_t ink, uint32_t paper, uint32_t coverage, int shift) {
  uint32_t i = (ink >> shift) & 0xFF, p = (paper >> shift) & 0xFF;
  return (i * coverage + p * (255 - coverage) + 127) / 255;
}

/* Channel by channel, whichever of old and blended is nearer to ink (blended on a tie). */
__attribute__((noinline)) uint32_t NearerToInk(uint32_t old, uint32_t blended, uint32_t ink) {
  uint32_t result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    int i = (int)((ink >> shift) & 0xFF), o = (int)((old >> shift) & 0xFF);
    int b = (int)((blended >> shift) & 0xFF);
    result |= (uint32_t)(abs(o - i) < abs(b - i) ? o : b) << shift;
  }
  return result;
}

void MakeInk(GdiInk* table, uint32_t ink, uint32_t paper) {
  table->ink = ink;
  table->paper = paper;
  for (uint32_t c = 0; c < 256; c++) {
    uint32_t pixel = 0;
    for (int shift = 0; shift <= 16; shift += 8)
      pixel |= BlendChannel(ink, paper, c, shift) << shift;
    table->blended[c] = pixel;
  }
}

/* Makes glyph's list of inked pixels for rows stride pixels apart (kept until another
   stride is asked for). False when memory runs out: the caller then goes row by row. */
bool InkList(const GdiGlyph& glyph, int stride) {
  if (glyph.inkStride == stride) return true;
  glyph.inkStride = 0;
  glyph.dotsBlended = false;
  if ((int64_t)glyph.height * stride > INT32_MAX) return false;
  try {
    glyph.inkCoverage.clear();
    glyph.inkDots.clear();
    for (int y = 0; y < glyph.height; y++)
      for (int x = 0; x < glyph.width; x++) {
        uint8_t c = glyph.coverage[(size_t)y * glyph.width + x];
        if (c == 0) continue;
        glyph.inkCoverage.push_back(c);
        glyph.inkDots.push_back(GdiGlyph::InkDot{y * stride + x, 0});
      }
  } catch (const std::bad_alloc&) {
    return false;
  }
  glyph.inkStride = stride;
  return true;
}

/* Sets the pixel of each of glyph's dots as it lies on the background for ink's pair of
   colours (kept until another pair is asked for). */
void BlendDots(const GdiGlyph& glyph, const GdiInk& ink) {
  if (glyph.dotsBlended && glyph.pixelsInk == ink.ink && glyph.pixelsPaper == ink.paper) return;
  size_t n = glyph.inkCoverage.size();
  for (size_t i = 0; i < n; i++) glyph.inkDots[i].pixel = ink.blended[glyph.inkCoverage[i]];
  glyph.dotsBlended = true;
  glyph.pixelsInk = ink.ink;
  glyph.pixelsPaper = ink.paper;
}

/* The inked pixels of a glyph drawn whole from its dots: the blended pixel outright on
   the background, the channel rule elsewhere. Its own routine so that the loop has the
   registers to itself; each dot's offset and pixel side by side, one pointer to step. */
__attribute__((noinline)) void LayDots(uint32_t* first, const GdiGlyph::InkDot* dots, size_t n,
                                       uint32_t paper, uint32_t ink) {
  for (const GdiGlyph::InkDot* end = dots + n; dots != end; dots++) {
    uint32_t* pixel = first + dots->offset;
    uint32_t old = *pixel, b = dots->pixel;
    if (__builtin_expect(old == paper, 1))
      *pixel = b;
    else if (old != b) /* text drawn over itself leaves it as it is */
      *pixel = NearerToInk(old, b, ink);
  }
}

} // namespace

const GdiInk* GdiInkFor(uint32_t ink, uint32_t paper) {
  static GdiInk last;
  static bool made = false;
  if (!made || last.ink != ink || last.paper != paper) MakeInk(&last, ink, paper);
  made = true;
  return &last;
}

/* One pixel of coverage c: the table's pixel on the background, nothing where it is
   already there, the channel rule elsewhere (branches: the rule is rarely needed). */
inline void InkPixel(uint32_t* pixel, uint8_t c, const uint32_t* blended, uint32_t paper,
                     uint32_t ink) {
  uint32_t b = blended[c];
  if (__builtin_expect(*pixel == paper, 1))
    *pixel = b;
  else if (*pixel != b) /* text drawn over itself leaves it as it is */
    *pixel = NearerToInk(*pixel, b, ink);
}

/* Inks one row of n pixels from its coverage, read four bytes at a time since most of a
   glyph's box takes no ink. RETURNS the pixels inked. */
inline uint32_t InkRow(uint32_t* pixels, const uint8_t* cov, int n, const uint32_t* blended,
                       uint32_t paper, uint32_t ink) {
  uint32_t inked = 0;
  int x = 0;
  for (; x + 4 <= n; x += 4) {
    uint32_t four;
    memcpy(&four, cov + x, sizeof four);
    if (four == 0) continue;
    for (int k = x; k < x + 4; k++)
      if (cov[k] != 0) {
        InkPixel(pixels + k, cov[k], blended, paper, ink);
        inked++;
      }
  }
  for (; x < n; x++)
    if (cov[x] != 0) {
      InkPixel(pixels + x, cov[x], blended, paper, ink);
      inked++;
    }
  return inked;
}

void GdiRowsInk(const GdiRows& dest, const GdiGlyph& glyph, int glyphX, int glyphY,
                const GdiInk& ink) {
  /* The table and the background in locals: a write to the pixels could otherwise alias
     them and force a reload per pixel. */
  const uint32_t* blended = ink.blended;
  const uint32_t paper = ink.paper, inkPixel = ink.ink;
  bool whole =
      glyphX == 0 && glyphY == 0 && dest.width == glyph.width && dest.height == glyph.height;
  if (whole && InkList(glyph, dest.stride)) {
    BlendDots(glyph, ink);
    size_t n = glyph.inkDots.size();
    LayDots(dest.first, glyph.inkDots.data(), n, paper, inkPixel);
    gdiPixelsWritten += n;
    return;
  }
  uint32_t inked = 0;
  const uint8_t* cov = glyph.coverage.data() + (size_t)glyphY * glyph.width + glyphX;
  uint32_t* row = dest.first;
  for (int y = 0; y < dest.height; y++, row += dest.stride, cov += glyph.width)
    inked += InkRow(row, cov, dest.width, blended, paper, inkPixel);
  gdiPixelsWritten += inked;
}
