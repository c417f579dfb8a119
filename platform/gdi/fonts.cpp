/*
 * fonts.cpp - CreateFont, CreateFontIndirect and the font records behind them.
 *
 * A face beginning with "Fixed", and "System" (the stock font's own face, so that a copy of
 * its LOGFONT gives it back), is the built-in font scaled to the requested cell. Any other
 * face, an empty one included, is the outline face the font matcher picks for the request;
 * when the machine has none, the built-in font stands in at the requested height, so a
 * program always gets a font.
 */
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include <algorithm>
#include <iterator>
#include <new>

#include "fault.h"
#include "gdi_builtin_font.h"
#include "gdi_font.h"
#include "gdi_objects.h"
#include "gdi_outline_font.h"
#include "kernel_debug.h"

namespace {

const int kDefaultHeight = 16;
const char kFixedPrefix[] = "Fixed";
const char kSystemFace[] = "System";
/* Cells larger than this many pixels are rasterised per use instead of cached. */
const long kMaxCachedCellPixels = 65536;

void CopyFace(char* dest, const char* src) {
  size_t n = strnlen(src, LF_FACESIZE - 1);
  memcpy(dest, src, n);
  dest[n] = '\0';
}

bool IsBuiltinFace(const char* face) {
  return strncasecmp(face, kFixedPrefix, sizeof kFixedPrefix - 1) == 0 ||
         strcasecmp(face, kSystemFace) == 0;
}

/* Makes font the outline font the matcher finds for its request; false when there is none. */
bool InitOutline(GdiFont* font) {
  GdiFontMatch match;
  if (!GdiFontMatchFind(&font->request, &match) || !GdiOutlineFontInit(font, match)) return false;
  CopyFace(font->face, match.family.c_str());
  return true;
}

/* The cell of the request: |height| (16 when 0) by |width| (height / 2 when 0, at least 1). */
void RequestedCell(const LOGFONT* request, int* height, int* width) {
  *height = request->lfHeight ? abs(request->lfHeight) : kDefaultHeight;
  *width = request->lfWidth ? abs(request->lfWidth) : *height / 2;
  if (*width < 1) *width = 1;
}

} // namespace

GdiFont* GdiFontCreate(const LOGFONT* request) {
  int height, width;
  RequestedCell(request, &height, &width);
  if (height > GDI_FONT_MAX_PIXELS || width > GDI_FONT_MAX_PIXELS) return nullptr;
  GdiFont* font = new (std::nothrow) GdiFont();
  if (!font) return nullptr;
  font->request = *request;
  std::fill(std::begin(font->advances), std::end(font->advances), -1);
  CopyFace(font->request.lfFaceName, request->lfFaceName);
  const char* face = font->request.lfFaceName;
  bool builtin = IsBuiltinFace(face);
  if (builtin || !InitOutline(font)) {
    CopyFace(font->face, builtin ? face : kSystemFace);
    GdiBuiltinFontInit(font, height, width, request->lfWeight);
  }
  font->metrics.tmItalic = request->lfItalic;
  font->metrics.tmUnderlined = request->lfUnderline;
  font->metrics.tmStruckOut = request->lfStrikeOut;
  font->metrics.tmCharSet = request->lfCharSet;
  return font;
}

GdiFont* GdiFontCreateStock(void) {
  LOGFONT lf;
  memset(&lf, 0, sizeof lf);
  lf.lfHeight = kDefaultHeight;
  lf.lfWidth = kDefaultHeight / 2;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = ANSI_CHARSET;
  lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  CopyFace(lf.lfFaceName, kSystemFace);
  return GdiFontCreate(&lf);
}

void GdiFontDestroy(GdiFont* font) {
  if (!font) return;
  if (font->engine && font->engine->release) font->engine->release(font);
  delete font;
}

const GdiGlyph* GdiFontMakeGlyph(GdiFont* font, BYTE ch) {
  if (font->cache[ch]) return font->cache[ch].get();
  GdiGlyph* glyph = new (std::nothrow) GdiGlyph();
  int advance = 0;
  if (!glyph || !font->engine->rasterise(font, ch, glyph, &advance)) {
    delete glyph;
    return nullptr;
  }
  if (font->advances[ch] < 0) font->advances[ch] = (int16_t)advance;
  long cell = (long)font->advances[ch] * font->metrics.tmHeight;
  if (cell <= kMaxCachedCellPixels) {
    font->cache[ch].reset(glyph);
  } else {
    font->scratch.reset(glyph);
  }
  return glyph;
}

int GdiFontMeasureAdvance(const GdiFont* font, BYTE ch) {
  /* One glyph load gives the advance and the glyph: cache both when cells are cached. */
  long widestCell = (long)font->metrics.tmMaxCharWidth * font->metrics.tmHeight;
  if (widestCell <= kMaxCachedCellPixels && GdiFontGlyph(const_cast<GdiFont*>(font), ch))
    return font->advances[ch];
  font->advances[ch] = (int16_t)font->engine->advance(font, ch);
  return font->advances[ch];
}

/* CreateFontIndirect (GDI.57): 0 when lf is null, the cell is larger than
   GDI_FONT_MAX_PIXELS, or a failure. */
extern "C" HFONT WINAPI CreateFontIndirect(const LOGFONT FAR* lf) {
  if (!lf) {
    Win16Warn("CreateFontIndirect", "null LOGFONT");
    return 0;
  }
  int height, width;
  RequestedCell(lf, &height, &width);
  if (height > GDI_FONT_MAX_PIXELS || width > GDI_FONT_MAX_PIXELS) {
    Win16Warn("CreateFontIndirect", "font cell %d x %d is too large", width, height);
    return 0;
  }
  if (Win16FaultNext(HOST_FAIL_GDI)) return 0;
  GdiObject* obj = new (std::nothrow) GdiObject();
  if (!obj) return 0;
  obj->kind = GDI_KIND_FONT;
  obj->font = GdiFontCreate(lf);
  if (!obj->font) {
    delete obj;
    return 0;
  }
  return GdiHandleAdd(obj);
}

/* CreateFont (GDI.56). */
extern "C" HFONT WINAPI CreateFont(int height, int width, int escapement, int orientation,
                                   int weight, BYTE italic, BYTE underline, BYTE strikeOut,
                                   BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                                   BYTE quality, BYTE pitchAndFamily, LPCSTR faceName) {
  LOGFONT lf;
  memset(&lf, 0, sizeof lf);
  lf.lfHeight = (int16_t)height;
  lf.lfWidth = (int16_t)width;
  lf.lfEscapement = (int16_t)escapement;
  lf.lfOrientation = (int16_t)orientation;
  lf.lfWeight = (int16_t)weight;
  lf.lfItalic = italic;
  lf.lfUnderline = underline;
  lf.lfStrikeOut = strikeOut;
  lf.lfCharSet = charSet;
  lf.lfOutPrecision = outPrecision;
  lf.lfClipPrecision = clipPrecision;
  lf.lfQuality = quality;
  lf.lfPitchAndFamily = pitchAndFamily;
  if (faceName) CopyFace(lf.lfFaceName, faceName);
  return CreateFontIndirect(&lf);
}
