/*
 * dialog.cpp - dialogs from templates: CreateDialogParam, CreateDialog, DialogBox,
 * EndDialog, DefDlgProc, GetDlgItem, GetDlgCtrlID, SetDlgItemText, GetDlgItemText,
 * SendDlgItemMessage.
 *
 * A dialog is a window of the dialog class "#32770" (or the template's own class) whose
 * window procedure is DefDlgProc: it calls the dialog procedure first and, when that
 * returns FALSE, does the default dialog handling. The template's rectangle is the
 * client area in dialog units, placed relative to the owner's client area (to the screen
 * with DS_ABSALIGN). Controls are made with WS_EX_NOPARENTNOTIFY, as the original's dialog
 * manager makes them (UserDialogs.CreationMakesTheControlsInPixelsAndInitialises). After the controls are made the dialog procedure gets WM_INITDIALOG
 * (wParam = the first tab-stop control, lParam = the creation parameter); TRUE from it
 * puts the focus on that control. A template with WS_VISIBLE is shown afterwards.
 *
 * DialogBox runs its own loop until EndDialog. Headless, no user can end it: when the
 * queue has nothing left it sends WM_COMMAND (IDCANCEL), as a user's Escape would, lets
 * whatever that posts run, and if the dialog still has not ended it ends it with IDCANCEL.
 *
 * Per dialog, a record keeps the procedure, whether and how it ended, the control that had
 * the focus when it was deactivated, and the default button's ID.
 */
#include <string.h>
#include <strings.h>

#include <map>

#include "user_dialog.h"
#include "user_input.h"
#include "user_window.h"

namespace {

struct DialogState {
  DLGPROC proc;
  bool ended;
  int result;
  HWND savedFocus;
  WORD defaultId; /* 0 = none set */
};

std::map<HWND, DialogState>& Dialogs() {
  static std::map<HWND, DialogState> dialogs;
  return dialogs;
}

DialogState* StateOf(HWND dlg) {
  auto it = Dialogs().find(dlg);
  return it == Dialogs().end() ? nullptr : &it->second;
}

DLGPROC ProcOf(HWND dlg) {
  UserWindow* w = UserWindowFromHandle(dlg);
  if (w && w->extra.size() >= DWL_DLGPROC + 4)
    return (DLGPROC)GetWindowLong(dlg, DWL_DLGPROC);
  DialogState* s = StateOf(dlg);
  return s ? s->proc : nullptr;
}

bool IsTabStop(HWND hwnd) {
  UserWindow* w = UserWindowFromHandle(hwnd);
  return w && (w->style & WS_TABSTOP) && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED);
}

HWND FirstTabStop(HWND dlg) {
  UserWindow* w = UserWindowFromHandle(dlg);
  if (!w)
    return 0;
  for (HWND child : w->children) {
    if (IsTabStop(child))
      return child;
  }
  return 0;
}

void RestoreFocus(HWND dlg) {
  if (UserIsSelfOrDescendant(dlg, GetFocus()) && GetFocus() != dlg)
    return;
  DialogState* s = StateOf(dlg);
  HWND target = (s && IsWindow(s->savedFocus)) ? s->savedFocus : FirstTabStop(dlg);
  if (target)
    SetFocus(target);
}

/* The answer of a dialog procedure that handled msg: its BOOL for the few messages whose
   result it is, DWL_MSGRESULT otherwise. */
LRESULT HandledResult(HWND dlg, UINT msg, BOOL handled) {
  switch (msg) {
  case WM_INITDIALOG:
  case WM_CTLCOLOR:
  case 0x0037: /* WM_QUERYDRAGICON */
  case 0x0039: /* WM_COMPAREITEM */
  case 0x002E: /* WM_VKEYTOITEM */
  case 0x002F: /* WM_CHARTOITEM */
    return handled;
  }
  UserWindow* w = UserWindowFromHandle(dlg);
  return (w && w->extra.size() >= 4) ? GetWindowLong(dlg, DWL_MSGRESULT) : 0;
}

