/*
 * pixels.cpp - the drawing target of a DC and the per-pixel raster operations.
 *
 * Every write goes through GdiTargetFill, GdiTargetPlot or GdiTargetBlend, which clip to the
 * surface, the DC's clip rectangle and the paint region (a fill walks the region's
 * rectangles); on a printer page fills and plots are
 * recorded too (text records its glyphs itself). The sixteen binary raster operations differ
 * only in the function of pen and destination, so they are one routine table.
 */
#include <stdlib.h>

#include <algorithm>

#include "display_dc.h"
#include "gdi_dc.h"
#include "gdi_page_record.h"
#include "gdi_printer.h"

namespace {

const uint32_t kPixelMask = 0x00FFFFFF;

// clang-format off
uint32_t OpBlack(uint32_t, uint32_t) { return 0; }
uint32_t OpNotMergePen(uint32_t d, uint32_t s) { return ~(s | d) & kPixelMask; }
uint32_t OpMaskNotPen(uint32_t d, uint32_t s) { return ~s & d & kPixelMask; }
uint32_t OpNotCopyPen(uint32_t, uint32_t s) { return ~s & kPixelMask; }
uint32_t OpMaskPenNot(uint32_t d, uint32_t s) { return s & ~d & kPixelMask; }
uint32_t OpNot(uint32_t d, uint32_t) { return ~d & kPixelMask; }
uint32_t OpXorPen(uint32_t d, uint32_t s) { return (s ^ d) & kPixelMask; }
uint32_t OpNotMaskPen(uint32_t d, uint32_t s) { return ~(s & d) & kPixelMask; }
uint32_t OpMaskPen(uint32_t d, uint32_t s) { return s & d & kPixelMask; }
uint32_t OpNotXorPen(uint32_t d, uint32_t s) { return ~(s ^ d) & kPixelMask; }
uint32_t OpNop(uint32_t d, uint32_t) { return d; }
uint32_t OpMergeNotPen(uint32_t d, uint32_t s) { return (~s | d) & kPixelMask; }
uint32_t OpCopyPen(uint32_t, uint32_t s) { return s & kPixelMask; }
uint32_t OpMergePenNot(uint32_t d, uint32_t s) { return (s | ~d) & kPixelMask; }
uint32_t OpMergePen(uint32_t d, uint32_t s) { return (s | d) & kPixelMask; }
uint32_t OpWhite(uint32_t, uint32_t) { return kPixelMask; }

/* Indexed by the R2_ code; entry 0 is no code. */
const GdiPixelOp kRop2Ops[R2_WHITE + 1] = {
    nullptr,      OpBlack,    OpNotMergePen, OpMaskNotPen,  OpNotCopyPen, OpMaskPenNot,
    OpNot,        OpXorPen,   OpNotMaskPen,  OpMaskPen,     OpNotXorPen,  OpNop,
    OpMergeNotPen, OpCopyPen, OpMergePenNot, OpMergePen,    OpWhite,
};
// clang-format on

} // namespace

uint64_t gdiPixelsWritten = 0;

GdiPixelOp GdiRop2Op(int rop2) {
  return rop2 >= R2_BLACK && rop2 <= R2_WHITE ? kRop2Ops[rop2] : nullptr;
}

bool GdiTargetOpen(const GdiDC* dc, GdiTarget* target) {
  Surface* surface = dc->kind == GDI_DC_DISPLAY ? UserWindowSurface(dc->hwnd) : dc->surface;
  if (!surface || !surface->pixels) return false; /* nothing kept: nothing to draw on */
  GdiBox clip = SurfaceBox(surface);
  if (dc->hasClip)
    clip = GdiBoxIntersect(clip, GdiBox{dc->clip.left, dc->clip.top, dc->clip.right,
                                        dc->clip.bottom});
  target->region = nullptr;
  if (dc->hasRegion) {
    clip = GdiBoxIntersect(clip, dc->region.Extents());
    int boxes = 0;
    dc->region.Boxes(&boxes);
    if (boxes > 1) target->region = &dc->region; /* one box is the clip rectangle itself */
  }
  target->surface = surface;
  target->clipLeft = clip.left;
  target->clipTop = clip.top;
  target->clipRight = clip.right;
  target->clipBottom = clip.bottom;
  target->originX = dc->state.viewportX;
  target->originY = dc->state.viewportY;
  target->record = dc->printer && dc->surface ? &dc->printer->record : nullptr;
  return true;
}

