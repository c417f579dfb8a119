// Painting: BeginPaint clipped to the update region, the erase with the class brush,
// fErase, GetUpdateRect, ValidateRect, UpdateWindow, and the DCs of GetDC and BeginPaint.
#include <vector>

#include "tests/platform/user_test_support.h"

using namespace usertest;

namespace {

// Follows an update region from InvalidateRect, through GetUpdateRect, ValidateRect or BeginPaint,
// to the pixels that end up in the window. The fixture lets its 60 by 40 window do its first
// paint, then fills it red, so that later red means untouched, white means erased by the class
// brush and black means drawn by the test. The message log is cleared last in SetUp and shows
// which erases and paints a test itself caused. TearDown compares the number of GDI objects with
// the count from before the window was made, so a test that leaves one behind fails.
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

class UserPaint : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    // Counted before the window exists, so that whatever it holds must be gone again by TearDown.
    gdiBaseline_ = HostGdiObjectsInUse();
    hwnd_ = Make(WS_POPUP | WS_VISIBLE, 0, 0, 60, 40);
    ASSERT_NE(0, hwnd_);
    // The order matters: the pending paint would erase the red if it ran after FillClient, and its
    // messages would stay in the log if that were cleared earlier.
    DrainQueue();
    FillClient(hwnd_, kRed);
    Log().clear();
  }
  void TearDown() override {
    // The base class cleans up first; counting before that would include objects still in use.
    UserTest::TearDown();
    EXPECT_EQ(gdiBaseline_, HostGdiObjectsInUse());
  }
  HWND hwnd_ = 0;
  int gdiBaseline_ = 0;
};

// Paints the whole client area black from inside BeginPaint / EndPaint.
void PaintBlackInPaint(HWND hwnd, PAINTSTRUCT* ps) {
  HDC dc = BeginPaint(hwnd, ps);
  // Far larger than the client area, so only the clipping set by BeginPaint decides which pixels
  // turn black.
  RECT all = {0, 0, 1000, 1000};
  FillRect(dc, &all, (HBRUSH)GetStockObject(BLACK_BRUSH));
  EndPaint(hwnd, ps);
}

TEST_F(UserPaint, BeginPaintErasesAndPaintsOnlyTheUpdateRegion) {
  // The rectangles do not touch. rcPaint is their bounding box, (5, 5) to (40, 30), but clipping
  // follows the region itself: (20, 15) is inside the box and in neither rectangle, so it stays
  // red.
  RECT a = {5, 5, 15, 10}, b = {30, 20, 40, 30};
  InvalidateRect(hwnd_, &a, TRUE);
  InvalidateRect(hwnd_, &b, FALSE); // the erase flag accumulates over both
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  ASSERT_NE(0, dc);
  EXPECT_EQ(dc, ps.hdc);
  EXPECT_FALSE(ps.fErase); // the class brush erased it
  EXPECT_EQ(5, ps.rcPaint.left);
  EXPECT_EQ(5, ps.rcPaint.top);
  EXPECT_EQ(40, ps.rcPaint.right);
  EXPECT_EQ(30, ps.rcPaint.bottom);
  EXPECT_EQ(kWhite, GetPixel(dc, 5, 5));   // erased
  EXPECT_EQ(kWhite, GetPixel(dc, 39, 29)); // erased
  EndPaint(hwnd_, &ps);
  const struct {
    int x, y;
    COLORREF color;
  } pixels[] = {{5, 5, kWhite}, {14, 9, kWhite}, {30, 20, kWhite}, {39, 29, kWhite},
                {15, 10, kRed}, {4, 5, kRed},    {20, 15, kRed},   {40, 30, kRed}};
  for (const auto& p : pixels) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    EXPECT_EQ(p.color, PixelAt(hwnd_, p.x, p.y));
  }
  EXPECT_FALSE(GetUpdateRect(hwnd_, NULL, FALSE)); // validated
  // One erase serves both rectangles, and it gets the DC of BeginPaint as its wParam.
  ExpectSequence({{hwnd_, WM_ERASEBKGND, ps.hdc, 0, kBoth}}, Log());
}

TEST_F(UserPaint, DrawingDuringPaintTouchesOnlyInvalidPixels) {
  RECT a = {10, 10, 20, 20};
  InvalidateRect(hwnd_, &a, FALSE);
  PAINTSTRUCT ps;
  PaintBlackInPaint(hwnd_, &ps);
  EXPECT_TRUE(Only({WM_ERASEBKGND}).empty()); // no erase was asked for
  // Right and bottom are exclusive: columns 10 to 19 are painted, while 9 and 20 keep their red.
  EXPECT_EQ(kBlack, PixelAt(hwnd_, 10, 10));
  EXPECT_EQ(kBlack, PixelAt(hwnd_, 19, 19));
  EXPECT_EQ(kRed, PixelAt(hwnd_, 20, 19));
  EXPECT_EQ(kRed, PixelAt(hwnd_, 9, 10));
}

