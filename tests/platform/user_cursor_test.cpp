// Cursors and the default handling around them: system cursors, cursors read from a
// module's resources, the virtual mouse, WM_SETCURSOR and WM_NCHITTEST in DefWindowProc.
#include <set>

#include "platform/internal/user_cursor.h"
#include "win16res.h"
#include "tests/platform/user_test_support.h"

using namespace usertest;

namespace {

// Loads cursors by predefined id and from a module, decodes cursor pictures, and checks how the
// current cursor and mouse position follow the calls made on them. The expected picture is written
// as text, turned into resource bytes by the builder and read back by the decoder, so both sides
// must agree. The current cursor outlives a single call, so tests set it to a known value before
// sending the message under test. The window tests send messages directly and read the result from
// the return value, the cursor or the window's existence.
class UserCursors : public UserTest {};

TEST_F(UserCursors, SystemCursorsHaveFixedDistinctHandles) {
  LPCSTR ids[] = {IDC_ARROW, IDC_IBEAM, IDC_WAIT, IDC_CROSS, IDC_UPARROW, IDC_SIZE, IDC_ICON};
  std::set<HCURSOR> seen;
  for (LPCSTR id : ids) {
    // The ids are small integers carried in a pointer type, so the trace prints the low word;
    // streaming the pointer itself would read it as text.
    SCOPED_TRACE(LOWORD((DWORD)id));
    HCURSOR h = LoadCursor(0, id);
    EXPECT_EQ(1, h & 1);
    EXPECT_GE(h, 0xC001);
    // Loading the same id again has to give the same handle, which lets callers compare handles to
    // compare cursors.
    EXPECT_EQ(h, LoadCursor(0, id));
    seen.insert(h);
    UserCursorShape shape;
    // A system cursor has no decoded picture to hand out; that is for cursors read from resources.
    EXPECT_FALSE(UserCursorShapeOf(h, &shape));
  }
  // The set drops duplicates, so seven entries prove that no two ids share a handle.
  EXPECT_EQ(7u, seen.size());
  // Without a module, an id outside the predefined ones gives 0, and so does a name given as text.
  EXPECT_EQ(0, LoadCursor(0, MAKEINTRESOURCE(1)));
  EXPECT_EQ(0, LoadCursor(0, "ARROW"));
  EXPECT_NE(0, LoadIcon(0, IDI_APPLICATION));
  EXPECT_EQ(0, LoadIcon(0, MAKEINTRESOURCE(5)));
}

// A 32 x 32 picture: a black frame, a white square inside, a clear middle.
const char* const kBox[WIN16_CURSOR_PIXELS] = {
    "################################", "#..............................#",
    "#..............................#", "#...                        ...#",
    "#...                        ...#", "#...                        ...#",
    "#...                        ...#", "#...                        ...#",
    "#...                        ...#", "#...                        ...#",
    "#...                        ...#", "#...                        ...#",
    "#...                        ...#", "#...                        ...#",
    "#...                        ...#", "#...                        ...#",
    "#...                        ...#", "#...                        ...#",
    "#...                        ...#", "#...                        ...#",
    "#...                        ...#", "#...                        ...#",
    "#...                        ...#", "#...                        ...#",
    "#...                        ...#", "#...                        ...#",
    "#...                        ...#", "#...                        ...#",
    "#...                        ...#", "#..............................#",
    "#..............................#", "################################"};

TEST_F(UserCursors, CursorResourcesDecodeToTheirPicture) {
  BYTE data[WIN16_CURSOR_BYTES];
  // The hot spot (12, 4) has unequal coordinates, so exchanging x and y would show.
  ASSERT_EQ(WIN16_CURSOR_BYTES, Win16BuildCursor(kBox, 12, 4, data, sizeof data));
  UserCursorShape shape;
  ASSERT_TRUE(UserDecodeCursor(data, sizeof data, &shape));
  EXPECT_EQ(32, shape.width);
  EXPECT_EQ(32, shape.height);
  EXPECT_EQ(12, shape.hotX);
  EXPECT_EQ(4, shape.hotY);
  for (int y = 0; y < 32; y++) {
    for (int x = 0; x < 32; x++) {
      char c = kBox[y][x];
      uint8_t want = c == '#' ? USER_CURSOR_BLACK
                     : c == '.' ? USER_CURSOR_WHITE
                                : USER_CURSOR_TRANSPARENT;
      // Pixels are stored row by row: x 3, y 2 is at 2 * 32 + 3 = 67. The assertion stops at the
      // first wrong pixel instead of reporting up to 1024 of them.
      ASSERT_EQ(want, shape.pixels[y * 32 + x]) << x << "," << y;
    }
  }
  // The buffer stays complete and just the stated length shrinks, so the decoder has to go by the
  // length it is given, down to one byte short.
  for (DWORD n : {0ul, 4ul, 60ul, (DWORD)WIN16_CURSOR_BYTES - 1}) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(UserDecodeCursor(data, n, &shape));
  }
}

