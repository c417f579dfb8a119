/*
 * paint.cpp - the body of WM_PAINT: a full re-layout when one is due, the lines that meet
 * the paint rectangle, and the selection inverted again over them.
 *
 * layoutValid is set before the re-layout runs and cleared again when it fails: a failed
 * walk leaves the window half built (paragraphs unwrapped, rows not placed), which only a
 * full re-layout mends. Nothing is invalidated for it, so a failure that lasts does not
 * make every paint ask for another; the next paint that comes retries. The caller
 * notifies VN_ERROR.
 */
#include "display/paint.h"

#include "display/draw_lines.h"
#include "interact/highlight.h"
#include "layout/viewwindow.h"

WORD PaintControl(HWND hwnd, ViewInfo FAR* view, const PAINTSTRUCT FAR* ps) {
  if (view->layoutValid == 0) {
    view->layoutValid = 1;
    POINT origin = {view->caret.leftMargin, view->caret.topMargin};
    if (LayoutView(view, hwnd, (WORD)view->wrapWidth, view->pageLines, view->lineHeight, origin,
                   LAYOUT_FULL) != 0) {
      view->layoutValid = 0;
      return 1;
    }
  }
  WORD status = DrawViewLines(view, hwnd, ps->hdc, &ps->rcPaint, view->lineHeight);
  if (status != 0) return status;
  if (view->sel.active == 0) return 0;
  return InvertRange(hwnd, ps->hdc, view, view->sel.start, view->sel.end, view->lineHeight);
}
