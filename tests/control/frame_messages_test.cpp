/*
 * frame_messages_test.cpp - the messages the control frame answers itself: sizing and its
 * snapshot buffer, dialog codes, the cursor, read-only mode, the font metrics message and
 * the modified flag, with the traffic each of them causes.
 */
#include "control_fixture.h"

#include "common/test_parent.h"

namespace {

using FrameTest = ControlTest;

// Packs the sizes as WM_SIZE carries them, width in the low word and height in the high word.
LPARAM Size(int width, int height) { return MAKELPARAM(width, height); }

// An armed allocation failure serves as the probe: a size that needs a larger buffer reports
// VN_ERRSPACE, one that fits stays silent. The rows share one control and build on each other, so
// their order matters. Going back to 10 lines, for example, fits only because the first row grew
// the buffer.
TEST_F(FrameTest, SizeNeedsRoomForEveryVisibleLineAndOnlyGrowsIt) {
  ViewCreateParams coded = CodedParams();
  HWND control = Create(&coded, 200, 40);
  ASSERT_NE(control, 0);
  /* The default font is 16 pixels high, the margins 4 above and below: 10 lines need a
     client height of 168, 4 lines 72, 20 lines 328. */
  const struct { const char* label; WPARAM type; LPARAM size; bool allocates; } rows[] = {
    {"to 10 lines", SIZE_RESTORED, Size(200, 168), true},
    {"down to 4 lines keeps the buffer", SIZE_RESTORED, Size(200, 72), false},
    {"back to 10 lines fits the buffer", SIZE_MAXIMIZED, Size(200, 168), false},
    {"minimised is ignored", SIZE_MINIMIZED, Size(200, 500), false},
    {"a height of 0 is ignored", SIZE_RESTORED, Size(200, 0), false},
    {"to 20 lines needs more", SIZE_RESTORED, Size(200, 328), true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    ClearTraffic();
    HostFail(HOST_FAIL_ALLOC, 0, 1);
    EXPECT_EQ(SendMessage(control, WM_SIZE, row.type, row.size), 0);
    // Disarm at once. A row that allocates nothing leaves the failure unspent, and it would
    // otherwise hit a later allocation.
    HostFail(HOST_FAIL_ALLOC, 0, 0);
    if (row.allocates) {
      EXPECT_EQ(Notifications(), std::vector<int>{VN_ERRSPACE});
      ClearTraffic();
      // The same size again with memory available. This really grows the buffer, which the later
      // rows rely on, and shows that the failed attempt did not count as done.
      EXPECT_EQ(SendMessage(control, WM_SIZE, row.type, row.size), 0);
    }
    EXPECT_TRUE(Notifications().empty());
  }
  Destroy(control);
  EXPECT_EQ(HostGlobalBlocksInUse(), blocksAtStart);
}

TEST_F(FrameTest, DialogCodeAndReadOnlyMode) {
  ViewCreateParams editable = CodedParams();
  ViewCreateParams readOnly = CodedParams(1000, 1, 1);
  HWND a = Create(&editable);
  HWND b = Create(&readOnly);
  ASSERT_NE(a, 0);
  ASSERT_NE(b, 0);
  EXPECT_EQ(SendMessage(a, WM_GETDLGCODE, 0, 0), DLGC_WANTALLKEYS);
  EXPECT_EQ(SendMessage(b, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS | DLGC_WANTCHARS);
  EXPECT_EQ(SendMessage(a, VM_GETREADONLY, 0, 0), 0);
  EXPECT_EQ(SendMessage(b, VM_GETREADONLY, 0, 0), 1);

  // The mode is reduced to 0 or 1, so 7 reads back as 1. The modified flag, in contrast, keeps the
  // value it is given.
  EXPECT_EQ(SendMessage(a, VM_SETREADONLY, 7, 0), 0);
  EXPECT_EQ(SendMessage(a, VM_GETREADONLY, 0, 0), 1) << "any nonzero mode is read-only";
  // 0x81 is DLGC_WANTARROWS | DLGC_WANTCHARS, so the editable control now answers as b did at
  // first. Below, b answers 4, which is DLGC_WANTALLKEYS.
  EXPECT_EQ(SendMessage(a, WM_GETDLGCODE, 0, 0), 0x81);
  EXPECT_EQ(SendMessage(b, VM_SETREADONLY, 0, 0), 0);
  EXPECT_EQ(SendMessage(b, VM_GETREADONLY, 0, 0), 0);
  EXPECT_EQ(SendMessage(b, WM_GETDLGCODE, 0, 0), 4);
  Destroy(a);
  Destroy(b);
}

TEST_F(FrameTest, ReadOnlyChangeRecreatesTheCaretOnlyWhenItChanges) {
  ViewCreateParams coded = CodedParams();
  HWND control = Create(&coded);
  ASSERT_NE(control, 0);
  SetFocus(control);
  ClearTraffic();
  // CodedParams creates an editable control by default, so mode 0 is no change here.
  SendMessage(control, VM_SETREADONLY, 0, 0);
  EXPECT_TRUE(SelfSentOf(WM_SETFOCUS).empty()) << "the same mode changes nothing";
  EXPECT_TRUE(ParentTraffic().empty());

  // The control recreates the caret by sending itself WM_SETFOCUS, and handling that message also
  // notifies the parent. No VN_KILLFOCUS comes first, unlike after VM_SETFONT.
  SendMessage(control, VM_SETREADONLY, 1, 0);
  EXPECT_EQ(SelfSentOf(WM_SETFOCUS).size(), 1u);
  EXPECT_EQ(NotificationTraffic(), (std::vector<Traffic>{Notice(control, VN_SETFOCUS)}));

  // The control is still read-only at this point, so the next mode 0 is a real change and only the
  // missing focus can explain the silence.
  SetFocus(parent);
  ClearTraffic();
  SendMessage(control, VM_SETREADONLY, 0, 0);
  EXPECT_TRUE(SelfSentOf(WM_SETFOCUS).empty()) << "without the focus no caret to recreate";
  Destroy(control);
}

TEST_F(FrameTest, CursorIsTheHandInReadOnlyModeAndTheIBeamOtherwise) {
  ViewCreateParams coded = CodedParams();
  HWND control = Create(&coded);
  ASSERT_NE(control, 0);
  HCURSOR hand = LoadCursor(library, MAKEINTRESOURCE(10000));
  HCURSOR ibeam = LoadCursor(0, IDC_IBEAM);
  ASSERT_NE(hand, 0);
  ASSERT_NE(hand, ibeam);

  // Clearing the cursor first makes sure that whatever GetCursor returns afterwards was set by the
  // message.
  SetCursor(0);
  EXPECT_EQ(SendMessage(control, WM_SETCURSOR, control, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), 1);
  EXPECT_EQ(GetCursor(), ibeam);
  SendMessage(control, VM_SETREADONLY, 1, 0);
  EXPECT_EQ(SendMessage(control, WM_SETCURSOR, control, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), 1);
  EXPECT_EQ(GetCursor(), hand);

  /* Over another part of the window the default handling chooses. */
  SetCursor(0);
  // The control is still read-only, so the hand would appear here if the hit code in the low word
  // were not looked at.
  SendMessage(control, WM_SETCURSOR, control, MAKELPARAM(HTBORDER, WM_MOUSEMOVE));
  EXPECT_NE(GetCursor(), hand);
  Destroy(control);
}

TEST_F(FrameTest, ReadOnlyChangeUpdatesTheCursorAtOnceWhenItIsOverTheControl) {
  ViewCreateParams coded = CodedParams();
  HWND control = Create(&coded);
  ASSERT_NE(control, 0);
  POINT inside = {5, 5};
  ClientToScreen(control, &inside);
  const struct { const char* label; POINT at; bool over; } rows[] = {
    {"over the client area", inside, true},
    {"elsewhere", {(int16_t)(inside.x + 500), (int16_t)(inside.y + 500)}, false},
  };
  WORD mode = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    SetCursorPos(row.at.x, row.at.y);
    ClearTraffic();
    // Flipping the mode makes each row a real change (0 to 1, then 1 to 0). With an unchanged mode
    // the second row would prove nothing about the cursor position.
    mode = !mode;
    SendMessage(control, VM_SETREADONLY, mode, 0);
    std::vector<Traffic> expected;
    // The lParam is HTCLIENT alone: its high word, where a mouse message number would stand, is 0.
    if (row.over) expected.push_back({WM_SETCURSOR, control, HTCLIENT});
    EXPECT_EQ(SelfSentOf(WM_SETCURSOR), expected);
  }
  Destroy(control);
}

TEST_F(FrameTest, SetFontRecreatesTheCaretWhenFocused) {
  ViewCreateParams coded = CodedParams();
  HWND control = Create(&coded);
  ASSERT_NE(control, 0);
  HFONT font = CreateFixedFont(20, 10);
  ClearTraffic();
  EXPECT_EQ(SendMessage(control, VM_SETFONT, font, 0), 0);
  EXPECT_TRUE(ParentTraffic().empty());

  // The font is already selected, yet with the focus the control still goes through losing and
  // regaining it. The caret is therefore rebuilt even when the same font is set again.
  SetFocus(control);
  ClearTraffic();
  EXPECT_EQ(SendMessage(control, VM_SETFONT, font, 0), 0);
  EXPECT_EQ(NotificationTraffic(), (std::vector<Traffic>{Notice(control, VN_KILLFOCUS),
                                                         Notice(control, VN_SETFOCUS)}));

  ClearTraffic();
  // The refusal comes before the caret is touched: the control has the focus, but the parent hears
  // nothing.
  EXPECT_EQ(SendMessage(control, VM_SETFONT, 0, 0), 1) << "not a font";
  EXPECT_TRUE(ParentTraffic().empty());
  Destroy(control);
  DeleteObject(font);
  EXPECT_EQ(HostGdiObjectsInUse(), gdiAtStart) << "the font is the host's, never kept";
}

TEST_F(FrameTest, SetFontFailsWhenTheSnapshotBufferCannotGrow) {
  ViewCreateParams coded = CodedParams();
  HWND control = Create(&coded, 200, 168);
  ASSERT_NE(control, 0);
  HFONT tiny = CreateFixedFont(4, 2);
  HostFail(HOST_FAIL_ALLOC, 0, 1);
  EXPECT_EQ(SendMessage(control, VM_SETFONT, tiny, 0), 1) << "4-pixel lines need more rows";
  HostFail(HOST_FAIL_ALLOC, 0, 0);
  // The same request succeeds once memory is available, so the failure must leave the control able
  // to take the font later.
  EXPECT_EQ(SendMessage(control, VM_SETFONT, tiny, 0), 0);
  Destroy(control);
  DeleteObject(tiny);
  EXPECT_EQ(HostGlobalBlocksInUse(), blocksAtStart);
}

// The flag is kept as a 16-bit signed value and widened on reading, so 0xFFFF comes back as -1. It
// is not reduced to 0 or 1, which is why 2 stays 2.
TEST_F(FrameTest, ModifiedFlagIsStoredAsGivenAndReadSignExtended) {
  ViewCreateParams plain = PlainParams();
  HWND control = Create(&plain);
  ASSERT_NE(control, 0);
  const struct { WPARAM value; LRESULT read; } rows[] = {{1, 1}, {0, 0}, {0xFFFF, -1}, {2, 2}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(SendMessage(control, VM_SETMODIFY, row.value, 0), 0);
    EXPECT_EQ(SendMessage(control, VM_GETMODIFY, 0, 0), row.read);
  }
  Destroy(control);
}

TEST_F(FrameTest, FocusMessagesNotifyTheParent) {
  ViewCreateParams coded = CodedParams();
  HWND control = Create(&coded);
  ASSERT_NE(control, 0);
  ClearTraffic();
  SetFocus(control);
  SetFocus(parent);
  EXPECT_EQ(NotificationTraffic(), (std::vector<Traffic>{Notice(control, VN_SETFOCUS),
                                                         Notice(control, VN_KILLFOCUS)}));
  Destroy(control);
}

TEST_F(FrameTest, WindowTextIsTheTitleNotTheDocument) {
  ViewCreateParams plain = PlainParams();
  HWND control = Create(&plain);
  ASSERT_NE(control, 0);
  SetText(control, "document");
  SetWindowText(control, "title");
  char buffer[32] = {};
  // The count leaves out the terminating null. The document has 8 characters, so 5 can only come
  // from the title.
  EXPECT_EQ(GetWindowText(control, buffer, sizeof(buffer)), 5);
  EXPECT_STREQ(buffer, "title");
  EXPECT_EQ(GetPlainText(control), "document");
  Destroy(control);
}

}  // namespace
