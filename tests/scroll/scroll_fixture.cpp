/*
 * scroll_fixture.cpp - the test parent, the watched control, documents and edits.
 */
#include "scroll_fixture.h"

#include <string.h>

#include "common/test_parent.h"
#include "control/caret_record.h"
#include "control/instance.h"
#include "control/messages.h"
#include "display/redisplay.h"
#include "interact/caret.h"
#include "layout/scroll.h"
#include "layout/viewwindow.h"
#include "store/doc_positions.h"
#include "store/document.h"
#include "store/line_table.h"
#include "store/range_delete.h"
#include "store/stream_insert.h"

// Runs a live control under a test parent, feeds it documents and edits, and records its messages
// and notifications. SetUp creates both windows and then puts SpyProc in front of the control's
// own window procedure. ParentProc and SpyProc are static and reach the running test through
// active_, so two tests cannot run at once. SetParagraphs writes straight into the store and
// leaves the layout stale, so Show must follow before rows can be read. An edit runs as
// PrepareEdit, store change, Redisplay, and extent_ carries the changed range from the second step
// to the third.
extern "C" BOOL FAR PASCAL LibMain(HINSTANCE instance, WORD dataSeg, WORD heapSize,
                                   LPSTR cmdLine);

ScrollTest* ScrollTest::active_ = nullptr;
WNDPROC ScrollTest::controlProc_ = nullptr;

std::vector<std::string> NumberedLines(int n) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; i++) lines.push_back("L" + std::to_string(i));
  return lines;
}

// The byte after ESC picks the font: for <2>, which is ESC 2 ESC, code is 2 and the 12-pixel font
// goes into the DC passed in wParam. Codes outside 1 to 3 leave the DC's font as it is.
LRESULT CALLBACK ScrollTest::ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (active_ != nullptr && (message == VPM_SELECTFONT || message == VPM_SELECTPRINTFONT)) {
    int code = ((const BYTE*)lParam)[1];
    if (code >= 1 && code <= 3) SelectObject((HDC)wParam, active_->fonts_[code]);
    return 0;
  }
  if (active_ != nullptr && message >= VPM_WORDSELECT && message <= VPM_CLICK) {
    active_->OnParentRequest(message, wParam, lParam);
    return 0;
  }
  // In 16-bit WM_COMMAND the low word of lParam is the control and the high word its code; the
  // cast keeps the sign of the code. While CreateWindow runs control_ is still 0, so notifications
  // from creation are not recorded.
  if (active_ != nullptr && message == WM_COMMAND && (HWND)LOWORD(lParam) == active_->control_)
    active_->notes_.push_back((int16_t)HIWORD(lParam));
  return DefWindowProc(hwnd, message, wParam, lParam);
}

// The message is logged before it is forwarded, so one sent during the handling stands after its
// outer message in sent_, although its OnControlMessageDone comes first.
LRESULT CALLBACK ScrollTest::SpyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (active_ != nullptr) active_->sent_.push_back(message);
  LRESULT result = CallWindowProc(controlProc_, hwnd, message, wParam, lParam);
  if (active_ != nullptr) active_->OnControlMessageDone(message);
  return result;
}

static void RegisterOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  LibMain(GetModuleHandle(NULL), 0, 0, NULL);
  RegisterTestParentClass("ScrollTestParent", ScrollTest::ParentProc);
}

void ScrollTest::SetUp() {
  RegisterOnce();
  // Set before the control is created, because ParentProc answers font requests only through
  // active_ and the fonts below.
  active_ = this;
  fonts_[1] = CreateFixedFont(16, 8);
  fonts_[2] = CreateFixedFont(16, 12);
  fonts_[3] = CreateFixedFont(16, 6);
  parent_ = CreateTestParent("ScrollTestParent", 400, 400);
  ViewCreateParams params = CreationParams();
  /* The scroll bar appears at creation and takes its width from the window. */
  control_ = CreateWindow("POLYEDIT", "", WS_CHILD | WS_VISIBLE, 0, 0,
                          ClientWidth() + GetSystemMetrics(SM_CXVSCROLL), ClientHeight(), parent_,
                          (HMENU)7, 0, &params);
  ASSERT_NE(control_, 0);
  RECT client;
  // Wrap points and row numbers in the tests depend on this exact client size, so a mismatch stops
  // the test here.
  GetClientRect(control_, &client);
  ASSERT_EQ(client.right, ClientWidth());
  ASSERT_EQ(client.bottom, ClientHeight());
  controlProc_ = (WNDPROC)SetWindowLong(control_, GWL_WNDPROC, (LONG)SpyProc);
  ClearRecords();
}

