/*
 * print_pump.cpp - PumpPrintMessages: the message loop of a running job. It runs before
 * and after every page ejection, at the end of the job and inside the abort procedure, and
 * dispatches messages for every window of the thread (paints and timers go on while a
 * document prints), so the control and its parent must expect them. A WM_QUIT is put
 * back and ends this pass: the job goes on and the host's own loop sees the quit after it.
 */
#include "print/cancel_dialog.h"

#include "print/print_state.h"

WORD PumpPrintMessages(void) {
  if (cancelDialog == 0) return printCancelled;
  MSG msg;
  while (printCancelled == 0 && PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage((int)msg.wParam);
      break;
    }
    if (IsWindow(cancelDialog) && IsDialogMessage(cancelDialog, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return printCancelled;
}