void GdiTargetClipTo(GdiTarget* t, const RECT* clip) {
  t->clipLeft = std::max(t->clipLeft, clip->left + t->originX);
  t->clipTop = std::max(t->clipTop, clip->top + t->originY);
  t->clipRight = std::max(t->clipLeft, std::min(t->clipRight, clip->right + t->originX));
  t->clipBottom = std::max(t->clipTop, std::min(t->clipBottom, clip->bottom + t->originY));
}

/* Applies op with src to every pixel of box, which lies within the surface. */
static void FillBox(const GdiTarget* t, const GdiBox& box, GdiPixelOp op, uint32_t src) {
  for (int y = box.top; y < box.bottom; y++) {
    uint32_t* row = GdiTargetPixel(t, box.left, y);
    for (int i = 0; i < box.Width(); i++) row[i] = op(row[i], src);
  }
  gdiPixelsWritten += (uint64_t)box.Width() * box.Height();
}

void GdiTargetFill(const GdiTarget* t, int left, int top, int right, int bottom, GdiPixelOp op,
                   uint32_t src) {
  GdiBox clip = {t->clipLeft, t->clipTop, t->clipRight, t->clipBottom};
  GdiBox box = GdiBoxIntersect(GdiBox{left, top, right, bottom}, clip);
  if (box.Empty()) return;
  if (t->record) GdiRecordFill(t->record, box.left, box.top, box.right, box.bottom, op, src);
  SurfaceDamage(t->surface, box.left, box.top, box.right, box.bottom);
  if (!t->region) {
    FillBox(t, box, op, src);
    return;
  }
  int count = 0;
  const pixman_box32_t* boxes = t->region->Boxes(&count);
  for (int i = 0; i < count; i++)
    FillBox(t, GdiBoxIntersect(box, GdiBox{boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2}),
            op, src);
}

void GdiTargetPlot(const GdiTarget* t, int x, int y, GdiPixelOp op, uint32_t src) {
  if (!GdiTargetVisible(t, x, y)) return;
  if (t->record) GdiRecordFill(t->record, x, y, x + 1, y + 1, op, src);
  SurfaceDamage(t->surface, x, y, x + 1, y + 1);
  uint32_t* pixel = GdiTargetPixel(t, x, y);
  *pixel = op(*pixel, src);
}

/* One channel (shift 0, 8 or 16) of ink over paper by coverage, rounded. */
static uint32_t BlendChannel(uint32_t ink, uint32_t paper, uint32_t coverage, int shift) {
  uint32_t i = (ink >> shift) & 0xFF, p = (paper >> shift) & 0xFF;
  return (i * coverage + p * (255 - coverage) + 127) / 255;
}

void GdiTargetBlend(const GdiTarget* t, int x, int y, uint8_t coverage, uint32_t ink,
                    uint32_t paper) {
  if (coverage == 0 || !GdiTargetVisible(t, x, y)) return;
  SurfaceDamage(t->surface, x, y, x + 1, y + 1);
  uint32_t* pixel = GdiTargetPixel(t, x, y);
  uint32_t result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    int i = (int)((ink >> shift) & 0xFF), old = (int)((*pixel >> shift) & 0xFF);
    int blended = (int)BlendChannel(ink, paper, coverage, shift);
    int kept = abs(old - i) < abs(blended - i) ? old : blended;
    result |= (uint32_t)kept << shift;
  }
  *pixel = result;
}

bool GdiSysColorBrush(HBRUSH brush, COLORREF* color) {
  if (brush < 1 || brush > COLOR_BTNHIGHLIGHT + 1) return false;
  *color = GetSysColor(brush - 1) & 0x00FFFFFF;
  return true;
}
