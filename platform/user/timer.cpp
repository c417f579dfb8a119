/*
 * timer.cpp - timers: SetTimer, KillTimer, and the WM_TIMER messages the queue makes.
 *
 * A timer is due `elapse` milliseconds after it was set or last retrieved. WM_TIMER is never
 * queued: when nothing else waits (no posted message, no quit, no window to paint) the queue
 * makes one for the first due timer, as the original makes it at the lowest priority, and
 * retrieving it (PM_REMOVE or GetMessage) starts the next period, so a late program gets
 * one WM_TIMER, not a backlog. lParam carries the timer's procedure (0 for none), which
 * DispatchMessage calls instead of the window procedure.
 *
 * Times are the message clock's (UserMessageClock). Timers of a destroyed window go with it.
 */
#include <vector>

#include "user_input.h"
#include "user_window.h"

namespace {

struct Timer {
  HWND hwnd;       /* 0 for a timer of the task with a procedure */
  UINT id;
  UINT elapse;     /* >= 1 ms */
  TIMERPROC proc;  /* may be null */
  DWORD due;       /* message clock time of the next WM_TIMER */
};

std::vector<Timer>& Timers() {
  static std::vector<Timer> timers;
  return timers;
}

const size_t kMaxTimers = 32; /* the original's system-wide limit */
UINT g_nextTaskTimerId = 1;

Timer* Find(HWND hwnd, UINT id) {
  for (Timer& t : Timers())
    if (t.hwnd == hwnd && t.id == id) return &t;
  return nullptr;
}

/* Milliseconds from now until t is due: 0 when due, as a signed 32-bit difference. */
long UntilDue(const Timer& t, DWORD now) {
  long left = (long)(int32_t)(uint32_t)(t.due - now);
  return left > 0 ? left : 0;
}

} // namespace

/* SetTimer (USER.10): the timer's id (for hwnd 0 a new one), 0 when no timer is left.
   Setting an existing timer again restarts it with the new period and procedure. */
UINT WINAPI SetTimer(HWND hwnd, UINT id, UINT elapse, TIMERPROC proc) {
  if (hwnd && !UserWindowChecked(hwnd, "SetTimer")) return 0;
  if (!hwnd) id = g_nextTaskTimerId++;
  UINT period = elapse > 0 ? elapse : 1;
  DWORD due = (DWORD)(uint32_t)(UserMessageClock() + period);
  if (Timer* t = Find(hwnd, id)) {
    t->elapse = period, t->proc = proc, t->due = due;
    return id;
  }
  if (Timers().size() >= kMaxTimers) {
    UserWarn("SetTimer", "no timer is left (%u in use)", (unsigned)kMaxTimers);
    return 0;
  }
  Timers().push_back(Timer{hwnd, id, period, proc, due});
  return id ? id : 1;
}

/* KillTimer (USER.12): FALSE when there is no such timer. */
BOOL WINAPI KillTimer(HWND hwnd, UINT id) {
  std::vector<Timer>& timers = Timers();
  for (auto it = timers.begin(); it != timers.end(); ++it) {
    if (it->hwnd == hwnd && it->id == id) {
      timers.erase(it);
      return TRUE;
    }
  }
  return FALSE;
}

bool UserTimerTake(MSG* msg, HWND filter, bool remove) {
  DWORD now = UserMessageClock();
  for (Timer& t : Timers()) {
    if ((filter && t.hwnd != filter) || UntilDue(t, now) > 0) continue;
    MSG m = {t.hwnd, WM_TIMER, t.id, (LPARAM)t.proc, now, {0, 0}};
    *msg = m;
    if (remove) t.due = (DWORD)(uint32_t)(now + t.elapse);
    return true;
  }
  return false;
}

long UserTimerWait(void) {
  DWORD now = UserMessageClock();
  long wait = -1;
  for (const Timer& t : Timers()) {
    long left = UntilDue(t, now);
    if (wait < 0 || left < wait) wait = left;
  }
  return wait;
}

void UserTimerForget(HWND hwnd) {
  std::vector<Timer>& timers = Timers();
  for (auto it = timers.begin(); it != timers.end();)
    it = it->hwnd == hwnd ? timers.erase(it) : it + 1;
}
