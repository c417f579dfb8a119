/*
 * cancel_dialog.h - the modeless print-cancel dialog "CANCEL_DIALOG" of a running job, and
 * the message pump that keeps it (and every other window of the thread) alive while the
 * job prints.
 *
 * While the dialog is open every other top-level window of the task is disabled, so user
 * input reaches only the dialog; its Cancel button, Enter and Escape all cancel the job.
 */
#ifndef POLYEDIT_PRINT_CANCEL_DIALOG_H
#define POLYEDIT_PRINT_CANCEL_DIALOG_H

#include "windows.h"

/* Opens the cancel dialog owned by owner, titled caption, after disabling the task's
   windows; the owner is disabled too. RETURNS the dialog, or 0 when a job of the library
   is already running or the dialog cannot be made (the windows are enabled again then). */
HWND CreateCancelDialog(HINSTANCE instance, HWND owner, LPCSTR caption);

/* Enables the owner and the task's windows and closes dialog, when it is the running job's
   open dialog; otherwise (closed already by Cancel, or another job's) nothing happens. */
void DestroyCancelDialog(HWND dialog);

/* Places hwnd in the middle of the screen without resizing or activating it. */
void CenterWindow(HWND hwnd);

/* Dispatches every waiting message, the dialog's through IsDialogMessage, until the queue
   is empty or the job is cancelled. RETURNS printCancelled. */
WORD PumpPrintMessages(void);

/* CANCELDLGHANDLER (ordinal 3): the dialog procedure of CANCEL_DIALOG. */
extern "C" BOOL CALLBACK CancelDialogProc(HWND dialog, UINT message, WPARAM wParam,
                                          LPARAM lParam) __asm__("CANCELDLGHANDLER");

/* ABORTPROC (ordinal 4): installed with SETABORTPROC; GDI calls it while it spools.
   RETURNS TRUE to go on printing, FALSE once the job is cancelled. */
extern "C" BOOL CALLBACK PrintAbortProc(HDC hdc, int code) __asm__("ABORTPROC");

#endif /* POLYEDIT_PRINT_CANCEL_DIALOG_H */
