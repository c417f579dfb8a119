/*
 * library.h - the library's globals, shared by every control of every task: the instance
 * handle stored at load, and the class name. The print state lives with the printing code.
 */
#ifndef POLYEDIT_CONTROL_LIBRARY_H
#define POLYEDIT_CONTROL_LIBRARY_H

#include "windows.h"

/* The library's instance handle: set by LibMain, used to register and unregister the
   class, to load the read-only cursor and the cancel dialog. 0 while not loaded. */
extern HINSTANCE LibraryInstance;

/* "POLYEDIT": the window class every control belongs to. */
extern const char ViewClassName[];

/* Resource number of the read-only cursor (a hand pointing up). */
enum { READONLY_CURSOR_ID = 10000 };

#endif /* POLYEDIT_CONTROL_LIBRARY_H */
