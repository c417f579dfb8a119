// Messages: SendMessage nesting, the posted queue's order and filters, WM_QUIT, WM_PAINT
// made only when nothing else waits, the headless GetMessage, TranslateMessage, input
// taken off the queue (key state, WM_SETCURSOR, disabled windows).
#include <string.h>

#include <vector>

#include "tests/platform/user_test_support.h"

using namespace usertest;

namespace {

// Runs messages through the whole path a program uses: a test posts or sends to windows built with
// Make, takes messages back with GetMessage or PeekMessage, and checks their order, their fields
// or the log of what the window procedure received. The tests work on shared state: one queue, the
// key state, the capture and the procedure Hook. Tests that press modifier keys therefore clear
// them again at the end, and the one that takes the capture releases it. A PeekMessage that
// returns false is the proof that the queue is empty, because GetMessage does not wait here but
// hands back WM_NULL.
class UserMessages : public UserTest {};

TEST_F(UserMessages, SendMessageToItselfNestsAndReturnsTheInnerResult) {
  HWND hwnd = Make(WS_POPUP, 0, 0, 50, 50);
  ASSERT_NE(0, hwnd);
  // The hook sends to its own window with wParam one lower until it reaches 0. That innermost call
  // gives 1000 and each outer level adds 1 on the way back, so 3 gives 1000 + 3 = 1003. Returning
  // true makes *result the answer; returning false leaves the message to the usual handling.
  Hook() = [](HWND h, UINT msg, WPARAM wParam, LPARAM, LRESULT* result) {
    if (msg != WM_USER)
      return false;
    *result = wParam == 0 ? 1000 : SendMessage(h, WM_USER, wParam - 1, 0) + 1;
    return true;
  };
  EXPECT_EQ(1003, SendMessage(hwnd, WM_USER, 3, 0));
  // One log entry for each of wParam 3, 2, 1 and 0: nested sends reach the procedure too, and a
  // message is logged even when the hook answers it.
  EXPECT_EQ(4u, Only({WM_USER}).size());
}

TEST_F(UserMessages, SendMessageToANonWindowReturnsZeroAndWarns) {
  EXPECT_EQ(0, SendMessage(0x8FFF, WM_USER, 0, 0));
  EXPECT_NE(nullptr, strstr(HostDebugOutput(), "SendMessage"));
}

TEST_F(UserMessages, PostedMessagesComeBackFirstInFirstOut) {
  HWND a = Make(WS_POPUP, 0, 0, 20, 20), b = Make(WS_POPUP, 0, 0, 20, 20);
  ASSERT_TRUE(PostMessage(a, WM_USER + 1, 1, 10));
  ASSERT_TRUE(PostMessage(0, WM_USER + 2, 2, 20)); // a message for the task
  ASSERT_TRUE(PostMessage(b, WM_USER + 3, 3, 30));
  ASSERT_TRUE(PostMessage(a, WM_USER + 4, 4, 40));
  // The order is that of posting across both windows and the task message; nothing is grouped by
  // window. A filter of 0 in GetMessage also lets through the message whose hwnd is 0.
  const struct {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  } expected[] = {{a, WM_USER + 1, 1, 10}, {0, WM_USER + 2, 2, 20}, {b, WM_USER + 3, 3, 30},
                  {a, WM_USER + 4, 4, 40}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.message);
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(e.hwnd, msg.hwnd);
    EXPECT_EQ(e.message, msg.message);
    EXPECT_EQ(e.wParam, msg.wParam);
    EXPECT_EQ(e.lParam, msg.lParam);
  }
}

TEST_F(UserMessages, PeekMessageFiltersAndKeepsWhatItDoesNotRemove) {
  HWND a = Make(WS_POPUP, 0, 0, 20, 20), b = Make(WS_POPUP, 0, 0, 20, 20);
  PostMessage(a, WM_USER + 1, 0, 0);
  PostMessage(b, WM_USER + 2, 0, 0);
  PostMessage(a, WM_USER + 3, 0, 0);
  MSG msg;
  // The window filter skips the older message for a. With PM_NOREMOVE the message for b stays
  // queued, which is why it turns up again as the last one below.
  ASSERT_TRUE(PeekMessage(&msg, b, 0, 0, PM_NOREMOVE));
  EXPECT_EQ((UINT)(WM_USER + 2), msg.message);
  // Equal lower and upper bounds select a single message number, here taken from behind two older
  // messages without disturbing them.
  ASSERT_TRUE(PeekMessage(&msg, 0, WM_USER + 3, WM_USER + 3, PM_REMOVE));
  EXPECT_EQ((UINT)(WM_USER + 3), msg.message);
  // WM_USER + 3 is already gone, and the message still waiting for a, WM_USER + 1, lies below the
  // range.
  EXPECT_FALSE(PeekMessage(&msg, a, WM_USER + 3, WM_USER + 9, PM_REMOVE));
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ((UINT)(WM_USER + 1), msg.message);
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ((UINT)(WM_USER + 2), msg.message);
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
}

