// Shared pieces of the USER tests: a window class whose procedure logs every message it
// gets, expected message sequences checked entry by entry, and a fixture that leaves no
// window, queued message, focus, capture or open clipboard behind for the next test.
#ifndef TESTS_PLATFORM_USER_TEST_SUPPORT_H
#define TESTS_PLATFORM_USER_TEST_SUPPORT_H

#include <stdio.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "windows.h"
#include "winhost.h"

namespace usertest {

struct Logged {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// One expected message: which parameters must match is given by `check`.
enum Check { kMsgOnly = 0, kWParam = 1, kLParam = 2, kBoth = 3 };
struct Expected {
  HWND hwnd; // 0 = any window
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  int check;
};

inline std::vector<Logged>& Log() {
  static std::vector<Logged> log;
  return log;
}

// Messages a test wants answered differently: return true and set *result to take over.
inline std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT*)>& Hook() {
  static std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT*)> hook;
  return hook;
}

inline LRESULT CALLBACK LoggingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Log().push_back(Logged{hwnd, msg, wParam, lParam});
  LRESULT result = 0;
  if (Hook() && Hook()(hwnd, msg, wParam, lParam, &result))
    return result;
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// The logged messages of the given numbers only (all when the list is empty).
inline std::vector<Logged> Only(const std::vector<UINT>& messages) {
  std::vector<Logged> out;
  for (const Logged& l : Log()) {
    bool keep = messages.empty();
    for (UINT m : messages)
      keep = keep || l.message == m;
    if (keep)
      out.push_back(l);
  }
  return out;
}

inline void ExpectSequence(const std::vector<Expected>& expected, const std::vector<Logged>& got) {
  size_t n = expected.size() < got.size() ? expected.size() : got.size();
  for (size_t i = 0; i < n; i++) {
    SCOPED_TRACE("message " + std::to_string(i));
    const Expected& e = expected[i];
    EXPECT_EQ(e.message, got[i].message);
    if (e.hwnd) {
      EXPECT_EQ(e.hwnd, got[i].hwnd);
    }
    if (e.check & kWParam) {
      EXPECT_EQ(e.wParam, got[i].wParam);
    }
    if (e.check & kLParam) {
      EXPECT_EQ(e.lParam, got[i].lParam);
    }
  }
  EXPECT_EQ(expected.size(), got.size()) << "sequence length";
}

inline void DrainQueue() {
  MSG msg;
  for (int n = 0; n < 10000 && PeekMessage(&msg, 0, 0, 0, PM_REMOVE); n++) {
    if (msg.message == WM_PAINT)
      ValidateRect(msg.hwnd, NULL);
  }
}

// A fixture with a logging class "UserTestWindow" (16 extra bytes, white background).
class UserTest : public testing::Test {
protected:
  void SetUp() override {
    WNDCLASS wc = {};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = LoggingProc;
    wc.cbWndExtra = 16;
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = "UserTestWindow";
    ASSERT_NE(0, RegisterClass(&wc));
    Hook() = nullptr;
    SetFocus(0);
    ReleaseCapture();
    DrainQueue();
    Log().clear();
    HostClearDebugOutput();
  }
  void TearDown() override {
    Hook() = nullptr;
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
      if (IsWindow(*it))
        DestroyWindow(*it);
    }
    CloseClipboard();
    SetFocus(0);
    ReleaseCapture();
    DrainQueue();
    EXPECT_TRUE(UnregisterClass("UserTestWindow", 0));
    Log().clear();
  }
  // A window of the logging class; every window made here is destroyed at the end.
  HWND Make(DWORD style, int x, int y, int cx, int cy, HWND parent = 0, WORD id = 0,
            void* params = nullptr, const char* cls = "UserTestWindow") {
    HWND hwnd = CreateWindow(cls, "test", style, x, y, cx, cy, parent, id, 0, params);
    if (hwnd)
      windows_.push_back(hwnd);
    return hwnd;
  }
  void Track(HWND hwnd) { windows_.push_back(hwnd); }
  std::vector<HWND> windows_;
};

// The pixel at (x, y) of a window's client area, read through a DC, as a COLORREF.
inline COLORREF PixelAt(HWND hwnd, int x, int y) {
  HDC dc = GetDC(hwnd);
  COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(hwnd, dc);
  return c;
}

inline void FillClient(HWND hwnd, COLORREF color) {
  HDC dc = GetDC(hwnd);
  RECT rc;
  GetClientRect(hwnd, &rc);
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &rc, brush);
  DeleteObject(brush);
  ReleaseDC(hwnd, dc);
}

} // namespace usertest

#endif // TESTS_PLATFORM_USER_TEST_SUPPORT_H
