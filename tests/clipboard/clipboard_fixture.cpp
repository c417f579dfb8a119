/*
 * clipboard_fixture.cpp - the parent, the controls and the clipboard helpers.
 */
#include "clipboard_fixture.h"

#include <string.h>

#include <map>

#include "common/test_parent.h"
#include "control/instance.h"
#include "control/messages.h"
#include "winhost.h"

// Gives each test a parent window that supplies fonts and records notifications, plus a second
// window that stands for a foreign clipboard owner. Fonts and notes live in file globals because
// the window procedure is static; SetUp fills the fonts before a control can ask for one, and
// TearDown clears both. Load and Select discard the control's notes after acting, so Notes shows
// what later messages caused. The clipboard helpers open and close the clipboard themselves.
extern "C" BOOL FAR PASCAL LibMain(HINSTANCE instance, WORD dataSeg, WORD heapSize,
                                   LPSTR cmdLine);

const char kPrivateName[] = "POLYEDIT clipboard test text";

namespace {

CodeFonts g_fonts;
std::map<HWND, std::vector<int>> g_notes;

// The static flag outlives the fixture object, which gtest builds anew for each test; registering
// the same window class twice would fail.
void RegisterOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  LibMain(GetModuleHandle(NULL), 0, 0, NULL);
  RegisterTestParentClass("ClipboardTestParent", ClipboardTest::ParentProc);
}

}  // namespace

