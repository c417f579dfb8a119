// Display DCs on a window's client surface: GetDC draws and reads the client pixels, the
// paint DC of BeginPaint touches only the update region, a DC follows its window's surface
// when the window is resized and draws nothing once the window is gone.
#include <string.h>

#include <gtest/gtest.h>

#include "windows.h"
#include "winhost.h"

namespace {

// Draws on the client area of a 60 by 40 popup window and reads it back through Pixel, which takes
// a DC of its own for each read. The class is registered once for the suite, before SetUp creates
// a window for each test. BlackeningProc answers WM_PAINT by painting everything black, so black
// pixels show what BeginPaint let through.
const char kClass[] = "GdiWindowDCTest";
const COLORREF kWhite = RGB(255, 255, 255);

LRESULT CALLBACK BlackeningProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    // The rectangle is far larger than the window, so only the clipping of the paint DC limits
    // what turns black.
    PatBlt(hdc, -10, -10, 1000, 1000, BLACKNESS); // the whole client and more
    EndPaint(hwnd, &ps);
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

class GdiWindowDC : public testing::Test {
protected:
  static void SetUpTestSuite() {
    WNDCLASS wc;
    // Clears the fields that are not set below.
    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = BlackeningProc;
    wc.hInstance = GetModuleHandle(NULL);
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = kClass;
    RegisterClass(&wc);
  }
  void SetUp() override {
    // WS_POPUP has no border or caption, so the client area is as large as the window, which SetUp
    // checks.
    hwnd_ = CreateWindow(kClass, "test", WS_POPUP, 0, 0, 60, 40, 0, 0, GetModuleHandle(NULL), NULL);
    ASSERT_NE(0, hwnd_);
    RECT client;
    GetClientRect(hwnd_, &client);
    ASSERT_EQ(60, client.right);
    ASSERT_EQ(40, client.bottom);
  }
  void TearDown() override {
    // A test that destroys the window itself sets hwnd_ to 0 to skip this.
    if (hwnd_) DestroyWindow(hwnd_);
  }
  COLORREF Pixel(int x, int y) {
    HDC hdc = GetDC(hwnd_);
    COLORREF c = GetPixel(hdc, x, y);
    ReleaseDC(hwnd_, hdc);
    return c;
  }
  HWND hwnd_ = 0;
};

TEST_F(GdiWindowDC, GetDCDrawsOnTheClientArea) {
  // Objects are counted against this start value, not against 0.
  int baseline = HostGdiObjectsInUse();
  HDC hdc = GetDC(hwnd_);
  ASSERT_NE(0, hdc);
  EXPECT_EQ(baseline + 1, HostGdiObjectsInUse()) << "a held DC counts";
  EXPECT_EQ(96, GetDeviceCaps(hdc, LOGPIXELSX));
  EXPECT_TRUE(PatBlt(hdc, 10, 10, 5, 5, BLACKNESS));
  EXPECT_EQ(RGB(0, 0, 0), GetPixel(hdc, 14, 14));
  EXPECT_EQ(CLR_INVALID, GetPixel(hdc, 60, 0)) << "outside the client area";
  EXPECT_EQ(CLR_INVALID, GetPixel(hdc, 0, -1));
  EXPECT_FALSE(DeleteDC(hdc)) << "a window's DC goes back with ReleaseDC";
  EXPECT_EQ(1, ReleaseDC(hwnd_, hdc));
  EXPECT_EQ(baseline, HostGdiObjectsInUse()) << "a released DC does not";
  EXPECT_EQ(RGB(0, 0, 0), Pixel(12, 12)) << "the pixels stay on the surface";
}

TEST_F(GdiWindowDC, PaintTouchesOnlyTheUpdateRegion) {
  // Finishes any pending paint first, so that a leftover update region cannot add to the one under
  // test.
  UpdateWindow(hwnd_);
  HDC hdc = GetDC(hwnd_);
  PatBlt(hdc, 0, 0, 60, 40, WHITENESS);
  ReleaseDC(hwnd_, hdc);
  RECT invalid = {20, 5, 30, 15};
  // FALSE leaves the background alone. The rectangle covers 10 by 10 pixels, hence the 100 black
  // ones below.
  InvalidateRect(hwnd_, &invalid, FALSE);
  UpdateWindow(hwnd_);
  int black = 0;
  for (int y = 0; y < 40; y++)
    for (int x = 0; x < 60; x++) {
      bool inside = x >= 20 && x < 30 && y >= 5 && y < 15;
      COLORREF c = Pixel(x, y);
      EXPECT_EQ(inside ? RGB(0, 0, 0) : kWhite, c) << x << "," << y;
      black += c == RGB(0, 0, 0);
    }
  EXPECT_EQ(100, black);
}

TEST_F(GdiWindowDC, TheSurfaceIsLookedUpAtEveryCall) {
  HDC hdc = GetDC(hwnd_);
  // Resized while the DC is held: (50, 30) was valid before and now lies outside, and (29, 19) is
  // the last pixel.
  MoveWindow(hwnd_, 0, 0, 30, 20, FALSE);
  EXPECT_EQ(CLR_INVALID, SetPixel(hdc, 50, 30, RGB(5, 6, 7))) << "the surface shrank";
  EXPECT_EQ(RGB(5, 6, 7), SetPixel(hdc, 29, 19, RGB(5, 6, 7)));
  EXPECT_EQ(RGB(5, 6, 7), GetPixel(hdc, 29, 19));
  ReleaseDC(hwnd_, hdc);
}

TEST_F(GdiWindowDC, ADCOutlivingItsWindowDrawsNothing) {
  HDC hdc = GetDC(hwnd_);
  DestroyWindow(hwnd_);
  hwnd_ = 0;
  EXPECT_FALSE(TextOut(hdc, 0, 0, "abc", 3));
  EXPECT_FALSE(PatBlt(hdc, 0, 0, 5, 5, BLACKNESS));
  EXPECT_EQ(CLR_INVALID, GetPixel(hdc, 0, 0));
  EXPECT_EQ(MAKELONG(24, 16), (LONG)GetTextExtent(hdc, "abc", 3)) << "it still measures";
  // With the window gone, the DC is given back with a window of 0.
  EXPECT_EQ(1, ReleaseDC(0, hdc));
}

} // namespace
