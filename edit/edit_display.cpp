/*
 * edit_display.cpp - redisplay at the end of an edit command.
 */
#include "edit/edit_display.h"

#include "control/messages.h"
#include "display/redisplay.h"
#include "interact/caret.h"

int ShowEdit(HWND hwnd, ViewInfo FAR* view, const EditExtent FAR* extent, WORD inserted) {
  POINT origin = {view->caret.leftMargin, view->caret.topMargin};
  HideCaret(hwnd);
  WORD status = RedisplayEdit(view, hwnd, extent, view->lineSnap, &view->textRect,
                              (WORD)view->wrapWidth, view->lineHeight, view->pageLines, origin,
                              inserted);
  if (status != 0) {
    /* What was moved or drawn so far may not match the text: the next paint lays the
       window out and draws it afresh (not at once: what failed may still fail). */
    view->layoutValid = 0;
    InvalidateRect(hwnd, NULL, TRUE);
  }
  PlaceCaret(hwnd, view);
  ShowCaret(hwnd);
  if (status != 0) return VN_ERROR;
  view->layoutValid = 1;
  return 0;
}