TEST_F(UserMessages, QuitComesAfterThePostedMessagesAndEndsGetMessage) {
  HWND hwnd = Make(WS_POPUP, 0, 0, 20, 20);
  // The quit is requested before WM_USER is posted, yet must come out after it, so it can't be an
  // ordinary entry in the queue's order.
  PostQuitMessage(7);
  PostMessage(hwnd, WM_USER, 0, 0);
  MSG msg;
  EXPECT_TRUE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ((UINT)WM_USER, msg.message);
  // WM_QUIT is what makes GetMessage return false and so ends a message loop; the exit code 7
  // travels in wParam.
  EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ((UINT)WM_QUIT, msg.message);
  EXPECT_EQ(7u, msg.wParam);
  EXPECT_TRUE(GetMessage(&msg, 0, 0, 0)); // the quit was taken: back to idle
  EXPECT_EQ((UINT)WM_NULL, msg.message);
}

TEST_F(UserMessages, GetMessageWithNothingToDeliverReturnsANullMessage) {
  MSG msg;
  // The idle result is TRUE with WM_NULL, since FALSE would end a caller's loop as if WM_QUIT had
  // come. The null message is not queued, so PeekMessage finds nothing afterwards.
  EXPECT_TRUE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ((UINT)WM_NULL, msg.message);
  EXPECT_EQ(0, msg.hwnd);
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
}

TEST_F(UserMessages, PaintIsMadeOnlyWhenNothingElseWaitsAndUntilValidated) {
  HWND hwnd = Make(WS_POPUP | WS_VISIBLE, 0, 0, 40, 30);
  // Gets rid of what creating the visible window left behind, so that the paint seen below comes
  // from InvalidateRect alone.
  DrainQueue();
  InvalidateRect(hwnd, NULL, FALSE);
  PostMessage(hwnd, WM_USER + 1, 0, 0);
  PostMessage(hwnd, WM_USER + 2, 0, 0);
  MSG msg;
  std::vector<UINT> order;
  // The limit of 3 is needed: the window stays invalid, so WM_PAINT would be made on every further
  // call and the loop would not end.
  for (int i = 0; i < 3 && GetMessage(&msg, 0, 0, 0); i++)
    order.push_back(msg.message);
  EXPECT_EQ((std::vector<UINT>{WM_USER + 1, WM_USER + 2, WM_PAINT}), order);
  // Not validated yet: it is made again; DefWindowProc's BeginPaint validates.
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ((UINT)WM_PAINT, msg.message);
  // Taking WM_PAINT off the queue does not validate anything; only this dispatch, which reaches
  // BeginPaint, stops it from being made again.
  DispatchMessage(&msg);
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
}

TEST_F(UserMessages, AHiddenOrNeverInvalidatedWindowGetsNoPaint) {
  HWND shown = Make(WS_POPUP | WS_VISIBLE, 0, 0, 40, 30);
  HWND hidden = Make(WS_POPUP, 0, 0, 40, 30);
  DrainQueue();
  MSG msg;
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE)); // the shown window was painted
  // The hidden window may be invalidated, but no WM_PAINT is made for it until ShowWindow makes it
  // visible.
  InvalidateRect(hidden, NULL, TRUE);
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  ShowWindow(hidden, SW_SHOWNA);
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(hidden, msg.hwnd);
  EXPECT_EQ((UINT)WM_PAINT, msg.message);
  (void)shown;
}

TEST_F(UserMessages, DispatchMessageReturnsTheProcedureResult) {
  HWND hwnd = Make(WS_POPUP, 0, 0, 20, 20);
  // The hook writes 77 for every message but claims only WM_USER, so the value counts for that
  // message alone.
  Hook() = [](HWND, UINT msg, WPARAM, LPARAM, LRESULT* result) {
    *result = 77;
    return msg == WM_USER;
  };
  MSG msg = {hwnd, WM_USER, 0, 0, 0, {0, 0}};
  EXPECT_EQ(77, DispatchMessage(&msg));
  // Without a window there is no procedure to call, so the result is 0 and not the hook's 77.
  msg.hwnd = 0;
  EXPECT_EQ(0, DispatchMessage(&msg));
}

TEST_F(UserMessages, PostingToANonWindowFails) {
  EXPECT_FALSE(PostMessage(0x8FFF, WM_USER, 0, 0));
  MSG msg;
  // A refused post must leave nothing behind in the queue.
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
}

