/*
 * window_proc.h - the control's window procedure and the layout of its window extra bytes.
 *
 * Extra bytes (6): the word at 0 holds the handle of the control's ViewInfo block, the long
 * at 2 its locked far pointer. Both are 0 before WM_CREATE has built the record and after
 * WM_DESTROY has freed it; every handler that needs the record checks the pointer.
 */
#ifndef POLYEDIT_CONTROL_WINDOW_PROC_H
#define POLYEDIT_CONTROL_WINDOW_PROC_H

#include "windows.h"

enum {
  VIEW_WND_EXTRA = 6,     /* cbWndExtra of the class */
  VIEW_WORD_HANDLE = 0,   /* window word: ViewInfo block handle */
  VIEW_LONG_POINTER = 2   /* window long: ViewInfo far pointer */
};

/* VIEWMGRWNDPROC (ordinal 2): every message of every control enters here. */
extern "C" LRESULT CALLBACK VIEWMGRWNDPROC(HWND hwnd, UINT message, WPARAM wParam,
                                           LPARAM lParam);

#endif /* POLYEDIT_CONTROL_WINDOW_PROC_H */
