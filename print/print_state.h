/*
 * print_state.h - the print state of the library, in its single data segment and so shared
 * by every control of every task: at most one print job of the library runs at a time.
 *
 * Invariants: cancelDialog is nonzero exactly while a job's cancel dialog is open (from
 * CreateCancelDialog to DestroyCancelDialog); taskEnableCount is 1 while the task's windows
 * are enabled and 0 while a job keeps them disabled.
 */
#ifndef POLYEDIT_PRINT_PRINT_STATE_H
#define POLYEDIT_PRINT_PRINT_STATE_H

#include "windows.h"

extern HWND cancelDialog;        /* the running job's cancel dialog; 0 = no job */
extern WORD printCancelled;      /* set by the cancel dialog, cleared when a job starts */
extern int16_t taskEnableCount;  /* nesting counter of EnableTaskWindows: 1 = enabled */

#endif /* POLYEDIT_PRINT_PRINT_STATE_H */