// One key press with its modifiers and the character it should give. An expected value of -1 also
// means that TranslateMessage returns 0 and posts nothing.
struct KeyCase {
  const char* label;
  int vkey;
  bool shift, caps, ctrl;
  int expected; // -1: no character
};

// In the 256-byte key table the high bit, 0x80, means that the key is down.
void SetKey(BYTE* keys, int vkey, bool down) {
  keys[vkey] = down ? 0x80 : 0;
}

TEST_F(UserMessages, TranslateMessageTurnsKeysIntoCharacters) {
  // Shift and Caps Lock cancel each other for letters. Ctrl with a letter gives its place in the
  // alphabet, A to 1 and Z to 26, and Shift makes no difference there: Ctrl+Shift+C is still 3.
  const KeyCase cases[] = {
      {"a", 'A', false, false, false, 'a'},       {"Shift+A", 'A', true, false, false, 'A'},
      {"Caps A", 'A', false, true, false, 'A'},   {"Caps Shift A", 'A', true, true, false, 'a'},
      {"7", '7', false, false, false, '7'},       {"Shift+7", '7', true, false, false, '&'},
      {"space", VK_SPACE, false, false, false, ' '}, {"Enter", VK_RETURN, false, false, false, 13},
      {"Backspace", VK_BACK, false, false, false, 8}, {"Tab", VK_TAB, false, false, false, 9},
      {"Escape", VK_ESCAPE, false, false, false, 27}, {"Ctrl+A", 'A', false, false, true, 1},
      {"Ctrl+Z", 'Z', false, false, true, 26},    {"Ctrl+Shift+C", 'C', true, false, true, 3},
      {"Left", VK_LEFT, false, false, false, -1}, {"Delete", VK_DELETE, false, false, false, -1},
      {"Ctrl+7", '7', false, false, true, -1},    {"Shift+;", 0xBA, true, false, false, ':'},
  };
  HWND hwnd = Make(WS_POPUP, 0, 0, 20, 20);
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.label);
    BYTE keys[256] = {};
    SetKey(keys, VK_SHIFT, c.shift);
    SetKey(keys, VK_CONTROL, c.ctrl);
    // Caps Lock counts through its toggle bit, 0x01, not through being held down.
    keys[VK_CAPITAL] = c.caps ? 0x01 : 0;
    SetKeyboardState(keys);
    MSG key = {hwnd, WM_KEYDOWN, (WPARAM)c.vkey, 0x00010001, 0, {0, 0}};
    EXPECT_EQ(c.expected >= 0, TranslateMessage(&key) != 0);
    MSG msg;
    // Removing the character also leaves the queue empty for the next row.
    bool got = PeekMessage(&msg, 0, 0, 0, PM_REMOVE) != 0;
    EXPECT_EQ(c.expected >= 0, got);
    // If no message came, msg was not filled in and must not be compared.
    if (got && c.expected >= 0) {
      EXPECT_EQ((UINT)WM_CHAR, msg.message);
      EXPECT_EQ((WPARAM)c.expected, msg.wParam);
      EXPECT_EQ(0x00010001, msg.lParam);
      EXPECT_EQ(hwnd, msg.hwnd);
    }
  }
  // The last row leaves Shift down in the shared key state, so it is cleared here.
  BYTE none[256] = {};
  SetKeyboardState(none);
}

TEST_F(UserMessages, TheCharacterComesBeforeTheKeyReleaseThatFollowed) {
  HWND hwnd = Make(WS_POPUP, 0, 0, 20, 20);
  BYTE none[256] = {};
  SetKeyboardState(none);
  // Both key messages wait before the first is translated. A character simply added at the end
  // would come after WM_KEYUP, so TranslateMessage has to place it ahead of input already queued.
  PostMessage(hwnd, WM_KEYDOWN, 'Q', 1);
  PostMessage(hwnd, WM_KEYUP, 'Q', 0xC0000001);
  MSG msg;
  std::vector<UINT> order;
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    order.push_back(msg.message);
    TranslateMessage(&msg);
  }
  EXPECT_EQ((std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP}), order);
}

TEST_F(UserMessages, SysKeysGiveSysChars) {
  HWND hwnd = Make(WS_POPUP, 0, 0, 20, 20);
  BYTE keys[256] = {};
  // Alt held down; bit 29 of the lParam below, 0x20000000, says the same in the message itself.
  keys[VK_MENU] = 0x80;
  SetKeyboardState(keys);
  MSG key = {hwnd, WM_SYSKEYDOWN, VK_BACK, 0x20000001, 0, {0, 0}};
  EXPECT_TRUE(TranslateMessage(&key));
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ((UINT)WM_SYSCHAR, msg.message);
  EXPECT_EQ(8u, msg.wParam);
  EXPECT_EQ(0x20000001, msg.lParam);
  BYTE none[256] = {};
  SetKeyboardState(none);
}

