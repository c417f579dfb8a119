// Dialogs: templates in memory and in a module, dialog units, WM_INITDIALOG, the keyboard
// interface (Enter, Escape, Tab), push buttons, modal loops, system menus, and the task's
// windows around a dialog.
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "win16res.h"
#include "platform/internal/user_dialog.h"
#include "platform/internal/user_picture.h"
#include "tests/platform/user_test_support.h"

using namespace usertest;

namespace {

// Builds dialog templates in memory, creates dialogs from them and checks what the dialog
// procedure receives. Descriptors become bytes in Template, the fixture keeps them in templ_, and
// Create passes them to the dialog manager with TestDialogProc. That procedure records each
// message in Seen and then lets DialogHook, if set, decide the answer. The log and hook are static
// and shared by the tests, so SetUp resets both, and a test clears the log again just before the
// step it measures.
const WORD kStaticId = 100;

// Position and size are in dialog units. The label has no WS_TABSTOP, which makes OK the first tab
// stop and Cancel the second; OK is also the default button.
const WIN16DLGITEM kItems[] = {
    {4, 4, 60, 8, kStaticId, SS_LEFT | WS_CHILD | WS_VISIBLE, WIN16_DLGCLASS_STATIC, "He&llo"},
    {10, 30, 30, 14, IDOK, BS_DEFPUSHBUTTON | WS_CHILD | WS_VISIBLE | WS_TABSTOP,
     WIN16_DLGCLASS_BUTTON, "&OK"},
    {50, 30, 30, 14, IDCANCEL, BS_PUSHBUTTON | WS_CHILD | WS_VISIBLE | WS_TABSTOP,
     WIN16_DLGCLASS_BUTTON, "Cancel"},
};

// The count must match the array passed in, as the default 3 matches kItems.
std::vector<BYTE> Template(DWORD style, const WIN16DLGITEM* items = kItems, int count = 3) {
  WIN16DLGDESC desc = {style, 10, 10, 100, 50, nullptr, nullptr, "A dialog", 0, nullptr,
                       items, count};
  // The first call has no buffer and returns the size needed; the second writes into a vector of
  // exactly that size.
  std::vector<BYTE> bytes(Win16BuildDialog(&desc, nullptr, 0));
  Win16BuildDialog(&desc, bytes.data(), (DWORD)bytes.size());
  return bytes;
}

struct DialogLog {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// Returns a reference to one log, so callers can clear it as well as read it.
std::vector<DialogLog>& Seen() {
  static std::vector<DialogLog> seen;
  return seen;
}

// What the dialog procedure does beyond logging, per test.
std::function<BOOL(HWND, UINT, WPARAM, LPARAM)>& DialogHook() {
  static std::function<BOOL(HWND, UINT, WPARAM, LPARAM)> hook;
  return hook;
}

// Logs before calling the hook, so a message is on record even if the hook destroys the dialog.
// Without a hook it answers TRUE to WM_INITDIALOG, which leaves setting the focus to the dialog
// manager, and FALSE to the rest.
BOOL CALLBACK TestDialogProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
  Seen().push_back(DialogLog{msg, wParam, lParam});
  if (DialogHook())
    return DialogHook()(dlg, msg, wParam, lParam);
  return msg == WM_INITDIALOG;
}

// Returns copies, so the result stays valid when the log is cleared or grows.
std::vector<DialogLog> Commands() {
  std::vector<DialogLog> out;
  for (const DialogLog& d : Seen()) {
    if (d.message == WM_COMMAND)
      out.push_back(d);
  }
  return out;
}

class UserDialogs : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    Seen().clear();
    DialogHook() = nullptr;
    owner_ = Make(WS_POPUP | WS_VISIBLE, 100, 100, 300, 200);
    templ_ = Template(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
  }
  void TearDown() override {
    // Cleared before the base class tears down, so no message sent during that runs a test's
    // lambda.
    DialogHook() = nullptr;
    UserTest::TearDown();
  }
  HWND Create(LPARAM param = 0) {
    // Reads templ_ at the time of the call, so a test changes the dialog by assigning templ_
    // first. A failed creation returns 0 and is not tracked.
    HWND dlg = CreateDialogIndirectParam(0, templ_.data(), owner_, TestDialogProc, param);
    if (dlg)
      Track(dlg);
    return dlg;
  }
  // Hands a key press straight to IsDialogMessage without the queue, and expects it to be
  // consumed. It does not move the focus; callers do that first where it matters. The lParam 1 is
  // a repeat count of one.
  void Key(HWND dlg, HWND target, int vkey) {
    MSG msg = {target, WM_KEYDOWN, (WPARAM)vkey, 1, 0, {0, 0}};
    EXPECT_TRUE(IsDialogMessage(dlg, &msg));
  }
  HWND owner_ = 0;
  std::vector<BYTE> templ_;
};