LRESULT DefaultDialogHandling(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
  DialogState* s = StateOf(dlg);
  switch (msg) {
  case WM_INITDIALOG: return FALSE;
  case WM_CLOSE:
    SendMessage(dlg, WM_COMMAND, IDCANCEL, MAKELPARAM(GetDlgItem(dlg, IDCANCEL), BN_CLICKED));
    return 0;
  case WM_ACTIVATE:
    if (LOWORD(wParam) != WA_INACTIVE)
      RestoreFocus(dlg);
    else if (s && UserIsSelfOrDescendant(dlg, GetFocus()) && GetFocus() != dlg)
      s->savedFocus = GetFocus();
    return 0;
  case WM_SETFOCUS: RestoreFocus(dlg); return 0;
  case WM_NEXTDLGCTL:
    if (LOWORD(lParam))
      SetFocus((HWND)wParam);
    else
      UserDialogNextTab(dlg, wParam != 0);
    return 0;
  case DM_GETDEFID:
    return (s && s->defaultId) ? MAKELRESULT(s->defaultId, DC_HASDEFID) : 0;
  case DM_SETDEFID:
    if (s)
      s->defaultId = wParam;
    return TRUE;
  }
  return DefWindowProc(dlg, msg, wParam, lParam);
}

/* The window rectangle of a dialog whose client area the template gives. */
void DialogRect(const UserDialogTemplate& t, DWORD style, HWND owner, int* x, int* y, int* cx,
                int* cy) {
  UserWindow probe = {};
  probe.style = style;
  RECT in = UserNonClientInsets(&probe);
  int left = UserDialogUnitsToX(t.x), top = UserDialogUnitsToY(t.y);
  UserWindow* o = UserWindowFromHandle(owner);
  if (o && !(t.style & DS_ABSALIGN) && !(style & WS_CHILD)) {
    int ox, oy;
    UserClientOrigin(o, &ox, &oy);
    left += ox;
    top += oy;
  }
  *x = left - in.left;
  *y = top - in.top;
  *cx = UserDialogUnitsToX(t.cx) + in.left + in.right;
  *cy = UserDialogUnitsToY(t.cy) + in.top + in.bottom;
}

bool CreateControls(HWND dlg, HINSTANCE inst, const UserDialogTemplate& t) {
  for (const UserDialogItem& item : t.items) {
    HWND ctl = CreateWindowEx(WS_EX_NOPARENTNOTIFY, item.className.c_str(), item.text.c_str(),
                              item.style | WS_CHILD, UserDialogUnitsToX(item.x),
                              UserDialogUnitsToY(item.y), UserDialogUnitsToX(item.cx),
                              UserDialogUnitsToY(item.cy), dlg, item.id, inst,
                              item.data.empty() ? nullptr : (void*)item.data.data());
    if (!ctl || !IsWindow(dlg))
      return false;
    DialogState* s = StateOf(dlg);
    bool isButton = strcasecmp(item.className.c_str(), "BUTTON") == 0;
    if (s && isButton && (item.style & 0x0F) == BS_DEFPUSHBUTTON && !s->defaultId)
      s->defaultId = item.id;
  }
  return true;
}