TEST_F(UserCursors, AModuleCursorKeepsItsShapeAndHotSpot) {
  HINSTANCE lib = LoadLibrary("TESTMOD.DLL");
  // LoadLibrary reports failure with values below 32.
  ASSERT_GE(lib, 32);
  // The picture is a resource of its own, with id 1, while LoadCursor is given 10000. Its size
  // decides which of two outcomes is expected.
  HRSRC picture = FindResource(lib, MAKEINTRESOURCE(1), RT_CURSOR);
  if (SizeofResource(lib, picture) == 0) {
    EXPECT_EQ(0, LoadCursor(lib, MAKEINTRESOURCE(10000))); // malformed: no cursor
    // The library is released first because GTEST_SKIP returns from the test.
    FreeLibrary(lib);
    GTEST_SKIP() << "the test module's cursor resource is empty";
  }
  HCURSOR h = LoadCursor(lib, MAKEINTRESOURCE(10000));
  ASSERT_NE(0, h);
  EXPECT_EQ(h, LoadCursor(lib, MAKEINTRESOURCE(10000)));
  // "#10000" spells the same integer id as text, so it must find the cursor already loaded.
  EXPECT_EQ(h, LoadCursor(lib, "#10000"));
  UserCursorShape shape;
  ASSERT_TRUE(UserCursorShapeOf(h, &shape));
  EXPECT_EQ(32, shape.width);
  EXPECT_EQ(32, shape.height);
  EXPECT_EQ(0, shape.hotX);
  EXPECT_EQ(0, shape.hotY);
  // The module's arrow: row 0 "#", row 2 "#.#", row 10 "#.....#####".
  const struct {
    // Row 10 is black at x 0, white at 1 to 5 and black at 6 to 10, hence white at x 3 and black
    // at x 7. Points past a row's text are transparent.
    int x, y;
    uint8_t pixel;
  } cases[] = {{0, 0, USER_CURSOR_BLACK},  {1, 0, USER_CURSOR_TRANSPARENT},
               {1, 2, USER_CURSOR_WHITE},  {2, 2, USER_CURSOR_BLACK},
               {3, 10, USER_CURSOR_WHITE}, {7, 10, USER_CURSOR_BLACK},
               {31, 31, USER_CURSOR_TRANSPARENT}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(c.pixel, shape.pixels[c.y * 32 + c.x]);
  }
  EXPECT_EQ(0, LoadCursor(lib, MAKEINTRESOURCE(777)));
  FreeLibrary(lib);
}

TEST_F(UserCursors, SetCursorReturnsThePreviousOne) {
  HCURSOR arrow = LoadCursor(0, IDC_ARROW), wait = LoadCursor(0, IDC_WAIT);
  // This result is ignored because the cursor left by earlier code is unknown; the call sets the
  // starting point for the checks below.
  SetCursor(arrow);
  EXPECT_EQ(arrow, SetCursor(wait));
  EXPECT_EQ(wait, GetCursor());
  EXPECT_EQ(wait, SetCursor(0));
  EXPECT_EQ(0, GetCursor());
  // ShowCursor returns the count after the change, so hiding right after showing gives one less
  // and leaves the count where it began.
  int count = ShowCursor(TRUE);
  EXPECT_EQ(count - 1, ShowCursor(FALSE));
}