TEST_F(UserDialogs, CreationMakesTheControlsInPixelsAndInitialises) {
  HWND dlg = Create(1234);
  ASSERT_NE(0, dlg);
  char cls[16];
  GetClassName(dlg, cls, sizeof cls);
  EXPECT_STREQ("#32770", cls);
  EXPECT_EQ(DLGWINDOWEXTRA, GetClassWord(dlg, GCW_CBWNDEXTRA));
  EXPECT_EQ(owner_, GetParent(dlg));
  EXPECT_FALSE(IsWindowVisible(dlg)); // the template has no WS_VISIBLE
  RECT rc;
  GetClientRect(dlg, &rc);
  EXPECT_EQ(200, rc.right); // 100 x 50 dialog units at 8 x 16 base units
  EXPECT_EQ(100, rc.bottom);
  HWND ok = GetDlgItem(dlg, IDOK);
  ASSERT_NE(0, ok);
  GetWindowRect(ok, &rc);
  // GetWindowRect answers in screen coordinates, so the dialog's client origin is converted to
  // them and subtracted.
  POINT origin = {0, 0};
  ClientToScreen(dlg, &origin);
  // One unit is 8 / 4 = 2 pixels across and 16 / 8 = 2 down, so the button at (10, 30) sized 30 x
  // 14 lands at (20, 60) sized 60 x 28.
  EXPECT_EQ(20, rc.left - origin.x);
  EXPECT_EQ(60, rc.top - origin.y);
  EXPECT_EQ(60, rc.right - rc.left);
  EXPECT_EQ(28, rc.bottom - rc.top);
  // The client area sits at (10, 10) units from the owner's client area.
  POINT ownerOrigin = {0, 0};
  ClientToScreen(owner_, &ownerOrigin);
  EXPECT_EQ(ownerOrigin.x + 20, origin.x);
  EXPECT_EQ(ownerOrigin.y + 20, origin.y);
  ASSERT_FALSE(Seen().empty());
  // WM_INITDIALOG must be the first message the procedure sees, after the controls exist, since it
  // carries one of them.
  DialogLog init = Seen()[0];
  EXPECT_EQ((UINT)WM_INITDIALOG, init.message);
  EXPECT_EQ(ok, (HWND)init.wParam); // the first tab stop
  EXPECT_EQ(1234, init.lParam);
  EXPECT_EQ(ok, GetFocus()); // WM_INITDIALOG returned TRUE
  char text[32];
  // The ampersand that marks the shortcut letter is part of the stored text and counts towards the
  // 6 characters.
  EXPECT_EQ(6, GetDlgItemText(dlg, kStaticId, text, sizeof text));
  EXPECT_STREQ("He&llo", text);
  EXPECT_EQ(kStaticId, GetDlgCtrlID(GetDlgItem(dlg, kStaticId)));
}

TEST_F(UserDialogs, AVisibleTemplateIsShownAndActivated) {
  templ_ = Template(WS_POPUP | WS_CAPTION | WS_VISIBLE);
  HWND dlg = Create();
  ASSERT_NE(0, dlg);
  EXPECT_TRUE(IsWindowVisible(dlg));
  EXPECT_EQ(dlg, GetActiveWindow());
  EXPECT_EQ(GetDlgItem(dlg, IDOK), GetFocus());
}