TEST_F(UserMessages, KeyStateFollowsInputTakenOffTheQueueNotInputPosted) {
  HWND hwnd = Make(WS_POPUP, 0, 0, 20, 20);
  BYTE none[256] = {};
  SetKeyboardState(none);
  PostMessage(hwnd, WM_KEYDOWN, VK_SHIFT, 1);
  // Posting alone changes nothing, and neither does looking with PM_NOREMOVE; the state changes
  // when the message is removed.
  EXPECT_EQ(0, GetKeyState(VK_SHIFT));
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(0, GetKeyState(VK_SHIFT));
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  // GetKeyState returns a signed 16-bit value, so the high bit for a key that is down makes it
  // negative.
  EXPECT_GT(0, GetKeyState(VK_SHIFT));
  PostMessage(hwnd, WM_KEYUP, VK_SHIFT, 0xC0000001);
  GetMessage(&msg, 0, 0, 0);
  // Only the down bit is tested, because the toggle bit may still be set after a press and
  // release.
  EXPECT_EQ(0, GetKeyState(VK_SHIFT) & 0x8000);
  // A mouse message's MK_ flags say which modifiers and buttons are down.
  PostMessage(hwnd, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(3, 4));
  GetMessage(&msg, 0, 0, 0);
  EXPECT_GT(0, GetKeyState(VK_SHIFT));
  EXPECT_GT(0, GetKeyState(VK_LBUTTON));
  // No MK_ flags are set, so taking this message releases Shift as well as the button.
  PostMessage(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(3, 4));
  GetMessage(&msg, 0, 0, 0);
  EXPECT_EQ(0, GetKeyState(VK_SHIFT) & 0x8000);
  EXPECT_EQ(0, GetKeyState(VK_LBUTTON) & 0x8000);
  SetKeyboardState(none);
}

TEST_F(UserMessages, MouseInputMovesTheCursorAndAsksForTheCursorShape) {
  HWND hwnd = Make(WS_POPUP | WS_BORDER, 100, 50, 60, 40);
  Log().clear();
  PostMessage(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(5, 6));
  MSG msg;
  ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ(106, msg.pt.x); // client origin (101, 51) + (5, 6)
  EXPECT_EQ(57, msg.pt.y);
  POINT pt;
  GetCursorPos(&pt);
  EXPECT_EQ(106, pt.x);
  EXPECT_EQ(57, pt.y);
  EXPECT_EQ(MAKELONG(106, 57), (LONG)GetMessagePos());
  // Taking the mouse message first asks the window where the screen point lies, then sends
  // WM_SETCURSOR with that hit code in the low word and the mouse message in the high word.
  ExpectSequence({{hwnd, WM_NCHITTEST, 0, MAKELPARAM(106, 57), kBoth},
                  {hwnd, WM_SETCURSOR, hwnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), kBoth}},
                 Log());
  // While a window holds the capture, nobody is asked.
  SetCapture(hwnd);
  Log().clear();
  PostMessage(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(-20, -30));
  ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
  EXPECT_TRUE(Log().empty());
  GetCursorPos(&pt);
  // Coordinates are signed and may lie outside the client area: 101 - 20 = 81 and 51 - 30 = 21.
  EXPECT_EQ(81, pt.x);
  EXPECT_EQ(21, pt.y);
  ReleaseCapture();
}

TEST_F(UserMessages, InputForADisabledWindowIsDropped) {
  HWND parent = Make(WS_POPUP, 0, 0, 100, 100);
  HWND child = Make(WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, parent, 5);
  // Only the parent is disabled, yet the key for its child must be dropped as well.
  EnableWindow(parent, FALSE);
  PostMessage(child, WM_KEYDOWN, 'A', 1);
  PostMessage(parent, WM_LBUTTONDOWN, 0, 0);
  PostMessage(child, WM_USER, 0, 0);
  MSG msg;
  // One call discards both input messages and goes on to the first message that can be delivered.
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ((UINT)WM_USER, msg.message); // not input: delivered
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  EnableWindow(parent, TRUE);
  PostMessage(child, WM_KEYDOWN, 'A', 1);
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ((UINT)WM_KEYDOWN, msg.message);
}

TEST_F(UserMessages, MessagesOfADestroyedWindowLeaveTheQueue) {
  HWND a = Make(WS_POPUP, 0, 0, 20, 20), b = Make(WS_POPUP, 0, 0, 20, 20);
  PostMessage(a, WM_USER, 0, 0);
  PostMessage(b, WM_USER + 1, 0, 0);
  // Destroying a must remove its waiting message, or a handle that is no longer valid would come
  // out before the message for b.
  DestroyWindow(a);
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(b, msg.hwnd);
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
}

} // namespace
