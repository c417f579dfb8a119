/*
 * mouse_drag_test.cpp - dragging: the nested loop that follows the pointer with the
 * selection, holds the capture until the release, and scrolls a line per pass once the
 * pointer is outside the text area and 250 ms of the virtual clock have passed since the
 * press. After every move and every scroll of a drag the screen equals a fresh paint.
 */
#include "control/messages.h"
#include "mouse_fixture.h"
#include "support/oracle.h"
#include "winhost.h"

namespace {

TEST_F(MouseTest, DragSelectsFromThePressToThePointer) {
  LoadText("abcdefgh\r\nijklmnop"); /* indexes: a 1 ... h 8, CR 9, i 11 ... p 18 */
  PostPress(BeforeColumn(3), RowY(1));
  PostMove(BeforeColumn(5), RowY(2));   /* forwards into the next paragraph */
  PostMove(BeforeColumn(7), RowY(2));   /* further: the press end stays */
  PostMove(BeforeColumn(1), RowY(1));   /* back past the press point */
  PostMove(BeforeColumn(3), RowY(1));   /* onto the press point: nothing selected */
  PostMove(95, RowY(1));                /* right of the text: up to the CR */
  PostRelease(95, RowY(1));
  Pump();
  EXPECT_EQ(selAfterMoves_, std::vector<DWORD>({MAKELONG(3, 15), MAKELONG(3, 17), MAKELONG(1, 3),
                                               MAKELONG(3, 3), MAKELONG(3, 9)}));
  EXPECT_EQ(captureAtMoves_, std::vector<bool>(5, true));
  EXPECT_EQ(GetCapture(), 0);
  EXPECT_EQ(View()->dragging, 0);
  EXPECT_EQ(CaretPos(), TextPosMake(1, 8));
  EXPECT_EQ(CaretAtLineEnd(), 1);
  EXPECT_TRUE(MatchesFreshRender(control_));

  /* Once released, moves select nothing more. */
  PostMove(BeforeColumn(1), RowY(2));
  Pump();
  EXPECT_EQ(Sel(), (DWORD)MAKELONG(3, 9));
}

TEST_F(MouseTest, ShiftPressThenDragKeepsTheOtherEnd) {
  LoadText("abcdefghij");
  ASSERT_EQ(SendMessage(control_, VM_SETSEL, 0, MAKELPARAM(3, 6)), 0); /* caret at 6 */
  PostPress(BeforeColumn(8), RowY(1), MK_LBUTTON | MK_SHIFT);
  PostMove(BeforeColumn(2), RowY(1));
  PostRelease(BeforeColumn(2), RowY(1));
  Pump();
  EXPECT_EQ(selAfterMoves_, std::vector<DWORD>({MAKELONG(2, 3)}));
  EXPECT_TRUE(MatchesFreshRender(control_));
}

/* A WM_VSCROLL the scroll bar posts, in the list of pointer heights below. */
const int kPostedScroll = -1000;

TEST_F(MouseTest, DragScrollsOutsideTheTextAreaOnceTheDelayHasPassed) {
  /* 40 one-line paragraphs shown from L10: rows 1 ... 10 hold L10 ... L19. The text area's
     bands: the pointer scrolls up above y 4, down below y 164. The press is on L14. */
  const struct {
    const char* label;
    DWORD tickStep;           /* ms the clock advances at each reading */
    std::vector<int> ys;      /* the pointer's heights, one move a pass */
    WORD top;                 /* the window's first line afterwards */
    WORD caretPara;           /* where the selection's moving end went */
  } cases[] = {
    {"nothing within the first 250 ms", 50, {3, 3, 3, 3, 3}, 10, 10},
    {"a line once 250 ms have passed", 50, {3, 3, 3, 3, 3, 3}, 9, 10},
    {"then a line every pass", 100, {3, 3, 3, 3, 3}, 7, 8},
    {"not on the upper band's edge", 100, {4, 4, 4, 4, 4}, 10, 10},
    {"down below the lower band", 100, {165, 165, 165, 165, 165}, 13, 21},
    {"not on the lower band's edge", 100, {164, 164, 164, 164, 164}, 10, 19},
    {"the delay counts from the press", 100, {50, 50, 50, 3, 3}, 8, 9},
    {"until the pointer comes back", 100, {3, 3, 3, 3, 50, 50}, 8, 10},
    {"a WM_VSCROLL from the queue restarts the delay", 100,
     {3, 3, 3, kPostedScroll, 3, 3, 3}, 7, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    LoadText(Joined(NumberedLines(40)));
    Show(10);
    HostSetTickStep(c.tickStep);
    PostPress(BeforeColumn(2), RowY(5));
    for (int y : c.ys) {
      if (y == kPostedScroll)
        ASSERT_TRUE(PostMessage(control_, WM_VSCROLL, SB_ENDSCROLL, 0));
      else
        PostMove(BeforeColumn(2), y);
    }
    PostRelease(BeforeColumn(2), c.ys.back());
    Pump();
    HostSetTickStep(0);
    EXPECT_EQ(Top(), c.top);
    EXPECT_EQ(CaretPos(), TextPosMake(c.caretPara, 2));
    const SelRange& sel = View()->sel;
    ASSERT_EQ(sel.active, 1);
    TextPos press = TextPosMake(14, 2);
    EXPECT_EQ((TextPos)(c.caretPara < 14 ? sel.end : sel.start), press) << "the press end stays";
    EXPECT_EQ((TextPos)(c.caretPara < 14 ? sel.start : sel.end), CaretPos());
    EXPECT_EQ(GetCapture(), 0);
    EXPECT_TRUE(MatchesFreshRender(control_));
  }
}

TEST_F(MouseTest, AReleaseElsewhereStillEndsTheDrag) {
  LoadText("abcdefgh");
  PostPress(BeforeColumn(2), RowY(1));
  PostMove(BeforeColumn(4), RowY(1));
  ASSERT_TRUE(PostMessage(parent_, WM_LBUTTONUP, 0, 0));
  Pump();
  EXPECT_EQ(View()->dragging, 0);
  EXPECT_EQ(GetCapture(), 0);
  PostMove(BeforeColumn(7), RowY(1)); /* the button is up: this selects nothing */
  Pump();
  EXPECT_EQ(Sel(), (DWORD)MAKELONG(2, 4));
  EXPECT_TRUE(MatchesFreshRender(control_));
}

TEST_F(MouseTest, AQuitDuringTheDragEndsItAndStaysForTheHostsLoop) {
  LoadText("abcdefgh");
  PostPress(BeforeColumn(2), RowY(1));
  PostMove(BeforeColumn(4), RowY(1));
  PostQuitMessage(3);
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  ASSERT_EQ(msg.message, (UINT)WM_LBUTTONDOWN);
  DispatchMessage(&msg); /* the drag loop takes the move, then the quit */
  EXPECT_EQ(View()->dragging, 0);
  EXPECT_EQ(GetCapture(), 0);
  EXPECT_EQ(Sel(), (DWORD)MAKELONG(2, 4));
  ASSERT_TRUE(PeekMessage(&msg, 0, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit was lost";
  EXPECT_EQ(msg.wParam, 3u);
  EXPECT_TRUE(MatchesFreshRender(control_));
}

}  // namespace