TEST_F(UserCursors, TheVirtualMouseGoesWhereItIsSent) {
  // The last point lies outside the 1024 x 768 screen on both axes; the position is kept as sent,
  // not clamped.
  const POINT cases[] = {{0, 0}, {1023, 767}, {-40, 900}};
  for (const POINT& p : cases) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    SetCursorPos(p.x, p.y);
    POINT got;
    GetCursorPos(&got);
    EXPECT_EQ(p.x, got.x);
    EXPECT_EQ(p.y, got.y);
  }
}

TEST_F(UserCursors, DefWindowProcSetsTheClassCursorInTheClientArea) {
  // The instance stays 0 in the zeroed structure, which is why UnregisterClass is given 0 at the
  // end.
  WNDCLASS wc = {};
  wc.lpfnWndProc = LoggingProc;
  wc.hCursor = LoadCursor(0, IDC_IBEAM);
  wc.lpszClassName = "UserCursorBeam";
  ASSERT_NE(0, RegisterClass(&wc));
  HWND parent = Make(WS_POPUP, 0, 0, 100, 100);
  HWND hwnd = Make(WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, parent, 1, nullptr, "UserCursorBeam");
  // With no cursor set, finding the beam afterwards proves that the message set it.
  SetCursor(0);
  // Drops the messages of window creation, so the log holds just the exchange checked below.
  Log().clear();
  EXPECT_TRUE(SendMessage(hwnd, WM_SETCURSOR, hwnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
  EXPECT_EQ(LoadCursor(0, IDC_IBEAM), GetCursor());
  // The parent was asked first, with the same parameters; its DefWindowProc declines
  // since the cursor is not over its own client area.
  ExpectSequence({{hwnd, WM_SETCURSOR, hwnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), kBoth},
                  {parent, WM_SETCURSOR, hwnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), kBoth}},
                 Log());
  // Over a scroll bar the class cursor does not apply, and the default handling sets the arrow.
  EXPECT_TRUE(SendMessage(hwnd, WM_SETCURSOR, hwnd, MAKELPARAM(HTVSCROLL, WM_MOUSEMOVE)));
  EXPECT_EQ(LoadCursor(0, IDC_ARROW), GetCursor());
  // A parent that takes the message keeps the child's class cursor out.
  static HWND theParent;
  theParent = parent;
  // The return value says whether the hook takes the message. It does so for the parent's
  // WM_SETCURSOR alone; the child still runs its default handling, which asks the parent.
  Hook() = [](HWND h, UINT msg, WPARAM, LPARAM, LRESULT* result) {
    *result = TRUE;
    return msg == WM_SETCURSOR && h == theParent;
  };
  SetCursor(0);
  EXPECT_TRUE(SendMessage(hwnd, WM_SETCURSOR, hwnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
  // The parent's TRUE ended the handling before the child set its beam, so the cursor is still the
  // 0 set above.
  EXPECT_EQ(0, GetCursor());
  // The window goes first, since a class cannot be unregistered while a window of it exists.
  DestroyWindow(hwnd);
  EXPECT_TRUE(UnregisterClass("UserCursorBeam", 0));
}

TEST_F(UserCursors, HitTestingNamesThePartUnderAPoint) {
  HWND hwnd = Make(WS_POPUP | WS_CAPTION | WS_VSCROLL, 100, 50, 60, 80);
  // Border 1, caption 20: client x 101..142, y 71..128; bar x 142..159.
  const struct {
    // Screen coordinates. The window covers x 100 to 159 and y 50 to 129, so (100, 100) and (120,
    // 129) are on its border and (99, 100) is one pixel outside.
    int x, y;
    LRESULT hit;
  } cases[] = {{101, 71, HTCLIENT},   {141, 128, HTCLIENT}, {150, 100, HTVSCROLL},
               {120, 60, HTCAPTION}, {100, 100, HTBORDER}, {99, 100, HTNOWHERE},
               {120, 129, HTBORDER}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(c.hit, SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(c.x, c.y)));
  }
}

TEST_F(UserCursors, CloseRequestsDestroyTheWindowByDefault) {
  HWND a = Make(WS_POPUP, 0, 0, 10, 10), b = Make(WS_POPUP, 0, 0, 10, 10);
  SendMessage(a, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(a));
  // The system command takes the other route to the same end: the default handling of SC_CLOSE
  // must also destroy the window.
  SendMessage(b, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(IsWindow(b));
}

} // namespace
