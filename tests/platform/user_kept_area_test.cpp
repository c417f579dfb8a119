// A window's pixels exist only where it can be seen: its client area clipped by the screen
// and by its parents. Drawing elsewhere is clipped away, GetPixel answers CLR_INVALID there,
// invalidating and scrolling cost what can be seen, and a size whose pixels cannot be had
// fails without changing anything.
#include "tests/platform/user_test_support.h"

using namespace usertest;

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

class UserKeptArea : public UserTest {
protected:
  void TearDown() override {
    HostFail(HOST_FAIL_PIXELS, 0, 0);
    UserTest::TearDown();
  }
  // The clip box of a GetDC on hwnd: what of its client area can be painted.
  static RECT ClipBox(HWND hwnd, int* kind = nullptr) {
    HDC dc = GetDC(hwnd);
    RECT box = {-1, -1, -1, -1};
    int k = GetClipBox(dc, &box);
    if (kind)
      *kind = k;
    ReleaseDC(hwnd, dc);
    return box;
  }
  static void ExpectRect(const RECT& r, int l, int t, int rr, int b) {
    EXPECT_EQ(l, r.left);
    EXPECT_EQ(t, r.top);
    EXPECT_EQ(rr, r.right);
    EXPECT_EQ(b, r.bottom);
  }
  static RECT UpdateRect(HWND hwnd) {
    RECT r = {-1, -1, -1, -1};
    GetUpdateRect(hwnd, &r, FALSE);
    return r;
  }
};

TEST_F(UserKeptArea, PixelsExistOnlyWhereTheyCanBeSeen) {
  // Partly above and left of the screen, partly beyond its right and bottom edges, and a
  // child reaching out of its parent.
  HWND offLeft = Make(WS_POPUP | WS_VISIBLE, -20, -10, 100, 50);
  HWND offRight = Make(WS_POPUP | WS_VISIBLE, 1000, 700, 100, 100);
  HWND parent = Make(WS_POPUP | WS_VISIBLE, 10, 10, 100, 80);
  HWND child = Make(WS_CHILD | WS_VISIBLE, 60, 50, 100, 100, parent);
  ASSERT_NE(0, offLeft);
  ASSERT_NE(0, offRight);
  ASSERT_NE(0, child);
  int kind = 0;
  ExpectRect(ClipBox(offLeft, &kind), 20, 10, 100, 50);
  EXPECT_EQ(SIMPLEREGION, kind);
  ExpectRect(ClipBox(offRight), 0, 0, 24, 68);
  ExpectRect(ClipBox(child), 0, 0, 40, 30);

  FillClient(offLeft, kRed);
  EXPECT_EQ(kRed, PixelAt(offLeft, 20, 10));
  EXPECT_EQ(kRed, PixelAt(offLeft, 99, 49));
  EXPECT_EQ(CLR_INVALID, PixelAt(offLeft, 19, 10));
  EXPECT_EQ(CLR_INVALID, PixelAt(offLeft, 20, 9));
  HDC dc = GetDC(offLeft);
  EXPECT_EQ(CLR_INVALID, SetPixel(dc, 5, 5, kWhite));
  ReleaseDC(offLeft, dc);
  FillClient(child, kRed);
  EXPECT_EQ(kRed, PixelAt(child, 39, 29));
  EXPECT_EQ(CLR_INVALID, PixelAt(child, 40, 29));
  EXPECT_EQ(CLR_INVALID, PixelAt(child, 39, 30));
}

TEST_F(UserKeptArea, WhatCanNeverBeSeenNeverNeedsPainting) {
  // The largest size the coordinates allow, under a 400 x 300 parent: invalidating it whole
  // is what can be seen, and so is the paint.
  HWND parent = Make(WS_POPUP | WS_VISIBLE, 0, 0, 400, 300);
  HWND huge = Make(WS_CHILD | WS_VISIBLE, 10, 20, 32767, 32767, parent);
  ASSERT_NE(0, huge);
  RECT client;
  GetClientRect(huge, &client);
  ExpectRect(client, 0, 0, 32767, 32767);
  ValidateRect(huge, NULL);
  InvalidateRect(huge, NULL, TRUE);
  ExpectRect(UpdateRect(huge), 0, 0, 390, 280);
  RECT farAway = {1000, 1000, 30000, 30000};
  ValidateRect(huge, NULL);
  InvalidateRect(huge, &farAway, TRUE);
  EXPECT_FALSE(GetUpdateRect(huge, NULL, FALSE));
  InvalidateRect(huge, NULL, TRUE);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(huge, &ps);
  ASSERT_NE(0, dc);
  ExpectRect(ps.rcPaint, 0, 0, 390, 280);
  RECT box;
  GetClipBox(dc, &box);
  ExpectRect(box, 0, 0, 390, 280);
  EndPaint(huge, &ps);
  EXPECT_EQ(kWhite, PixelAt(huge, 389, 279)); // erased with the class brush
}

TEST_F(UserKeptArea, WhatComesIntoViewBecomesInvalidAndTheRestKeepsItsPixels) {
  HWND w = Make(WS_POPUP | WS_VISIBLE, -50, 0, 100, 40);
  ASSERT_NE(0, w);
  FillClient(w, kRed);
  ValidateRect(w, NULL);
  ASSERT_TRUE(MoveWindow(w, 0, 0, 100, 40, TRUE));
  ExpectRect(UpdateRect(w), 0, 0, 50, 40);
  EXPECT_EQ(kRed, PixelAt(w, 50, 0)); // was on the screen already: kept
  EXPECT_EQ(kWhite, PixelAt(w, 49, 0));
  // Leaving the screen drops what can no longer be seen from the update region.
  InvalidateRect(w, NULL, TRUE);
  ASSERT_TRUE(MoveWindow(w, -80, 0, 100, 40, FALSE));
  ExpectRect(UpdateRect(w), 80, 0, 100, 40);
}

