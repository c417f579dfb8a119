/*
 * frame_messages.cpp - the standard messages of the control frame.
 */
#include "control/frame_messages.h"

#include "control/geometry.h"
#include "control/instance.h"
#include "control/library.h"
#include "control/messages.h"
#include "control/parent_protocol.h"
#include "display/paint.h"
#include "interact/caret.h"
#include "layout/scroll.h"

enum { SCROLL_RANGE_MAX = 100 };

LRESULT HandleCreate(HWND hwnd, const CREATESTRUCT FAR* create) {
  if (GetViewInfo(hwnd) != NULL) return -1; /* a second WM_CREATE must not replace it */
  const ViewCreateParams FAR* params =
      create != NULL ? (const ViewCreateParams FAR*)create->lpCreateParams : NULL;
  if (CreateControl(hwnd, params) != 0) return -1;
  SetScrollRange(hwnd, SB_VERT, 0, SCROLL_RANGE_MAX, FALSE);
  GetViewInfo(hwnd)->scrollPos = 0;
  SetScrollPos(hwnd, SB_VERT, 0, TRUE);
  return 0;
}

LRESULT HandleSize(HWND hwnd, ViewInfo FAR* view, WORD type, WORD width, WORD height) {
  if (type == SIZE_MINIMIZED || height == 0) {
    /* The geometry stays, but a layout still due (a control never sized) must not wait
       for a paint that cannot come. */
    if (SettleLayout(hwnd, view) != 0) NotifyParent(hwnd, VN_ERROR);
    return 0;
  }
  ViewMetrics saved;
  SaveViewMetrics(view, &saved);
  ApplyClientSize(view, width, height);
  if (EnsureLineSnap(view, view->pageLines) != 0) {
    /* The snapshot buffer must keep room for pageLines rows: keep the former geometry
       until a later size can be had. */
    RestoreViewMetrics(view, &saved);
    NotifyParent(hwnd, VN_ERRSPACE);
    return 0;
  }
  view->layoutValid = 0;
  if (SettleLayout(hwnd, view) != 0) NotifyParent(hwnd, VN_ERROR);
  return 0;
}

LRESULT HandleSetFocus(HWND hwnd, ViewInfo FAR* view) {
  CaretGainFocus(hwnd, view);
  NotifyParent(hwnd, VN_SETFOCUS);
  return 0;
}

LRESULT HandleKillFocus(HWND hwnd, ViewInfo FAR* view) {
  CaretLoseFocus(hwnd, view);
  NotifyParent(hwnd, VN_KILLFOCUS);
  return 0;
}

LRESULT HandlePaint(HWND hwnd, ViewInfo FAR* view) {
  RECT pending;
  BOOL anyPending = GetUpdateRect(hwnd, &pending, FALSE);
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  WORD status = 1;
  if (hdc != 0) {
    SaveDC(hdc);
    status = PaintControl(hwnd, view, &ps);
    RestoreDC(hdc, -1); /* undoes every font the parent selected */
  } else if (anyPending) {
    /* BeginPaint validated an area it gave no DC for: ask for it again, so the screen is
       not left stale. */
    InvalidateRect(hwnd, &pending, TRUE);
  }
  EndPaint(hwnd, &ps);
  if (status != 0)
    NotifyParent(hwnd, VN_ERROR);
  else if (GetFocus() == hwnd)
    PlaceCaret(hwnd, view); /* the layout may have moved the caret's line */
  return 0;
}

LRESULT HandleVScroll(HWND hwnd, ViewInfo FAR* view, WORD code, WORD position) {
  NotifyParent(hwnd, VN_VSCROLL);
  if (ScrollView(hwnd, view, code, position) != 0) NotifyParent(hwnd, VN_ERROR);
  return 0;
}

LRESULT HandleGetDlgCode(const ViewInfo FAR* view) {
  return view->readOnly != 0 ? (DLGC_WANTARROWS | DLGC_WANTCHARS) : DLGC_WANTALLKEYS;
}

LRESULT HandleSetCursor(HWND hwnd, ViewInfo FAR* view, WPARAM wParam, LPARAM lParam) {
  if (LOWORD(lParam) != HTCLIENT) return DefWindowProc(hwnd, WM_SETCURSOR, wParam, lParam);
  HCURSOR cursor = view->readOnly != 0
                       ? LoadCursor(LibraryInstance, MAKEINTRESOURCE(READONLY_CURSOR_ID))
                       : LoadCursor(0, IDC_IBEAM);
  SetCursor(cursor);
  return 1;
}
