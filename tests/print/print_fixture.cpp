/*
 * print_fixture.cpp - the printing tests' host: the parent window, its printer fonts, the
 * request records, the control and the printers.
 */
#include "print_fixture.h"

#include <stdlib.h>
#include <unistd.h>

#include "common/test_parent.h"

// Plays the host side of a print job. A test's Print reaches the control, whose font requests come
// back to ParentProc; that selects the font, records the request and then runs the test's action.
// A window procedure gets no fixture pointer, so fonts, records and action sit in the file-level
// parentState, which SetUp resets before it creates a window. TearDown releases in order of
// dependence: printer DCs, windows, then the fonts selected into them.
HINSTANCE PrintTest::library = 0;
const char kPrintCaption[] = "Printing the test document";

namespace {

const char kParentClass[] = "PrintTestParent";
const BYTE kDefaultEsc[kEscLen] = {kEsc, 1, kEsc};
enum { kControlId = 7, kMaxText = 30000 };

struct ParentState {
  CodeFonts fonts;
  std::vector<PrintFontRequest> requests;
  std::function<void(const PrintFontRequest&)> onPrintFont;
};
ParentState parentState;

LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == VPM_SELECTFONT || message == VPM_SELECTPRINTFONT) {
    const BYTE* sequence = (const BYTE*)lParam;
    HDC hdc = (HDC)wParam;
    parentState.fonts.Select(hdc, sequence);
    // A local copy, so the reference given to the action stays valid even if a nested print makes
    // the vector grow. A null sequence is recorded as code -1.
    PrintFontRequest request = {message, hdc, sequence != nullptr ? sequence[1] : -1,
                                SaveDepth(hdc)};
    parentState.requests.push_back(request);
    if (message == VPM_SELECTPRINTFONT && parentState.onPrintFont)
      parentState.onPrintFont(request);
    return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

std::vector<int> PrinterEscapes(HDC dc) {
  std::vector<int> codes(256);
  int n = HostPrinterEscapes(dc, codes.data(), (int)codes.size());
  // The count may exceed the buffer: 4 leaves 4 entries, 300 leaves 256.
  codes.resize(n < 256 ? n : 256);
  return codes;
}

// SaveDC returns the level it has just made: with one state held it gives 2, the probe is undone
// and the result is 1. A DC that cannot be saved gives -1.
int SaveDepth(HDC dc) {
  int level = SaveDC(dc);
  if (level == 0) return -1;
  RestoreDC(dc, -1);
  return level - 1;
}

void LiveObjects::ExpectUnchanged(const char* when) const {
  EXPECT_EQ(blocks, HostGlobalBlocksInUse()) << "global blocks " << when;
  EXPECT_EQ(gdi, HostGdiObjectsInUse()) << "GDI objects " << when;
}

void PrintTest::SetUpTestSuite() {
  library = LoadLibrary(POLYEDIT_MODULE);
  // LoadLibrary reports errors as values below 32, so a test against 0 alone would miss some.
  ASSERT_GE(library, 32) << "LoadLibrary (POLYEDIT.DLL) failed";
  RegisterTestParentClass(kParentClass, ParentProc);
}

void PrintTest::TearDownTestSuite() {
  if (library >= 32) FreeLibrary(library);
  library = 0;
}

ViewCreateParams PrintTest::CodedParams() {
  ViewCreateParams p = {};
  p.escChar = kEsc;
  p.escLen = kEscLen;
  p.defEsc = kDefaultEsc;
  p.maxText = kMaxText;
  p.editKeys = 1;
  return p;
}

void PrintTest::SetUp() {
  ASSERT_GE(library, 32);
  parentState = ParentState();
  parentState.fonts.Begin(1);
  parentState.fonts.Add(CreateFixedFont(100, 50));
  parentState.fonts.Add(CreateFixedFont(50, 25));
  parentState.fonts.Add(CreateFixedFont(200, 100));
  ASSERT_EQ(3, parentState.fonts.count);
  parent_ = CreateTestParent(kParentClass);
  ASSERT_NE(0, parent_);
  ViewCreateParams params = CodedParams();
  control_ = CreateControl(&params);
  ASSERT_NE(0, control_);
  // mkdtemp writes the chosen name over the X's, so this must be a writable array.
  char pattern[] = "/tmp/print-test-XXXXXX";
  ASSERT_NE(nullptr, mkdtemp(pattern));
  dir_ = pattern;
}

// Runs even when an assertion ended SetUp early, hence the checks on parent_ and dir_. Armed host
// failures are switched off first so that they cannot hit the cleanup.
void PrintTest::TearDown() {
  HostFail(HOST_FAIL_ALLOC, 0, 0);
  HostFail(HOST_FAIL_LOCK, 0, 0);
  // The action may refer to locals of the test body, which are gone by now.
  parentState.onPrintFont = nullptr;
  for (HDC dc : printers_) DeleteDC(dc);
  if (parent_ != 0) DestroyWindow(parent_);
  parentState.fonts.DeleteAll();
  if (!dir_.empty()) {
    std::string cleanup = "rm -rf '" + dir_ + "'";
    EXPECT_EQ(0, system(cleanup.c_str()));
  }
}

HWND PrintTest::CreateControl(const ViewCreateParams* params) const {
  return CreateWindow(POLYEDIT_CLASS, "", WS_CHILD | WS_VISIBLE, 10, 10, 300, 200, parent_,
                      (HMENU)kControlId, 0, (void*)params);
}

HDC PrintTest::OpenPrinter(const char* name) {
  std::string output = name != nullptr ? Path(name) : "";
  HDC dc = CreateDC("VPRINTER", "Test printer", name != nullptr ? output.c_str() : NULL, NULL);
  EXPECT_NE(0, dc);
  if (dc != 0) printers_.push_back(dc);
  return dc;
}

std::string PrintTest::Path(const std::string& name) const { return dir_ + "/" + name; }

PrintParams PrintTest::Params(int16_t left, int16_t top, int16_t right, int16_t bottom) const {
  PrintParams p = {};
  p.owner = parent_;
  p.docName = "Test document";
  p.caption = kPrintCaption;
  p.marginLeft = left;
  p.marginTop = top;
  p.marginRight = right;
  p.marginBottom = bottom;
  return p;
}

LRESULT PrintTest::Print(HDC dc, const PrintParams* params, HWND control) {
  return SendMessage(control != 0 ? control : control_, VM_PRINT, dc, (LPARAM)params);
}

void PrintTest::SetParagraphs(const std::vector<std::string>& notation, HWND control) {
  std::string text;
  // The line break goes only between paragraphs: two paragraphs get one, a single paragraph none.
  for (size_t i = 0; i < notation.size(); i++) text += (i > 0 ? "\r\n" : "") + Coded(notation[i]);
  ASSERT_EQ(0, SendMessage(control != 0 ? control : control_, VM_SETTEXT, 0,
                           (LPARAM)text.c_str()));
}

std::string PrintTest::Text(HWND control) const {
  // One zeroed byte more than the control is told of, so the text stays terminated.
  std::vector<char> buffer(kMaxText + 1, '\0');
  SendMessage(control != 0 ? control : control_, VM_GETTEXT, kMaxText, (LPARAM)buffer.data());
  return std::string(buffer.data());
}

void PrintTest::OnPrintFont(std::function<void(const PrintFontRequest&)> action) {
  parentState.onPrintFont = std::move(action);
}

// This is the live list, which further requests extend: keep an index across a Print, not an
// iterator.
const std::vector<PrintFontRequest>& PrintTest::Requests() const { return parentState.requests; }
