/*
 * control_fixture.cpp - the test host: the parent window, its fonts, the traffic records.
 */
#include "control_fixture.h"

#include <map>

#include "common/test_parent.h"

// Loads the control's library, creates a parent window and controls in it, and records the
// messages that pass between them. ParentProc answers font requests and logs notifications and
// requests; ControlSpyProc is put in front of each control's own window procedure and logs what is
// sent to a control while a message is being handled. Both write into the single host object,
// which outlives a test, so SetUp clears the records and TearDown empties the fonts and
// procedures. The ControlTest methods read those records back, filtered by kind.
const char E1[] = "~1~";
const char E2[] = "~2~";
const char E3[] = "~3~";

HINSTANCE ControlTest::library = 0;

namespace {

const char kParentClass[] = "ControlTestParent";

// Window procedures get no pointer to the running test, so what they share with the fixture is
// kept at file level.
struct HostState {
  std::vector<Traffic> parentTraffic;
  std::vector<Traffic> selfSent;
  std::map<HWND, WNDPROC> originalProcs;
  CodeFonts fonts;
  int depth = 0;
  int paintDepth = 0;
};
HostState host;

// Tests a range, so it holds only while the request messages are numbered without a gap from
// VPM_WORDSELECT to VPM_CLICK.
bool IsRequest(UINT message) {
  return message >= VPM_WORDSELECT && message <= VPM_CLICK;
}

LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND || IsRequest(message)) {
    Traffic t = {message, wParam, lParam};
    // Handles and pointers differ from run to run, so the record keeps only whether wParam was set
    // and, for a font request, the sequence's code byte: "~2~" is logged as '2', a null pointer as
    // 0. The font is still selected with the original wParam.
    if (IsRequest(message)) t.wParam = wParam != 0 ? 1 : 0;
    if (message == VPM_SELECTFONT || message == VPM_SELECTPRINTFONT) {
      const BYTE* sequence = (const BYTE*)lParam;
      t.lParam = sequence != nullptr ? sequence[1] : 0;
      host.fonts.Select((HDC)wParam, sequence);
    }
    // Requests made while a control paints are answered but not logged, so the records do not
    // depend on when painting happens.
    if (host.paintDepth == 0) host.parentTraffic.push_back(t);
    return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

bool IsWatchedSelfMessage(UINT message) {
  switch (message) {
    case WM_KEYDOWN: case WM_GETTEXTLENGTH: case WM_SETFOCUS: case WM_KILLFOCUS:
    case WM_SETCURSOR: case WM_VSCROLL:
      return true;
  }
  return message >= WM_USER && message <= VM_UPDATESCROLL;
}

LRESULT CALLBACK ControlSpyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WNDPROC original = host.originalProcs[hwnd];
  // Depth 0 is a message from outside, such as one sent by the test. Depth 1 means it arrived
  // while exactly one was being handled, so it is logged; anything nested deeper is passed on
  // without a record.
  if (host.depth == 1 && IsWatchedSelfMessage(message))
    host.selfSent.push_back({message, wParam, lParam});
  host.depth++;
  if (message == WM_PAINT) host.paintDepth++;
  LRESULT result = CallWindowProc(original, hwnd, message, wParam, lParam);
  if (message == WM_PAINT) host.paintDepth--;
  host.depth--;
  return result;
}

}  // namespace

// Hex stays set on a stream, so it is switched back to decimal for whatever is printed next.
std::ostream& operator<<(std::ostream& out, const Traffic& t) {
  return out << "{" << t.message << ", " << t.wParam << ", 0x" << std::hex
             << (unsigned long)t.lParam << std::dec << "}";
}

ViewCreateParams CodedParams(WORD maxText, WORD editKeys, WORD readOnly) {
  ViewCreateParams p = {};
  p.escChar = TEST_ESC_CHAR;
  p.escLen = TEST_ESC_LEN;
  // The pointer stays valid after the return because E1 lives as long as the program.
  p.defEsc = (const BYTE*)E1;
  p.readOnly = readOnly;
  p.clipFormatName = "ControlTestCoded";
  p.maxText = maxText;
  p.editKeys = editKeys;
  return p;
}

// The zeroed structure leaves escLen 0 and both defEsc and clipFormatName null, so such a control
// has no sequences.
ViewCreateParams PlainParams(WORD maxText, WORD editKeys, WORD readOnly) {
  ViewCreateParams p = {};
  p.readOnly = readOnly;
  p.maxText = maxText;
  p.editKeys = editKeys;
  return p;
}

// The code travels in the high word as 16 bits: -2 becomes 0xFFFE, and Notifications turns it back
// into -2 by its signed cast.
Traffic Notice(HWND control, int code) {
  return {WM_COMMAND, TEST_CONTROL_ID, MAKELPARAM(control, (WORD)(int16_t)code)};
}

