/*
 * scroll.cpp - ScrollDC: moving a block of a DC's pixels.
 *
 * The pixels of the scroll rectangle that lie inside the clip rectangle move by (dx, dy);
 * only destinations inside the clip rectangle (and the DC's own clip) are written. The band
 * the move uncovers keeps its old pixels; it is what the update rectangle reports, with the
 * destinations whose source lies where the window keeps no pixels, and nothing is
 * invalidated (ScrollDC moves pixels only). On a window only the pixels it keeps
 * (the part that can be seen) exist, so the cost follows what can be seen.
 */
#include <algorithm>

#include "gdi_dc.h"
#include "gdi_page_record.h"

namespace {

GdiBox FromRect(const RECT* r, const GdiTarget& t) {
  return GdiBox{r->left + t.originX, r->top + t.originY, r->right + t.originX,
                r->bottom + t.originY};
}

/* Copies the pixels for dst from dst - (dx, dy), reading them all before writing. False when
   no memory is left for the copy. */
bool MovePixels(const GdiTarget* t, const GdiBox& dst, int dx, int dy) {
  return GdiTargetCopy(t, dst, t->surface, -dx, -dy, R2_COPYPEN);
}

} // namespace

/* ScrollDC (USER.221): scrollRect null = the whole surface, clipRect null = scrollRect.
   update (optional) receives the bounding rectangle of the uncovered area in logical
   coordinates (all 0 when nothing is uncovered); updateRgn is not supported (there are no
   region handles) and is left alone. FALSE when the DC draws nothing or no memory is left
   for the move. */
extern "C" BOOL WINAPI ScrollDC(HDC hdc, int dx, int dy, LPCRECT scrollRect, LPCRECT clipRect, HRGN,
                                LPRECT update) {
  GdiDC* dc = GdiDCFromHandle(hdc, "ScrollDC");
  GdiTarget t;
  if (!dc || !GdiTargetOpen(dc, &t)) return FALSE;
  GdiBox surface = SurfaceBox(t.surface);
  GdiBox area = scrollRect ? FromRect(scrollRect, t) : surface;
  GdiBox limit = clipRect ? FromRect(clipRect, t) : area;
  GdiBox src = GdiBoxIntersect(GdiBoxIntersect(area, limit), surface);
  GdiBox dst = GdiBoxIntersect(GdiBoxIntersect(GdiBoxMove(src, dx, dy), limit), surface);
  if (!dst.Empty() && t.record) {
    GdiRecordRaster(t.record); /* moved pixels are no longer shapes */
    t.record = nullptr;
  }
  if (!dst.Empty() && !MovePixels(&t, dst, dx, dy)) return FALSE;
  if (update) {
    /* Where the move goes inside the clip, less what it filled: the band it leaves, and
       pixels whose source lies where nothing is kept (they keep their old pixels too). */
    GdiRegion uncovered(src);
    uncovered.Add(GdiRegion(GdiBoxIntersect(GdiBoxIntersect(GdiBoxMove(area, dx, dy), limit),
                                            surface)));
    uncovered.Remove(dst);
    GdiBox band = uncovered.Extents();
    if (band.Empty()) band = GdiBox{t.originX, t.originY, t.originX, t.originY}; /* 0s */
    update->left = (int16_t)(band.left - t.originX);
    update->top = (int16_t)(band.top - t.originY);
    update->right = (int16_t)(band.right - t.originX);
    update->bottom = (int16_t)(band.bottom - t.originY);
  }
  return TRUE;
}
