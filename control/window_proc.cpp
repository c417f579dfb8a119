/*
 * window_proc.cpp - VIEWMGRWNDPROC: reads the instance record from the window and hands
 * each message to one routine, unpacking its parameters. Messages that need the record go
 * to DefWindowProc while there is none (before WM_CREATE, after WM_DESTROY); the focus
 * messages still notify the parent then. Unlisted messages, WM_SETTEXT, WM_GETTEXT and
 * WM_SETFONT included, go to DefWindowProc.
 *
 * Every handler may re-enter this procedure through SendMessage (to the control itself or
 * to the parent); the record is consistent at each such send.
 */
#include "control/window_proc.h"

#include "control/frame_messages.h"
#include "control/host_pointers.h"
#include "control/instance.h"
#include "control/keyboard_input.h"
#include "control/messages.h"
#include "control/settings.h"
#include "display/rules.h"
#include "edit/clipboard.h"
#include "edit/delete.h"
#include "edit/escape_apply.h"
#include "edit/insert.h"
#include "edit/search.h"
#include "edit/selection_text.h"
#include "edit/text_access.h"
#include "edit/undo.h"
#include "interact/mouse.h"
#include "interact/selection.h"
#include "layout/scroll.h"
#include "print/print_job.h"

/* Standard window messages that need the instance record. *handled is 0 for messages
   this table does not know. */
static LRESULT DispatchWindowMessage(HWND hwnd, ViewInfo FAR* view, UINT message,
                                     WPARAM wParam, LPARAM lParam, WORD FAR* handled) {
  POINT point = {(int16_t)LOWORD(lParam), (int16_t)HIWORD(lParam)};
  *handled = 1;
  switch (message) {
    case WM_SIZE: return HandleSize(hwnd, view, wParam, LOWORD(lParam), HIWORD(lParam));
    case WM_GETTEXTLENGTH: return HandleGetTextLength(view);
    case WM_PAINT: return HandlePaint(hwnd, view);
    case WM_ERASEBKGND: return HandleEraseBkgnd(hwnd, view, (HDC)wParam);
    case WM_SETCURSOR: return HandleSetCursor(hwnd, view, wParam, lParam);
    case WM_GETDLGCODE: return HandleGetDlgCode(view);
    case WM_KEYDOWN: return HandleKeyDown(hwnd, view, wParam);
    case WM_CHAR: return HandleChar(hwnd, view, wParam, LOWORD(lParam));
    case WM_SYSCHAR: return HandleSysChar(hwnd, view, wParam, lParam);
    case WM_VSCROLL: return HandleVScroll(hwnd, view, wParam, LOWORD(lParam));
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: HandleButtonDown(hwnd, view, message, wParam, point); return 0;
    case WM_MOUSEMOVE: HandleMouseMove(hwnd, view, wParam, point); return 0;
    case WM_LBUTTONUP: HandleButtonUp(hwnd, view); return 0;
  }
  *handled = 0;
  return 0;
}

/* The control messages (VM_). *handled is 0 for numbers the control does not use. */
static LRESULT DispatchControlMessage(HWND hwnd, ViewInfo FAR* view, UINT message,
                                      WPARAM wParam, LPARAM lParam, WORD FAR* handled) {
  *handled = 1;
  LRESULT refused;
  if (RefuseHostPointer(message, lParam, &refused)) return refused;
  switch (message) {
    case VM_GETSEL: return HandleGetSel(hwnd, view);
    case VM_SETSEL: return HandleSetSel(hwnd, view, wParam, LOWORD(lParam), HIWORD(lParam));
    case VM_REPLACESEL: return HandleReplaceSel(hwnd, view, (LPCSTR)lParam);
    case VM_GETSELTEXT: return HandleGetSelText(hwnd, view, wParam, (LPSTR)lParam, 0);
    case VM_GETSELCODED: return HandleGetSelText(hwnd, view, wParam, (LPSTR)lParam, 1);
    case VM_SETESCAPE: return HandleSetEscape(hwnd, view, (const BYTE FAR*)lParam);
    case VM_GETESCAPE: return HandleGetEscape(hwnd, view, (BYTE FAR*)lParam);
    case VM_SETRANGEESCAPE:
      return HandleSetRangeEscape(hwnd, view, wParam, (const struct RangeEscapeInfo FAR*)lParam);
    case VM_CANUNDO: return HandleCanUndo(view);
    case VM_UNDO: return HandleUndo(hwnd, view);
    case VM_CUT: return HandleCut(hwnd, view);
    case VM_COPY: return HandleCopy(hwnd, view);
    case VM_PASTE: return HandlePaste(hwnd, view);
    case VM_CLEAR: return HandleClear(hwnd, view);
    case VM_SETFONT: return HandleSetFont(hwnd, view, (HFONT)wParam);
    case VM_SETREADONLY: return HandleSetReadOnly(hwnd, view, wParam);
    case VM_GETMODIFY: return HandleGetModify(view);
    case VM_SETMODIFY: return HandleSetModify(view, wParam);
    case VM_PRINT:
      return HandlePrint(hwnd, view, (HDC)wParam, (const struct PrintParams FAR*)lParam);
    case VM_SETTEXT: return HandleSetText(hwnd, view, (LPCSTR)lParam);
    case VM_GETTEXT: return HandleGetText(view, wParam, (LPSTR)lParam);
    case VM_FINDTEXT: return HandleFindText(hwnd, view, wParam, (LPCSTR)lParam);
    case VM_GETREADONLY: return HandleGetReadOnly(view);
    case VM_SHOWRULES: return HandleShowRules(hwnd, view, wParam);
    case VM_SETRULECOLOR: return HandleSetRuleColor(hwnd, view, (COLORREF)lParam);
    case VM_GETPLAINTEXT: return HandleGetPlainText(view, wParam, (LPSTR)lParam);
    case VM_UPDATESCROLL: UpdateScroll(hwnd, view); return 0;
  }
  *handled = 0;
  return 0;
}

extern "C" LRESULT CALLBACK VIEWMGRWNDPROC(HWND hwnd, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  ViewInfo FAR* view = GetViewInfo(hwnd);
  switch (message) {
    case WM_CREATE: return HandleCreate(hwnd, (const CREATESTRUCT FAR*)lParam);
    case WM_DESTROY: DestroyControl(hwnd); return 0;
    case WM_SETFOCUS: return HandleSetFocus(hwnd, view);
    case WM_KILLFOCUS: return HandleKillFocus(hwnd, view);
  }
  if (view != NULL) {
    WORD handled;
    LRESULT result = DispatchWindowMessage(hwnd, view, message, wParam, lParam, &handled);
    if (handled) return result;
    result = DispatchControlMessage(hwnd, view, message, wParam, lParam, &handled);
    if (handled) return result;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}