TEST_F(UserDialogs, EnterAndEscapeBecomeCommands) {
  HWND dlg = Create();
  HWND ok = GetDlgItem(dlg, IDOK), cancel = GetDlgItem(dlg, IDCANCEL);
  HWND label = GetDlgItem(dlg, kStaticId);
  // The focus says where the key goes, and the last two fields are the command id and control
  // expected in WM_COMMAND. Escape names the Cancel button even though OK has the focus.
  struct Case {
    const char* label;
    HWND focus;
    int vkey;
    WORD command;
    HWND control;
  } cases[] = {
      {"Enter on the default button", ok, VK_RETURN, IDOK, ok},
      {"Enter on another push button", cancel, VK_RETURN, IDCANCEL, cancel},
      {"Enter elsewhere: the default button", label, VK_RETURN, IDOK, ok},
      {"Escape", ok, VK_ESCAPE, IDCANCEL, cancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SetFocus(c.focus);
    // Cleared after SetFocus, so that messages caused by moving the focus are not counted.
    Seen().clear();
    Key(dlg, c.focus, c.vkey);
    std::vector<DialogLog> commands = Commands();
    ASSERT_EQ(1u, commands.size());
    EXPECT_EQ(c.command, commands[0].wParam);
    // The control's handle is in the low word and the notification code in the high word.
    EXPECT_EQ(MAKELPARAM(c.control, BN_CLICKED), commands[0].lParam);
  }
  // DM_SETDEFID changes the default command.
  SendMessage(dlg, DM_SETDEFID, 77, 0);
  EXPECT_EQ(MAKELRESULT(77, DC_HASDEFID), SendMessage(dlg, DM_GETDEFID, 0, 0));
  SetFocus(label);
  Seen().clear();
  Key(dlg, label, VK_RETURN);
  ASSERT_EQ(1u, Commands().size());
  EXPECT_EQ(77u, Commands()[0].wParam);
}

TEST_F(UserDialogs, AControlThatWantsAllKeysGetsEnter) {
  HWND dlg = Create();
  HWND editor = Make(WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 50, 20, dlg, 300);
  // Answers for the editor, which asks for all keys. The dialog must then pass Enter on instead of
  // turning it into the default command.
  Hook() = [](HWND, UINT msg, WPARAM, LPARAM, LRESULT* result) {
    *result = DLGC_WANTALLKEYS;
    return msg == WM_GETDLGCODE;
  };
  SetFocus(editor);
  Seen().clear();
  Log().clear();
  Key(dlg, editor, VK_RETURN);
  EXPECT_TRUE(Commands().empty());
  std::vector<Logged> keys = Only({WM_KEYDOWN});
  ASSERT_EQ(1u, keys.size());
  EXPECT_EQ(editor, keys[0].hwnd);
  MSG msg;
  // Translating the key posts its character, so WM_CHAR waits in the queue and is not seen until
  // it is fetched.
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE)); // and its character, translated
  EXPECT_EQ((UINT)WM_CHAR, msg.message);
  EXPECT_EQ(13u, msg.wParam);
}

TEST_F(UserDialogs, TabMovesBetweenTabStops) {
  HWND dlg = Create();
  HWND ok = GetDlgItem(dlg, IDOK), cancel = GetDlgItem(dlg, IDCANCEL);
  SetFocus(ok);
  Key(dlg, ok, VK_TAB);
  EXPECT_EQ(cancel, GetFocus());
  Key(dlg, cancel, VK_TAB); // wraps, passing over the static text
  EXPECT_EQ(ok, GetFocus());
  BYTE keys[256] = {};
  // The high bit marks a key as down. The Tab message does not carry Shift, so the dialog has to
  // read it from the keyboard state; going back from the first stop wraps to the last.
  keys[VK_SHIFT] = 0x80;
  SetKeyboardState(keys);
  Key(dlg, ok, VK_TAB);
  EXPECT_EQ(cancel, GetFocus());
  BYTE none[256] = {};
  // Releases Shift again, as the state would otherwise stay in force for the code that follows.
  SetKeyboardState(none);
  // The characters of the keys the dialog handles are swallowed; others are dispatched.
  HWND plain = Make(WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, dlg, 301);
  Log().clear();
  // These are Enter, Escape, Tab and 'a'. For the first three the control is asked for its dialog
  // code and gets no character; 'a' is delivered without asking.
  for (WPARAM c : {13, 27, 9, 97}) {
    MSG ch = {plain, WM_CHAR, c, 1, 0, {0, 0}};
    EXPECT_TRUE(IsDialogMessage(dlg, &ch));
  }
  ExpectSequence({{plain, WM_GETDLGCODE, 0, 0, kWParam},
                  {plain, WM_GETDLGCODE, 0, 0, kWParam},
                  {plain, WM_GETDLGCODE, 0, 0, kWParam},
                  {plain, WM_CHAR, 'a', 1, kBoth}},
                 Log());
}

