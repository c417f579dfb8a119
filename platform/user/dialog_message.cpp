/*
 * dialog_message.cpp - the dialog keyboard interface: IsDialogMessage and tab moves.
 *
 * IsDialogMessage takes every message for the dialog or a window inside it. Unless the
 * window the key is for asks for it through WM_GETDLGCODE (DLGC_WANTALLKEYS; DLGC_WANTTAB
 * for Tab): Enter sends WM_COMMAND to the dialog with the focused push button's ID, or the
 * default button's (DM_GETDEFID), or IDOK; Escape sends WM_COMMAND (IDCANCEL); Tab and
 * Shift+Tab move the focus between WS_TABSTOP controls. The characters those keys would
 * make are swallowed. Everything else for the dialog is translated and dispatched.
 * Messages for other windows are left to the caller (FALSE).
 */
#include "user_dialog.h"
#include "user_input.h"
#include "user_window.h"

namespace {

LRESULT DialogCode(HWND target, MSG* msg) {
  return IsWindow(target) ? SendMessage(target, WM_GETDLGCODE, 0, (LPARAM)msg) : 0;
}

bool IsPushButton(HWND hwnd, MSG* msg) {
  return (DialogCode(hwnd, msg) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

void Command(HWND dlg, WORD id) {
  SendMessage(dlg, WM_COMMAND, id, MAKELPARAM(GetDlgItem(dlg, id), BN_CLICKED));
}

WORD EnterCommand(HWND dlg, MSG* msg) {
  HWND focus = GetFocus();
  if (focus && focus != dlg && UserIsSelfOrDescendant(dlg, focus) && IsPushButton(focus, msg))
    return (WORD)GetDlgCtrlID(focus);
  LRESULT def = SendMessage(dlg, DM_GETDEFID, 0, 0);
  return HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
}

/* True when the dialog handled the key itself. */
bool DialogKey(HWND dlg, MSG* msg) {
  LRESULT wants = DialogCode(msg->hwnd, msg);
  if (wants & DLGC_WANTALLKEYS)
    return false;
  switch (msg->wParam) {
  case VK_RETURN: Command(dlg, EnterCommand(dlg, msg)); return true;
  case VK_ESCAPE: Command(dlg, IDCANCEL); return true;
  case VK_TAB:
    if (wants & DLGC_WANTTAB)
      return false;
    UserDialogNextTab(dlg, UserKeyDown(VK_SHIFT));
    return true;
  }
  return false;
}

bool SwallowedChar(MSG* msg) {
  WPARAM ch = msg->wParam;
  if (ch != 13 && ch != 27 && ch != 9)
    return false;
  LRESULT wants = DialogCode(msg->hwnd, msg);
  if (wants & DLGC_WANTALLKEYS)
    return false;
  return !(ch == 9 && (wants & DLGC_WANTTAB));
}

bool IsTabStop(const UserWindow* c) {
  return c && (c->style & WS_TABSTOP) && (c->style & WS_VISIBLE) && !(c->style & WS_DISABLED);
}

} // namespace

void UserDialogNextTab(HWND dlg, bool back) {
  UserWindow* d = UserWindowFromHandle(dlg);
  if (!d || d->children.empty())
    return;
  const std::vector<HWND>& list = d->children;
  int n = (int)list.size(), at = -1;
  for (int k = 0; k < n; k++) {
    if (UserIsSelfOrDescendant(list[k], GetFocus()))
      at = k;
  }
  for (int step = 1; step <= n; step++) {
    int k = at < 0 ? (back ? n - step : step - 1) : ((at + (back ? -step : step)) % n + n) % n;
    if (IsTabStop(UserWindowFromHandle(list[k]))) {
      SetFocus(list[k]);
      return;
    }
  }
}

/* IsDialogMessage (USER.90): TRUE when the message was for the dialog (and is now handled
   or dispatched), FALSE when it is for another window. */
BOOL WINAPI IsDialogMessage(HWND dlg, LPMSG msg) {
  if (!msg || !IsWindow(dlg) || !UserIsSelfOrDescendant(dlg, msg->hwnd))
    return FALSE;
  if (msg->message == WM_KEYDOWN && DialogKey(dlg, msg))
    return TRUE;
  if (msg->message == WM_CHAR && SwallowedChar(msg))
    return TRUE;
  TranslateMessage(msg);
  DispatchMessage(msg);
  return TRUE;
}