void ControlTest::SetUpTestSuite() {
  library = LoadLibrary(POLYEDIT_MODULE);
  // A result below 32 is an error code, not a module handle, which is also why TearDownTestSuite
  // frees nothing in that case.
  ASSERT_GE(library, 32) << "LoadLibrary (POLYEDIT.DLL) failed";
  RegisterTestParentClass(kParentClass, ParentProc);
}

void ControlTest::TearDownTestSuite() {
  if (library >= 32) FreeLibrary(library);
  library = 0;
}

void ControlTest::SetUp() {
  ASSERT_GE(library, 32);
  // The codes '1', '2' and '3' match E1 to E3, and each gets a different cell size.
  host.fonts.Begin('1');
  host.fonts.Add(CreateFixedFont(16, 8));
  host.fonts.Add(CreateFixedFont(20, 12));
  host.fonts.Add(CreateFixedFont(12, 6));
  parent = CreateTestParent(kParentClass);
  ASSERT_NE(parent, 0);
  SetModifiers(false, false, false);
  // Counted once the fonts and the parent exist, so a test can compare against these without
  // including them.
  blocksAtStart = HostGlobalBlocksInUse();
  gdiAtStart = HostGdiObjectsInUse();
  ClearTraffic();
}

void ControlTest::TearDown() {
  // Failures a test left armed are switched off first, so that they cannot strike during the
  // cleanup below.
  HostFail(HOST_FAIL_ALLOC, 0, 0);
  HostFail(HOST_FAIL_LOCK, 0, 0);
  HostFail(HOST_FAIL_GDI, 0, 0);
  if (parent != 0) DestroyWindow(parent);
  host.fonts.DeleteAll();
  host.originalProcs.clear();
  SetModifiers(false, false, false);
}

HWND ControlTest::Create(const ViewCreateParams* params, int width, int height) {
  HWND control = CreateWindow(POLYEDIT_CLASS, "", WS_CHILD | WS_VISIBLE, 10, 10, width,
                              height, parent, (HMENU)TEST_CONTROL_ID, 0, (void*)params);
  if (control != 0) {
    // The original procedure must be stored before the spy is installed, because the spy looks it
    // up for each message. Messages during CreateWindow come before both and are not spied on.
    host.originalProcs[control] = (WNDPROC)GetWindowLong(control, GWL_WNDPROC);
    SetWindowLong(control, GWL_WNDPROC, (LONG)ControlSpyProc);
  }
  return control;
}

void ControlTest::Destroy(HWND control) {
  // The window still receives messages through the spy while it is destroyed, so its entry may go
  // only afterwards.
  DestroyWindow(control);
  host.originalProcs.erase(control);
}

const std::vector<Traffic>& ControlTest::ParentTraffic() const { return host.parentTraffic; }
const std::vector<Traffic>& ControlTest::SelfSent() const { return host.selfSent; }

void ControlTest::ClearTraffic() {
  host.parentTraffic.clear();
  host.selfSent.clear();
}

std::vector<Traffic> ControlTest::NotificationTraffic() const {
  std::vector<Traffic> notices;
  for (const Traffic& t : host.parentTraffic)
    if (t.message == WM_COMMAND) notices.push_back(t);
  return notices;
}

std::vector<int> ControlTest::Notifications() const {
  std::vector<int> codes;
  for (const Traffic& t : host.parentTraffic)
    if (t.message == WM_COMMAND) codes.push_back((int16_t)HIWORD(t.lParam));
  return codes;
}

std::vector<Traffic> ControlTest::SelfSentOf(UINT message) const {
  std::vector<Traffic> found;
  for (const Traffic& t : host.selfSent)
    if (t.message == message) found.push_back(t);
  return found;
}

// Writes all 256 keys, so any other key counts as up; 0x80 is the bit that marks a key as down.
void SetModifiers(bool shift, bool ctrl, bool alt) {
  BYTE state[256] = {};
  state[VK_SHIFT] = shift ? 0x80 : 0;
  state[VK_CONTROL] = ctrl ? 0x80 : 0;
  state[VK_MENU] = alt ? 0x80 : 0;
  SetKeyboardState(state);
}

static std::string ReadText(HWND control, UINT message, WORD size, LRESULT* result) {
  // The 0x7f filling makes bytes the control did not write visible, and the NUL set at the end
  // stops the string even if the control wrote none.
  std::vector<char> buffer(size + 1, '\x7f');
  LRESULT r = SendMessage(control, message, size, (LPARAM)buffer.data());
  if (result != nullptr) *result = r;
  buffer[size] = '\0';
  return std::string(buffer.data());
}

std::string ControlTest::GetText(HWND control, WORD size, LRESULT* result) {
  return ReadText(control, VM_GETTEXT, size, result);
}

std::string ControlTest::GetPlainText(HWND control, WORD size, LRESULT* result) {
  return ReadText(control, VM_GETPLAINTEXT, size, result);
}

LRESULT ControlTest::SetText(HWND control, const char* text) {
  return SendMessage(control, VM_SETTEXT, 0, (LPARAM)text);
}