TEST_F(UserDialogs, MessagesForOtherWindowsAreLeftAlone) {
  HWND dlg = Create();
  // The owner is neither the dialog nor a child of it, so the caller keeps the message and must
  // dispatch it itself.
  MSG msg = {owner_, WM_KEYDOWN, VK_RETURN, 1, 0, {0, 0}};
  Seen().clear();
  EXPECT_FALSE(IsDialogMessage(dlg, &msg));
  EXPECT_TRUE(Seen().empty());
  // TRUE means the message was already dispatched, even one the dialog gives no meaning to;
  // dispatching it again would deliver it twice.
  MSG mine = {dlg, WM_USER + 5, 1, 2, 0, {0, 0}};
  EXPECT_TRUE(IsDialogMessage(dlg, &mine)); // dispatched to the dialog
  ASSERT_EQ(1u, Seen().size());
  EXPECT_EQ((UINT)(WM_USER + 5), Seen()[0].message);
}

TEST_F(UserDialogs, AClickOrSpaceOnAPushButtonIsACommand) {
  HWND dlg = Create();
  HWND cancel = GetDlgItem(dlg, IDCANCEL);
  struct Step {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };
  // The button is 60 x 28 pixels, so (5, 5) is inside and x 500 is outside. Releasing there must
  // cancel the click. In the key-up lParam the two top bits say the key was down and is now
  // released.
  struct Case {
    const char* label;
    std::vector<Step> steps;
    size_t commands;
  } cases[] = {
      {"click",
       {{WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5)}, {WM_LBUTTONUP, 0, MAKELPARAM(5, 5)}},
       1},
      {"release outside",
       {{WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5)}, {WM_LBUTTONUP, 0, MAKELPARAM(500, 5)}},
       0},
      {"space", {{WM_KEYDOWN, VK_SPACE, 1}, {WM_KEYUP, VK_SPACE, (LPARAM)0xC0000001}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Seen().clear();
    for (const Step& s : c.steps)
      PostMessage(cancel, s.message, s.wParam, s.lParam);
    MSG msg;
    // The usual loop of a modeless dialog: what IsDialogMessage does not take is translated and
    // dispatched here.
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
      if (!IsDialogMessage(dlg, &msg)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
      }
    }
    std::vector<DialogLog> commands = Commands();
    ASSERT_EQ(c.commands, commands.size());
    if (c.commands) {
      EXPECT_EQ((WPARAM)IDCANCEL, commands[0].wParam);
      EXPECT_EQ(MAKELPARAM(cancel, BN_CLICKED), commands[0].lParam);
    }
    // The capture must be given back in each case, including the release outside, or later mouse
    // input would still go to the button.
    EXPECT_EQ(0, GetCapture());
  }
}

// The lParam is a pointer to the vector to fill; TRUE keeps the enumeration going.
BOOL CALLBACK CollectTop(HWND hwnd, LPARAM lParam) {
  ((std::vector<HWND>*)lParam)->push_back(hwnd);
  return TRUE;
}

// The low word is the window to spare and the high word the state for the others, so one callback
// both disables and enables them.
BOOL CALLBACK DisableAllBut(HWND hwnd, LPARAM lParam) {
  if (hwnd != (HWND)LOWORD(lParam))
    EnableWindow(hwnd, HIWORD(lParam));
  return TRUE;
}

