/*
 * view_step.cpp - moving the window by one display line. A step wraps at most two
 * paragraphs: the one at the edge and, when the edge line is its first (last) line, the
 * neighbour above (below).
 */
#include "layout/viewwindow.h"

#include "control/parent_protocol.h"
#include "layout/view_wrap.h"
#include "store/document.h"

/* Wraps the marked paragraphs from..to (either order) with one DC. RETURNS 0 or 1. */
static WORD WrapRange(ViewInfo FAR* view, HWND hwnd, WORD wrapWidth, WORD from, WORD to) {
  HDC hdc = GetViewDC(hwnd);
  WORD status = 0;
  int step = from <= to ? 1 : -1;
  for (int p = from;; p += step) {
    if (WrapIfMarked(view, hwnd, hdc, (WORD)p, wrapWidth) != 0) {
      status = 1;
      break;
    }
    if (p == to) break;
  }
  ReleaseViewDC(hwnd, hdc);
  return status;
}

WORD StepUp(ViewInfo FAR* view, HWND hwnd, WORD wrapWidth) {
  WORD topPara = TextPosPara(view->viewTop);
  WORD lowest = ParaStartTest(view->viewTop) == 1 ? (WORD)(topPara - 1) : topPara;
  if (WrapRange(view, hwnd, wrapWidth, topPara, lowest) != 0) return 1;
  TextPos start = 0;
  WORD chars = 0;
  if (FindLineAbove(view, view->viewTop, &start, &chars) <= 0) return 1;
  view->viewTop = start;
  if (FindLineAbove(view, view->viewBottom, &start, &chars) <= 0) return 1;
  view->viewBottom = TextPosMake(TextPosPara(start), (WORD)(TextPosColumn(start) + chars - 1));
  return 0;
}

WORD StepDown(ViewInfo FAR* view, HWND hwnd, WORD wrapWidth) {
  WORD bottomPara = TextPosPara(view->viewBottom);
  WORD highest = ParaEndTest(view, view->viewBottom) == 1 ? (WORD)(bottomPara + 1) : bottomPara;
  if (WrapRange(view, hwnd, wrapWidth, bottomPara, highest) != 0) return 1;
  TextPos start = 0;
  WORD chars = 0;
  if (FindLineBelow(view, view->viewTop, &start, &chars) <= 0) return 1;
  view->viewTop = start;
  int below = FindLineBelow(view, view->viewBottom, &start, &chars);
  if (below < 0) return 1;
  if (below == 0) /* the bottom line is the document's last: the window shrinks */
    view->viewBottom = TextPosMake(bottomPara, ParagraphChars(view, bottomPara));
  else
    view->viewBottom = TextPosMake(TextPosPara(start), (WORD)(TextPosColumn(start) + chars - 1));
  return 0;
}
