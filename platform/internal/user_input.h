/*
 * user_input.h - what USER's files share of input state (keys, focus, capture, the virtual
 * mouse) and of the per-window state other areas keep (clipboard, dialogs, menus), so that
 * a window being destroyed leaves nothing behind.
 */
#ifndef WIN16_USER_INPUT_H
#define WIN16_USER_INPUT_H

#include "windows.h"

/* ---- key state (keyboard.cpp) ---- */
/* Updates the key state from a keyboard or mouse message taken off the queue. */
void UserKeyStateFromMessage(const MSG* msg);
/* True when the key's down bit is set. */
bool UserKeyDown(int vkey);
/* True when the key's toggle bit is set. */
bool UserKeyToggled(int vkey);

/* ---- focus, activation, capture (focus.cpp) ---- */
/* Called before hwnd's WM_DESTROY: releases the focus (WM_KILLFOCUS to the focus window
   when it is hwnd or inside it), the capture and the activation held by the tree. */
void UserFocusForget(HWND hwnd);
/* Makes hwnd (a top-level window) the active window: WM_ACTIVATE to the old and the new. */
void UserActivate(HWND hwnd);

/* ---- virtual mouse (cursor.cpp) ---- */
void UserMoveVirtualMouse(int x, int y);
/* The cursor's position in screen coordinates. */
void UserVirtualMouse(int* x, int* y);

/* ---- the message queue (message_queue.cpp) ---- */
/* Drops the posted messages for hwnd (the window is being destroyed). */
void UserQueueForget(HWND hwnd);
/* Puts msg at the head of the queue, to be retrieved next (characters made by
   TranslateMessage come before the messages that followed their key). */
void UserPostFront(const MSG* msg);
/* The time stamp a message posted now carries, in milliseconds. */
DWORD UserMessageClock(void);

/* ---- timers (timer.cpp) ---- */
/* A WM_TIMER for the first due timer (of filter's window when filter is nonzero); with
   remove its next period starts. False when none is due. */
bool UserTimerTake(MSG* msg, HWND filter, bool remove);
/* Milliseconds until the next timer is due (0 when one is due), -1 when there is none. */
long UserTimerWait(void);
void UserTimerForget(HWND hwnd); /* the window's timers go with it */

/* ---- other per-window state ---- */
void UserClipboardForget(HWND hwnd); /* clipboard.cpp: owner or opener destroyed */
void UserDialogForget(HWND hwnd);    /* dialog.cpp: dialog records and saved focus */
void UserMenuForget(HWND hwnd);      /* menu.cpp: the system menu of hwnd */

#endif /* WIN16_USER_INPUT_H */
