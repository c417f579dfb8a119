/*
 * lines.cpp - the current position, lines and rectangles drawn with the selected pen:
 * MoveTo, MoveToEx, LineTo, Rectangle.
 *
 * A line covers the pixels of Bresenham's walk from the current position up to, not
 * including, its end point: horizontal and vertical lines are exact runs. A pen wider than
 * one pixel stamps a square of its width centred on each pixel of the walk. Every pixel is
 * written once per call with the DC's binary raster operation, so R2_XORPEN or R2_NOT lines
 * drawn twice leave no trace. PS_NULL draws nothing; the dashed and dotted styles draw
 * solid.
 */
#include <stdlib.h>

#include <algorithm>
#include <vector>

#include "gdi_dc.h"
#include "gdi_objects.h"

namespace {

struct PenPaint {
  bool visible;
  int width;      /* >= 1 */
  uint32_t pixel; /* surface pixel */
};

PenPaint SelectedPen(const GdiDC* dc) {
  PenPaint paint = {false, 1, 0};
  GdiObject* obj = GdiHandleLookupKind(dc->state.pen, GDI_KIND_PEN);
  if (!obj || obj->pen.lopnStyle == PS_NULL) return paint;
  paint.visible = true;
  paint.width = std::max<int>(obj->pen.lopnWidth.x, 1);
  paint.pixel = SurfacePixelFromColor(obj->pen.lopnColor);
  return paint;
}

/* The pixels one call covers, each once: a bitmap over their bounding box. */
struct Coverage {
  int left, top, width, height;
  std::vector<uint8_t> bits;
};

void CoverageInit(Coverage* c, int left, int top, int right, int bottom) {
  c->left = left;
  c->top = top;
  c->width = std::max(right - left, 0);
  c->height = std::max(bottom - top, 0);
  c->bits.assign((size_t)c->width * c->height, 0);
}

void CoverageStamp(Coverage* c, int x, int y, int penWidth) {
  int x0 = x - (penWidth - 1) / 2, y0 = y - (penWidth - 1) / 2;
  for (int j = 0; j < penWidth; j++)
    for (int i = 0; i < penWidth; i++) {
      int cx = x0 + i - c->left, cy = y0 + j - c->top;
      if (cx >= 0 && cy >= 0 && cx < c->width && cy < c->height)
        c->bits[(size_t)cy * c->width + cx] = 1;
    }
}

/* Writes the covered pixels row by row, each run of them as one fill. */
void CoverageApply(const Coverage* c, const GdiTarget* t, int rop2, uint32_t pixel) {
  for (int j = 0; j < c->height; j++) {
    const uint8_t* row = c->bits.data() + (size_t)j * c->width;
    for (int i = 0; i < c->width;) {
      if (!row[i]) {
        i++;
        continue;
      }
      int start = i;
      while (i < c->width && row[i]) i++;
      GdiTargetFill(t, c->left + start, c->top + j, c->left + i, c->top + j + 1, rop2, pixel);
    }
  }
}

/* Bresenham's walk from (x0, y0) to (x1, y1), device coordinates, end point excluded. */
void CoverLine(Coverage* c, int x0, int y0, int x1, int y1, int penWidth) {
  int dx = abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  while (x0 != x1 || y0 != y1) {
    CoverageStamp(c, x0, y0, penWidth);
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

/* The part of a line's bounding box, widened by the pen, that the target can show. */
void CoverageForLine(Coverage* c, const GdiTarget* t, int x0, int y0, int x1, int y1,
                     int penWidth) {
  int reach = penWidth / 2 + 1;
  int left = std::max(std::min(x0, x1) - reach, t->clipLeft);
  int top = std::max(std::min(y0, y1) - reach, t->clipTop);
  int right = std::min(std::max(x0, x1) + reach, t->clipRight);
  int bottom = std::min(std::max(y0, y1) + reach, t->clipBottom);
  CoverageInit(c, left, top, right, bottom);
}

} // namespace

/* MoveToEx (GDI.483): moves the current position; the previous one into prev when given. */
extern "C" BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT prev) {
  GdiDC* dc = GdiDCFromHandle(hdc, "MoveToEx");
  if (!dc) return FALSE;
  if (prev) {
    prev->x = (int16_t)dc->state.positionX;
    prev->y = (int16_t)dc->state.positionY;
  }
  dc->state.positionX = (int16_t)x;
  dc->state.positionY = (int16_t)y;
  return TRUE;
}

/* MoveTo (GDI.20): the previous position, x in the low word, y in the high word. */
extern "C" DWORD WINAPI MoveTo(HDC hdc, int x, int y) {
  POINT prev;
  if (!MoveToEx(hdc, x, y, &prev)) return 0;
  return MAKELONG((WORD)prev.x, (WORD)prev.y);
}

/* LineTo (GDI.19): a line from the current position to (x, y), end point excluded; the
   position becomes (x, y). FALSE when the DC draws nothing. */
extern "C" BOOL WINAPI LineTo(HDC hdc, int x, int y) {
  GdiDC* dc = GdiDCFromHandle(hdc, "LineTo");
  if (!dc) return FALSE;
  GdiTarget t;
  bool drawable = GdiTargetOpen(dc, &t);
  /* Coordinates are 16-bit on the original: a wider value wraps, which also bounds the walk. */
  x = (int16_t)x;
  y = (int16_t)y;
  int x0 = dc->state.positionX, y0 = dc->state.positionY;
  dc->state.positionX = x;
  dc->state.positionY = y;
  if (!drawable) return FALSE;
  PenPaint pen = SelectedPen(dc);
  if (!pen.visible) return TRUE;
  x0 += t.originX;
  y0 += t.originY;
  int x1 = x + t.originX, y1 = y + t.originY;
  Coverage c;
  CoverageForLine(&c, &t, x0, y0, x1, y1, pen.width);
  CoverLine(&c, x0, y0, x1, y1, pen.width);
  CoverageApply(&c, &t, dc->state.rop2, pen.pixel);
  return TRUE;
}

/* Rectangle (GDI.27): the frame [left, right) x [top, bottom) outlined with the pen (its
   width inside the frame) and filled with the brush, both through the DC's raster
   operation. Without a pen the brush fills [left, right - 1) x [top, bottom - 1). */
extern "C" BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  GdiDC* dc = GdiDCFromHandle(hdc, "Rectangle");
  GdiTarget t;
  if (!dc || !GdiTargetOpen(dc, &t)) return FALSE;
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  left += t.originX;
  right += t.originX;
  top += t.originY;
  bottom += t.originY;
  int op = dc->state.rop2;
  PenPaint pen = SelectedPen(dc);
  int inset = pen.visible ? pen.width : 0;
  uint32_t brushPixel = 0;
  if (GdiBrushPixel(dc->state.brush, &brushPixel) == GDI_BRUSH_SOLID) {
    if (pen.visible)
      GdiTargetFill(&t, left + inset, top + inset, right - inset, bottom - inset, op, brushPixel);
    else
      GdiTargetFill(&t, left, top, right - 1, bottom - 1, op, brushPixel);
  }
  if (!pen.visible) return TRUE;
  GdiTargetFill(&t, left, top, right, std::min(top + inset, bottom), op, pen.pixel);
  GdiTargetFill(&t, left, std::max(bottom - inset, top + inset), right, bottom, op, pen.pixel);
  GdiTargetFill(&t, left, top + inset, std::min(left + inset, right), bottom - inset, op,
                pen.pixel);
  GdiTargetFill(&t, std::max(right - inset, left + inset), top + inset, right, bottom - inset, op,
                pen.pixel);
  return TRUE;
}
