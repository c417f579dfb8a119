// A window's own scroll bars: ranges, positions, clamping, showing and hiding.
#include <string.h>

#include "tests/platform/user_test_support.h"

using namespace usertest;

namespace {

// Tests build their own popup through the fixture, change a bar with the scroll calls and read the
// state back, so none depends on a bar left by another. The client size is the evidence that a bar
// is shown: with no border, a 100-pixel side shrinks to 83 when a 17-pixel bar takes its share.
class UserScrollBars : public UserTest {};

TEST_F(UserScrollBars, PositionsFollowTheMeasuredRows) {
  HWND hwnd = Make(WS_POPUP | WS_VSCROLL, 0, 0, 100, 100);
  SetScrollRange(hwnd, SB_VERT, 0, 100, FALSE);
  // The order of the rows matters, because a call returns the position left by the row before.
  // Setting 150 stores 100, so the next call, which sets -5, returns 100 and stores 0.
  const struct {
    int set, returned, after;
  } steps[] = {{0, 0, 0},     // the first call returns the initial position
               {30, 0, 30},   // then the previous one
               {150, 30, 100}, // clamped to the range
               {-5, 100, 0},
               {100, 0, 100}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.set);
    EXPECT_EQ(s.returned, SetScrollPos(hwnd, SB_VERT, s.set, TRUE));
    EXPECT_EQ(s.after, GetScrollPos(hwnd, SB_VERT));
  }
}

TEST_F(UserScrollBars, ABarStartsAtZeroInTheRangeZeroToHundred) {
  HWND hwnd = Make(WS_POPUP | WS_VSCROLL | WS_HSCROLL, 0, 0, 100, 100);
  for (int bar : {SB_VERT, SB_HORZ}) {
    SCOPED_TRACE(bar);
    int16_t lo = -1, hi = -1;
    GetScrollRange(hwnd, bar, &lo, &hi);
    EXPECT_EQ(0, lo);
    EXPECT_EQ(100, hi);
    EXPECT_EQ(0, GetScrollPos(hwnd, bar));
  }
}

TEST_F(UserScrollBars, NarrowingTheRangeClampsThePosition) {
  HWND hwnd = Make(WS_POPUP | WS_VSCROLL, 0, 0, 100, 100);
  SetScrollPos(hwnd, SB_VERT, 80, FALSE);
  // The position 80 lies above the new maximum, so it drops to 50. Setting 5 afterwards returns
  // that 50 and is raised to the minimum, 10.
  SetScrollRange(hwnd, SB_VERT, 10, 50, FALSE);
  EXPECT_EQ(50, GetScrollPos(hwnd, SB_VERT));
  EXPECT_EQ(50, SetScrollPos(hwnd, SB_VERT, 5, FALSE));
  EXPECT_EQ(10, GetScrollPos(hwnd, SB_VERT));
}

TEST_F(UserScrollBars, AnEmptyRangeHidesTheBarAndTheClientAreaGrows) {
  HWND hwnd = Make(WS_POPUP | WS_VSCROLL, 0, 0, 100, 100);
  RECT rc;
  GetClientRect(hwnd, &rc);
  EXPECT_EQ(83, rc.right);
  Log().clear();
  SetScrollRange(hwnd, SB_VERT, 0, 0, TRUE);
  GetClientRect(hwnd, &rc);
  EXPECT_EQ(100, rc.right);
  EXPECT_FALSE(GetWindowLong(hwnd, GWL_STYLE) & WS_VSCROLL);
  // The log was cleared after creation, so the one WM_SIZE comes from hiding the bar, and it
  // carries the new client size: 83 + 17 = 100.
  ExpectSequence({{hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(100, 100), kBoth}}, Only({WM_SIZE}));
  SetScrollRange(hwnd, SB_VERT, 0, 100, TRUE); // a real range shows it again
  GetClientRect(hwnd, &rc);
  EXPECT_EQ(83, rc.right);
}

TEST_F(UserScrollBars, ShowScrollBarChangesTheNonClientArea) {
  HWND hwnd = Make(WS_POPUP, 0, 0, 100, 100);
  ShowScrollBar(hwnd, SB_BOTH, TRUE);
  RECT rc;
  GetClientRect(hwnd, &rc);
  EXPECT_EQ(83, rc.right);
  EXPECT_EQ(83, rc.bottom);
  ShowScrollBar(hwnd, SB_HORZ, FALSE);
  GetClientRect(hwnd, &rc);
  EXPECT_EQ(100, rc.bottom);
}

TEST_F(UserScrollBars, ScrollBarControlsAreNotSupported) {
  HWND hwnd = Make(WS_POPUP, 0, 0, 100, 100);
  EXPECT_EQ(0, SetScrollPos(hwnd, SB_CTL, 5, FALSE));
  EXPECT_NE(nullptr, strstr(HostDebugOutput(), "SetScrollPos"));
  EXPECT_EQ(0, GetScrollPos(0x8FFF, SB_VERT));
}

} // namespace
