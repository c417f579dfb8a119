/*
 * message_send.cpp - calling window procedures: SendMessage, DispatchMessage,
 * InSendMessage.
 *
 * SendMessage calls the window procedure directly and returns its result, so sends nest
 * to any depth and a procedure may send to itself. The process is one task, so no message
 * ever comes from another task and InSendMessage is always FALSE.
 */
#include <vector>

#include "user_window.h"

/* SendMessage (USER.111): 0 for a handle that is no window (with a warning). HWND_BROADCAST
   sends to every top-level window and returns 0. */
LRESULT WINAPI SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hwnd == HWND_BROADCAST) {
    std::vector<HWND> windows = UserTopLevelWindows();
    for (HWND h : windows) {
      if (IsWindow(h))
        SendMessage(h, msg, wParam, lParam);
    }
    return 0;
  }
  UserWindow* w = UserWindowChecked(hwnd, "SendMessage");
  if (!w || !w->proc)
    return 0;
  return w->proc(hwnd, msg, wParam, lParam);
}

/* DispatchMessage (USER.114): the window procedure's result; 0 for a thread message or a
   window gone meanwhile. A WM_TIMER with a procedure in lParam calls that procedure. */
LONG WINAPI DispatchMessage(const MSG FAR* msg) {
  if (!msg)
    return 0;
  if (msg->message == WM_TIMER && msg->lParam != 0) {
    typedef void(CALLBACK * TimerProc)(HWND, UINT, UINT, DWORD);
    ((TimerProc)msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
    return 0;
  }
  if (!msg->hwnd)
    return 0;
  UserWindow* w = UserWindowFromHandle(msg->hwnd);
  if (!w || !w->proc)
    return 0;
  return w->proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL WINAPI InSendMessage(void) {
  return FALSE;
}
