/*
 * settings.cpp - font metrics, read-only mode and the modified flag.
 *
 * Both VM_SETFONT and VM_SETREADONLY re-run the focus messages when the control has the
 * focus, so that the caret is recreated at its new size or shade; the parent then sees the
 * focus notifications again.
 */
#include "control/settings.h"

#include "control/geometry.h"
#include "control/messages.h"
#include "control/parent_protocol.h"
#include "display/paint.h"

/* The metrics of font on a DC of the control. RETURNS 0; 1 when the handle is not a font
   (a pen would be selected without complaint and leave the DC's font measured), there is
   no DC or the font cannot be selected. */
static WORD ReadFontMetrics(HWND hwnd, HFONT font, TEXTMETRIC FAR* tm) {
  LOGFONT described;
  if (GetObject(font, sizeof described, &described) != (int)sizeof described) return 1;
  HDC hdc = GetDC(hwnd);
  if (hdc == 0) return 1;
  HGDIOBJ previous = SelectObject(hdc, font);
  BOOL ok = previous != 0 && GetTextMetrics(hdc, tm);
  if (previous != 0) SelectObject(hdc, previous);
  ReleaseDC(hwnd, hdc);
  return ok ? 0 : 1;
}

LRESULT HandleSetFont(HWND hwnd, ViewInfo FAR* view, HFONT font) {
  TEXTMETRIC tm;
  if (ReadFontMetrics(hwnd, font, &tm) != 0) return 1;
  ViewMetrics saved;
  SaveViewMetrics(view, &saved);
  ApplyFontMetrics(view, &tm);
  RECT client;
  GetClientRect(hwnd, &client);
  ApplyClientSize(view, (WORD)client.right, (WORD)client.bottom);
  if (EnsureLineSnap(view, view->pageLines) != 0) {
    RestoreViewMetrics(view, &saved);
    return 1;
  }
  if (GetFocus() == hwnd) {
    SendMessage(hwnd, WM_KILLFOCUS, hwnd, 0);
    SendMessage(hwnd, WM_SETFOCUS, hwnd, 0);
  }
  view->layoutValid = 0;
  InvalidateRect(hwnd, NULL, TRUE);
  if (SettleLayout(hwnd, view) != 0) NotifyParent(hwnd, VN_ERROR); /* as a paint would */
  return 0;
}

/* 1 when the mouse cursor lies over the control's client area. */
static WORD CursorOverClient(HWND hwnd) {
  POINT cursor;
  GetCursorPos(&cursor);
  ScreenToClient(hwnd, &cursor);
  RECT client;
  GetClientRect(hwnd, &client);
  return PtInRect(&client, cursor) ? 1 : 0;
}

LRESULT HandleSetReadOnly(HWND hwnd, ViewInfo FAR* view, WORD mode) {
  if (mode == view->readOnly) return 0;
  view->readOnly = mode;
  if (GetFocus() == hwnd) SendMessage(hwnd, WM_SETFOCUS, hwnd, 0);
  /* The cursor changes at once, not at the next mouse move. */
  if (CursorOverClient(hwnd)) SendMessage(hwnd, WM_SETCURSOR, hwnd, HTCLIENT);
  return 0;
}

LRESULT HandleGetReadOnly(const ViewInfo FAR* view) {
  return view->readOnly != 0 ? 1 : 0;
}

LRESULT HandleGetModify(const ViewInfo FAR* view) {
  return (LRESULT)(int16_t)view->modified;
}

LRESULT HandleSetModify(ViewInfo FAR* view, WORD value) {
  view->modified = value;
  return 0;
}
