// A press on a window's own scroll bar, as DefWindowProc tracks it: the arrows scroll a line,
// the track beside the thumb a page, the thumb drags to positions by the range, and every
// press ends with SB_ENDSCROLL once the button is released.
#include "tests/platform/user_test_support.h"

using namespace usertest;

namespace {

class UserScrollBarTracking : public UserTest {};

// A 100 x 200 window at the screen's corner: its bar is x 83..100, the arrows 17 pixels
// long, the thumb 17 pixels, the track 200 - 2 * 17 - 17 = 149 pixels.
TEST_F(UserScrollBarTracking, ArrowsAndPageAreasScrollAndEnd) {
  HWND hwnd = Make(WS_POPUP | WS_VISIBLE | WS_VSCROLL, 0, 0, 100, 200);
  SetScrollRange(hwnd, SB_VERT, 0, 100, FALSE);
  const struct {
    const char* part;
    int y;
    WPARAM code;
  } cases[] = {{"up arrow", 5, SB_LINEUP}, {"down arrow", 195, SB_LINEDOWN},
               {"below the thumb", 100, SB_PAGEDOWN}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    Log().clear();
    PostMessage(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(90, c.y));
    SendMessage(hwnd, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(90, c.y));
    ExpectSequence({{hwnd, WM_VSCROLL, c.code, 0, kBoth}, {hwnd, WM_VSCROLL, SB_ENDSCROLL, 0, kWParam}},
                   Only({WM_VSCROLL}));
    EXPECT_EQ(0, GetCapture()) << "the capture is given back";
  }
  SetScrollPos(hwnd, SB_VERT, 100, FALSE);
  Log().clear();
  PostMessage(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(90, 60));
  SendMessage(hwnd, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(90, 60));
  ExpectSequence({{hwnd, WM_VSCROLL, SB_PAGEUP, 0, kWParam}, {hwnd, WM_VSCROLL, SB_ENDSCROLL, 0, kWParam}},
                 Only({WM_VSCROLL}));
}

TEST_F(UserScrollBarTracking, TheThumbDragsToPositionsByTheRange) {
  HWND hwnd = Make(WS_POPUP | WS_VISIBLE | WS_VSCROLL, 0, 0, 100, 200);
  SetScrollRange(hwnd, SB_VERT, 0, 100, FALSE);
  // Taken 8 pixels into the thumb (y 25); moved 74 pixels down: 74 of 149 is 50.
  PostMessage(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(90, 99));
  PostMessage(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(90, 500)); // far below: the end
  PostMessage(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(90, 500));
  SendMessage(hwnd, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(90, 25));
  ExpectSequence({{hwnd, WM_VSCROLL, SB_THUMBTRACK, MAKELPARAM(50, 0), kBoth},
                  {hwnd, WM_VSCROLL, SB_THUMBTRACK, MAKELPARAM(100, 0), kBoth},
                  {hwnd, WM_VSCROLL, SB_THUMBPOSITION, MAKELPARAM(100, 0), kBoth},
                  {hwnd, WM_VSCROLL, SB_ENDSCROLL, 0, kWParam}},
                 Only({WM_VSCROLL}));
}

// A quick click on a display: press and release are both queued before the press is
// dispatched, so the release, still over the bar, is WM_NCLBUTTONUP. It ends the press, and
// what was queued after it stays queued.
TEST_F(UserScrollBarTracking, AReleaseQueuedOverTheBarEndsThePress) {
  HWND hwnd = Make(WS_POPUP | WS_VISIBLE | WS_VSCROLL, 0, 0, 100, 200);
  SetScrollRange(hwnd, SB_VERT, 0, 100, FALSE);
  PostMessage(hwnd, WM_NCLBUTTONUP, HTVSCROLL, MAKELPARAM(90, 195));
  PostMessage(hwnd, WM_USER + 7, 0, 0);
  SendMessage(hwnd, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(90, 195));
  ExpectSequence({{hwnd, WM_VSCROLL, SB_LINEDOWN, 0, kWParam}, {hwnd, WM_VSCROLL, SB_ENDSCROLL, 0, kWParam}},
                 Only({WM_VSCROLL}));
  EXPECT_TRUE(Only({WM_USER + 7}).empty()) << "the press ended at the release";
  MSG next;
  ASSERT_TRUE(PeekMessage(&next, hwnd, 0, 0, PM_REMOVE));
  EXPECT_EQ((UINT)(WM_USER + 7), next.message);
  EXPECT_EQ(0, GetCapture());
}

TEST_F(UserScrollBarTracking, APressOnTheClientAreaOrWithoutABarDoesNothing) {
  HWND hwnd = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 200);
  SendMessage(hwnd, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(90, 5));
  SendMessage(hwnd, WM_NCLBUTTONDOWN, HTCLIENT, MAKELPARAM(10, 5));
  EXPECT_TRUE(Only({WM_VSCROLL}).empty());
}

} // namespace
