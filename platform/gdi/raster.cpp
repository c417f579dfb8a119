/*
 * raster.cpp - rectangle operations and single pixels: PatBlt, BitBlt, FillRect, FrameRect,
 * InvertRect, DrawFocusRect, GetPixel, SetPixel.
 *
 * Rectangles are [left, right) x [top, bottom) in logical coordinates; the raster codes that
 * differ only in their pixel function go through one table onto the ROP2 routines.
 */
#include <algorithm>
#include <new>
#include <vector>

#include "gdi_dc.h"
#include "gdi_page_record.h"
#include "kernel_debug.h"

namespace {

struct RasterCode {
  DWORD rop;
  int rop2;        /* the same function of pattern (or source) and destination */
  bool usesSource; /* reads a source DC (BitBlt only) */
  bool usesBrush;  /* reads the selected brush */
};

const RasterCode kRasterCodes[] = {
    {PATCOPY, R2_COPYPEN, false, true},   {PATINVERT, R2_XORPEN, false, true},
    {DSTINVERT, R2_NOT, false, false},    {BLACKNESS, R2_BLACK, false, false},
    {WHITENESS, R2_WHITE, false, false},  {SRCCOPY, R2_COPYPEN, true, false},
    {SRCINVERT, R2_XORPEN, true, false},  {SRCAND, R2_MASKPEN, true, false},
    {SRCPAINT, R2_MERGEPEN, true, false},
};

const RasterCode* FindRasterCode(DWORD rop) {
  for (const RasterCode& code : kRasterCodes)
    if (code.rop == rop) return &code;
  return nullptr;
}

/* Opens the DC for drawing, warning when hdc is no DC. */
bool OpenTarget(HDC hdc, const char* api, GdiDC** dc, GdiTarget* t) {
  *dc = GdiDCFromHandle(hdc, api);
  return *dc && GdiTargetOpen(*dc, t);
}

/* Fills a logical rectangle with a brush; false for a bad brush. */
bool FillWithBrush(const GdiTarget* t, int left, int top, int right, int bottom, HBRUSH brush,
                   int rop2) {
  uint32_t pixel = 0;
  GdiBrushPaint paint = GdiBrushPixel(brush, &pixel);
  if (paint == GDI_BRUSH_SOLID)
    GdiTargetFill(t, left + t->originX, top + t->originY, right + t->originX, bottom + t->originY,
                  rop2, pixel);
  return paint != GDI_BRUSH_BAD;
}

void NormaliseExtent(int* origin, int* extent) {
  if (*extent < 0) {
    *origin += *extent;
    *extent = -*extent;
  }
}

/* Copies from src's surface; the source is read as it was before the call (which matters
   for a blit within one surface). Only what the destination's clip can show is touched.
   False when no memory is left for the move. */
bool BlitFromSource(const GdiTarget* target, int x, int y, int width, int height, HDC src,
                    int xSrc, int ySrc, int rop2) {
  GdiDC* srcDC = GdiDCFromHandle(src, "BitBlt");
  GdiTarget s;
  if (!srcDC || !GdiTargetOpen(srcDC, &s)) return false;
  GdiTarget unrecorded = *target; /* copied pixels are no shapes: the page becomes an image */
  if (unrecorded.record) GdiRecordRaster(unrecorded.record);
  unrecorded.record = nullptr;
  const GdiTarget* dest = &unrecorded;
  int toSrcX = xSrc + s.originX - (x + dest->originX);
  int toSrcY = ySrc + s.originY - (y + dest->originY);
  GdiBox clip = {dest->clipLeft, dest->clipTop, dest->clipRight, dest->clipBottom};
  GdiBox box = GdiBoxIntersect(
      GdiBox{x + dest->originX, y + dest->originY, x + dest->originX + width,
             y + dest->originY + height},
      clip);
  /* Destinations whose source pixel exists; the others keep their pixels. */
  GdiBox from = GdiBoxIntersect(GdiBoxMove(box, toSrcX, toSrcY), SurfaceBox(s.surface));
  if (from.Empty()) return true;
  return GdiTargetCopy(dest, GdiBoxMove(from, -toSrcX, -toSrcY), s.surface, toSrcX, toSrcY, rop2);
}

} // namespace

/* PatBlt (GDI.29): PATCOPY and PATINVERT with the selected brush, DSTINVERT, BLACKNESS,
   WHITENESS; a negative extent reaches left or up from (x, y). FALSE for another code or a
   DC that draws nothing. */
extern "C" BOOL WINAPI PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
  GdiDC* dc;
  GdiTarget t;
  if (!OpenTarget(hdc, "PatBlt", &dc, &t)) return FALSE;
  const RasterCode* code = FindRasterCode(rop);
  if (!code || code->usesSource) {
    Win16Warn("PatBlt", "unsupported raster operation 0x%08lX", rop);
    return FALSE;
  }
  NormaliseExtent(&x, &width);
  NormaliseExtent(&y, &height);
  int op = code->rop2;
  if (code->usesBrush) return FillWithBrush(&t, x, y, x + width, y + height, dc->state.brush, op);
  GdiTargetFill(&t, x + t.originX, y + t.originY, x + width + t.originX, y + height + t.originY, op,
                0);
  return TRUE;
}