HWND CreateFromTemplate(const UserDialogTemplate& t, HINSTANCE inst, HWND owner, DLGPROC proc,
                        LPARAM param) {
  DWORD style = t.style & ~WS_VISIBLE;
  if (!(style & (WS_CHILD | WS_POPUP)))
    style |= WS_CAPTION; /* as CreateWindow does for an overlapped window */
  int x, y, cx, cy;
  DialogRect(t, style, owner, &x, &y, &cx, &cy);
  const char* cls = t.className.empty() ? "#32770" : t.className.c_str();
  DWORD exStyle = (t.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0;
  HWND dlg = CreateWindowEx(exStyle, cls, t.caption.c_str(), style, x, y, cx, cy, owner, 0,
                            inst, nullptr);
  if (!dlg)
    return 0;
  Dialogs()[dlg] = DialogState{proc, false, 0, 0, 0};
  UserWindow* w = UserWindowFromHandle(dlg);
  if (w && w->extra.size() >= DWL_DLGPROC + 4)
    SetWindowLong(dlg, DWL_DLGPROC, (LONG)proc);
  if (!CreateControls(dlg, inst, t)) {
    UserWarn("CreateDialog", "a control of the template could not be created");
    DestroyWindow(dlg);
    return 0;
  }
  HWND first = FirstTabStop(dlg);
  LRESULT setFocus = SendMessage(dlg, WM_INITDIALOG, first, param);
  if (!IsWindow(dlg))
    return 0;
  if (setFocus && IsWindow(first))
    SetFocus(first);
  if ((t.style & WS_VISIBLE) && IsWindow(dlg))
    ShowWindow(dlg, SW_SHOWNORMAL);
  return IsWindow(dlg) ? dlg : 0;
}

/* Headless end of a modal loop whose queue ran dry: Escape first, then IDCANCEL. */
bool CancelIdleDialog(HWND dlg, bool* cancelSent) {
  if (!*cancelSent) {
    *cancelSent = true;
    SendMessage(dlg, WM_COMMAND, IDCANCEL, MAKELPARAM(GetDlgItem(dlg, IDCANCEL), BN_CLICKED));
    return true;
  }
  EndDialog(dlg, IDCANCEL);
  return false;
}

/* Runs the modal loop of dlg until EndDialog; returns its result. */
int RunModal(HWND dlg) {
  const long kMaxMessages = 1000000; /* a loop that posts to itself forever still ends */
  bool cancelSent = false;
  for (long n = 0; n < kMaxMessages; n++) {
    DialogState* s = StateOf(dlg);
    if (!s || s->ended)
      break;
    MSG msg;
    if (!PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
      if (!CancelIdleDialog(dlg, &cancelSent))
        break;
      continue;
    }
    if (msg.message == WM_QUIT) {
      PostQuitMessage((int)msg.wParam); /* for the loop outside; this one ends now */
      EndDialog(dlg, IDCANCEL);
      break;
    }
    if (!IsDialogMessage(dlg, &msg)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
    if (msg.message == WM_PAINT && IsWindow(msg.hwnd))
      ValidateRect(msg.hwnd, nullptr); /* a window that does not paint is not asked again */
  }
  DialogState* s = StateOf(dlg);
  return (s && s->ended) ? s->result : IDCANCEL;
}

/* The modal part of every DialogBox call: disables the owner, shows the dialog, runs
   its loop, enables the owner again and destroys the dialog. */
int RunDialogBox(HWND dlg, HWND owner) {
  if (!dlg)
    return -1;
  bool disabledOwner = owner && IsWindow(owner) && !EnableWindow(owner, FALSE);
  if (IsWindow(dlg) && !IsWindowVisible(dlg))
    ShowWindow(dlg, SW_SHOWNORMAL);
  int result = RunModal(dlg);
  if (disabledOwner && IsWindow(owner))
    EnableWindow(owner, TRUE);
  if (IsWindow(dlg))
    DestroyWindow(dlg);
  return result;
}

/* Reads the module's RT_DIALOG resource into t, releasing the resource again. */
bool ReadTemplate(HINSTANCE inst, LPCSTR name, UserDialogTemplate* t) {
  HRSRC res = name ? FindResource(inst, name, RT_DIALOG) : 0;
  HGLOBAL data = res ? LoadResource(inst, res) : 0;
  if (!data)
    return false;
  const BYTE* bytes = (const BYTE*)LockResource(data);
  bool ok = bytes && UserParseDialogTemplate(bytes, SizeofResource(inst, res), t);
  if (bytes)
    UnlockResource(data);
  FreeResource(data);
  return ok;
}

} // namespace

/* CreateDialogParam (USER.241): a modeless dialog from the module's RT_DIALOG resource;
   0 when the template is missing or malformed or a window cannot be made. */
HWND WINAPI CreateDialogParam(HINSTANCE inst, LPCSTR templateName, HWND owner, DLGPROC proc,
                              LPARAM initParam) {
  UserDialogTemplate t;
  if (!ReadTemplate(inst, templateName, &t)) {
    UserWarn("CreateDialog", "no usable dialog template %s",
             IS_INTRESOURCE(templateName) ? "(number)" : templateName);
    return 0;
  }
  return CreateFromTemplate(t, inst, owner, proc, initParam);
}

HWND WINAPI CreateDialog(HINSTANCE inst, LPCSTR templateName, HWND owner, DLGPROC proc) {
  return CreateDialogParam(inst, templateName, owner, proc, 0);
}

/* CreateDialogIndirectParam (USER.242): like CreateDialogParam with the template in
   memory. */
HWND WINAPI CreateDialogIndirectParam(HINSTANCE inst, const void FAR* templ, HWND owner,
                                      DLGPROC proc, LPARAM initParam) {
  UserDialogTemplate t;
  if (!templ || !UserParseDialogTemplate((const BYTE*)templ, 0xFFFF, &t)) {
    UserWarn("CreateDialogIndirect", "malformed dialog template");
    return 0;
  }
  return CreateFromTemplate(t, inst, owner, proc, initParam);
}

HWND WINAPI CreateDialogIndirect(HINSTANCE inst, const void FAR* templ, HWND owner,
                                 DLGPROC proc) {
  return CreateDialogIndirectParam(inst, templ, owner, proc, 0);
}

/* DialogBox (USER.87): the result given to EndDialog, or -1 when the dialog could not be
   made. The owner is disabled while the dialog runs. */
int WINAPI DialogBox(HINSTANCE inst, LPCSTR templateName, HWND owner, DLGPROC proc) {
  return RunDialogBox(CreateDialogParam(inst, templateName, owner, proc, 0), owner);
}

int WINAPI DialogBoxParam(HINSTANCE inst, LPCSTR templateName, HWND owner, DLGPROC proc,
                          LPARAM initParam) {
  return RunDialogBox(CreateDialogParam(inst, templateName, owner, proc, initParam), owner);
}

/* DialogBoxIndirectParam (USER.240): the template is a global block. */
int WINAPI DialogBoxIndirectParam(HINSTANCE inst, HGLOBAL templ, HWND owner, DLGPROC proc,
                                  LPARAM initParam) {
  const void* bytes = templ ? GlobalLock(templ) : nullptr;
  HWND dlg = bytes ? CreateDialogIndirectParam(inst, bytes, owner, proc, initParam) : 0;
  if (bytes)
    GlobalUnlock(templ);
  return RunDialogBox(dlg, owner);
}

int WINAPI DialogBoxIndirect(HINSTANCE inst, HGLOBAL templ, HWND owner, DLGPROC proc) {
  return DialogBoxIndirectParam(inst, templ, owner, proc, 0);
}

/* EndDialog (USER.88): marks the dialog ended with result; FALSE for a window that is no
   dialog. DialogBox destroys a modal dialog; a modeless one is the caller's to destroy. */
BOOL WINAPI EndDialog(HWND dlg, int result) {
  DialogState* s = StateOf(dlg);
  if (!s) {
    UserWarn("EndDialog", "0x%04X is not a dialog", dlg);
    return FALSE;
  }
  s->ended = true;
  s->result = result;
  return TRUE;
}

LRESULT WINAPI DefDlgProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (DLGPROC proc = ProcOf(dlg)) {
    BOOL handled = proc(dlg, msg, wParam, lParam);
    if (!IsWindow(dlg))
      return handled;
    if (handled)
      return HandledResult(dlg, msg, handled);
  }
  return DefaultDialogHandling(dlg, msg, wParam, lParam);
}

