// Windows: the creation message sequence, lpCreateParams, refused creation, destruction
// order and what it releases, extra bytes and fields, window text, geometry of the
// non-client parts, moving and sizing, showing, enabling, and walking the window tree.
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/platform/user_test_support.h"

using namespace usertest;

namespace {

// Drives the window calls on a logging window class and checks return values, state read back
// through the getters, and the messages received. The log is shared and keeps arrival order, so
// tests that count messages from one step clear it just before that step. Some tests install a
// hook that can answer a message ahead of DefWindowProc; it stays in force until replaced or until
// the fixture drops it. These hooks capture nothing, so whatever they record or read goes through
// static variables.
class UserWindows : public UserTest {};

TEST_F(UserWindows, CreationSendsItsMessagesInOrder) {
  HWND hwnd = Make(WS_POPUP | WS_VISIBLE, 10, 20, 120, 80);
  ASSERT_NE(0, hwnd);
  // The whole log is compared, so an extra message fails the test as well. The two creation
  // messages carry a pointer in lParam, which is why only their wParam is checked. WM_SETFOCUS
  // names no previous window because the fixture cleared the focus.
  ExpectSequence({{hwnd, WM_NCCREATE, 0, 0, kWParam},
                  {hwnd, WM_CREATE, 0, 0, kWParam},
                  {hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(120, 80), kBoth},
                  {hwnd, WM_MOVE, 0, MAKELPARAM(10, 20), kBoth},
                  {hwnd, WM_SHOWWINDOW, TRUE, 0, kBoth},
                  {hwnd, WM_ACTIVATE, WA_ACTIVE, 0, kBoth},
                  {hwnd, WM_SETFOCUS, 0, 0, kBoth}},
                 Log());
  EXPECT_EQ(hwnd, GetActiveWindow());
  EXPECT_EQ(hwnd, GetFocus());
  EXPECT_TRUE(IsWindowVisible(hwnd));
}

TEST_F(UserWindows, HandlesAreOddValuesInTheWindowRange) {
  for (int i = 0; i < 3; i++) {
    // Windows stay alive until the fixture's TearDown, so the three handles are in use at the same
    // time.
    HWND hwnd = Make(WS_POPUP, 0, 0, 10, 10);
    SCOPED_TRACE(hwnd);
    EXPECT_EQ(1, hwnd & 1);
    EXPECT_GE(hwnd, 0x8001);
    EXPECT_LE(hwnd, 0xBFFF);
  }
}

TEST_F(UserWindows, CreateStructCarriesTheCreationArguments) {
  // The structure is copied while WM_CREATE is being handled, as the pointer in lParam is only
  // good for that long. The parent's creation fills it first and the child's overwrites it, so the
  // checks below see the child's arguments.
  static CREATESTRUCT seen;
  Hook() = [](HWND, UINT msg, WPARAM, LPARAM lParam, LRESULT*) {
    if (msg == WM_CREATE)
      seen = *(CREATESTRUCT*)lParam;
    return false;
  };
  HWND parent = Make(WS_POPUP, 0, 0, 200, 200);
  int params = 42;
  // For a child window the menu argument carries the control id, so 33 is expected back in hMenu
  // as well as in GWW_ID.
  HWND child = Make(WS_CHILD | WS_VISIBLE, 5, 6, 70, 40, parent, 33, &params);
  ASSERT_NE(0, child);
  EXPECT_EQ(&params, seen.lpCreateParams);
  EXPECT_EQ(33, seen.hMenu);
  EXPECT_EQ(parent, seen.hwndParent);
  EXPECT_EQ(5, seen.x);
  EXPECT_EQ(6, seen.y);
  EXPECT_EQ(70, seen.cx);
  EXPECT_EQ(40, seen.cy);
  EXPECT_STREQ("test", seen.lpszName);
  EXPECT_EQ(33, GetWindowWord(child, GWW_ID));
  EXPECT_EQ(33, GetDlgCtrlID(child));
  EXPECT_EQ(parent, GetParent(child));
  EXPECT_EQ(parent, (HWND)GetWindowWord(child, GWW_HWNDPARENT));
  // The parent heard of its new child.
  std::vector<Logged> notes = Only({WM_PARENTNOTIFY});
  ASSERT_EQ(1u, notes.size());
  EXPECT_EQ(parent, notes[0].hwnd);
  EXPECT_EQ((WPARAM)WM_CREATE, notes[0].wParam);
  // The low word is the child's handle and the high word its id.
  EXPECT_EQ(MAKELPARAM(child, 33), notes[0].lParam);
}

TEST_F(UserWindows, RefusedCreationDestroysTheWindow) {
  // The two messages refuse with different values: -1 from WM_CREATE, but 0 from WM_NCCREATE.
  struct Case {
    const char* label;
    UINT refuseAt;
    LRESULT refusal;
  } cases[] = {{"WM_CREATE -1", WM_CREATE, -1}, {"WM_NCCREATE 0", WM_NCCREATE, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    static Case current;
    current = c;
    static HWND created;
    // CreateWindow returns 0 here, so the hook is the only source of the handle. It writes the
    // refusal for every message, but LoggingProc uses that value only when the hook returns true.
    Hook() = [](HWND h, UINT msg, WPARAM, LPARAM, LRESULT* result) {
      created = h;
      *result = current.refusal;
      return msg == current.refuseAt;
    };
    Log().clear();
    EXPECT_EQ(0, Make(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50));
    EXPECT_FALSE(IsWindow(created));
    // WM_SIZE and WM_SHOWWINDOW are in the filter to prove their absence: with exactly two
    // entries, both destruction messages, a refused window was neither sized nor shown.
    std::vector<Logged> ends = Only({WM_DESTROY, WM_NCDESTROY, WM_SIZE, WM_SHOWWINDOW});
    ASSERT_EQ(2u, ends.size());
    EXPECT_EQ((UINT)WM_DESTROY, ends[0].message);
    EXPECT_EQ((UINT)WM_NCDESTROY, ends[1].message);
  }
}

TEST_F(UserWindows, ChildWithoutParentOrUnknownClassIsRefused) {
  EXPECT_EQ(0, Make(WS_CHILD, 0, 0, 10, 10));
  EXPECT_EQ(0, Make(WS_CHILD, 0, 0, 10, 10, 0x8FFF, 1));
  EXPECT_EQ(0, Make(WS_POPUP, 0, 0, 10, 10, 0, 0, nullptr, "NoSuchClass"));
  EXPECT_NE(nullptr, strstr(HostDebugOutput(), "NoSuchClass"));
}

TEST_F(UserWindows, DestructionGoesDownTheTreeThenFreesFromTheLeaves) {
  HWND p = Make(WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
  HWND c1 = Make(WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, p, 1);
  HWND g = Make(WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, c1, 2);
  HWND c2 = Make(WS_CHILD | WS_VISIBLE, 60, 0, 50, 50, p, 3);
  Log().clear();
  EXPECT_TRUE(DestroyWindow(p));
  // WM_DESTROY goes to a parent before its children, so a procedure handling it still finds them
  // alive. WM_NCDESTROY runs the other way, and a window gets it only after its whole subtree has
  // had it.
  ExpectSequence({{p, WM_DESTROY, 0, 0, kMsgOnly},
                  {c1, WM_DESTROY, 0, 0, kMsgOnly},
                  {g, WM_DESTROY, 0, 0, kMsgOnly},
                  {c2, WM_DESTROY, 0, 0, kMsgOnly},
                  {g, WM_NCDESTROY, 0, 0, kMsgOnly},
                  {c1, WM_NCDESTROY, 0, 0, kMsgOnly},
                  {c2, WM_NCDESTROY, 0, 0, kMsgOnly},
                  {p, WM_NCDESTROY, 0, 0, kMsgOnly}},
                 Only({WM_DESTROY, WM_NCDESTROY}));
  for (HWND h : {p, c1, g, c2})
    EXPECT_FALSE(IsWindow(h));
  EXPECT_FALSE(DestroyWindow(p));
}

TEST_F(UserWindows, DestructionReleasesFocusCaptureAndOwnedWindows) {
  HWND owner = Make(WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
  HWND owned = Make(WS_POPUP, 10, 10, 50, 50, owner);
  HWND child = Make(WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, owner, 1);
  EXPECT_EQ(owner, GetParent(owned)); // a popup's parent is its owner
  SetFocus(child);
  SetCapture(child);
  // Cleared after SetFocus, because taking the focus from the owner sends a WM_KILLFOCUS that
  // would spoil the count below.
  Log().clear();
  DestroyWindow(owner);
  EXPECT_FALSE(IsWindow(owned));
  EXPECT_EQ(0, GetFocus());
  EXPECT_EQ(0, GetCapture());
  std::vector<Logged> seq = Only({WM_KILLFOCUS, WM_DESTROY});
  ASSERT_EQ(4u, seq.size());
  EXPECT_EQ(owned, seq[0].hwnd); // owned windows go first
  EXPECT_EQ(child, seq[1].hwnd);
  EXPECT_EQ((UINT)WM_KILLFOCUS, seq[1].message);
  EXPECT_EQ(owner, seq[2].hwnd);
}

TEST_F(UserWindows, DestroyingInsideWmDestroyIsRefused) {
  HWND hwnd = Make(WS_POPUP, 0, 0, 20, 20);
  // Starts as TRUE so that the check below fails if the hook never ran. The outer call must still
  // succeed, with a single WM_NCDESTROY.
  static BOOL inner = TRUE;
  Hook() = [](HWND h, UINT msg, WPARAM, LPARAM, LRESULT*) {
    if (msg == WM_DESTROY)
      inner = DestroyWindow(h);
    return false;
  };
  EXPECT_TRUE(DestroyWindow(hwnd));
  EXPECT_FALSE(inner);
  EXPECT_EQ(1u, Only({WM_NCDESTROY}).size());
}

TEST_F(UserWindows, ExtraBytesAndFieldsReadBackWhatWasSet) {
  HWND hwnd = Make(WS_POPUP, 0, 0, 20, 20); // 16 extra bytes
  EXPECT_EQ(0, GetWindowWord(hwnd, 0));
  EXPECT_EQ(0, SetWindowWord(hwnd, 0, 0x1234));
  EXPECT_EQ(0x1234, SetWindowWord(hwnd, 0, 0xABCD));
  // This long covers bytes 2 to 5 and leaves the word at 0 untouched. In memory it is 44 33 22 11,
  // so the word at offset 3 is made of 33 and 22 and reads 0x2233.
  EXPECT_EQ(0, SetWindowLong(hwnd, 2, 0x11223344));
  EXPECT_EQ(0x11223344, GetWindowLong(hwnd, 2));
  EXPECT_EQ(0x3344, GetWindowWord(hwnd, 2)); // little-endian bytes
  EXPECT_EQ(0xABCD, GetWindowWord(hwnd, 0));
  EXPECT_EQ(0x2233, GetWindowWord(hwnd, 3)); // any byte offset
  // Offset 12 is the last that fits a long, filling bytes 12 to 15 of the 16.
  SetWindowLong(hwnd, 12, -5);
  EXPECT_EQ(-5, GetWindowLong(hwnd, 12));
  EXPECT_EQ((LONG)(WS_POPUP), GetWindowLong(hwnd, GWL_STYLE));
  EXPECT_EQ((LONG)LoggingProc, GetWindowLong(hwnd, GWL_WNDPROC));
  EXPECT_EQ(GetModuleHandle(NULL), GetWindowWord(hwnd, GWW_HINSTANCE));
}

TEST_F(UserWindows, ExtraBytesOutOfRangeReadZeroWriteNothingAndWarn) {
  HWND hwnd = Make(WS_POPUP, 0, 0, 20, 20);
  // Fills the last four bytes with a known value. A refused write that still stored part of its
  // data, such as a long at 13, would change it and fail the final check.
  SetWindowLong(hwnd, 12, 0x01020304);
  // A word fits up to offset 14 and a long up to 12, so 15 and 13 each run one byte over the end.
  // The negative offsets here name no window field.
  const struct {
    int offset;
    bool isLong;
  } cases[] = {{15, false}, {16, false}, {13, true}, {100, true}, {-2, false}, {-3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    // Cleared in each round so that a warning from an earlier case cannot satisfy this one.
    HostClearDebugOutput();
    if (c.isLong) {
      EXPECT_EQ(0, SetWindowLong(hwnd, c.offset, 7));
      EXPECT_EQ(0, GetWindowLong(hwnd, c.offset));
    } else {
      EXPECT_EQ(0, SetWindowWord(hwnd, c.offset, 7));
      EXPECT_EQ(0, GetWindowWord(hwnd, c.offset));
    }
    EXPECT_NE(nullptr, strstr(HostDebugOutput(), "out of range"));
  }
  EXPECT_EQ(0x01020304, GetWindowLong(hwnd, 12));
}

// Answers WM_USER itself, so that message never reaches the log. Everything else goes on to
// LoggingProc and is logged as usual.
LRESULT CALLBACK Subclass(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_USER)
    return 5;
  return CallWindowProc(LoggingProc, hwnd, msg, wParam, lParam);
}

TEST_F(UserWindows, SetWindowLongWndProcSubclasses) {
  HWND hwnd = Make(WS_POPUP, 0, 0, 20, 20);
  EXPECT_EQ((LONG)LoggingProc, SetWindowLong(hwnd, GWL_WNDPROC, (LONG)Subclass));
  EXPECT_EQ(5, SendMessage(hwnd, WM_USER, 0, 0));
  Log().clear();
  SendMessage(hwnd, WM_USER + 1, 0, 0);
  EXPECT_EQ(1u, Log().size());
}

TEST_F(UserWindows, WindowTextGoesThroughMessagesAndDefWindowProcKeepsIt) {
  HWND hwnd = Make(WS_POPUP, 0, 0, 20, 20);
  char buf[16];
  EXPECT_EQ(4, GetWindowText(hwnd, buf, sizeof buf));
  EXPECT_STREQ("test", buf);
  Log().clear();
  SetWindowText(hwnd, "Hello world");
  EXPECT_EQ(11, GetWindowTextLength(hwnd));
  // The size of 6 includes the terminating zero, which leaves room for five characters.
  EXPECT_EQ(5, GetWindowText(hwnd, buf, 6));
  EXPECT_STREQ("Hello", buf);
  ExpectSequence({{hwnd, WM_SETTEXT, 0, 0, kWParam},
                  {hwnd, WM_GETTEXTLENGTH, 0, 0, kBoth},
                  {hwnd, WM_GETTEXT, 6, 0, kWParam}},
                 Log());
  SetWindowText(hwnd, NULL);
  EXPECT_EQ(0, GetWindowTextLength(hwnd));
  // A procedure may answer the text messages itself.
  Hook() = [](HWND, UINT msg, WPARAM, LPARAM, LRESULT* result) {
    *result = 99;
    return msg == WM_GETTEXTLENGTH;
  };
  EXPECT_EQ(99, GetWindowTextLength(hwnd));
}

// Expected values for a 200 x 100 window. A caption with its border leaves 200 - 2 = 198 by 100 -
// 2 - 20 = 78 and starts the client area at y 1 + 20 = 21. Bars sit at the right and bottom, so
// they shrink the area without moving its origin. WS_CAPTION contains the WS_DLGFRAME bit, yet a
// captioned window has the 1-pixel border, not the 4-pixel dialog frame.
struct GeometryCase {
  const char* label;
  DWORD style;
  int clientW, clientH, originX, originY; // client size, client origin in the window
};

TEST_F(UserWindows, NonClientPartsLeaveTheClientArea) {
  const GeometryCase cases[] = {
      {"popup", WS_POPUP, 200, 100, 0, 0},
      {"border", WS_POPUP | WS_BORDER, 198, 98, 1, 1},
      {"caption", WS_POPUP | WS_CAPTION, 198, 78, 1, 21},
      {"overlapped gets a caption", WS_OVERLAPPED, 198, 78, 1, 21},
      {"vertical bar", WS_POPUP | WS_VSCROLL, 183, 100, 0, 0},
      {"border and both bars", WS_POPUP | WS_BORDER | WS_VSCROLL | WS_HSCROLL, 181, 81, 1, 1},
      {"thick frame", WS_POPUP | WS_THICKFRAME, 192, 92, 4, 4},
      {"dialog frame", WS_POPUP | WS_DLGFRAME, 192, 92, 4, 4},
  };
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(c.label);
    HWND hwnd = Make(c.style, 30, 40, 200, 100);
    RECT rc;
    GetClientRect(hwnd, &rc);
    EXPECT_EQ(0, rc.left);
    EXPECT_EQ(c.clientW, rc.right);
    EXPECT_EQ(c.clientH, rc.bottom);
    GetWindowRect(hwnd, &rc);
    EXPECT_EQ(30, rc.left);
    EXPECT_EQ(140, rc.bottom);
    POINT pt = {0, 0};
    ClientToScreen(hwnd, &pt);
    EXPECT_EQ(30 + c.originX, pt.x);
    EXPECT_EQ(40 + c.originY, pt.y);
    DestroyWindow(hwnd);
  }
}

TEST_F(UserWindows, ChildCoordinatesAreRelativeToTheParentsClientArea) {
  HWND parent = Make(WS_POPUP | WS_BORDER, 100, 200, 300, 300);
  HWND child = Make(WS_CHILD | WS_BORDER, 10, 20, 50, 50, parent, 1);
  RECT rc;
  GetWindowRect(child, &rc);
  // The parent's border counts once: 100 + 1 + 10 = 111 and 200 + 1 + 20 = 221. The child's own
  // border then moves its client origin to 112, 222.
  EXPECT_EQ(111, rc.left);
  EXPECT_EQ(221, rc.top);
  POINT pt = {0, 0};
  ClientToScreen(child, &pt);
  EXPECT_EQ(112, pt.x);
  EXPECT_EQ(222, pt.y);
  ScreenToClient(child, &pt);
  EXPECT_EQ(0, pt.x);
  EXPECT_EQ(0, pt.y);
}

TEST_F(UserWindows, ResizingKeepsPixelsAndInvalidatesWhatIsNew) {
  HWND hwnd = Make(WS_POPUP | WS_VISIBLE, 0, 0, 40, 30);
  // Validates the paint still pending from creation; otherwise the update rectangle below would
  // cover the old area too.
  DrainQueue();
  FillClient(hwnd, RGB(255, 0, 0));
  Log().clear();
  EXPECT_TRUE(SetWindowPos(hwnd, 0, 5, 6, 60, 30, SWP_NOZORDER));
  // Here WM_MOVE comes before WM_SIZE, the reverse of their order at creation.
  ExpectSequence({{hwnd, WM_MOVE, 0, MAKELPARAM(5, 6), kBoth},
                  {hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(60, 30), kBoth}},
                 Log());
  // The last pixel of the old 40 x 30 area keeps its colour although the window moved. Only the
  // new strip, x 40 to 60, becomes invalid.
  EXPECT_EQ(RGB(255, 0, 0), PixelAt(hwnd, 39, 29));
  RECT update;
  EXPECT_TRUE(GetUpdateRect(hwnd, &update, FALSE));
  EXPECT_EQ(40, update.left);
  EXPECT_EQ(60, update.right);
  EXPECT_EQ(0, update.top);
  EXPECT_EQ(30, update.bottom);
  Log().clear();
  MoveWindow(hwnd, 5, 6, 60, 30, TRUE); // nothing changes: nothing is sent
  EXPECT_TRUE(Log().empty());
}

TEST_F(UserWindows, RedrawClassStylesInvalidateTheWholeWindowOnResize) {
  WNDCLASS wc = {};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = LoggingProc;
  wc.lpszClassName = "UserTestRedraw";
  ASSERT_NE(0, RegisterClass(&wc));
  HWND hwnd = Make(WS_POPUP, 0, 0, 40, 30, 0, 0, nullptr, "UserTestRedraw");
  ValidateRect(hwnd, NULL);
  // One pixel wider is enough: without the redraw styles only column 40 would be new, so a left
  // edge of 0 shows that the whole client area was invalidated.
  SetWindowPos(hwnd, 0, 0, 0, 41, 30, SWP_NOMOVE | SWP_NOZORDER);
  RECT update;
  EXPECT_TRUE(GetUpdateRect(hwnd, &update, FALSE));
  EXPECT_EQ(0, update.left);
  EXPECT_EQ(41, update.right);
  // Destroyed here and not left to TearDown, because a class cannot be unregistered while a window
  // of it exists.
  DestroyWindow(hwnd);
  EXPECT_TRUE(UnregisterClass("UserTestRedraw", 0));
}

TEST_F(UserWindows, ShowAndEnableReportThePreviousState) {
  HWND hwnd = Make(WS_POPUP, 0, 0, 20, 20);
  // ShowWindow returns whether the window was visible before, and EnableWindow whether it was
  // disabled before. The TRUE results further down therefore report the earlier state, not
  // success.
  EXPECT_FALSE(ShowWindow(hwnd, SW_SHOWNA));
  EXPECT_TRUE(ShowWindow(hwnd, SW_SHOWNA));
  EXPECT_TRUE(ShowWindow(hwnd, SW_HIDE));
  EXPECT_FALSE(IsWindowVisible(hwnd));
  Log().clear();
  EXPECT_FALSE(EnableWindow(hwnd, FALSE)); // was enabled
  EXPECT_FALSE(IsWindowEnabled(hwnd));
  EXPECT_TRUE(EnableWindow(hwnd, FALSE)); // was disabled: no message this time
  EXPECT_TRUE(EnableWindow(hwnd, TRUE));
  ExpectSequence({{hwnd, WM_ENABLE, FALSE, 0, kBoth}, {hwnd, WM_ENABLE, TRUE, 0, kBoth}},
                 Only({WM_ENABLE}));
}

TEST_F(UserWindows, AChildOfAHiddenParentIsNotVisible) {
  HWND parent = Make(WS_POPUP, 0, 0, 100, 100);
  HWND child = Make(WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent, 1);
  // IsWindowVisible also looks at the ancestors, while the style bit belongs to the child alone.
  // That is why showing the parent is enough to make the child visible.
  EXPECT_FALSE(IsWindowVisible(child));
  EXPECT_TRUE(GetWindowLong(child, GWL_STYLE) & WS_VISIBLE);
  ShowWindow(parent, SW_SHOWNA);
  EXPECT_TRUE(IsWindowVisible(child));
}

TEST_F(UserWindows, WindowFromPointFindsTheDeepestShownEnabledWindow) {
  HWND parent = Make(WS_POPUP | WS_VISIBLE, 500, 500, 100, 100);
  HWND child = Make(WS_CHILD | WS_VISIBLE, 10, 10, 30, 30, parent, 1);
  HWND hidden = Make(WS_CHILD, 50, 50, 30, 30, parent, 2);
  // These are screen coordinates: the child covers 510 to 540 and the hidden one 550 to 580, so
  // 515 and 555 fall inside them. A hidden or disabled child lets the point through to its parent.
  POINT inChild = {515, 515}, inHidden = {555, 555}, outside = {700, 700};
  EXPECT_EQ(child, WindowFromPoint(inChild));
  EXPECT_EQ(parent, WindowFromPoint(inHidden));
  EXPECT_EQ(0, WindowFromPoint(outside));
  EnableWindow(child, FALSE);
  EXPECT_EQ(parent, WindowFromPoint(inChild));
  (void)hidden;
}

// The vector travels in lParam. A FALSE return stops the walk, so the limit ends a runaway
// enumeration at the hundredth window.
BOOL CALLBACK Collect(HWND hwnd, LPARAM lParam) {
  auto* out = (std::vector<HWND>*)lParam;
  out->push_back(hwnd);
  return out->size() < 100;
}

BOOL CALLBACK StopAtTwo(HWND hwnd, LPARAM lParam) {
  auto* out = (std::vector<HWND>*)lParam;
  out->push_back(hwnd);
  return out->size() < 2;
}

TEST_F(UserWindows, EnumerationsWalkTheTree) {
  HWND a = Make(WS_POPUP, 0, 0, 100, 100);
  HWND a1 = Make(WS_CHILD, 0, 0, 10, 10, a, 1);
  HWND a1x = Make(WS_CHILD, 0, 0, 5, 5, a1, 1);
  HWND a2 = Make(WS_CHILD, 0, 0, 10, 10, a, 2);
  HWND b = Make(WS_POPUP, 0, 0, 100, 100);
  std::vector<HWND> children;
  EXPECT_TRUE(EnumChildWindows(a, Collect, (LPARAM)&children));
  // Depth first: a1x, the child of a1, comes before a1's sibling a2.
  EXPECT_EQ((std::vector<HWND>{a1, a1x, a2}), children);
  std::vector<HWND> tops;
  EXPECT_TRUE(EnumTaskWindows(GetCurrentTask(), Collect, (LPARAM)&tops));
  // Looks for the two windows instead of comparing the whole list, since the task may own other
  // top-level windows.
  EXPECT_NE(tops.end(), std::find(tops.begin(), tops.end(), a));
  EXPECT_NE(tops.end(), std::find(tops.begin(), tops.end(), b));
  EXPECT_EQ(tops.end(), std::find(tops.begin(), tops.end(), a1));
  std::vector<HWND> stopped;
  // The callback's FALSE on the second window becomes the result of the enumeration.
  EXPECT_FALSE(EnumTaskWindows(GetCurrentTask(), StopAtTwo, (LPARAM)&stopped));
  EXPECT_EQ(2u, stopped.size());
  EXPECT_EQ(GetCurrentTask(), GetWindowTask(a1x));
  EXPECT_TRUE(IsChild(a, a1x));
  EXPECT_FALSE(IsChild(a1x, a));
}

TEST_F(UserWindows, FindWindowMatchesClassAndTitleWithoutCase) {
  HWND hwnd = Make(WS_POPUP, 0, 0, 10, 10);
  SetWindowText(hwnd, "Unique Title 12345");
  EXPECT_EQ(hwnd, FindWindow("usertestwindow", "UNIQUE title 12345"));
  // A NULL class name matches any class; in the next line the title fits but the class does not.
  EXPECT_EQ(hwnd, FindWindow(NULL, "unique title 12345"));
  EXPECT_EQ(0, FindWindow("Button", "Unique Title 12345"));
}

TEST_F(UserWindows, SetParentMovesAChildUnderAnotherWindow) {
  HWND a = Make(WS_POPUP, 0, 0, 100, 100), b = Make(WS_POPUP, 0, 0, 100, 100);
  HWND child = Make(WS_CHILD, 1, 1, 10, 10, a, 1);
  // Returns the previous parent, so 0 in the calls below means refusal.
  EXPECT_EQ(a, SetParent(child, b));
  EXPECT_EQ(b, GetParent(child));
  EXPECT_EQ(0, SetParent(b, child)); // not a child window
  EXPECT_EQ(0, SetParent(child, child));
}

TEST_F(UserWindows, TheDesktopCoversTheScreen) {
  HWND desktop = GetDesktopWindow();
  ASSERT_TRUE(IsWindow(desktop));
  RECT rc;
  GetWindowRect(desktop, &rc);
  EXPECT_EQ(1024, rc.right);
  EXPECT_EQ(768, rc.bottom);
  // The desktop refuses destruction, and its handle stays the same afterwards.
  EXPECT_FALSE(DestroyWindow(desktop));
  EXPECT_EQ(desktop, GetDesktopWindow());
}

} // namespace
