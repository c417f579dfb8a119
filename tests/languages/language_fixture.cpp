/*
 * language_fixture.cpp - the scripted parent and the control it holds.
 */
#include "language_fixture.h"

#include <string.h>

#include "common/test_parent.h"
#include "control/instance.h"
#include "control/messages.h"
#include "polyedit.h"
#include "store/document.h"

// This code plays the parent window and drives the control under test. Messages from the control
// reach a static window procedure, which passes them through active_ to the running test; there
// the request is recorded and answered from a queue. SetUp registers the classes once and prepares
// the fonts before it creates the parent and then the control, since creation can already send
// messages. Load, SetSel and ScrollDown finish by painting and clearing the records, while the
// calls under test leave theirs for the test to read.
extern "C" BOOL FAR PASCAL LibMain(HINSTANCE instance, WORD dataSeg, WORD heapSize,
                                   LPSTR cmdLine);

const std::string kNoSequence(LANG_ESC_LEN, '\0');

// A window procedure gets no test object, so the running test is found here. It is null between
// tests, when ParentProc falls back to the default answers.
LanguageTest* LanguageTest::active_ = nullptr;

namespace {

CodeFonts g_fonts;

// Reads exactly LANG_ESC_LEN bytes, since a stored sequence has no terminating zero.
std::string Sequence(const char* bytes) {
  return bytes != nullptr ? std::string(bytes, LANG_ESC_LEN) : "(null)";
}

// Window classes last for the whole process, so registering them again for each test would fail.
void RegisterOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  LibMain(GetModuleHandle(NULL), 0, 0, NULL);
  RegisterTestParentClass("LanguageTestParent", LanguageTest::ParentProc);
}

}  // namespace

// The request is recorded before the answer is chosen, so refused changes appear in the list too.
LRESULT LanguageTest::AnswerChange(LPARAM lParam) {
  const EscapeChangeInfo* info = (const EscapeChangeInfo*)lParam;
  changeAsks.push_back(Sequence(info->oldEsc) + ">" + Sequence(info->newEsc));
  if (changeAnswers.empty()) return 0;
  LRESULT answer = changeAnswers.front();
  changeAnswers.pop_front();
  return answer;
}

LRESULT LanguageTest::AnswerMix(LPARAM lParam) {
  const EscapeMixInfo* info = (const EscapeMixInfo*)lParam;
  mixAsks.push_back(Sequence(info->current) + "|" + Sequence(info->other));
  if (mixAnswers.empty()) return 1;
  MixAnswer step = mixAnswers.front();
  mixAnswers.pop_front();
  // Writes into the control's own result, so exactly LANG_ESC_LEN bytes are copied, without a
  // terminator. The request was recorded above with the value from before the rewrite.
  if (!step.rewrite.empty()) memcpy(info->current, step.rewrite.data(), LANG_ESC_LEN);
  return step.answer;
}