TEST_F(UserDialogs, TheTasksWindowsCanBeDisabledAroundADialog) {
  HWND other = Make(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
  HWND dlg = Create();
  std::vector<HWND> tops;
  EnumTaskWindows(GetCurrentTask(), CollectTop, (LPARAM)&tops);
  for (HWND h : {owner_, other, dlg}) {
    SCOPED_TRACE(h);
    EXPECT_NE(tops.end(), std::find(tops.begin(), tops.end(), h));
  }
  // Only top-level windows are enumerated, so a dialog's control must not turn up.
  EXPECT_EQ(tops.end(), std::find(tops.begin(), tops.end(), GetDlgItem(dlg, IDOK)));
  EnumTaskWindows(GetCurrentTask(), DisableAllBut, MAKELPARAM(dlg, FALSE));
  EXPECT_FALSE(IsWindowEnabled(owner_));
  EXPECT_FALSE(IsWindowEnabled(other));
  EXPECT_TRUE(IsWindowEnabled(dlg));
  EnumTaskWindows(GetCurrentTask(), DisableAllBut, MAKELPARAM(dlg, TRUE));
  EXPECT_TRUE(IsWindowEnabled(owner_));
}

TEST_F(UserDialogs, AModelessDialogMayDestroyItselfFromItsOwnCommand) {
  DialogHook() = [](HWND dlg, UINT msg, WPARAM, LPARAM) -> BOOL {
    if (msg == WM_COMMAND)
      DestroyWindow(dlg);
    return msg == WM_COMMAND || msg == WM_INITDIALOG;
  };
  HWND dlg = Create();
  ASSERT_NE(0, dlg);
  // Escape goes to the OK button, but the dialog turns it into IDCANCEL, whose handler destroys
  // the dialog in the middle of IsDialogMessage.
  PostMessage(GetDlgItem(dlg, IDOK), WM_KEYDOWN, VK_ESCAPE, 1);
  PostMessage(owner_, WM_USER, 0, 0);
  MSG msg;
  int forDialog = 0, forOthers = 0;
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    // The dialog may be gone by the second message, so its handle is tested before use; the rest
    // is then dispatched normally.
    if (IsWindow(dlg) && IsDialogMessage(dlg, &msg)) {
      forDialog++;
    } else {
      forOthers++;
      DispatchMessage(&msg);
    }
  }
  EXPECT_FALSE(IsWindow(dlg));
  EXPECT_EQ(1, forDialog);
  // The owner's WM_USER is certain to arrive; other messages may be queued as well, hence no exact
  // count.
  EXPECT_GE(forOthers, 1);
  std::vector<DialogLog> commands = Commands();
  ASSERT_EQ(1u, commands.size());
  EXPECT_EQ((WPARAM)IDCANCEL, commands[0].wParam);
}

TEST_F(UserDialogs, TheSystemMenuRecordsItemStates) {
  HWND dlg = Create();
  HMENU menu = GetSystemMenu(dlg, FALSE);
  ASSERT_NE(0, menu);
  EXPECT_EQ(menu, GetSystemMenu(dlg, FALSE));
  EXPECT_NE(menu, GetSystemMenu(owner_, FALSE));
  // EnableMenuItem returns the state before the change, so each expected value is what the
  // previous line set.
  EXPECT_EQ(MF_ENABLED, EnableMenuItem(menu, SC_CLOSE, MF_GRAYED));
  EXPECT_EQ(MF_GRAYED, EnableMenuItem(menu, SC_CLOSE, MF_BYCOMMAND | MF_ENABLED));
  EXPECT_EQ(MF_ENABLED, EnableMenuItem(menu, SC_CLOSE, MF_DISABLED | MF_GRAYED));
  EXPECT_EQ((UINT)(MF_DISABLED | MF_GRAYED), GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND));
  // An item the menu does not hold gives -1, which cannot be mistaken for a state.
  EXPECT_EQ(-1, EnableMenuItem(menu, 0x1234, MF_GRAYED));
  EXPECT_EQ(0, GetSystemMenu(dlg, TRUE)); // revert
  // The handle obtained earlier still works after the revert and shows the item enabled again.
  EXPECT_EQ((UINT)MF_ENABLED, GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND));
}

