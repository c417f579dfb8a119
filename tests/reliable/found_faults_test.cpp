/*
 * found_faults_test.cpp - one case for each fault the checker, the fuzzer, the bad-input
 * table or the allocation-failure sweep found, named for what went wrong.
 */
#include <gtest/gtest.h>

#include <functional>

#include "control/instance.h"
#include "store/document.h"
#include "fuzz/driver/fuzz_host.h"
#include "winhost.h"

namespace {

class FoundFaultTest : public ::testing::Test {
 protected:
  void Start(const ViewCreateParams& params, int width = 200, int height = 100) {
    control_ = FuzzHostStart(&params, width, height);
    ASSERT_NE(control_, 0);
  }
  void TearDown() override { EXPECT_EQ(FuzzHostStop(), ""); }
  HWND control_ = 0;
};

} // namespace

/* The replaced document is locked whole, and the record says so. */
TEST_F(FoundFaultTest, SetTextKeepsTheDocumentMarkedLocked) {
  Start(FuzzCodedParams());
  ASSERT_EQ(GetViewInfo(control_)->allLocked, 1);
  ASSERT_EQ(SendMessage(control_, VM_SETTEXT, 0, (LPARAM) "~1~abc\r\n~2~de"), 0);
  EXPECT_EQ(GetViewInfo(control_)->allLocked, 1);
  EXPECT_EQ(FuzzCheck(), "");
}

/* A full re-layout that fails in a paint (no DC for the walk) used to leave layoutValid set
   over a window half built; it is retried at the next paint instead. */
TEST_F(FoundFaultTest, AFailedFullLayoutIsRetriedAtTheNextPaint) {
  Start(FuzzCodedParams());
  ASSERT_EQ(SendMessage(control_, VM_SETTEXT, 0, (LPARAM) "~1~one two three four five six\r\n~2~de"), 0);
  ASSERT_EQ(SendMessage(control_, VM_SETFONT, (WPARAM)FuzzFont(1), 0), 0);
  ASSERT_EQ(GetViewInfo(control_)->layoutValid, 0);
  FuzzClearHeard();
  HostFail(HOST_FAIL_GDI, 1, 1000); /* the paint's own DC, then none */
  UpdateWindow(control_);
  HostFail(HOST_FAIL_GDI, 0, 0);
  EXPECT_EQ(FuzzParentHeard().notifications, std::vector<int>{VN_ERROR});
  EXPECT_EQ(GetViewInfo(control_)->layoutValid, 0);
  EXPECT_EQ(FuzzCheck(), "");
  InvalidateRect(control_, NULL, TRUE);
  EXPECT_EQ(FuzzSettleAndCompare(), "");
  EXPECT_EQ(GetViewInfo(control_)->layoutValid, 1);
}

/* A stream whose paragraph ends in two sequences before its CR LF (an empty run, then the
   CR's own sequence) used to have the CR inserted in front of the empty run's sequence,
   leaving that sequence after the CR. */
TEST_F(FoundFaultTest, TwoSequencesBeforeABreakStayInFrontOfTheCR) {
  Start(FuzzCodedParams());
  const char* const streams[] = {"~1~\t~1~~9~\r\n", "~1~~1~~1~\t~1~~9~\r\nx", "~2~a~3~~4~\r\n~1~b"};
  for (const char* stream : streams) {
    SCOPED_TRACE(stream);
    ASSERT_EQ(SendMessage(control_, VM_SETTEXT, 0, (LPARAM)stream), 0);
    EXPECT_EQ(FuzzCheck(), "");
    const Paragraph* first = DocParagraph(GetViewInfo(control_), 1);
    EXPECT_EQ(first->text.data[first->text.length - 1], '\r');
    EXPECT_EQ(first->text.chars, 2);
  }
}

/* Typing with one lock failing, at each lock the typing takes: where the re-wrap of the
   edited paragraph failed after its old lines were dropped, its mark used to stay at the
   edited column, which none of the lines left held, so the paragraph could never be
   wrapped again and every later paint failed. Now the whole paragraph is wrapped again. */
