/*
 * print_exports.cpp - the exported callbacks of printing: the cancel dialog's procedure,
 * the abort procedure GDI calls while it spools, and the task-window enumeration callback.
 * Their symbols carry the exported names (ordinals 3, 4, 5).
 * TODO: printing; until then each gives its neutral answer: the dialog handles nothing,
 * spooling goes on, the enumeration goes on.
 */
#include "windows.h"

extern "C" BOOL CALLBACK CancelDialogProc(HWND dialog, UINT message, WPARAM wParam,
                                          LPARAM lParam) __asm__("CANCELDLGHANDLER");
extern "C" BOOL CALLBACK PrintAbortProc(HDC hdc, int code) __asm__("ABORTPROC");
extern "C" BOOL CALLBACK EnableTaskCallback(HWND hwnd, LPARAM lParam)
    __asm__("ENABLETASKCALLBACK");

extern "C" BOOL CALLBACK CancelDialogProc(HWND dialog, UINT message, WPARAM wParam,
                                          LPARAM lParam) {
  (void)dialog;
  (void)message;
  (void)wParam;
  (void)lParam;
  return FALSE;
}

extern "C" BOOL CALLBACK PrintAbortProc(HDC hdc, int code) {
  (void)hdc;
  (void)code;
  return TRUE;
}

extern "C" BOOL CALLBACK EnableTaskCallback(HWND hwnd, LPARAM lParam) {
  (void)hwnd;
  (void)lParam;
  return TRUE;
}