ViewCreateParams ScrollTest::CreationParams() const {
  // Static because params keeps only a pointer to it, which must stay valid after this function
  // returns.
  static const BYTE defaultEsc[] = {kEsc, 1, kEsc};
  ViewCreateParams params;
  memset(&params, 0, sizeof params);
  params.escChar = kEsc;
  params.escLen = kEscLen;
  params.defEsc = defaultEsc;
  params.maxText = 60000;
  return params;
}

void ScrollTest::TearDown() {
  // TearDown also runs when an assertion in SetUp failed, hence the tests for 0. The windows go
  // before the fonts they may use, and active_ is cleared last so that ParentProc still answers
  // during destruction.
  if (control_ != 0) DestroyWindow(control_);
  if (parent_ != 0) DestroyWindow(parent_);
  for (HFONT font : fonts_)
    if (font != 0) DeleteObject(font);
  active_ = nullptr;
}

ViewInfo* ScrollTest::View() const { return GetViewInfo(control_); }

void ScrollTest::SetParagraphs(const std::vector<std::string>& notation) {
  ViewInfo* view = View();
  WORD old = ParagraphCount(view);
  for (const std::string& text : notation) {
    // New paragraphs go behind the old ones, which are deleted afterwards from the front. With 1
    // old and 3 new the count reaches 4, and one deletion at index 1 leaves the 3 new ones.
    ASSERT_EQ(DocInsertParagraph(view, 0), 0);
    Paragraph* para = DocParagraph(view, ParagraphCount(view));
    // "L1" becomes ESC 1 ESC L 1 CR, and an empty string becomes just the sequence and the CR.
    std::string bytes = Coded(text.compare(0, 1, "<") == 0 ? text : "<1>" + text) + "\r";
    ASSERT_EQ(TextBufferReserve(&para->text, bytes.size()), 0);
    memcpy(para->text.data, bytes.data(), bytes.size());
    para->text.length = (WORD)bytes.size();
    para->text.chars = CountChars(para->text.data, para->text.length, kEsc, kEscLen);
  }
  for (WORD i = 0; i < old; i++) DocDeleteParagraph(view, 1);
  // The old positions may lie beyond the new document, so window, selection and caret all return
  // to the start. This must follow the deletions, since EscapeAtTextPos reads the first paragraph.
  view->viewTop = view->viewBottom = TextPosMake(1, 1);
  view->viewLines = 0;
  view->layoutValid = 0;
  view->sel.active = 0;
  SetCaretState(&view->caret, TextPosMake(1, 1), 0, EscapeAtTextPos(view, 1, 1));
}

void ScrollTest::LoadText(const std::string& notation) {
  std::string text = Coded(notation);
  ASSERT_EQ(SendMessage(control_, VM_SETTEXT, 0, (LPARAM)text.c_str()), 0);
  UpdateWindow(control_);
  ASSERT_EQ(View()->layoutValid, 1);
  ClearRecords();
}

void ScrollTest::Show(WORD para, WORD column) {
  ViewInfo* view = View();
  view->viewTop = view->viewBottom = TextPosMake(para, column);
  view->layoutValid = 0;
  InvalidateRect(control_, NULL, TRUE);
  UpdateWindow(control_);
  ASSERT_EQ(view->layoutValid, 1);
  SendMessage(control_, VM_UPDATESCROLL, 0, 0);
  ClearRecords();
}

void ScrollTest::ShowLine(WORD line) {
  WORD para = 0, column = 0;
  ASSERT_EQ(LineToPos(View(), control_, line, (WORD)View()->wrapWidth, &para, &column), 0);
  Show(para, column);
}

WORD ScrollTest::Top() const { return TopLineNumber(View()); }

WORD ScrollTest::Total() { return TotalLines(View(), control_, (WORD)View()->wrapWidth); }

int ScrollTest::Thumb() const {
  int thumb = GetScrollPos(control_, SB_VERT);
  EXPECT_EQ(thumb, View()->scrollPos) << "the thumb and scrollPos disagree";
  return thumb;
}

void ScrollTest::Scroll(WORD code, WORD position) {
  SendMessage(control_, WM_VSCROLL, code, MAKELPARAM(position, 0));
}

