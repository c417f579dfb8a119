/*
 * cancel_dialog.cpp - opening and closing the cancel dialog of a print job, and centring
 * it on the screen.
 *
 * The owner is left out of the task-wide disabling and disabled on its own, so that it is
 * enabled again before the dialog goes: activation then returns to it.
 */
#include "print/cancel_dialog.h"

#include "print/print_state.h"
#include "print/task_windows.h"
#include "res/resources.h"

HWND CreateCancelDialog(HINSTANCE instance, HWND owner, LPCSTR caption) {
  if (cancelDialog != 0) return 0; /* one job of the library at a time */
  EnableTaskWindows(owner, 0);
  printCancelled = 0;
  cancelDialog = CreateDialogParam(instance, CancelDialogName, owner, CancelDialogProc,
                                   (LPARAM)caption);
  if (cancelDialog == 0) {
    EnableTaskWindows(owner, 1);
    return 0;
  }
  EnableWindow(owner, FALSE);
  return cancelDialog;
}

void DestroyCancelDialog(HWND dialog) {
  if (!IsWindow(cancelDialog) || dialog != cancelDialog) return;
  HWND owner = GetParent(cancelDialog);
  EnableWindow(owner, TRUE);
  DestroyWindow(cancelDialog);
  cancelDialog = 0;
  EnableTaskWindows(owner, 1);
}

void CenterWindow(HWND hwnd) {
  RECT rect;
  GetWindowRect(hwnd, &rect);
  int16_t width = (int16_t)(rect.right - rect.left);
  int16_t height = (int16_t)(rect.bottom - rect.top);
  int16_t x = (int16_t)((GetSystemMetrics(SM_CXSCREEN) - width) / 2); /* truncates to 0 */
  int16_t y = (int16_t)((GetSystemMetrics(SM_CYSCREEN) - height) / 2);
  SetWindowPos(hwnd, 0, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}
