/*
 * mouse_fixture.cpp - posted mouse input, the pump and the scripted parent.
 */
#include "mouse_fixture.h"

#include "control/messages.h"
#include "support/oracle.h"
#include "winhost.h"

// The separator goes before each paragraph except the first, so the text has no trailing CR LF:
// {"a", "b"} gives "a\r\nb", and an empty list gives "".
std::string Joined(const std::vector<std::string>& paragraphs) {
  std::string text;
  for (size_t i = 0; i < paragraphs.size(); i++) text += (i == 0 ? "" : "\r\n") + paragraphs[i];
  return text;
}

// 4 is the top margin and the last 8 is half a row: row 1 gives 12, row 2 gives 28.
int RowY(int row) { return 4 + 16 * (row - 1) + 8; }
int ColumnX(int column) { return 10 + 8 * (column - 1); }
// The extra pixel matters: x 18, the left edge of column 2, still hits column 1, while 19 hits
// column 2.
int BeforeColumn(int column) { return ColumnX(column) + 1; }

void MouseTest::SetUp() {
  ScrollTest::SetUp();
  HostSetTickCount(1000);
  HostSetTickStep(0);
  // Clears all 256 keys, so no Shift or button state from earlier input reaches the test.
  SetKeyboardState(std::vector<BYTE>(256, 0).data());
}

void MouseTest::TearDown() {
  HostSetTickStep(0);
  SetKeyboardState(std::vector<BYTE>(256, 0).data());
  /* Nothing posted outlives the test (WM_PAINT is never posted, and stays until painted). */
  MSG msg;
  while (PeekMessage(&msg, 0, WM_NULL, WM_PAINT - 1, PM_REMOVE)) {}
  while (PeekMessage(&msg, 0, WM_PAINT + 1, 0xFFFF, PM_REMOVE)) {}
  ScrollTest::TearDown();
}

void MouseTest::PostPress(int x, int y, WORD keys) {
  ASSERT_TRUE(PostMessage(control_, WM_LBUTTONDOWN, keys, MAKELPARAM(x, y)));
}

void MouseTest::PostMove(int x, int y) {
  ASSERT_TRUE(PostMessage(control_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y)));
}

void MouseTest::PostRelease(int x, int y) {
  ASSERT_TRUE(PostMessage(control_, WM_LBUTTONUP, 0, MAKELPARAM(x, y)));
}

void MouseTest::PostDoubleClick(int x, int y) {
  ASSERT_TRUE(PostMessage(control_, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(x, y)));
}

void MouseTest::Pump() {
  MSG msg;
  int dispatched = 0;
  // PeekMessage returns when the queue is empty, where GetMessage would wait. Dispatching a press
  // can run the control's drag loop, which takes the queued moves and release itself, so they
  // never come through here.
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
    ASSERT_LT(++dispatched, 10000) << "the queue never empties";
  }
}

void MouseTest::Click(int x, int y, WORD keys) {
  PostPress(x, y, keys);
  PostRelease(x, y);
  Pump();
}

void MouseTest::DoubleClick(int x, int y) {
  PostPress(x, y);
  PostRelease(x, y);
  PostDoubleClick(x, y);
  PostRelease(x, y);
  Pump();
}

DWORD MouseTest::Sel() const { return (DWORD)SendMessage(control_, VM_GETSEL, 0, 0); }
TextPos MouseTest::CaretPos() const { return View()->caret.pos; }
WORD MouseTest::CaretAtLineEnd() const { return View()->caret.atLineEnd; }

void MouseTest::OnParentRequest(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == VPM_CLICK) {
    ClickInfo* click = (ClickInfo*)lParam;
    // Copied before the script edits it, so clicks_ keeps what the control sent. The writes
    // through lParam are the parent's answer.
    clicks_.push_back(*click);
    clickWParams_.push_back(wParam);
    if (moveClick_) {
      click->x = (int16_t)clickTo_.x;
      click->y = (int16_t)clickTo_.y;
    }
    if (cancelClick_) click->cancel = 1;
  } else if (message == VPM_WORDSELECT) {
    WordSelectInfo* unit = (WordSelectInfo*)lParam;
    words_.push_back(*unit);
    wordWParams_.push_back(wParam);
    if (rewriteWord_) *unit = wordAnswer_;
  }
}

void MouseTest::OnControlMessageDone(UINT message) {
  // Messages outside a drag are not recorded, nor those that come while there is no view.
  if (View() == nullptr || View()->dragging != 1) return;
  if (message == WM_VSCROLL) {
    dragScrolls_++;
    EXPECT_TRUE(MatchesFreshRender(control_)) << "after scroll " << dragScrolls_ << " of a drag";
  } else if (message == WM_MOUSEMOVE) {
    // Recorded before the comparison, so the size printed on failure is this move's number,
    // counted from 1.
    selAfterMoves_.push_back(Sel());
    captureAtMoves_.push_back(GetCapture() == control_);
    EXPECT_TRUE(MatchesFreshRender(control_)) << "after move " << selAfterMoves_.size();
  }
}