TEST_F(UserPaint, WithoutAClassBrushTheBackgroundStillNeedsErasing) {
  // hbrBackground stays null, so the default erase has nothing to fill with, and fErase tells the
  // painter that the background is still its job.
  WNDCLASS wc = {};
  wc.lpfnWndProc = LoggingProc;
  wc.lpszClassName = "UserPaintNoBrush";
  ASSERT_NE(0, RegisterClass(&wc));
  HWND hwnd = Make(WS_POPUP, 0, 0, 20, 20, 0, 0, nullptr, "UserPaintNoBrush");
  FillClient(hwnd, kRed);
  InvalidateRect(hwnd, NULL, TRUE);
  PAINTSTRUCT ps;
  BeginPaint(hwnd, &ps);
  EXPECT_TRUE(ps.fErase);
  EndPaint(hwnd, &ps);
  EXPECT_EQ(kRed, PixelAt(hwnd, 3, 3)); // nothing erased it
  // The window has to go before its class can be unregistered.
  DestroyWindow(hwnd);
  EXPECT_TRUE(UnregisterClass("UserPaintNoBrush", 0));
}

TEST_F(UserPaint, TheClassBrushMayBeASystemColour) {
  WNDCLASS wc = {};
  wc.lpfnWndProc = LoggingProc;
  // A system colour is given as its index plus one in place of a brush handle, so that index 0
  // differs from having no brush.
  wc.hbrBackground = (HBRUSH)(COLOR_BTNSHADOW + 1);
  wc.lpszClassName = "UserPaintGrey";
  ASSERT_NE(0, RegisterClass(&wc));
  HWND hwnd = Make(WS_POPUP, 0, 0, 20, 20, 0, 0, nullptr, "UserPaintGrey");
  InvalidateRect(hwnd, NULL, TRUE);
  PAINTSTRUCT ps;
  BeginPaint(hwnd, &ps);
  EndPaint(hwnd, &ps);
  EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), PixelAt(hwnd, 10, 10));
  DestroyWindow(hwnd);
  EXPECT_TRUE(UnregisterClass("UserPaintGrey", 0));
}

TEST_F(UserPaint, GetUpdateRectBoundsTheRegionAndCanEraseFirst) {
  RECT rc;
  EXPECT_FALSE(GetUpdateRect(hwnd_, &rc, FALSE));
  EXPECT_TRUE(IsRectEmpty(&rc));
  RECT a = {2, 3, 4, 5}, b = {50, 30, 70, 90}; // b is cut at the client edge
  InvalidateRect(hwnd_, &a, TRUE);
  InvalidateRect(hwnd_, &b, TRUE);
  // The bounding box runs from the corner of a at (2, 3) to (60, 40), where b is cut off. Asking
  // with FALSE sends no erase.
  EXPECT_TRUE(GetUpdateRect(hwnd_, &rc, FALSE));
  EXPECT_EQ(2, rc.left);
  EXPECT_EQ(3, rc.top);
  EXPECT_EQ(60, rc.right);
  EXPECT_EQ(40, rc.bottom);
  EXPECT_TRUE(Log().empty());
  EXPECT_TRUE(GetUpdateRect(hwnd_, &rc, TRUE)); // erases now, once
  EXPECT_EQ(1u, Only({WM_ERASEBKGND}).size());
  EXPECT_EQ(kWhite, PixelAt(hwnd_, 2, 3));
  // This pixel is inside the bounding box but outside the region, so the erase leaves it alone.
  EXPECT_EQ(kRed, PixelAt(hwnd_, 10, 10));
  PAINTSTRUCT ps;
  BeginPaint(hwnd_, &ps);
  // The early erase used up the request, so BeginPaint neither sends another nor reports one
  // outstanding.
  EXPECT_FALSE(ps.fErase);
  EndPaint(hwnd_, &ps);
  EXPECT_EQ(1u, Only({WM_ERASEBKGND}).size()); // BeginPaint did not erase again
}

TEST_F(UserPaint, ValidateRectRemovesPartOfTheRegion) {
  InvalidateRect(hwnd_, NULL, FALSE);
  RECT left = {0, 0, 30, 40};
  // Takes columns 0 to 29 out of the region and leaves 30 to 59. A NULL rectangle, used below,
  // validates everything.
  ValidateRect(hwnd_, &left);
  RECT rc;
  EXPECT_TRUE(GetUpdateRect(hwnd_, &rc, FALSE));
  EXPECT_EQ(30, rc.left);
  EXPECT_EQ(60, rc.right);
  ValidateRect(hwnd_, NULL);
  EXPECT_FALSE(GetUpdateRect(hwnd_, &rc, FALSE));
}

