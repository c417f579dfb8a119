/*
 * message_queue.cpp - the task's message queue: PostMessage, PostQuitMessage, GetMessage,
 * PeekMessage, WaitMessage, Yield, GetMessagePos, GetMessageTime.
 *
 * Retrieval order: posted messages first in, first out (within the filters); then WM_QUIT
 * once PostQuitMessage was called; then, when nothing else waits, WM_PAINT for the first
 * shown window (parents before children) whose update region is not empty. WM_PAINT is
 * never queued: it is made again as long as the region stays non-empty
 * (UserMessages.PaintIsMadeOnlyWhenNothingElseWaitsAndUntilValidated).
 *
 * Input taken off the queue (PM_REMOVE or GetMessage) updates the key state and the
 * virtual mouse, and a mouse message, when no window holds the capture, is preceded by
 * WM_NCHITTEST and WM_SETCURSOR to its window, as the original does while the mouse moves.
 * Keyboard and mouse input for a disabled window (or one inside a disabled window) is
 * dropped when the queue reaches it: input never reaches a disabled window.
 *
 * After WM_PAINT comes WM_TIMER for a due timer (timer.cpp).
 *
 * Headless, nobody else can post a message while the program waits, so GetMessage never
 * blocks: with nothing to deliver it returns a WM_NULL message (and TRUE). Only WM_QUIT
 * makes it return FALSE. With a display (user_display.h) every retrieval first lets the
 * display show what changed and read its input; GetMessage and WaitMessage then wait for
 * the display or the next timer, and a PeekMessage that finds nothing waits a millisecond
 * for input, so a polling loop (the control's drag loop) does not spin the processor.
 *
 * Time stamps come from a monotonic clock of their own: reading GetTickCount here would
 * advance a host's stepping virtual clock behind its back.
 */
#include <time.h>

#include <deque>

#include "user_display.h"
#include "user_input.h"
#include "user_paint.h"
#include "user_window.h"

namespace {

const size_t kQueueLimit = 4096;

std::deque<MSG>& Queue() {
  static std::deque<MSG> queue;
  return queue;
}

const UserDisplayDriver* g_display;
bool g_quitPending;
int g_quitCode;
MSG g_lastRetrieved;

bool InRange(UINT msg, UINT first, UINT last) {
  return (first == 0 && last == 0) || (msg >= first && msg <= last);
}

bool IsMouse(UINT msg) {
  return msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST;
}

bool IsInput(UINT msg) {
  return (msg >= WM_KEYFIRST && msg <= WM_KEYLAST) || IsMouse(msg);
}

/* Where the message happened, in screen coordinates: a mouse message's own point, else
   wherever the virtual mouse is. */
POINT MessagePoint(HWND hwnd, UINT msg, LPARAM lParam) {
  int x, y;
  UserVirtualMouse(&x, &y);
  UserWindow* w = UserWindowFromHandle(hwnd);
  if (IsMouse(msg) && w) {
    UserClientOrigin(w, &x, &y);
    x += (int16_t)LOWORD(lParam);
    y += (int16_t)HIWORD(lParam);
  }
  POINT pt = {UserClamp16(x), UserClamp16(y)};
  return pt;
}

MSG MakeMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  MSG m = {hwnd, msg, wParam, lParam, UserMessageClock(), MessagePoint(hwnd, msg, lParam)};
  return m;
}

bool InputBlocked(const MSG& m) {
  if (!IsInput(m.message))
    return false;
  UserWindow* w = UserWindowFromHandle(m.hwnd);
  return w && UserIsDisabledChain(w);
}

bool TakePosted(MSG* out, HWND filter, UINT first, UINT last, bool remove) {
  std::deque<MSG>& q = Queue();
  for (auto it = q.begin(); it != q.end();) {
    if ((filter && it->hwnd != filter) || !InRange(it->message, first, last)) {
      ++it;
      continue;
    }
    if (InputBlocked(*it)) {
      it = q.erase(it);
      continue;
    }
    *out = *it;
    if (remove)
      q.erase(it);
    return true;
  }
  return false;
}

/* What the system does as input leaves the queue. */
void InputTaken(const MSG* m) {
  UserKeyStateFromMessage(m);
  if (!IsMouse(m->message))
    return;
  UserMoveVirtualMouse(m->pt.x, m->pt.y);
  if (GetCapture() || !IsWindow(m->hwnd))
    return;
  LRESULT hit = SendMessage(m->hwnd, WM_NCHITTEST, 0, MAKELPARAM(m->pt.x, m->pt.y));
  if (IsWindow(m->hwnd))
    SendMessage(m->hwnd, WM_SETCURSOR, m->hwnd, MAKELPARAM((WORD)hit, m->message));
}