LRESULT CALLBACK ClipboardTest::ParentProc(HWND hwnd, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  if (message == VPM_SELECTFONT) {
    g_fonts.Select((HDC)wParam, (const BYTE*)lParam);
    return 0;
  }
  if (message == WM_COMMAND) {
    // The low word of lParam names the control and the high word carries the code; the cast
    // sign-extends it, so 0xFFFF is stored as -1.
    g_notes[(HWND)LOWORD(lParam)].push_back((int16_t)HIWORD(lParam));
    return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

void ClipboardTest::SetUp() {
  RegisterOnce();
  g_fonts.Begin('1');
  // The order of the Add calls matters: from '1' on, the widths 8, 12 and 4 go to '1', '2' and
  // '3'.
  g_fonts.Add(CreateFixedFont(16, 8));
  g_fonts.Add(CreateFixedFont(16, 12));
  g_fonts.Add(CreateFixedFont(16, 4));
  parent_ = CreateTestParent("ClipboardTestParent", 400, 400);
  ASSERT_NE(parent_, 0);
  other_ = CreateWindow("ClipboardTestParent", "other", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, NULL);
  ASSERT_NE(other_, 0);
  EmptyTheClipboard();
  // Counted after emptying, so a block left by an earlier test is not part of the baseline.
  blocksAtStart_ = HostGlobalBlocksInUse();
  Forget();
}

void ClipboardTest::TearDown() {
  EmptyTheClipboard();
  // gtest runs TearDown even after a fatal failure in SetUp, so either window may still be 0.
  // Destroying the parent also destroys its child controls, which has to happen before the blocks
  // are counted.
  if (parent_ != 0) DestroyWindow(parent_);
  if (other_ != 0) DestroyWindow(other_);
  g_fonts.DeleteAll();
  g_notes.clear();
  EXPECT_EQ(HostGlobalBlocksInUse(), blocksAtStart_) << "global blocks left behind";
}

HWND ClipboardTest::Make(const ControlSpec& spec, int x) {
  // Static, so the pointer handed over in params stays valid after Make returns.
  static const BYTE defaultEsc[] = {'~', '1', '~'};
  ViewCreateParams params;
  memset(&params, 0, sizeof params);
  params.escChar = '~';
  params.escLen = spec.escLen;
  params.defEsc = defaultEsc;
  params.maxText = spec.maxText;
  params.readOnly = spec.readOnly;
  params.clipFormatName = spec.privateFormat ? kPrivateName : NULL;
  params.editKeys = 1;
  // The scroll bar's width is added to 101 so that the client area keeps 101 pixels beside it.
  HWND control = CreateWindow("POLYEDIT", "", WS_CHILD | WS_VISIBLE, x, 0,
                              101 + GetSystemMetrics(SM_CXVSCROLL), 168, parent_, (HMENU)7, 0,
                              &params);
  EXPECT_NE(control, 0);
  UpdateWindow(control);
  return control;
}

ViewInfo* ClipboardTest::View(HWND control) { return GetViewInfo(control); }

void ClipboardTest::Load(HWND control, const std::string& text) {
  ASSERT_EQ(SendMessage(control, VM_SETTEXT, 0, (LPARAM)text.c_str()), 0) << text;
  UpdateWindow(control);
  g_notes[control].clear();
}

std::string ClipboardTest::Text(HWND control) {
  // Holds 2047 bytes and the NUL; a longer text comes back cut, still with result 0.
  char buffer[2048];
  EXPECT_EQ(SendMessage(control, VM_GETTEXT, sizeof buffer, (LPARAM)buffer), 0);
  return buffer;
}

LRESULT ClipboardTest::Select(HWND control, WORD start, WORD end) {
  LRESULT result = SendMessage(control, VM_SETSEL, 1, MAKELPARAM(start, end));
  UpdateWindow(control);
  g_notes[control].clear();
  return result;
}

LRESULT ClipboardTest::Send(HWND control, UINT message) {
  LRESULT result = SendMessage(control, message, 0, 0);
  UpdateWindow(control);
  return result;
}

UINT ClipboardTest::PrivateFormat() const { return RegisterClipboardFormat(kPrivateName); }

void ClipboardTest::PutBlock(UINT format, const std::string& bytes, DWORD size, bool add) {
  // A nonzero size must be at least the length of bytes, since all of them are copied into the
  // block.
  if (size == 0) size = (DWORD)bytes.size();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  ASSERT_NE(block, 0);
  // A moveable block of 0 bytes has no memory to lock, so empty input skips the filling.
  if (size > 0) {
    char* data = (char*)GlobalLock(block);
    ASSERT_NE(data, nullptr);
    memset(data, 'z', GlobalSize(block)); /* no NUL unless the bytes bring one */
    memcpy(data, bytes.data(), bytes.size());
    GlobalUnlock(block);
  }
  ASSERT_TRUE(OpenClipboard(other_));
  // Emptying makes other_ the clipboard owner; with add the earlier formats and owner stay.
  if (!add) EmptyClipboard();
  // Once this succeeds the clipboard owns the block, so it is not freed here.
  ASSERT_EQ(SetClipboardData(format, block), block);
  CloseClipboard();
}

std::string ClipboardTest::ClipText(UINT format) {
  if (!IsClipboardFormatAvailable(format)) return "(none)";
  EXPECT_TRUE(OpenClipboard(0));
  HGLOBAL block = GetClipboardData(format);
  const char* data = block != 0 ? (const char*)GlobalLock(block) : nullptr;
  // The search for the NUL stops at the block's size, so a block without one is returned whole.
  std::string text = data != nullptr ? std::string(data, strnlen(data, GlobalSize(block)))
                                     : "(no data)";
  if (data != nullptr) GlobalUnlock(block);
  CloseClipboard();
  return text;
}

DWORD ClipboardTest::ClipSize(UINT format) {
  EXPECT_TRUE(OpenClipboard(0));
  DWORD size = GlobalSize(GetClipboardData(format));
  CloseClipboard();
  return size;
}

void ClipboardTest::EmptyTheClipboard() {
  // Closes a clipboard that a test left open when an assertion ended it early; otherwise the open
  // below could fail.
  CloseClipboard();
  ASSERT_TRUE(OpenClipboard(0));
  EmptyClipboard();
  CloseClipboard();
}

std::vector<int> ClipboardTest::Notes(HWND control) const { return g_notes[control]; }

void ClipboardTest::Forget() { g_notes.clear(); }
