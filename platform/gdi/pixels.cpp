/*
 * pixels.cpp - the drawing target of a DC and the drawing primitives: fills, copies and
 * glyph ink, each clipped to the target and handed to the raster's loops (gdi_rows.h) one
 * rectangle at a time.
 *
 * Every write goes through GdiTargetFill, GdiTargetPlot, GdiTargetCopy or GdiTargetInk,
 * which clip to the surface, the DC's clip rectangle and the paint region (walking the
 * region's rectangles); on a printer page fills and plots are recorded too (text records
 * its glyphs itself). While a reference raster is set (gdiRasterReference, tests only) the
 * same clipped work goes to it instead.
 */
#include <stdlib.h>

#include <algorithm>
#include <new>
#include <vector>

#include "display_dc.h"
#include "gdi_dc.h"
#include "gdi_page_record.h"
#include "gdi_printer.h"
#include "gdi_rows.h"

uint64_t gdiPixelsWritten = 0;
const GdiRasterReference* gdiRasterReference = nullptr;

namespace {

GdiBox ClipBox(const GdiTarget* t) {
  return GdiBox{t->clipLeft, t->clipTop, t->clipRight, t->clipBottom};
}

GdiBox BoxOf(const pixman_box32_t& b) {
  return GdiBox{b.x1, b.y1, b.x2, b.y2};
}

/* The pixels of box in a surface that holds them. */
GdiRows RowsOf(const Surface* s, const GdiBox& box) {
  return GdiRows{SurfacePixel(s, box.left, box.top), s->width, box.Width(), box.Height()};
}

/* Calls draw(part) for each non-empty part of box (already inside the clip rectangle) that
   the paint region lets through, and widens the surface's damage by it. */
template <typename Draw>
void ForEachVisible(const GdiTarget* t, const GdiBox& box, Draw draw) {
  if (box.Empty()) return;
  if (!t->region) {
    SurfaceDamage(t->surface, box.left, box.top, box.right, box.bottom);
    draw(box);
    return;
  }
  int count = 0;
  const pixman_box32_t* boxes = t->region->Boxes(&count);
  for (int i = 0; i < count; i++) {
    if (boxes[i].y1 >= box.bottom) break; /* the rectangles run top to bottom */
    GdiBox part = GdiBoxIntersect(box, BoxOf(boxes[i]));
    if (part.Empty()) continue;
    SurfaceDamage(t->surface, part.left, part.top, part.right, part.bottom);
    draw(part);
  }
}

/* Copies the source pixels of dst into a block of their own, for a move within one surface
   whose parts are written one at a time. False when memory runs out. */
bool CopySource(const Surface* source, const GdiBox& from, std::vector<uint32_t>* block) {
  try {
    block->resize((size_t)from.Width() * from.Height());
  } catch (const std::bad_alloc&) {
    return false;
  }
  GdiRows rows = {block->data(), from.Width(), from.Width(), from.Height()};
  GdiRowsCopy(rows, SurfacePixel(source, from.left, from.top), source->width, R2_COPYPEN);
  gdiPixelsWritten -= (uint64_t)from.Width() * from.Height(); /* a scratch copy, not drawn */
  return true;
}

} // namespace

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

void GdiTargetFill(const GdiTarget* t, int left, int top, int right, int bottom, int rop2,
                   uint32_t src) {
  GdiBox box = GdiBoxIntersect(GdiBox{left, top, right, bottom}, ClipBox(t));
  if (box.Empty() || rop2 < R2_BLACK || rop2 > R2_WHITE) return;
  if (t->record) GdiRecordFill(t->record, box.left, box.top, box.right, box.bottom, rop2, src);
  if (gdiRasterReference) {
    gdiRasterReference->fill(t, box, rop2, src);
    return;
  }
  ForEachVisible(t, box, [&](const GdiBox& part) { GdiRowsFill(RowsOf(t->surface, part), rop2, src); });
}

void GdiTargetPlot(const GdiTarget* t, int x, int y, int rop2, uint32_t src) {
  GdiTargetFill(t, x, y, x + 1, y + 1, rop2, src);
}

bool GdiTargetCopy(const GdiTarget* t, const GdiBox& dst, const Surface* source, int toSourceX,
                   int toSourceY, int rop2) {
  GdiBox box = GdiBoxIntersect(dst, ClipBox(t));
  if (box.Empty() || rop2 < R2_BLACK || rop2 > R2_WHITE) return true;
  if (gdiRasterReference) {
    gdiRasterReference->copy(t, box, source, toSourceX, toSourceY, rop2);
    return true;
  }
  const uint32_t* from = nullptr;
  int fromStride = source->width;
  std::vector<uint32_t> block;
  GdiBox sourceBox = GdiBoxMove(box, toSourceX, toSourceY);
  if (source == t->surface && t->region) { /* a part written could be another's source */
    if (!CopySource(source, sourceBox, &block)) return false;
    from = block.data();
    fromStride = box.Width();
  }
  ForEachVisible(t, box, [&](const GdiBox& part) {
    const uint32_t* in = from ? from + (size_t)(part.top - box.top) * fromStride + (part.left - box.left)
                              : SurfacePixel(source, part.left + toSourceX, part.top + toSourceY);
    GdiRowsCopy(RowsOf(t->surface, part), in, fromStride, rop2);
  });
  return true;
}

void GdiTargetInk(const GdiTarget* t, const GdiGlyph* glyph, int cellX, int cellY,
                  const GdiInk& ink) {
  if (glyph->width == 0 || glyph->height == 0) return; /* a blank */
  if (gdiRasterReference) {
    gdiRasterReference->ink(t, glyph, cellX, cellY, ink.ink, ink.paper);
    return;
  }
  int left = cellX + glyph->left, top = cellY + glyph->top;
  GdiBox box = GdiBoxIntersect(GdiBox{left, top, left + glyph->width, top + glyph->height},
                               ClipBox(t));
  ForEachVisible(t, box, [&](const GdiBox& part) {
    GdiRowsInk(RowsOf(t->surface, part), *glyph, part.left - left, part.top - top, ink);
  });
}

bool GdiSysColorBrush(HBRUSH brush, COLORREF* color) {
  if (brush < 1 || brush > COLOR_BTNHIGHLIGHT + 1) return false;
  *color = GetSysColor(brush - 1) & 0x00FFFFFF;
  return true;
}