TEST_F(UserDialogs, DialogBoxRunsUntilEndDialogWithTheOwnerDisabled) {
  static HWND owner;
  static bool ownerWasEnabled;
  owner = owner_;
  DialogHook() = [](HWND dlg, UINT msg, WPARAM, LPARAM) -> BOOL {
    // Posted, not sent, so it is handled by the modal loop, when the owner should already be
    // disabled.
    if (msg == WM_INITDIALOG)
      PostMessage(dlg, WM_USER, 0, 0);
    if (msg == WM_USER) {
      ownerWasEnabled = IsWindowEnabled(owner) != 0;
      // The value given here becomes the result of DialogBoxIndirect.
      EndDialog(dlg, 42);
    }
    return FALSE;
  };
  // DialogBoxIndirect takes a global memory handle, not a pointer, so the template is copied into
  // a block and unlocked before the call.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, templ_.size());
  memcpy(GlobalLock(block), templ_.data(), templ_.size());
  GlobalUnlock(block);
  std::vector<HWND> before;
  EnumTaskWindows(GetCurrentTask(), CollectTop, (LPARAM)&before);
  EXPECT_EQ(42, DialogBoxIndirect(0, block, owner_, TestDialogProc));
  GlobalFree(block);
  EXPECT_FALSE(ownerWasEnabled);
  EXPECT_TRUE(IsWindowEnabled(owner_));
  EXPECT_EQ(owner_, GetActiveWindow()); // the dialog is gone, its owner active again
  std::vector<HWND> after;
  EnumTaskWindows(GetCurrentTask(), CollectTop, (LPARAM)&after);
  EXPECT_EQ(before, after); // the dialog was destroyed
}

TEST_F(UserDialogs, AHeadlessDialogBoxNobodyEndsIsCancelled) {
  struct Case {
    const char* label;
    bool endsOnCancel;
    int result;
  } cases[] = {{"the procedure ends on IDCANCEL", true, 7}, {"it ignores it", false, IDCANCEL}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A static is initialised once, so the value is assigned separately on each pass for the
    // lambda to read.
    static bool endsOnCancel;
    endsOnCancel = c.endsOnCancel;
    DialogHook() = [](HWND dlg, UINT msg, WPARAM wParam, LPARAM) -> BOOL {
      if (msg == WM_COMMAND && wParam == IDCANCEL && endsOnCancel)
        EndDialog(dlg, 7);
      return msg == WM_COMMAND;
    };
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, templ_.size());
    memcpy(GlobalLock(block), templ_.data(), templ_.size());
    GlobalUnlock(block);
    Seen().clear();
    // Nothing is posted, so the loop would wait for ever; instead the dialog gets one IDCANCEL. A
    // procedure that ends on it decides the result, 7; otherwise the box closes with IDCANCEL.
    EXPECT_EQ(c.result, DialogBoxIndirect(0, block, owner_, TestDialogProc));
    GlobalFree(block);
    std::vector<DialogLog> commands = Commands();
    ASSERT_EQ(1u, commands.size());
    EXPECT_EQ((WPARAM)IDCANCEL, commands[0].wParam);
  }
}

TEST_F(UserDialogs, ATemplateComesFromAModulesResources) {
  HINSTANCE lib = LoadLibrary("TESTMOD.DLL");
  ASSERT_GE(lib, 32);
  HWND dlg = CreateDialog(lib, "test_dialog", owner_, TestDialogProc);
  ASSERT_NE(0, dlg);
  char text[32];
  GetDlgItemText(dlg, 100, text, sizeof text);
  EXPECT_STREQ("Working", text);
  EXPECT_NE(0, GetDlgItem(dlg, IDCANCEL));
  // This dialog was not made through Create and so is not tracked; it is destroyed here, before
  // its module is freed.
  DestroyWindow(dlg);
  // Empties the debug output, so the name found below comes from the failed call.
  HostClearDebugOutput();
  EXPECT_EQ(0, CreateDialog(lib, "NO_SUCH_DIALOG", owner_, TestDialogProc));
  EXPECT_NE(nullptr, strstr(HostDebugOutput(), "NO_SUCH_DIALOG"));
  // A modal box reports a missing template with -1, whereas CreateDialog returns 0.
  EXPECT_EQ(-1, DialogBox(lib, "NO_SUCH_DIALOG", owner_, TestDialogProc));
  FreeLibrary(lib);
}