TEST_F(UserPaint, UpdateWindowPaintsAtOnceAndOnlyWhenNeeded) {
  HWND child = Make(WS_CHILD | WS_VISIBLE, 5, 5, 20, 20, hwnd_, 1);
  DrainQueue();
  Log().clear();
  // Nothing is invalid in the window or its child, so no WM_PAINT may be sent.
  UpdateWindow(hwnd_);
  EXPECT_TRUE(Only({WM_PAINT}).empty());
  InvalidateRect(child, NULL, TRUE);
  UpdateWindow(hwnd_); // the parent needs nothing, its child does
  std::vector<Logged> paints = Only({WM_PAINT});
  ASSERT_EQ(1u, paints.size());
  EXPECT_EQ(child, paints[0].hwnd);
  EXPECT_FALSE(GetUpdateRect(child, NULL, FALSE));
  // The paint was sent straight to the child's procedure, so none is left for the queue to make.
  MSG msg;
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
}

TEST_F(UserPaint, ShowingAWindowInvalidatesItWhole) {
  HWND hwnd = Make(WS_POPUP, 0, 0, 30, 20);
  EXPECT_FALSE(GetUpdateRect(hwnd, NULL, FALSE));
  ShowWindow(hwnd, SW_SHOWNA);
  RECT rc;
  EXPECT_TRUE(GetUpdateRect(hwnd, &rc, FALSE));
  EXPECT_EQ(30, rc.right);
  EXPECT_EQ(20, rc.bottom);
}

TEST_F(UserPaint, EachDCGoesBackTheWayItCame) {
  HDC common = GetDC(hwnd_);
  ASSERT_NE(0, common);
  EXPECT_EQ(hwnd_, WindowFromDC(common));
  EXPECT_EQ(kRed, GetPixel(common, 59, 39)); // the whole client area
  InvalidateRect(hwnd_, NULL, FALSE);
  PAINTSTRUCT ps;
  HDC paint = BeginPaint(hwnd_, &ps);
  // A DC from BeginPaint is refused with 0 and still belongs to EndPaint, which gives it back.
  EXPECT_EQ(0, ReleaseDC(hwnd_, paint)); // not from GetDC
  EndPaint(hwnd_, &ps);
  EXPECT_EQ(1, ReleaseDC(hwnd_, common));
  EXPECT_EQ(0, ReleaseDC(hwnd_, common)); // already released
  EXPECT_EQ(0, WindowFromDC(common));
}

TEST_F(UserPaint, ADCOutlivingItsWindowDrawsNothingAndStillReleases) {
  HWND hwnd = Make(WS_POPUP, 0, 0, 10, 10);
  // The DC is held across DestroyWindow. Drawing through it must do no harm, and ReleaseDC must
  // still accept it, or the object count in TearDown would not match.
  HDC dc = GetDC(hwnd);
  DestroyWindow(hwnd);
  RECT rc = {0, 0, 10, 10};
  FillRect(dc, &rc, (HBRUSH)GetStockObject(BLACK_BRUSH));
  EXPECT_EQ(1, ReleaseDC(hwnd, dc));
}

TEST_F(UserPaint, DefWindowProcValidatesOnWmPaint) {
  InvalidateRect(hwnd_, NULL, TRUE);
  // Sent directly, without the queue. The default handling runs BeginPaint, which erases to white
  // and validates.
  SendMessage(hwnd_, WM_PAINT, 0, 0);
  EXPECT_FALSE(GetUpdateRect(hwnd_, NULL, FALSE));
  EXPECT_EQ(kWhite, PixelAt(hwnd_, 30, 20));
}

TEST_F(UserPaint, PaintingFailsCleanlyWhenNoDCCanBeHad) {
  InvalidateRect(hwnd_, NULL, TRUE);
  // Makes GDI fail so that BeginPaint gets no DC; the second call, with 0 last, lifts the failure
  // before anything else is checked.
  HostFail(HOST_FAIL_GDI, 0, 1);
  PAINTSTRUCT ps;
  EXPECT_EQ(0, BeginPaint(hwnd_, &ps));
  HostFail(HOST_FAIL_GDI, 0, 0);
  EXPECT_EQ(0, ps.hdc);
  EndPaint(hwnd_, &ps);
  // The region is validated although nothing was drawn; otherwise WM_PAINT would be made again
  // without end.
  EXPECT_FALSE(GetUpdateRect(hwnd_, NULL, FALSE)); // not asked again and again
  EXPECT_EQ(kRed, PixelAt(hwnd_, 30, 20));
}

} // namespace
