/*
 * layout_fixture.cpp - the test parent, the control under it and document building.
 */
#include "layout_fixture.h"

#include <string.h>

#include "control/caret_record.h"
#include "control/instance.h"
#include "control/messages.h"
#include "layout/viewwindow.h"
#include "store/document.h"
#include "store/line_table.h"

// Builds the environment of a layout test: a parent window that serves fonts, the control under
// it, and documents written straight into the control's store. SetUp registers the classes once,
// then creates fonts, parent and control in that order. From then on the control's messages reach
// the running test through active_. The document builders bypass editing and only reset the view
// state, so a test calls Layout or Repaint before it reads lines or pixels.
extern "C" BOOL FAR PASCAL LibMain(HINSTANCE instance, WORD dataSeg, WORD heapSize,
                                   LPSTR cmdLine);

// ParentProc is static and finds the current test here; while this is null, its messages get
// default processing.
LayoutTest* LayoutTest::active_ = nullptr;

int FontWidth(int code) {
  static const int widths[] = {0, 8, 12, 6};
  return code >= 1 && code <= 3 ? widths[code] : 0;
}

LRESULT CALLBACK LayoutTest::ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if ((message == VPM_SELECTFONT || message == VPM_SELECTPRINTFONT) && active_ != nullptr) {
    const BYTE* sequence = (const BYTE*)lParam;
    // Byte 0 is the opening escape character, so the code byte is at index 1.
    int code = sequence[1];
    active_->requests_.push_back({message, (HDC)wParam, code});
    active_->fonts_.Select((HDC)wParam, sequence);
    return 0;
  }
  if (message == WM_COMMAND && active_ != nullptr) {
    // The cast keeps the sign of a 16-bit code: 0xFFFF is recorded as -1, not 65535.
    active_->notifications_.push_back((int16_t)HIWORD(lParam));
    return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

// Right and bottom are exclusive, and r must lie within the picture because nothing is clipped.
std::vector<COLORREF> InvertedIn(std::vector<COLORREF> pixels, int width, RECT r) {
  for (int y = r.top; y < r.bottom; y++)
    for (int x = r.left; x < r.right; x++) pixels[y * width + x] ^= 0xFFFFFF;
  return pixels;
}

static void RegisterOnce() {
  // Window classes last for the whole process, while SetUp runs for each test.
  static bool done = false;
  if (done) return;
  done = true;
  LibMain(GetModuleHandle(NULL), 0, 0, NULL);
  RegisterTestParentClass("LayoutTestParent", LayoutTest::ParentProc);
}

void LayoutTest::SetUp() {
  RegisterOnce();
  // Set before the control exists, so that font requests sent during its creation are answered.
  active_ = this;
  fonts_.Begin(1);
  for (int code = 1; code <= 3; code++) fonts_.Add(CreateFixedFont(16, FontWidth(code)));
  fonts_.Add(CreateFont(-15, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                        VARIABLE_PITCH | FF_SWISS, "DejaVu Sans"));
  parent_ = CreateTestParent("LayoutTestParent");
  static const BYTE defaultEsc[] = {kEsc, 1, kEsc};
  ViewCreateParams params;
  memset(&params, 0, sizeof params);
  params.escChar = EscLen() != 0 ? kEsc : 0;
  params.escLen = EscLen();
  params.defEsc = EscLen() != 0 ? defaultEsc : NULL;
  params.maxText = 60000;
  control_ = CreateWindow("POLYEDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, ClientWidth(),
                          ClientHeight(), parent_, (HMENU)7, 0, &params);
  ASSERT_NE(control_, 0);
  ASSERT_NE(View(), nullptr);
  /* The client area is what counts (the scroll bar takes its share of the window). */
  RECT client;
  GetClientRect(control_, &client);
  // Adds the non-client share to the first size: if a width of 200 leaves a client of 183, the new
  // width is 2 * 200 - 183 = 217.
  MoveWindow(control_, 0, 0, 2 * ClientWidth() - client.right, 2 * ClientHeight() - client.bottom,
             TRUE);
  GetClientRect(control_, &client);
  ASSERT_EQ(client.right, ClientWidth());
  ASSERT_EQ(client.bottom, ClientHeight());
  // Drops what creation and resizing caused, so a test sees only its own traffic.
  requests_.clear();
  notifications_.clear();
}

void LayoutTest::TearDown() {
  // The windows go first, while the fonts and active_ can still serve their last messages. The
  // handles may be 0 if SetUp stopped early.
  if (control_ != 0) DestroyWindow(control_);
  if (parent_ != 0) DestroyWindow(parent_);
  fonts_.DeleteAll();
  active_ = nullptr;
}

ViewInfo* LayoutTest::View() const { return GetViewInfo(control_); }

void LayoutTest::SetParagraphs(const std::vector<std::string>& notation) {
  ViewInfo* view = View();
  WORD old = ParagraphCount(view);
  for (const std::string& text : notation) {
    // Position 0 appends, which is why the new text goes to the last paragraph.
    ASSERT_EQ(DocInsertParagraph(view, 0), 0);
    SetParagraphBytes(ParagraphCount(view), text);
  }
  // The old paragraphs go only after the new ones are in. Deleting number 1 each time works
  // because the rest move up.
  for (WORD i = 0; i < old; i++) DocDeleteParagraph(view, 1);
  view->viewTop = view->viewBottom = TextPosMake(1, 1);
  view->viewLines = 0;
  view->layoutValid = 0;
  view->sel.active = 0;
  SetCaretState(&view->caret, TextPosMake(1, 1), 0,
                EscapeAtColumn(&DocParagraph(view, 1)->text, 1, view->escSpec.escChar,
                               view->escSpec.escLen));
}

void LayoutTest::SetParagraphBytes(WORD n, const std::string& notation) {
  ViewInfo* view = View();
  Paragraph* para = DocParagraph(view, n);
  ASSERT_NE(para, nullptr);
  std::string bytes = Coded(notation) + "\r";
  ASSERT_EQ(TextBufferReserve(&para->text, bytes.size()), 0);
  memcpy(para->text.data, bytes.data(), bytes.size());
  para->text.length = (WORD)bytes.size();
  // Length counts bytes and chars counts characters without sequences: "<1>ab" gives 6 bytes but 3
  // characters, CR included.
  para->text.chars = CountChars(para->text.data, para->text.length, view->escSpec.escChar,
                                view->escSpec.escLen);
}

WORD LayoutTest::Layout(int mode) {
  ViewInfo* view = View();
  POINT origin = {view->caret.leftMargin, view->caret.topMargin};
  return LayoutView(view, control_, (WORD)view->wrapWidth, view->pageLines, view->lineHeight,
                    origin, mode);
}

void LayoutTest::Repaint() {
  InvalidateRect(control_, NULL, TRUE);
  // InvalidateRect only marks the area; this paints before returning, so pixels can be read at
  // once.
  UpdateWindow(control_);
}

std::vector<WORD> LayoutTest::LineChars(WORD n) const {
  std::vector<WORD> chars;
  const BlockArray* lines = &DocParagraph(View(), n)->lines;
  // The :: is needed because the member function hides the line table's function of the same name.
  for (WORD line = 1; line <= LineCount(lines); line++) chars.push_back(::LineChars(lines, line));
  return chars;
}

std::vector<WORD> LayoutTest::Marks() const {
  std::vector<WORD> marks;
  for (WORD p = 1; p <= ParagraphCount(View()); p++) marks.push_back(DocParagraph(View(), p)->needsWrap);
  return marks;
}

std::vector<COLORREF> LayoutTest::Pixels() const {
  std::vector<COLORREF> pixels;
  HDC hdc = GetDC(control_);
  // Row order puts (x, y) at y * ClientWidth() + x, the layout InvertedIn expects.
  for (int y = 0; y < ClientHeight(); y++)
    for (int x = 0; x < ClientWidth(); x++) pixels.push_back(GetPixel(hdc, x, y));
  ReleaseDC(control_, hdc);
  return pixels;
}

COLORREF LayoutTest::Pixel(int x, int y) const {
  HDC hdc = GetDC(control_);
  COLORREF color = GetPixel(hdc, x, y);
  ReleaseDC(control_, hdc);
  return color;
}

std::vector<int> LayoutTest::RequestCodes() const {
  std::vector<int> codes;
  for (const FontRequest& r : requests_) codes.push_back(r.code);
  return codes;
}