TEST_F(UserDialogs, ATemplateWithAnUnknownControlClassFailsWhole) {
  const WIN16DLGITEM items[] = {
      {0, 0, 10, 10, 1, WS_CHILD | WS_VISIBLE, "NoSuchControlClass", "x"}};
  templ_ = Template(WS_POPUP, items, 1);
  std::vector<HWND> before;
  EnumTaskWindows(GetCurrentTask(), CollectTop, (LPARAM)&before);
  EXPECT_EQ(0, Create());
  std::vector<HWND> after;
  EnumTaskWindows(GetCurrentTask(), CollectTop, (LPARAM)&after);
  // An equal count shows that no half-built dialog was left behind when its control could not be
  // created.
  EXPECT_EQ(before.size(), after.size());
}

TEST_F(UserDialogs, TruncatedTemplatesAreRefused) {
  UserDialogTemplate t;
  ASSERT_TRUE(UserParseDialogTemplate(templ_.data(), (DWORD)templ_.size(), &t));
  EXPECT_EQ(3u, t.items.size());
  EXPECT_EQ("A dialog", t.caption);
  EXPECT_EQ("BUTTON", t.items[1].className);
  // Each shorter length is tried, from 0 to one byte less than the whole, so a cut inside any
  // field must be noticed.
  for (DWORD n = 0; n < templ_.size(); n++) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(UserParseDialogTemplate(templ_.data(), n, &t));
  }
}

TEST_F(UserDialogs, DialogUnitsUseTheBuiltInFont) {
  EXPECT_EQ(MAKELONG(8, 16), (LONG)GetDialogBaseUnits());
  HWND dlg = Create();
  // With 2 pixels per unit both ways, 4, 8, 10 and 14 become 8, 16, 20 and 28.
  RECT rc = {4, 8, 10, 14};
  MapDialogRect(dlg, &rc);
  EXPECT_EQ(8, rc.left);
  EXPECT_EQ(16, rc.top);
  EXPECT_EQ(20, rc.right);
  EXPECT_EQ(28, rc.bottom);
}

TEST_F(UserDialogs, ItemTextAndMessagesGoThroughTheDialog) {
  HWND dlg = Create();
  SetDlgItemText(dlg, kStaticId, "Changed");
  char text[32];
  EXPECT_EQ(7, GetDlgItemText(dlg, kStaticId, text, sizeof text));
  EXPECT_STREQ("Changed", text);
  EXPECT_EQ(7, SendDlgItemMessage(dlg, kStaticId, WM_GETTEXTLENGTH, 0, 0));
  EXPECT_EQ(0, GetDlgItemText(dlg, 999, text, sizeof text));
  // The buffer still held "Changed", so a missing control must empty it as well as return 0.
  EXPECT_STREQ("", text);
  EXPECT_EQ(0, GetDlgItem(dlg, 999));
}

TEST_F(UserDialogs, ControlsDrawTheirTextAndFrames) {
  // Without a caption or border the client area starts at the surface's corner, so the pixel
  // positions below are dialog units times 2.
  templ_ = Template(WS_POPUP | WS_VISIBLE);
  HWND dlg = Create();
  // Painting is done now, so the composed picture includes the controls.
  UpdateWindow(dlg);
  Surface* s = UserComposeWindow(dlg);
  ASSERT_NE(nullptr, s);
  auto at = [s](int x, int y) { return s->pixels[y * s->width + x]; };
  EXPECT_EQ(0x000000u, at(20, 60));  // the OK button's frame corner
  EXPECT_EQ(0x000000u, at(21, 61));  // doubled: the default button
  EXPECT_EQ(0xC0C0C0u, at(103, 63)); // the Cancel button's face
  int dark = 0; // the static text "Hello" at (8, 8), 120 x 16 pixels
  for (int y = 8; y < 24; y++)
    for (int x = 8; x < 128; x++)
      dark += at(x, y) == 0x000000u;
  // A loose lower bound: it proves that text was drawn without fixing the shapes of the letters.
  EXPECT_GT(dark, 20);
  // The composed surface belongs to the caller and has to be destroyed here.
  SurfaceDestroy(s);
}

} // namespace