LRESULT CALLBACK LanguageTest::ParentProc(HWND hwnd, UINT message, WPARAM wParam,
                                          LPARAM lParam) {
  LanguageTest* test = active_;
  switch (message) {
    case VPM_SELECTFONT:
      g_fonts.Select((HDC)wParam, (const BYTE*)lParam);
      return 0;
    case VPM_ESCAPECHANGE:
      return test != nullptr ? test->AnswerChange(lParam) : 0;
    case VPM_ESCAPEMIX:
      return test != nullptr ? test->AnswerMix(lParam) : 1;
    case WM_COMMAND:
      // The low word of lParam is the sending window and the high word the notification code; the
      // cast to int16_t keeps a negative code negative.
      if (test != nullptr && (HWND)LOWORD(lParam) == test->control_)
        test->notes.push_back((int16_t)HIWORD(lParam));
      return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

void LanguageTest::SetUp() {
  RegisterOnce();
  active_ = this;
  // Code bytes are given out from '1' in the order of the Add calls, so reordering these lines
  // would change the widths the tests count on.
  g_fonts.Begin('1');
  g_fonts.Add(CreateFixedFont(16, 8));
  g_fonts.Add(CreateFixedFont(16, 12));
  g_fonts.Add(CreateFixedFont(16, 4));
  g_fonts.Add(CreateFixedFont(16, 8));
  parent_ = CreateTestParent("LanguageTestParent", 400, 400);
  ASSERT_NE(parent_, 0);
  MakeControl();
}

void LanguageTest::MakeControl(WORD maxText, WORD escLen, WORD readOnly) {
  if (control_ != 0) DestroyWindow(control_);
  // Static, so the pointer in params stays valid after this function returns.
  static const BYTE defaultEsc[] = {LANG_ESC, '1', LANG_ESC};
  ViewCreateParams params;
  memset(&params, 0, sizeof params);
  params.escChar = LANG_ESC;
  params.escLen = escLen;
  params.defEsc = defaultEsc;
  params.maxText = maxText;
  params.readOnly = readOnly;
  /* The scroll bar appears at creation and takes its width from the window. */
  control_ = CreateWindow("POLYEDIT", "", WS_CHILD | WS_VISIBLE, 0, 0,
                          101 + GetSystemMetrics(SM_CXVSCROLL), 168, parent_, (HMENU)7, 0,
                          &params);
  ASSERT_NE(control_, 0);
  RECT client;
  GetClientRect(control_, &client);
  // Expected rows and columns depend on this size: topMargin 4 and ten rows of 16 take 164 of the
  // 168 pixels.
  ASSERT_EQ(client.right, 101);
  ASSERT_EQ(client.bottom, 168);
  UpdateWindow(control_);
  Forget();
}

// The windows go first because they may still use the fonts and send messages to ParentProc;
// active_ is cleared last.
void LanguageTest::TearDown() {
  if (control_ != 0) DestroyWindow(control_);
  if (parent_ != 0) DestroyWindow(parent_);
  g_fonts.DeleteAll();
  active_ = nullptr;
}

ViewInfo* LanguageTest::View() const { return GetViewInfo(control_); }

// A failed ASSERT ends only this helper; the calling test runs on with whatever the control holds.
void LanguageTest::Load(const std::string& text) {
  ASSERT_EQ(SendMessage(control_, VM_SETTEXT, 0, (LPARAM)text.c_str()), 0) << text;
  UpdateWindow(control_);
  ASSERT_EQ(View()->layoutValid, 1);
  Forget();
}

std::string LanguageTest::Para(WORD p) const {
  const Paragraph* para = DocParagraph(View(), p);
  if (para == nullptr) return "(no paragraph)";
  return std::string((const char*)para->text.data, para->text.length);
}

std::vector<std::string> LanguageTest::Paras() const {
  std::vector<std::string> all;
  for (WORD p = 1; p <= ParagraphCount(View()); p++) all.push_back(Para(p));
  return all;
}

LRESULT LanguageTest::SetSel(WORD start, WORD end) {
  LRESULT result = SendMessage(control_, VM_SETSEL, 1, MAKELPARAM(start, end));
  UpdateWindow(control_);
  Forget();
  return result;
}

LRESULT LanguageTest::SetEscape(const std::string& sequence) {
  return SendMessage(control_, VM_SETESCAPE, 0, (LPARAM)sequence.data());
}

LRESULT LanguageTest::SetRangeEscape(WORD start, WORD end, const std::string& sequence,
                                     WORD noScroll) {
  // The record only points to the caller's bytes, which is enough because SendMessage returns
  // after the control has handled it.
  RangeEscapeInfo info = {(DWORD)MAKELONG(start, end), sequence.data()};
  return SendMessage(control_, VM_SETRANGEESCAPE, noScroll, (LPARAM)&info);
}

std::string LanguageTest::GetEscape() {
  char buffer[LANG_ESC_LEN + 1] = "???";
  EXPECT_EQ(SendMessage(control_, VM_GETESCAPE, 0, (LPARAM)buffer), 0);
  return std::string(buffer, LANG_ESC_LEN);
}

std::string LanguageTest::CaretEscape() const {
  const BYTE* esc = View()->caret.esc;
  return esc != nullptr ? std::string((const char*)esc, LANG_ESC_LEN) : "(none)";
}

void LanguageTest::ScrollDown(int n) {
  for (int i = 0; i < n; i++) SendMessage(control_, WM_VSCROLL, SB_LINEDOWN, 0);
  UpdateWindow(control_);
  Forget();
}

int LanguageTest::Count(int code) const {
  int n = 0;
  for (int note : notes) n += note == code;
  return n;
}

// The answer queues are left alone, so answers queued before a Load or SetSel are still given
// afterwards.
void LanguageTest::Forget() {
  changeAsks.clear();
  mixAsks.clear();
  notes.clear();
}