/* BitBlt (GDI.34): SRCCOPY, SRCINVERT, SRCAND, SRCPAINT from src (which may be dest itself:
   the source is read before anything is written), and the codes of PatBlt. Source pixels
   outside src's surface leave the destination as it is. */
extern "C" BOOL WINAPI BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int xSrc,
                              int ySrc, DWORD rop) {
  const RasterCode* code = FindRasterCode(rop);
  if (code && !code->usesSource) return PatBlt(dest, x, y, width, height, rop);
  GdiDC* dc;
  GdiTarget t;
  if (!OpenTarget(dest, "BitBlt", &dc, &t)) return FALSE;
  if (!code) {
    Win16Warn("BitBlt", "unsupported raster operation 0x%08lX", rop);
    return FALSE;
  }
  if (width <= 0 || height <= 0) return TRUE;
  return BlitFromSource(&t, x, y, width, height, src, xSrc, ySrc, code->rop2);
}

/* FillRect (USER.81): fills the rectangle with brush (a brush handle or a system colour
   index + 1), whatever brush is selected. Nonzero on success. */
extern "C" int WINAPI FillRect(HDC hdc, LPCRECT rect, HBRUSH brush) {
  GdiDC* dc;
  GdiTarget t;
  if (!rect || !OpenTarget(hdc, "FillRect", &dc, &t)) return 0;
  if (!FillWithBrush(&t, rect->left, rect->top, rect->right, rect->bottom, brush,
                     R2_COPYPEN)) {
    Win16Warn("FillRect", "0x%04X is not a brush", brush);
    return 0;
  }
  return 1;
}

/* FrameRect (USER.83): a border one pixel wide just inside the rectangle, in brush. */
extern "C" int WINAPI FrameRect(HDC hdc, LPCRECT rect, HBRUSH brush) {
  GdiDC* dc;
  GdiTarget t;
  if (!rect || !OpenTarget(hdc, "FrameRect", &dc, &t)) return 0;
  int l = rect->left, tp = rect->top, r = rect->right, b = rect->bottom;
  if (l >= r || tp >= b) return 1;
  int op = R2_COPYPEN;
  bool ok = FillWithBrush(&t, l, tp, r, tp + 1, brush, op);
  ok = ok && FillWithBrush(&t, l, b - 1, r, b, brush, op);
  ok = ok && FillWithBrush(&t, l, tp, l + 1, b, brush, op);
  ok = ok && FillWithBrush(&t, r - 1, tp, r, b, brush, op);
  if (!ok) Win16Warn("FrameRect", "0x%04X is not a brush", brush);
  return ok ? 1 : 0;
}

/* InvertRect (USER.82): inverts every pixel of the rectangle; twice restores them. */
extern "C" void WINAPI InvertRect(HDC hdc, LPCRECT rect) {
  GdiDC* dc;
  GdiTarget t;
  if (!rect || !OpenTarget(hdc, "InvertRect", &dc, &t)) return;
  GdiTargetFill(&t, rect->left + t.originX, rect->top + t.originY, rect->right + t.originX,
                rect->bottom + t.originY, R2_NOT, 0);
}

/* DrawFocusRect (USER.466): inverts every other pixel of the rectangle's border (each pixel
   once), so drawing it twice removes it. */
extern "C" void WINAPI DrawFocusRect(HDC hdc, LPCRECT rect) {
  GdiDC* dc;
  GdiTarget t;
  if (!rect || !OpenTarget(hdc, "DrawFocusRect", &dc, &t)) return;
  int l = rect->left + t.originX, tp = rect->top + t.originY;
  int r = rect->right + t.originX, b = rect->bottom + t.originY;
  int invert = R2_NOT;
  for (int y = tp; y < b; y++) {
    bool edgeRow = y == tp || y == b - 1;
    int step = edgeRow ? 1 : std::max(r - 1 - l, 1);
    for (int x = l; x < r; x += step)
      if (((x - l) + (y - tp)) % 2 == 0) GdiTargetPlot(&t, x, y, invert, 0);
  }
}

/* GetPixel (GDI.83): CLR_INVALID outside the clip, and on a window where it keeps no pixels
   (off the screen, outside its parents: UserKeptArea.PixelsExistOnlyWhereTheyCanBeSeen). */
extern "C" COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
  GdiDC* dc;
  GdiTarget t;
  if (!OpenTarget(hdc, "GetPixel", &dc, &t)) return CLR_INVALID;
  x += t.originX;
  y += t.originY;
  if (!GdiTargetVisible(&t, x, y)) return CLR_INVALID;
  return SurfaceColorFromPixel(*GdiTargetPixel(&t, x, y));
}

/* SetPixel (GDI.31): the colour set, or CLR_INVALID outside the clip. */
extern "C" COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color) {
  GdiDC* dc;
  GdiTarget t;
  if (!OpenTarget(hdc, "SetPixel", &dc, &t)) return CLR_INVALID;
  x += t.originX;
  y += t.originY;
  if (!GdiTargetVisible(&t, x, y)) return CLR_INVALID;
  GdiTargetPlot(&t, x, y, R2_COPYPEN, SurfacePixelFromColor(color & 0x00FFFFFF));
  return color & 0x00FFFFFF;
}