TEST_F(FoundFaultTest, AReWrapThatFailsHalfWayIsRetriedWhole) {
  Start(FuzzCodedParams());
  const char text[] = "~1~one two three four five six seven eight nine ten";
  int failedAt = -1;
  for (int lock = 0; lock < 40; lock++) {
    SCOPED_TRACE("lock " + std::to_string(lock));
    ASSERT_EQ(SendMessage(control_, VM_SETTEXT, 0, (LPARAM)text), 0);
    SendMessage(control_, VM_SETSEL, 0, MAKELPARAM(30, 30));
    UpdateWindow(control_);
    HostFail(HOST_FAIL_LOCK, lock, 1);
    SendMessage(control_, WM_CHAR, 'x', 1);
    HostFail(HOST_FAIL_LOCK, 0, 0);
    const Paragraph* first = DocParagraph(GetViewInfo(control_), 1);
    if (first->needsWrap != 0 && failedAt < 0) failedAt = lock;
    EXPECT_EQ(FuzzCheck(), "");
    InvalidateRect(control_, NULL, TRUE);
    EXPECT_EQ(FuzzSettleAndCompare(), "");
  }
  EXPECT_GE(failedAt, 0) << "no lock failure left the paragraph to be wrapped again";
}

/* A scroll while a full re-layout is pending (here after a taller font left room for one
   line) used to step from the window of the former geometry and declare it laid out,
   with more rows than fit. */
TEST_F(FoundFaultTest, AScrollBeforeThePendingLayoutLaysOutFirst) {
  Start(FuzzCodedParams(), 30, 40);
  ASSERT_EQ(SendMessage(control_, VM_SETTEXT, 0, (LPARAM) "~1~a\r\n~1~b\r\n~1~c"), 0);
  UpdateWindow(control_);
  ASSERT_GT(GetViewInfo(control_)->viewLines, 1);
  ASSERT_EQ(SendMessage(control_, VM_SETFONT, (WPARAM)FuzzFont(1), 0), 0);
  ASSERT_EQ(GetViewInfo(control_)->pageLines, 1);
  for (WORD code : {SB_PAGEUP, SB_LINEUP, SB_PAGEDOWN}) {
    SCOPED_TRACE(code);
    SendMessage(control_, WM_VSCROLL, code, 0);
    EXPECT_EQ(FuzzCheck(), "");
    EXPECT_LE(GetViewInfo(control_)->viewLines, 1);
  }
  EXPECT_EQ(FuzzSettleAndCompare(), "");
}

/* Typing or replacing after a resize or a font change, before the paint that lays the
   window out anew: the redisplay used to work from rows of the former geometry and then
   declare the window laid out with the rows of the former wrap. It lays it out anew. */
TEST_F(FoundFaultTest, AnEditBeforeThePendingLayoutLaysTheWindowOutAnew) {
  Start(FuzzCodedParams(), 200, 40);
  const char text[] = "~1~one\r\n~2~two\r\n~1~three\r\n~1~four\r\n~2~five";
  const struct {
    const char* name;
    std::function<void(HWND)> change;
  } changes[] = {
      {"taller", [](HWND c) { MoveWindow(c, 10, 10, 200, 120, TRUE); }},
      {"narrower", [](HWND c) { MoveWindow(c, 10, 10, 60, 40, TRUE); }},
      {"font", [](HWND c) { SendMessage(c, VM_SETFONT, (WPARAM)FuzzFont(0), 0); }},
  };
  const struct {
    const char* name;
    std::function<void(HWND)> edit;
  } edits[] = {
      {"empty replacement", [](HWND c) { SendMessage(c, VM_REPLACESEL, 0, (LPARAM) ""); }},
      {"typing", [](HWND c) { SendMessage(c, WM_CHAR, 'x', 1); }},
      {"enter", [](HWND c) { SendMessage(c, WM_CHAR, '\r', 1); }},
  };
  for (const auto& change : changes) {
    for (const auto& edit : edits) {
      SCOPED_TRACE(std::string(change.name) + ", then " + edit.name);
      MoveWindow(control_, 10, 10, 200, 40, TRUE);
      SendMessage(control_, VM_SETFONT, (WPARAM)FuzzFont(3), 0);
      ASSERT_EQ(SendMessage(control_, VM_SETTEXT, 0, (LPARAM)text), 0);
      UpdateWindow(control_);
      change.change(control_);
      ASSERT_EQ(GetViewInfo(control_)->layoutValid, 0);
      edit.edit(control_);
      EXPECT_EQ(FuzzCheck(), "");
      EXPECT_EQ(FuzzSettleAndCompare(), "");
    }
  }
}

