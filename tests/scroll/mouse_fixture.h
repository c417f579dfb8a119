/*
 * mouse_fixture.h - mouse input for the scroll fixture's control: presses, moves and
 * releases posted the way the system queues them and dispatched by a message pump, a
 * parent that answers VPM_CLICK and VPM_WORDSELECT as each test scripts it, and the
 * fresh-paint comparison after every line a drag scrolls.
 *
 * Geometry (the scroll fixture's): row r of the window spans client y 4 + 16 (r - 1) to
 * 16 more; the text starts at x 10, characters of font 1 are 8 pixels wide, of font 2 12.
 * The virtual clock reads 1000 at the start of each test and does not advance until a test
 * sets a step.
 */
#ifndef POLYEDIT_TESTS_SCROLL_MOUSE_FIXTURE_H
#define POLYEDIT_TESTS_SCROLL_MOUSE_FIXTURE_H

#include <string>
#include <vector>

#include "polyedit.h"
#include "scroll_fixture.h"

/* The paragraphs as one coded stream, CR LF between them. */
std::string Joined(const std::vector<std::string>& paragraphs);

/* Client y of the middle of window row `row` (from 1). */
int RowY(int row);
/* Client x of the left edge of column `column` of a line of 8-pixel characters. */
int ColumnX(int column);
/* A point on the left half of that column's character: a click there puts the caret
   before it. */
int BeforeColumn(int column);

class MouseTest : public ScrollTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  /* Posts the button messages; Pump delivers them. keys are the MK_ flags of a press. */
  void PostPress(int x, int y, WORD keys = MK_LBUTTON);
  void PostMove(int x, int y);
  void PostRelease(int x, int y);
  void PostDoubleClick(int x, int y);
  /* Dispatches queued messages until none is left, as a host's loop does. */
  void Pump();
  /* A press and its release at one point, delivered. */
  void Click(int x, int y, WORD keys = MK_LBUTTON);
  /* Press, release, double click, release, as the system delivers a double click. */
  void DoubleClick(int x, int y);

  /* The caret and the selection in character indexes, as VM_GETSEL reports them. */
  DWORD Sel() const;
  TextPos CaretPos() const;
  WORD CaretAtLineEnd() const;

  /* The parent's script. */
  bool cancelClick_ = false;      /* sets cancel in every VPM_CLICK record */
  bool moveClick_ = false;        /* moves every press to clickTo_ */
  POINT clickTo_ = {0, 0};
  bool rewriteWord_ = false;      /* answers VPM_WORDSELECT with wordAnswer_ */
  WordSelectInfo wordAnswer_ = {0, 0};
  /* What the parent was sent, as it received the records, and each request's wParam. */
  std::vector<ClickInfo> clicks_;
  std::vector<WordSelectInfo> words_;
  std::vector<WPARAM> clickWParams_;
  std::vector<WPARAM> wordWParams_;

  /* WM_VSCROLL messages the control handled during a drag; after each of them and after
     each move of a drag the screen must equal a fresh paint (a difference fails the test
     there). */
  int dragScrolls_ = 0;
  /* Per move handled during a drag: VM_GETSEL afterwards, and whether the control held
     the capture. */
  std::vector<DWORD> selAfterMoves_;
  std::vector<bool> captureAtMoves_;

  void OnParentRequest(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnControlMessageDone(UINT message) override;
};

#endif /* POLYEDIT_TESTS_SCROLL_MOUSE_FIXTURE_H */
