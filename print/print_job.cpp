/*
 * print_job.cpp - the print job.
 * TODO: printing; until then no job ever starts (-6).
 */
#include "print/print_job.h"

LRESULT HandlePrint(HWND hwnd, ViewInfo FAR* view, HDC printerDC,
                    const struct PrintParams FAR* params) {
  (void)hwnd;
  (void)view;
  (void)printerDC;
  (void)params;
  return -6;
}