/* A control never painted: an edit re-wraps its paragraph, so that the keys find its lines
   (End after a Backspace used to land on the stale line end, past the paragraph's CR). */
TEST_F(FoundFaultTest, KeysAfterAnEditBeforeTheFirstPaintUseCurrentLines) {
  Start(FuzzCodedParams());
  ASSERT_EQ(GetViewInfo(control_)->layoutValid, 0) << "never painted";
  for (char c : std::string("ab c")) SendMessage(control_, WM_CHAR, (BYTE)c, 1);
  SendMessage(control_, WM_CHAR, VK_BACK, 1);
  SendMessage(control_, WM_KEYDOWN, VK_END, 1);
  EXPECT_EQ(SendMessage(control_, VM_GETSEL, 0, 0), MAKELONG(4, 4)) << "before the CR";
  EXPECT_EQ(FuzzCheck(), "");
  EXPECT_EQ(FuzzSettleAndCompare(), "");
}

/* An undo while a full re-layout is pending took the text from under viewTop: every full
   layout from there failed, so no paint could ever lay the window out again. */
TEST_F(FoundFaultTest, AFullLayoutStartsInsideTheDocument) {
  Start(FuzzPlainParams(), 40, 30); /* one line of one or two characters */
  UpdateWindow(control_);
  for (char c : std::string("abcd")) SendMessage(control_, WM_CHAR, (BYTE)c, 1);
  UpdateWindow(control_);
  ASSERT_GT(TextPosColumn(GetViewInfo(control_)->viewTop), 1) << "the window follows the caret";
  MoveWindow(control_, 10, 10, 101, 168, TRUE);
  ASSERT_EQ(GetViewInfo(control_)->layoutValid, 0);
  FuzzClearHeard();
  ASSERT_EQ(SendMessage(control_, VM_UNDO, 0, 0), 0);
  EXPECT_EQ(FuzzParentHeard().notifications, (std::vector<int>{VN_CHANGE, VN_UPDATE}));
  EXPECT_EQ(FuzzCheck(), "");
  EXPECT_EQ(FuzzSettleAndCompare(), "");
}

/* A control reaching out of its parent keeps pixels only where it can be seen. An edit that
   moved rows up from the hidden part moved nothing there, and those rows kept what they
   showed before: ScrollDC did not report them, so the redisplay never repainted them. */
TEST_F(FoundFaultTest, RowsMovedFromTheHiddenPartAreRepainted) {
  Start(FuzzPlainParams());
  ASSERT_EQ(SendMessage(control_, VM_SETTEXT, 0, (LPARAM) "~1~\r\nword \xE1\xE2\xE3 "), 0);
  SetFocus(control_);
  SendMessage(control_, WM_CHAR, '.', 1);
  MoveWindow(control_, 600, 400, 30, 260, TRUE); /* one character a line, the lower part hidden */
  SendMessage(control_, WM_CHAR, 'b', 4);
  SendMessage(control_, WM_CHAR, 0xE8, 4);
  SendMessage(control_, VM_SETSEL, 1, MAKELPARAM(1, 13));
  SendMessage(control_, WM_CHAR, 'a', 1); /* twelve lines go, one comes */
  EXPECT_EQ(FuzzCheck(), "");
  EXPECT_EQ(FuzzSettleAndCompare(), "");
}
