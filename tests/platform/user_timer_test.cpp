// Timers: WM_TIMER comes for a due timer when nothing else waits, after posted messages and
// paints, once per period however late it is taken; a timer procedure is called by
// DispatchMessage; KillTimer and the window's destruction end a timer.
#include <time.h>

#include "tests/platform/user_test_support.h"

using namespace usertest;

namespace {

class UserTimers : public UserTest {};

// Polls for a message until one comes or a second has passed.
bool PeekWithin(MSG* msg, UINT first, UINT last) {
  struct timespec start, now;
  clock_gettime(CLOCK_MONOTONIC, &start);
  do {
    if (PeekMessage(msg, 0, first, last, PM_REMOVE)) return true;
    clock_gettime(CLOCK_MONOTONIC, &now);
  } while ((now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000 < 1000);
  return false;
}

TEST_F(UserTimers, ADueTimerComesAfterPostedMessagesAndOncePerPeriod) {
  HWND hwnd = Make(WS_POPUP, 0, 0, 50, 50);
  ASSERT_EQ(7, SetTimer(hwnd, 7, 1, nullptr));
  MSG msg;
  ASSERT_TRUE(PeekWithin(&msg, WM_TIMER, WM_TIMER)) << "the timer came due";
  EXPECT_EQ(hwnd, msg.hwnd);
  EXPECT_EQ(7, msg.wParam);
  EXPECT_EQ(0, msg.lParam);
  ASSERT_TRUE(SetTimer(hwnd, 7, 60000, nullptr)) << "set again: a new period";
  EXPECT_FALSE(PeekMessage(&msg, 0, WM_TIMER, WM_TIMER, PM_REMOVE));
  ASSERT_TRUE(SetTimer(hwnd, 7, 1, nullptr));
  PostMessage(hwnd, WM_USER, 1, 2);
  ASSERT_TRUE(PeekWithin(&msg, 0, 0));
  EXPECT_EQ(WM_USER, msg.message) << "a posted message before the timer";
  ASSERT_TRUE(PeekWithin(&msg, 0, 0));
  EXPECT_EQ(WM_TIMER, msg.message);
  EXPECT_TRUE(KillTimer(hwnd, 7));
  EXPECT_FALSE(KillTimer(hwnd, 7)) << "no such timer any more";
  struct timespec pause = {0, 5 * 1000000L};
  nanosleep(&pause, nullptr);
  EXPECT_FALSE(PeekMessage(&msg, 0, WM_TIMER, WM_TIMER, PM_REMOVE));
}

int g_procCalls;
void CALLBACK CountingProc(HWND, UINT msg, UINT, DWORD) {
  g_procCalls += msg == WM_TIMER;
}

TEST_F(UserTimers, ATimerProcedureIsCalledAndADestroyedWindowsTimersGo) {
  g_procCalls = 0;
  UINT id = SetTimer(0, 0, 1, CountingProc);
  ASSERT_NE(0, id);
  MSG msg;
  ASSERT_TRUE(PeekWithin(&msg, WM_TIMER, WM_TIMER));
  EXPECT_EQ((LPARAM)CountingProc, msg.lParam);
  DispatchMessage(&msg);
  EXPECT_EQ(1, g_procCalls);
  EXPECT_TRUE(KillTimer(0, id));
  HWND hwnd = Make(WS_POPUP, 0, 0, 50, 50);
  ASSERT_TRUE(SetTimer(hwnd, 3, 1, nullptr));
  DestroyWindow(hwnd);
  EXPECT_FALSE(KillTimer(hwnd, 3)) << "gone with the window";
}

} // namespace
