/*
 * scroll.cpp - ScrollDC: moving a block of a DC's pixels.
 *
 * The pixels of the scroll rectangle that lie inside the clip rectangle move by (dx, dy);
 * only destinations inside the clip rectangle (and the DC's own clip) are written. The band
 * the move uncovers keeps its old pixels; it is what the update rectangle reports, and
 * nothing is invalidated (ScrollDC moves pixels only).
 */
#include <algorithm>
#include <vector>

#include "gdi_dc.h"
#include "gdi_page_record.h"

namespace {

/* A rectangle in device coordinates, [left, right) x [top, bottom). */
struct Box {
  int left, top, right, bottom;
};

bool BoxEmpty(const Box& b) {
  return b.left >= b.right || b.top >= b.bottom;
}

Box Intersect(const Box& a, const Box& b) {
  Box r = {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
  if (BoxEmpty(r)) r = {0, 0, 0, 0};
  return r;
}

Box FromRect(const RECT* r, const GdiTarget& t) {
  return {r->left + t.originX, r->top + t.originY, r->right + t.originX, r->bottom + t.originY};
}

/* The bounding box of src less dst, where dst is src moved (and clipped): a band when dst
   spans src in one direction, all of src otherwise. */
Box Uncovered(const Box& src, const Box& dst) {
  if (BoxEmpty(dst)) return src;
  Box band = src;
  bool spansX = dst.left <= src.left && dst.right >= src.right;
  bool spansY = dst.top <= src.top && dst.bottom >= src.bottom;
  if (spansX && spansY) return {0, 0, 0, 0};
  if (spansX && dst.top > src.top && dst.bottom >= src.bottom) band.bottom = dst.top;
  if (spansX && dst.top <= src.top && dst.bottom < src.bottom) band.top = dst.bottom;
  if (spansY && dst.left > src.left && dst.right >= src.right) band.right = dst.left;
  if (spansY && dst.left <= src.left && dst.right < src.right) band.left = dst.right;
  return band;
}

/* Copies the pixels for dst from dst - (dx, dy), reading them all before writing. */
void MovePixels(const GdiTarget* t, const Box& dst, int dx, int dy) {
  int width = dst.right - dst.left, height = dst.bottom - dst.top;
  std::vector<uint32_t> block((size_t)width * height);
  for (int y = 0; y < height; y++)
    for (int x = 0; x < width; x++)
      block[(size_t)y * width + x] = *GdiTargetPixel(t, dst.left + x - dx, dst.top + y - dy);
  GdiPixelOp copy = GdiRop2Op(R2_COPYPEN);
  for (int y = 0; y < height; y++)
    for (int x = 0; x < width; x++)
      GdiTargetPlot(t, dst.left + x, dst.top + y, copy, block[(size_t)y * width + x]);
}

} // namespace

/* ScrollDC (USER.221): scrollRect null = the whole surface, clipRect null = scrollRect.
   update (optional) receives the uncovered band in logical coordinates; updateRgn is not
   supported (regions do not exist here) and is left alone. FALSE when the DC draws
   nothing. */
extern "C" BOOL WINAPI ScrollDC(HDC hdc, int dx, int dy, LPCRECT scrollRect, LPCRECT clipRect, HRGN,
                                LPRECT update) {
  GdiDC* dc = GdiDCFromHandle(hdc, "ScrollDC");
  GdiTarget t;
  if (!dc || !GdiTargetOpen(dc, &t)) return FALSE;
  Box surface = {0, 0, t.surface->width, t.surface->height};
  Box area = scrollRect ? FromRect(scrollRect, t) : surface;
  Box limit = clipRect ? FromRect(clipRect, t) : area;
  Box src = Intersect(Intersect(area, limit), surface);
  Box moved = {src.left + dx, src.top + dy, src.right + dx, src.bottom + dy};
  Box dst = Intersect(Intersect(moved, limit), surface);
  if (!BoxEmpty(dst) && t.record) {
    GdiRecordRaster(t.record); /* moved pixels are no longer shapes */
    t.record = nullptr;
  }
  if (!BoxEmpty(dst)) MovePixels(&t, dst, dx, dy);
  if (update) {
    Box band = Uncovered(src, dst);
    update->left = (int16_t)(band.left - t.originX);
    update->top = (int16_t)(band.top - t.originY);
    update->right = (int16_t)(band.right - t.originX);
    update->bottom = (int16_t)(band.bottom - t.originY);
    if (BoxEmpty(band)) update->left = update->top = update->right = update->bottom = 0;
  }
  return TRUE;
}
