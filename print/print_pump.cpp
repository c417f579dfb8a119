/*
 * print_pump.cpp - PumpPrintMessages: the message loop of a running job. It runs before
 * and after every page ejection, at the end of the job and inside the abort procedure, and
 * dispatches messages for every window of the thread (paints and timers go on while a
 * document prints), so the control and its parent must expect them.
 */
#include "print/cancel_dialog.h"

#include "print/print_state.h"

WORD PumpPrintMessages(void) {
  if (cancelDialog == 0) return printCancelled;
  MSG msg;
  while (printCancelled == 0 && PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    if (IsWindow(cancelDialog) && IsDialogMessage(cancelDialog, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return printCancelled;
}
