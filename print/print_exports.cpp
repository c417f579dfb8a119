/*
 * print_exports.cpp - the exported callbacks of printing: the cancel dialog's procedure,
 * the abort procedure GDI calls while it spools, and the task-window enumeration callback.
 * Their symbols carry the exported names (ordinals 3, 4, 5).
 */
#include "print/cancel_dialog.h"
#include "print/print_state.h"
#include "print/task_windows.h"

/* Centred, with Close greyed in the system menu, titled with the job's caption and the
   focus on Cancel. RETURNS FALSE: the focus is set. */
static BOOL InitCancelDialog(HWND dialog, LPCSTR caption) {
  CenterWindow(dialog);
  EnableMenuItem(GetSystemMenu(dialog, FALSE), SC_CLOSE, MF_GRAYED);
  SetWindowText(dialog, caption);
  SetFocus(GetDlgItem(dialog, IDCANCEL));
  return FALSE;
}

extern "C" BOOL CALLBACK CancelDialogProc(HWND dialog, UINT message, WPARAM wParam,
                                          LPARAM lParam) {
  (void)wParam;
  switch (message) {
    case WM_INITDIALOG: return InitCancelDialog(dialog, (LPCSTR)lParam);
    case WM_COMMAND: /* the Cancel button, Enter and Escape alike */
      printCancelled = 1;
      DestroyCancelDialog(dialog);
      return TRUE;
  }
  return FALSE;
}

extern "C" BOOL CALLBACK PrintAbortProc(HDC hdc, int code) {
  (void)hdc;
  (void)code;
  return PumpPrintMessages() == 0 ? TRUE : FALSE;
}

extern "C" BOOL CALLBACK EnableTaskCallback(HWND hwnd, LPARAM lParam) {
  if (hwnd != (HWND)LOWORD(lParam)) EnableWindow(hwnd, (BOOL)HIWORD(lParam));
  return TRUE;
}