bool Retrieve(MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
  if (TakePosted(msg, filter, first, last, remove)) {
    g_lastRetrieved = *msg;
    if (remove)
      InputTaken(msg);
    return true;
  }
  if (g_quitPending && InRange(WM_QUIT, first, last)) {
    *msg = MakeMessage(0, WM_QUIT, (WPARAM)g_quitCode, 0);
    if (remove)
      g_quitPending = false;
    g_lastRetrieved = *msg;
    return true;
  }
  if (InRange(WM_PAINT, first, last)) {
    if (HWND hwnd = UserWindowNeedingPaint(filter)) {
      *msg = MakeMessage(hwnd, WM_PAINT, 0, 0);
      g_lastRetrieved = *msg;
      return true;
    }
  }
  if (InRange(WM_TIMER, first, last) && UserTimerTake(msg, filter, remove)) {
    msg->pt = MessagePoint(msg->hwnd, WM_TIMER, 0);
    g_lastRetrieved = *msg;
    return true;
  }
  return false;
}

/* With a display: the screen brought up to date and its input read, waiting at most
   timeoutMs (negative: until input comes) when nothing is there. */
void ServeDisplay(long timeoutMs) {
  if (!g_display)
    return;
  g_display->present();
  g_display->wait(timeoutMs);
}

/* How long GetMessage may wait for the display: until the next timer is due. */
long WaitLimit(void) {
  return g_quitPending ? 0 : UserTimerWait();
}

} // namespace

const UserDisplayDriver* UserDisplay(void) {
  return g_display;
}

void UserSetDisplay(const UserDisplayDriver* driver) {
  g_display = driver;
}

DWORD UserMessageClock(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  static const uint64_t start = (uint64_t)ts.tv_sec * 1000u + (uint64_t)ts.tv_nsec / 1000000u;
  uint64_t now = (uint64_t)ts.tv_sec * 1000u + (uint64_t)ts.tv_nsec / 1000000u;
  return (DWORD)(uint32_t)(now - start);
}

/* PostMessage (USER.110): FALSE for a bad window or a full queue; hwnd 0 posts a message
   for the task itself (its hwnd stays 0); HWND_BROADCAST posts to every top-level window. */
BOOL WINAPI PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hwnd == HWND_BROADCAST) {
    for (HWND h : UserTopLevelWindows())
      PostMessage(h, msg, wParam, lParam);
    return TRUE;
  }
  if (hwnd && !UserWindowChecked(hwnd, "PostMessage"))
    return FALSE;
  if (Queue().size() >= kQueueLimit) {
    UserWarn("PostMessage", "the queue is full (%u messages)", (unsigned)kQueueLimit);
    return FALSE;
  }
  Queue().push_back(MakeMessage(hwnd, msg, wParam, lParam));
  return TRUE;
}

void UserPostFront(const MSG* msg) {
  MSG m = *msg;
  m.time = UserMessageClock();
  Queue().push_front(m);
}

void UserQueueForget(HWND hwnd) {
  std::deque<MSG>& q = Queue();
  for (auto it = q.begin(); it != q.end();)
    it = it->hwnd == hwnd ? q.erase(it) : it + 1;
}

void WINAPI PostQuitMessage(int exitCode) {
  g_quitPending = true;
  g_quitCode = exitCode;
}

/* GetMessage (USER.108): FALSE only for WM_QUIT. Headless it never waits; with a display it
   waits for a message (see the file comment). */
BOOL WINAPI GetMessage(LPMSG msg, HWND hwnd, UINT first, UINT last) {
  if (!msg)
    return FALSE;
  ServeDisplay(0);
  while (!Retrieve(msg, hwnd, first, last, true)) {
    if (!g_display) {
      *msg = MakeMessage(0, WM_NULL, 0, 0);
      g_lastRetrieved = *msg;
      return TRUE;
    }
    ServeDisplay(WaitLimit());
  }
  return msg->message != WM_QUIT;
}

/* PeekMessage (USER.109): TRUE when a message was found; PM_REMOVE takes it off the queue
   (WM_PAINT stays until the window is validated). */
BOOL WINAPI PeekMessage(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove) {
  if (!msg)
    return FALSE;
  ServeDisplay(0);
  if (Retrieve(msg, hwnd, first, last, (remove & PM_REMOVE) != 0))
    return TRUE;
  if (!g_display)
    return FALSE;
  ServeDisplay(1);
  return Retrieve(msg, hwnd, first, last, (remove & PM_REMOVE) != 0) ? TRUE : FALSE;
}

/* WaitMessage (USER.112): headless nothing can arrive while waiting, so it returns; with a
   display it waits until a message is there. */
BOOL WINAPI WaitMessage(void) {
  MSG msg, last = g_lastRetrieved;
  ServeDisplay(0);
  while (g_display && !Retrieve(&msg, 0, 0, 0, false))
    ServeDisplay(WaitLimit());
  g_lastRetrieved = last;
  return TRUE;
}

void WINAPI Yield(void) {}

DWORD WINAPI GetMessagePos(void) {
  return (DWORD)MAKELONG(g_lastRetrieved.pt.x, g_lastRetrieved.pt.y);
}

LONG WINAPI GetMessageTime(void) {
  return (LONG)g_lastRetrieved.time;
}
