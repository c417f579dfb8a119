/*
 * task_windows.h - disabling every top-level window of the current task while a job
 * prints, and enabling them all again afterwards.
 */
#ifndef POLYEDIT_PRINT_TASK_WINDOWS_H
#define POLYEDIT_PRINT_TASK_WINDOWS_H

#include "windows.h"

/* enable 0 disables, nonzero enables every top-level window of the task except `except`.
   Calls nest through taskEnableCount: the first disabling acts and deeper ones only count;
   enabling acts only when the count is back at 1. RETURNS 0; 1 when the enumeration
   callback could not be made (nothing changed then). */
WORD EnableTaskWindows(HWND except, WORD enable);

/* ENABLETASKCALLBACK (ordinal 5): enables or disables hwnd (high word of lParam) unless it
   is the window in the low word. RETURNS TRUE: the enumeration goes on. */
extern "C" BOOL CALLBACK EnableTaskCallback(HWND hwnd, LPARAM lParam)
    __asm__("ENABLETASKCALLBACK");

#endif /* POLYEDIT_PRINT_TASK_WINDOWS_H */