TEST_F(UserKeptArea, ScrollingBringsInvalidPixelsFromWhereNothingIsKept) {
  // The child's lower half lies outside its parent: scrolling up brings in rows that have
  // no pixels, so they are uncovered and invalid; the rows that stay visible move.
  HWND parent = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
  HWND child = Make(WS_CHILD | WS_VISIBLE, 0, 50, 100, 100, parent);
  ASSERT_NE(0, child);
  FillClient(child, kRed);
  HDC dc = GetDC(child);
  RECT line = {0, 25, 100, 26};
  FillRect(dc, &line, (HBRUSH)GetStockObject(BLACK_BRUSH));
  ReleaseDC(child, dc);
  ValidateRect(child, NULL);
  ScrollWindow(child, 0, -20, NULL, NULL);
  ExpectRect(UpdateRect(child), 0, 30, 100, 50);
  EXPECT_EQ(RGB(0, 0, 0), PixelAt(child, 0, 5));
  EXPECT_EQ(kRed, PixelAt(child, 0, 6));
}

TEST_F(UserKeptArea, ScrollDCReportsRowsWhoseSourceIsNotKept) {
  // The child keeps rows 0 to 50 only. Moving a band up from rows it does not keep moves
  // nothing, and the rows it would have filled keep their old pixels: the update rectangle
  // says so. Moving rows it keeps leaves only the usual band (the moved part was filled).
  HWND parent = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
  HWND child = Make(WS_CHILD | WS_VISIBLE, 0, 50, 100, 100, parent);
  ASSERT_NE(0, child);
  HDC dc = GetDC(child);
  RECT hidden = {0, 70, 100, 100};
  RECT update = {-1, -1, -1, -1};
  EXPECT_TRUE(ScrollDC(dc, 0, -60, &hidden, NULL, 0, &update));
  ExpectRect(update, 0, 0, 0, 0); // the clip is the scroll rectangle: nothing lands in it
  RECT text = {0, 0, 100, 100};
  EXPECT_TRUE(ScrollDC(dc, 0, -60, &hidden, &text, 0, &update));
  ExpectRect(update, 0, 10, 100, 40);
  RECT kept = {0, 20, 100, 100};
  EXPECT_TRUE(ScrollDC(dc, 0, 10, &kept, &text, 0, &update));
  ExpectRect(update, 0, 20, 100, 30);
  ReleaseDC(child, dc);
}

TEST_F(UserKeptArea, ASizeWhosePixelsCannotBeHadFailsAndKeepsTheOldOne) {
  HWND parent = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 80);
  HWND child = Make(WS_CHILD | WS_VISIBLE, 0, 0, 150, 150, parent); // clipped to 100 x 80
  ASSERT_NE(0, child);
  FillClient(child, kRed);
  Log().clear();
  struct Case {
    const char* what;
    int after; // successful pixel allocations before the one that fails
  } cases[] = {{"the window's own pixels", 0}, {"its child's pixels", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HostFail(HOST_FAIL_PIXELS, c.after, 1);
    EXPECT_FALSE(MoveWindow(parent, 5, 5, 300, 200, TRUE));
    HostFail(HOST_FAIL_PIXELS, 0, 0);
    RECT r;
    GetWindowRect(parent, &r);
    ExpectRect(r, 0, 0, 100, 80);
    ExpectRect(ClipBox(child), 0, 0, 100, 80); // the child kept its area and pixels
    EXPECT_EQ(kRed, PixelAt(child, 99, 79));
    EXPECT_TRUE(Only({WM_SIZE, WM_MOVE}).empty());
  }
  EXPECT_TRUE(MoveWindow(parent, 5, 5, 300, 200, TRUE)); // and it is still usable
  ExpectRect(ClipBox(parent), 0, 0, 300, 200);
}

TEST_F(UserKeptArea, CreationWithoutPixelsFailsBeforeAnyMessage) {
  HostFail(HOST_FAIL_PIXELS, 0, 1);
  EXPECT_EQ(0, Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 80));
  EXPECT_TRUE(Log().empty());
  // A window with no client area needs no pixels.
  HostFail(HOST_FAIL_PIXELS, 0, 1);
  EXPECT_NE(0, Make(WS_POPUP, 0, 0, 0, 0));
}

TEST_F(UserKeptArea, BlitsOfAnySizeReadOnlyWhatCanBeShown) {
  HWND w = Make(WS_POPUP | WS_VISIBLE, 0, 0, 32767, 32767);
  ASSERT_NE(0, w);
  ExpectRect(ClipBox(w), 0, 0, 1024, 768);
  FillClient(w, kRed);
  HDC dc = GetDC(w);
  EXPECT_TRUE(BitBlt(dc, 0, 1, 32767, 32767, dc, 0, 0, SRCCOPY));
  EXPECT_TRUE(ScrollDC(dc, 0, 5, NULL, NULL, 0, NULL));
  EXPECT_TRUE(PatBlt(dc, -32768, -32768, 32767, 32767, WHITENESS));
  ReleaseDC(w, dc);
  EXPECT_EQ(kRed, PixelAt(w, 1023, 767));
}

} // namespace
