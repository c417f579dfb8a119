// Focus, activation, capture and the key state.
#include "tests/platform/user_test_support.h"

using namespace usertest;

namespace {

// Moves the focus, activation and capture between windows and checks both the returned previous
// holder and the messages sent on the way. Windows made by Make log what they receive, and tests
// clear that log before the step whose order they compare. Key state is fed in two ways, by
// setting the whole table or by taking posted key messages off the queue. The table outlasts these
// steps, so tests that change it write zeros back at the end.
class UserFocus : public UserTest {};

TEST_F(UserFocus, SetFocusTellsTheOldWindowThenTheNewOne) {
  HWND a = Make(WS_POPUP, 0, 0, 10, 10), b = Make(WS_POPUP, 0, 0, 10, 10);
  EXPECT_EQ(0, SetFocus(a));
  EXPECT_EQ(a, GetFocus());
  Log().clear();
  EXPECT_EQ(a, SetFocus(b));
  ExpectSequence({{a, WM_KILLFOCUS, b, 0, kBoth}, {b, WM_SETFOCUS, a, 0, kBoth}}, Log());
  Log().clear();
  EXPECT_EQ(b, SetFocus(b)); // already there: nothing is sent
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(b, SetFocus(0));
  ExpectSequence({{b, WM_KILLFOCUS, 0, 0, kBoth}}, Log());
  EXPECT_EQ(0, GetFocus());
}

TEST_F(UserFocus, DuringKillFocusTheOldWindowStillHasTheFocus) {
  HWND a = Make(WS_POPUP, 0, 0, 10, 10), b = Make(WS_POPUP, 0, 0, 10, 10);
  SetFocus(a);
  static HWND seenInKill, seenInSet;
  // Returning false leaves the messages to their normal handling; the hook just notes who holds
  // the focus at that moment.
  Hook() = [](HWND, UINT msg, WPARAM, LPARAM, LRESULT*) {
    if (msg == WM_KILLFOCUS)
      seenInKill = GetFocus();
    if (msg == WM_SETFOCUS)
      seenInSet = GetFocus();
    return false;
  };
  SetFocus(b);
  EXPECT_EQ(a, seenInKill);
  EXPECT_EQ(b, seenInSet);
}

TEST_F(UserFocus, SetFocusToANonWindowChangesNothing) {
  HWND a = Make(WS_POPUP, 0, 0, 10, 10);
  SetFocus(a);
  // 0x8FFF is no window's handle. Unlike SetFocus(0), which takes the focus away, it leaves the
  // focus alone and returns 0.
  EXPECT_EQ(0, SetFocus(0x8FFF));
  EXPECT_EQ(a, GetFocus());
}

TEST_F(UserFocus, ActivationMovesBetweenTopLevelWindows) {
  HWND a = Make(WS_POPUP | WS_VISIBLE, 0, 0, 10, 10);
  // Made without WS_VISIBLE, so creating it does not activate it and a stays active.
  HWND b = Make(WS_POPUP, 0, 0, 10, 10);
  EXPECT_EQ(a, GetActiveWindow());
  Log().clear();
  // Both activation messages come before the focus messages, and in each pair the window losing
  // out is told first.
  EXPECT_EQ(a, SetActiveWindow(b));
  ExpectSequence({{a, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(b, 0), kBoth},
                  {b, WM_ACTIVATE, WA_ACTIVE, MAKELPARAM(a, 0), kBoth},
                  {a, WM_KILLFOCUS, b, 0, kBoth},
                  {b, WM_SETFOCUS, a, 0, kBoth}},
                 Log());
  // Destroying the active window activates its owner when it can take it.
  HWND owned = Make(WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, a);
  EXPECT_EQ(owned, GetActiveWindow());
  DestroyWindow(owned);
  EXPECT_EQ(a, GetActiveWindow());
  EXPECT_EQ(a, GetFocus());
}

TEST_F(UserFocus, CaptureIsHeldUntilReleased) {
  HWND a = Make(WS_POPUP, 0, 0, 10, 10), b = Make(WS_POPUP, 0, 0, 10, 10);
  EXPECT_EQ(0, SetCapture(a));
  // The result is the previous holder, here a, which loses the capture to b without a release.
  EXPECT_EQ(a, SetCapture(b));
  EXPECT_EQ(b, GetCapture());
  ReleaseCapture();
  EXPECT_EQ(0, GetCapture());
}

TEST_F(UserFocus, GetKeyStateReadsTheKeyboardState) {
  const struct {
    // Bit 7 means down and bit 0 toggled. Down is spread over the high byte, so 0x81 reads as
    // 0xFF81, which is negative; the middle bits are ignored, so 0x7E reads as 0.
    BYTE state;
    int expected;
  } cases[] = {{0x00, 0}, {0x80, (int16_t)0xFF80}, {0x01, 1}, {0x81, (int16_t)0xFF81},
               {0x7E, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    BYTE keys[256] = {};
    keys[VK_CONTROL] = c.state;
    SetKeyboardState(keys);
    EXPECT_EQ(c.expected, GetKeyState(VK_CONTROL));
    EXPECT_EQ(c.state >= 0x80, GetKeyState(VK_CONTROL) < 0);
    BYTE back[256];
    GetKeyboardState(back);
    // The table itself keeps the byte as written, including the bits GetKeyState leaves out.
    EXPECT_EQ(c.state, back[VK_CONTROL]);
  }
  BYTE none[256] = {};
  SetKeyboardState(none);
}

TEST_F(UserFocus, EachPressTogglesTheKey) {
  HWND hwnd = Make(WS_POPUP, 0, 0, 10, 10);
  BYTE none[256] = {};
  SetKeyboardState(none);
  MSG msg;
  PostMessage(hwnd, WM_KEYDOWN, VK_CAPITAL, 1);
  PostMessage(hwnd, WM_KEYDOWN, VK_CAPITAL, 0x40000001); // auto-repeat: no new toggle
  PostMessage(hwnd, WM_KEYUP, VK_CAPITAL, 0xC0000001);
  // The body is empty because removing a key message from the queue is enough to update the key
  // state; nothing is dispatched.
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
  }
  // The first press set the toggle, the repeat left it, and the release cleared just the down bit,
  // leaving 1.
  EXPECT_EQ(1, GetKeyState(VK_CAPITAL));
  PostMessage(hwnd, WM_KEYDOWN, VK_CAPITAL, 1);
  PeekMessage(&msg, 0, 0, 0, PM_REMOVE);
  // The second press turns the toggle off again while the key is held: down without bit 0 gives
  // 0xFF80.
  EXPECT_EQ((int16_t)0xFF80, GetKeyState(VK_CAPITAL));
  SetKeyboardState(none);
}

TEST_F(UserFocus, DoubleClickTimeIsHalfASecond) {
  EXPECT_EQ(500u, GetDoubleClickTime());
}

} // namespace
