/*
 * task_windows.cpp - EnableTaskWindows: while a job prints, user input reaches only its
 * cancel dialog, which is created after the task's windows were disabled.
 */
#include "print/task_windows.h"

#include "control/library.h"
#include "print/print_state.h"

WORD EnableTaskWindows(HWND except, WORD enable) {
  if (enable != 0) {
    taskEnableCount++;
    if (taskEnableCount != 1) return 0;
  } else {
    taskEnableCount--;
    if (taskEnableCount > 0) taskEnableCount = 0;
    if (taskEnableCount != 0) return 0;
  }
  /* Through void (*)(void): the one cast between function types the compiler accepts
     silently, as MakeProcInstance deals in untyped procedures. */
  typedef void (*AnyProc)(void);
  FARPROC callback = MakeProcInstance((FARPROC)(AnyProc)EnableTaskCallback, LibraryInstance);
  if (callback == NULL) return 1;
  EnumTaskWindows(GetCurrentTask(), (WNDENUMPROC)(AnyProc)callback,
                  MAKELPARAM(except, enable != 0 ? TRUE : FALSE));
  FreeProcInstance(callback);
  return 0;
}
