/*
 * paint.cpp - the body of WM_PAINT: a full re-layout when one is due, the lines that meet
 * the paint rectangle, and the selection inverted again over them.
 *
 * layoutValid is set before the re-layout runs and cleared again when it fails
 * (LayoutIfDue): a failed walk leaves the window half built (paragraphs unwrapped, rows not
 * placed), which only a full re-layout mends. Nothing is invalidated for it, so a failure
 * that lasts does not make every paint ask for another; the next paint that comes retries.
 * The caller notifies VN_ERROR.
 *
 * A window none of whose pixels can be painted (no client area, or one wholly off the
 * screen or outside its parent) never gets WM_PAINT, so the layout due would stay pending;
 * SettleLayout lays it out at once instead. Its layout is then that of any other window of
 * its size: at least one line from viewTop, clipped to what the window can show (nothing).
 */
#include "display/paint.h"

#include "display/draw_lines.h"
#include "interact/highlight.h"
#include "layout/viewwindow.h"

/* 0 when no pixel of the window can be painted (its DC's clip box is empty); 1 when some
   can, or when no DC can be had to tell (a paint may come then). */
static WORD AnyPixelPaintable(HWND hwnd) {
  HDC hdc = GetDC(hwnd);
  if (hdc == 0) return 1;
  RECT box;
  int kind = GetClipBox(hdc, &box);
  ReleaseDC(hwnd, hdc);
  return kind == NULLREGION ? 0 : 1;
}

WORD SettleLayout(HWND hwnd, ViewInfo FAR* view) {
  if (view->layoutValid != 0 || AnyPixelPaintable(hwnd)) return 0;
  return LayoutIfDue(view, hwnd);
}

WORD PaintControl(HWND hwnd, ViewInfo FAR* view, const PAINTSTRUCT FAR* ps) {
  if (LayoutIfDue(view, hwnd) != 0) return 1;
  WORD status = DrawViewLines(view, hwnd, ps->hdc, &ps->rcPaint, view->lineHeight);
  if (status != 0) return status;
  if (view->sel.active == 0) return 0;
  return InvertRange(hwnd, ps->hdc, view, view->sel.start, view->sel.end, view->lineHeight);
}