HWND WINAPI GetDlgItem(HWND dlg, int id) {
  UserWindow* w = UserWindowChecked(dlg, "GetDlgItem");
  if (!w)
    return 0;
  for (HWND child : w->children) {
    UserWindow* c = UserWindowFromHandle(child);
    if (c && c->id == (WORD)id)
      return child;
  }
  return 0;
}

int WINAPI GetDlgCtrlID(HWND hwnd) {
  UserWindow* w = UserWindowChecked(hwnd, "GetDlgCtrlID");
  return w ? w->id : 0;
}

void WINAPI SetDlgItemText(HWND dlg, int id, LPCSTR text) {
  if (HWND ctl = GetDlgItem(dlg, id))
    SetWindowText(ctl, text);
}

int WINAPI GetDlgItemText(HWND dlg, int id, LPSTR buf, int size) {
  HWND ctl = GetDlgItem(dlg, id);
  if (!ctl) {
    if (buf && size > 0)
      buf[0] = '\0';
    return 0;
  }
  return GetWindowText(ctl, buf, size);
}

LRESULT WINAPI SendDlgItemMessage(HWND dlg, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
  HWND ctl = GetDlgItem(dlg, id);
  return ctl ? SendMessage(ctl, msg, wParam, lParam) : 0;
}

void UserDialogForget(HWND hwnd) {
  Dialogs().erase(hwnd);
  for (auto& entry : Dialogs()) {
    if (entry.second.savedFocus == hwnd)
      entry.second.savedFocus = 0;
  }
}