int ScrollTest::NoteCount(int code) const {
  int n = 0;
  for (int note : notes_) n += note == code;
  return n;
}

int ScrollTest::Sent(UINT message) const {
  int n = 0;
  for (UINT m : sent_) n += m == message;
  return n;
}

void ScrollTest::ClearRecords() {
  notes_.clear();
  sent_.clear();
}

// column and chars count characters from 1, while the loop walks bytes, so escape sequences are
// stepped over without advancing index. With column 11 and chars 3, characters 11 and 12 are
// returned and 13, the CR, is dropped.
std::string ScrollTest::RowText(WORD row) const {
  WORD para = 0, line = 0;
  if (LineAtViewRow(View(), row, &para, &line) != 0) return "<no row>";
  const Paragraph* p = DocParagraph(View(), para);
  POINT origin;
  WORD column = 0, chars = 0, isLast = 0;
  LineInfo(&p->lines, line, &origin, &column, &chars, &isLast);
  std::string text;
  WORD index = 0;
  for (WORD i = 0; i < p->text.length; i++) {
    if (p->text.data[i] == kEsc) {
      i += kEscLen - 1;
      continue;
    }
    index++;
    if (index >= column && index < column + chars && p->text.data[i] != '\r')
      text += (char)p->text.data[i];
  }
  return text;
}

WORD ScrollTest::Redisplay(WORD inserted) {
  ViewInfo* view = View();
  POINT origin = {view->caret.leftMargin, view->caret.topMargin};
  WORD status = RedisplayEdit(view, control_, &extent_, view->lineSnap, &view->textRect,
                              (WORD)view->wrapWidth, view->lineHeight, view->pageLines, origin,
                              inserted);
  // On failure layoutValid keeps the value it had.
  if (status == 0) view->layoutValid = 1;
  return status;
}

/* The caret at the insertion point, as the insertion finds it, then the snapshot. */
static void PrepareEdit(HWND control, ViewInfo* view, TextPos at) {
  // EscapeAtTextPos takes the column before the paragraph, the reverse of TextPosMake.
  SetCaretState(&view->caret, at, 0, EscapeAtTextPos(view, TextPosColumn(at), TextPosPara(at)));
  PlaceCaret(control, view);
  // Must run before the store changes: it records the rows as they stand on the screen, which
  // can't be derived from the edited text.
  SnapshotViewLines(view, view->lineSnap);
}

WORD ScrollTest::Insert(WORD para, WORD column, const std::string& notation) {
  ViewInfo* view = View();
  TextPos pos = TextPosMake(para, column);
  PrepareEdit(control_, view, pos);
  std::string text = Coded(notation);
  // EXPECT, not ASSERT, because a fatal assertion needs a function returning void.
  EXPECT_EQ(InsertStream(view, &pos, NULL, text.c_str(), 0, &extent_), 0);
  return Redisplay(1);
}

WORD ScrollTest::Type(WORD para, WORD column, char c, WORD repeat) {
  ViewInfo* view = View();
  TextPos pos = TextPosMake(para, column);
  PrepareEdit(control_, view, pos);
  BYTE sequence[kEscLen];
  memcpy(sequence, view->caret.esc, kEscLen); /* the caret's own copy, as typing uses */
  const char* text = c == '\r' ? "\r\n" : nullptr;
  char one[2] = {c, 0};
  EXPECT_EQ(InsertStream(view, &pos, sequence, text != nullptr ? text : one, repeat, &extent_), 0);
  return Redisplay(1);
}

WORD ScrollTest::Delete(TextPos start, TextPos end) {
  ViewInfo* view = View();
  TextPos last = TextPosMake(TextPosPara(end), (WORD)(TextPosColumn(end) - 1));
  // DeleteRange takes the last character itself, not the position after it. An end of (2, 5) gives
  // (2, 4); an end of (3, 1) has no character before it in its paragraph, so the last one is the
  // CR of paragraph 2. It is worked out before the deletion changes the counts.
  if (TextPosColumn(end) == 1)
    last = TextPosMake((WORD)(TextPosPara(end) - 1), ParagraphChars(view, TextPosPara(end) - 1));
  PrepareEdit(control_, view, start);
  EXPECT_EQ(DeleteRange(view, start, last, &extent_), 0);
  return Redisplay(0);
}
