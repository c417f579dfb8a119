/*
 * mouse.cpp - the left mouse button: clicks, Shift+clicks, drags and double clicks.
 *
 * States: idle -> (a press on a laid-out control, not cancelled by the parent, whose
 * hit-test succeeded) dragging, with the capture set and DragLoop running inside the
 * press's handling -> (WM_LBUTTONUP dispatched from that loop) idle. Mouse moves do
 * something only while dragging. A double click never starts a drag: the press before it
 * has already run and ended its own.
 */
#include "interact/mouse.h"

#include "polyedit.h"
#include "control/instance.h"
#include "control/key_state.h"
#include "control/parent_protocol.h"
#include "interact/caret.h"
#include "interact/drag_loop.h"
#include "interact/highlight.h"
#include "interact/position_map.h"
#include "interact/word_select.h"

int ClickAt(HWND hwnd, ViewInfo FAR* view, UINT message, POINT point) {
  CaretInfo oldCaret = view->caret;
  if (HitTest(view, hwnd, point, &view->caret, view->lineHeight) != 0) return VN_ERROR;
  if (message == WM_LBUTTONDBLCLK) return SelectWordAtCaret(hwnd, view);
  KeyModifiers keys;
  ReadKeyModifiers(&keys);
  if (keys.shift != 0) {
    SelRange oldSel = view->sel;
    ExtendSelection(hwnd, view, VK_HOME, &oldCaret, &oldSel);
  } else if (view->sel.active != 0) {
    SetHighlight(hwnd, view, view->sel.start, view->sel.end);
  }
  PlaceCaret(hwnd, view);
  return 0;
}

/* Asks the parent about a press. RETURNS FALSE when it cancelled the press; TRUE with the
   point it left, moved or not. */
static BOOL ParentAllowsClick(HWND hwnd, WORD keys, POINT FAR* point) {
  ClickInfo click;
  click.keys = keys;
  click.x = (int16_t)point->x;
  click.y = (int16_t)point->y;
  click.cancel = 0;
  SendMessage(GetParent(hwnd), VPM_CLICK, hwnd, (LPARAM)(ClickInfo FAR*)&click);
  if (click.cancel != 0) return FALSE;
  point->x = click.x;
  point->y = click.y;
  return TRUE;
}

/* Runs the drag that follows a press until the button is released. A release that went
   to another window (the capture was taken away) ends the loop too: the drag state is
   then cleared here, unless the control was destroyed meanwhile. */
static void RunDrag(HWND hwnd, ViewInfo FAR* view) {
  POINT textOrigin = {view->caret.leftMargin, view->caret.topMargin};
  view->dragging = 1;
  SetCapture(hwnd);
  DragLoop(hwnd, textOrigin);
  ViewInfo FAR* still = IsWindow(hwnd) ? GetViewInfo(hwnd) : NULL;
  if (still == NULL || still->dragging == 0) return;
  still->dragging = 0;
  if (GetCapture() == hwnd) ReleaseCapture();
}

void HandleButtonDown(HWND hwnd, ViewInfo FAR* view, UINT message, WORD keys, POINT point) {
  if (view->layoutValid == 0) return;
  if (!ParentAllowsClick(hwnd, keys, &point)) return;
  if (GetFocus() != hwnd) SetFocus(hwnd);
  int status = ClickAt(hwnd, view, message, point);
  if (status != 0) {
    NotifyParent(hwnd, status == VN_BADSEL ? VN_BADSEL : VN_ERROR);
    return;
  }
  if (message == WM_LBUTTONDOWN) RunDrag(hwnd, view);
}

void HandleMouseMove(HWND hwnd, ViewInfo FAR* view, WORD keys, POINT point) {
  (void)keys;
  if (view->dragging != 1) return;
  CaretInfo oldCaret = view->caret;
  SelRange oldSel = view->sel;
  HitTest(view, hwnd, point, &view->caret, view->lineHeight);
  ExtendSelection(hwnd, view, VK_HOME, &oldCaret, &oldSel);
  PlaceCaret(hwnd, view);
}

void HandleButtonUp(HWND hwnd, ViewInfo FAR* view) {
  (void)hwnd;
  if (view->dragging != 1) return;
  ReleaseCapture();
  view->dragging = 0;
}
