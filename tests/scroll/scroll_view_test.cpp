/*
 * scroll_view_test.cpp - WM_VSCROLL and VM_UPDATESCROLL: which line the window shows, where
 * the thumb stands, which rows were repainted, and that the screen equals a fresh paint.
 */
#include <string.h>

#include "control/messages.h"
#include "layout/scroll.h"
#include "scroll_fixture.h"
#include "store/document.h"
#include "support/oracle.h"
#include "winhost.h"

namespace {

// Scrolls a control holding a known document and compares the window, thumb, notifications and
// painted rows with values worked out by hand. The usual course is SetParagraphs, Show,
// MarkBackground, Scroll: the mark must come after Show has painted and before the scroll, so that
// RepaintedRows sees only what the scroll painted. Show also empties the records, and loops that
// scroll again without it call ClearRecords themselves when they check the notes. kScrolled is the
// note list of a scroll that succeeds in one step, even when the window stays where it was.
const std::vector<int> kScrolled = {VN_VSCROLL};

/* A 12-character paragraph wraps into two lines ("aaaa bbbb " and "cccc"). */
const char kTwoLines[] = "aaaa bbbb cccc";

TEST_F(ScrollTest, CountsAndFindsDisplayLines) {
  SetParagraphs({kTwoLines, "x", "aaaa bbbb cccc dddd eeee"});
  Show();
  EXPECT_EQ(Total(), 6);
  struct Case {
    WORD line;
    WORD status, para, column;
  } cases[] = {{1, 0, 1, 1}, {2, 0, 1, 11}, {3, 0, 2, 1}, {5, 0, 3, 11},
               {0, 0, 3, 21}, {6, 0, 3, 21}, {7, 1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("line " + std::to_string(c.line));
    WORD para = 0, column = 0;
    EXPECT_EQ(LineToPos(View(), control_, c.line, (WORD)View()->wrapWidth, &para, &column),
              c.status);
    EXPECT_EQ(para, c.para);
    EXPECT_EQ(column, c.column);
  }
  Show(3, 11);
  EXPECT_EQ(Top(), 5);
}

TEST_F(ScrollTest, LineCountWrapsEveryMarkedParagraph) {
  std::vector<std::string> doc = NumberedLines(20);
  doc.push_back(kTwoLines);
  SetParagraphs(doc);
  Show();
  /* Paragraphs below the window, marked as an edit leaves them. */
  DocParagraph(View(), 15)->needsWrap = 1;
  DocParagraph(View(), 21)->needsWrap = 1;
  Scroll(SB_LINEDOWN);
  // The flags are checked before Total is called, so it is the scroll that must have cleared them.
  for (WORD p = 1; p <= 21; p++) EXPECT_EQ(DocParagraph(View(), p)->needsWrap, 0) << "paragraph " << p;
  EXPECT_EQ(Total(), 22);
  EXPECT_TRUE(MatchesFreshRender(control_));
}

TEST_F(ScrollTest, OneLineDocumentIgnoresEveryCode) {
  SetParagraphs({"only"});
  Show();
  // Runs through all the scroll codes, from 0 to 8. Position 50 matters only to the thumb codes,
  // and with one line it maps to 50 x 0 / 100 = 0, the line already on top.
  for (WORD code = SB_LINEUP; code <= SB_ENDSCROLL; code++) {
    SCOPED_TRACE("code " + std::to_string(code));
    MarkBackground(control_);
    ClearRecords();
    Scroll(code, 50);
    EXPECT_EQ((TextPos)View()->viewTop, TextPosMake(1, 1));
    EXPECT_EQ(Thumb(), 0);
    EXPECT_EQ(RepaintedRows(control_).rows, "..........");
    EXPECT_EQ(Notes(), kScrolled);
    // In a longer document SB_BOTTOM leads to a second scroll and a second note; here there must
    // be just the one message sent by the test.
    EXPECT_EQ(Sent(WM_VSCROLL), 1);
    EXPECT_TRUE(MatchesFreshRender(control_));
  }
}

TEST_F(ScrollTest, ThumbTrackAndEndScrollNeverMove) {
  SetParagraphs(NumberedLines(30));
  Show();
  for (WORD code : {SB_THUMBTRACK, SB_ENDSCROLL}) {
    SCOPED_TRACE("code " + std::to_string(code));
    MarkBackground(control_);
    Scroll(code, 50);
    EXPECT_EQ(Top(), 1);
    EXPECT_EQ(Thumb(), 0);
    EXPECT_EQ(RepaintedRows(control_).rows, "..........");
  }
  Scroll(SB_THUMBPOSITION, 50); /* the release: 50 x 29 / 100 = 14.5, rounded up */
  EXPECT_EQ(Top(), 16);
  // The thumb does not stay at the 50 where it was dropped: it is set again from the line reached.
  EXPECT_EQ(Thumb(), 52); /* 15 x 100 / 29 = 51.7 */
  EXPECT_TRUE(MatchesFreshRender(control_));
}

TEST_F(ScrollTest, ThumbMapsPercentagesToLines) {
  SetParagraphs(NumberedLines(201));
  Show();
  struct Case {
    WORD position, top;
  } cases[] = {{50, 101}, {1, 3}, {99, 199}, {100, 201}, {0, 1}};
  // The order matters: each position differs from the one before, since a drop at the current
  // place would repaint nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE("thumb " + std::to_string(c.position));
    MarkBackground(control_);
    ClearRecords();
    Scroll(SB_THUMBPOSITION, c.position);
    EXPECT_EQ(Top(), c.top);
    EXPECT_EQ(RowText(1), "L" + std::to_string(c.top));
    EXPECT_EQ(Thumb(), c.position);
    RepaintMap map = RepaintedRows(control_);
    EXPECT_EQ(map.rows, "##########");
    EXPECT_TRUE(map.topMargin && map.bottomMargin);
    EXPECT_EQ(Notes(), kScrolled);
    EXPECT_TRUE(MatchesFreshRender(control_));
  }
}

TEST_F(ScrollTest, TopLineSetsTheThumb) {
  SetParagraphs(NumberedLines(201));
  struct Case {
    WORD top;
    int thumb;
  } cases[] = {{101, 50}, {1, 0}, {2, 1}, {3, 1}, {200, 100}, {201, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE("top " + std::to_string(c.top));
    Show(c.top); /* sends VM_UPDATESCROLL */
    EXPECT_EQ(Thumb(), c.thumb);
    EXPECT_TRUE(MatchesFreshRender(control_));
  }
}

TEST_F(ScrollTest, BottomShowsTheLastLineAloneAndTopComesBack) {
  SetParagraphs(NumberedLines(25));
  Show();
  MarkBackground(control_);
  Scroll(SB_BOTTOM);
  EXPECT_EQ(Top(), 25);
  EXPECT_EQ(View()->viewLines, 1);
  EXPECT_EQ(RowText(1), "L25");
  EXPECT_EQ(Thumb(), 100);
  // Nine rows are now blank, but they held L2 to L10 and have to be erased.
  EXPECT_EQ(RepaintedRows(control_).rows, "##########");
  EXPECT_EQ(Notes(), std::vector<int>({VN_VSCROLL, VN_VSCROLL})); /* the outer and the drop */
  EXPECT_TRUE(MatchesFreshRender(control_));

  Scroll(SB_TOP);
  EXPECT_EQ(Top(), 1);
  EXPECT_EQ(View()->viewLines, 10);
  EXPECT_EQ(Thumb(), 0);
  EXPECT_TRUE(MatchesFreshRender(control_));
}

TEST_F(ScrollTest, DropAtTheCurrentPlaceDoesNothing) {
  SetParagraphs(NumberedLines(30));
  for (WORD top : {1, 16}) {
    SCOPED_TRACE("top " + std::to_string(top));
    Show(top);
    MarkBackground(control_);
    Scroll(SB_THUMBPOSITION, (WORD)Thumb());
    EXPECT_EQ(Top(), top);
    EXPECT_EQ(RepaintedRows(control_).rows, "..........");
    EXPECT_EQ(Notes(), kScrolled);
    EXPECT_TRUE(MatchesFreshRender(control_));
  }
}

TEST_F(ScrollTest, ThumbPastTheRangeFailsAndKeepsTheWindow) {
  SetParagraphs(NumberedLines(30));
  Show(5);
  MarkBackground(control_);
  Scroll(SB_THUMBPOSITION, 150);
  EXPECT_EQ(Notes(), std::vector<int>({VN_VSCROLL, VN_ERROR}));
  EXPECT_EQ(Top(), 5);
  EXPECT_EQ(Thumb(), 14);
  RepaintMap map = RepaintedRows(control_);
  EXPECT_EQ(map.rows, "..........");
  EXPECT_FALSE(map.topMargin || map.bottomMargin);
  EXPECT_TRUE(MatchesFreshRender(control_));
}

/* Line and page steps: where the window ends up, the thumb, and which rows had to be
   painted (the rest moved with ScrollWindow). pageLines is 10. */
struct StepCase {
  const char* label;
  int lines;  /* one-line paragraphs in the document */
  WORD from;  /* the window's first line before */
  WORD code;
  WORD top;   /* the window's first line after */
  WORD shown; /* lines in the window after */
  // One character per window row: '#' was painted, '.' was not.
  const char* rows;
  int thumb;
};

const StepCase kSteps[] = {
    {"line down from the top", 25, 1, SB_LINEDOWN, 2, 10, ".........#", 4},
    {"line up from line 5", 25, 5, SB_LINEUP, 4, 10, "#.........", 13},
    {"line up at line 1", 25, 1, SB_LINEUP, 1, 10, "..........", 0},
    {"line down with the last line on top", 25, 25, SB_LINEDOWN, 25, 1, "..........", 100},
    {"line down past the end shrinks the window", 25, 16, SB_LINEDOWN, 17, 9, ".........#", 67},
    {"line up from the last line refills", 25, 25, SB_LINEUP, 24, 2, "#.........", 96},
    {"page up with the top at line 3", 25, 3, SB_PAGEUP, 1, 10, "##########", 0},
    {"page up from line 10", 25, 10, SB_PAGEUP, 1, 10, "#########.", 0},
    {"page up from line 15", 25, 15, SB_PAGEUP, 6, 10, "#########.", 21},
    {"page up at line 1", 25, 1, SB_PAGEUP, 1, 10, "..........", 0},
    {"page down from the top", 25, 1, SB_PAGEDOWN, 10, 10, ".#########", 38},
    {"page down with the last line on top", 25, 25, SB_PAGEDOWN, 25, 1, "..........", 100},
    {"page down of 12 lines from line 5", 12, 5, SB_PAGEDOWN, 12, 1, "...#######", 100},
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.label; }

class ScrollStepTest : public ScrollTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ScrollStepTest, MovesTheWindowAndRepaintsTheUncoveredRows) {
  const StepCase& c = GetParam();
  SetParagraphs(NumberedLines(c.lines));
  Show(c.from);
  MarkBackground(control_);
  Scroll(c.code);
  EXPECT_EQ(Top(), c.top);
  EXPECT_EQ(View()->viewLines, c.shown);
  EXPECT_EQ(Thumb(), c.thumb);
  RepaintMap map = RepaintedRows(control_);
  EXPECT_EQ(map.rows, c.rows);
  /* Only a full repaint reaches the margins. */
  EXPECT_EQ(map.topMargin, strcmp(c.rows, "##########") == 0);
  EXPECT_EQ(Notes(), kScrolled);
  EXPECT_TRUE(MatchesFreshRender(control_));
}

INSTANTIATE_TEST_SUITE_P(Steps, ScrollStepTest, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepCase>& info) {
                           // Test names may hold only letters, digits and underscores, so blanks
                           // are dropped; the labels must still differ from one another without
                           // them.
                           std::string name;
                           for (const char* p = info.param.label; *p; p++)
                             if (isalnum((unsigned char)*p)) name += *p;
                           return name;
                         });

TEST_F(ScrollTest, RuledLinesAndSelectionFollowTheSteps) {
  SetParagraphs(NumberedLines(40));
  Show(5);
  ASSERT_EQ(SendMessage(control_, VM_SHOWRULES, 1, 0), 0);
  ASSERT_EQ(SendMessage(control_, VM_SETRULECOLOR, 0, RGB(255, 0, 0)), 0);
  UpdateWindow(control_);
  ASSERT_EQ(SendMessage(control_, VM_SETSEL, 0, MAKELPARAM(20, 40)), 0); /* L5 ... L8 */
  ASSERT_NE(View()->sel.active, 0);
  // The top line goes 4, 5, 6, 15, 6, 5. The page down takes the selected lines out of the window
  // and the page up brings them back, so highlight and rules are checked on moved rows as well as
  // on newly painted ones.
  for (WORD code : {SB_LINEUP, SB_LINEDOWN, SB_LINEDOWN, SB_PAGEDOWN, SB_PAGEUP, SB_LINEUP}) {
    SCOPED_TRACE("code " + std::to_string(code));
    Scroll(code);
    EXPECT_TRUE(MatchesFreshRender(control_));
  }
}

TEST_F(ScrollTest, DragSelectionFollowsTheCursor) {
  SetParagraphs(NumberedLines(30));
  Show();
  ViewInfo* view = View();
  view->caret.pos = TextPosMake(2, 1);
  // Set by hand in place of a held mouse button; the caret position above is the fixed end of the
  // selection.
  view->dragging = 1;
  POINT cursor = {90, (int16_t)(4 + 16 * 4 + 8)}; /* right of the text of row 5 */
  // SetCursorPos takes screen coordinates. No mouse message is sent, so the scroll itself has to
  // look up where the cursor is.
  ClientToScreen(control_, &cursor);
  SetCursorPos(cursor.x, cursor.y);
  Scroll(SB_LINEDOWN);
  view->dragging = 0;
  /* The caret went after the last character of "L5", hit on the window before it moved. */
  EXPECT_EQ((TextPos)view->caret.pos, TextPosMake(5, 2));
  EXPECT_EQ(view->caret.atLineEnd, 1);
  ASSERT_EQ(view->sel.active, 1);
  EXPECT_EQ((TextPos)view->sel.start, TextPosMake(2, 1));
  EXPECT_EQ((TextPos)view->sel.end, TextPosMake(5, 3));
  EXPECT_EQ(Top(), 2);
  EXPECT_TRUE(MatchesFreshRender(control_));
}

// The counterpart of the drag test: the cursor is at the same point but dragging is not set. The
// caret stays at (1, 1) even though that line has left the window.
TEST_F(ScrollTest, WithoutDragTheSelectionStays) {
  SetParagraphs(NumberedLines(30));
  Show();
  POINT cursor = {90, (int16_t)(4 + 16 * 4 + 8)};
  ClientToScreen(control_, &cursor);
  SetCursorPos(cursor.x, cursor.y);
  Scroll(SB_PAGEDOWN);
  EXPECT_EQ(View()->sel.active, 0);
  EXPECT_EQ((TextPos)View()->caret.pos, TextPosMake(1, 1));
  EXPECT_TRUE(MatchesFreshRender(control_));
}

TEST_F(ScrollTest, FailedLayoutReportsAnErrorAndRepaintsNothing) {
  SetParagraphs(NumberedLines(30));
  Show();
  for (WORD p = 11; p <= 30; p++) DocParagraph(View(), p)->needsWrap = 1;
  MarkBackground(control_);
  HostFail(HOST_FAIL_GDI, 0, 1000); /* no DC: no paragraph can be wrapped */
  Scroll(SB_PAGEDOWN);
  // The failure is lifted before the checks, so that they are not refused a DC themselves.
  HostFail(HOST_FAIL_GDI, 0, 0);
  EXPECT_EQ(Notes(), std::vector<int>({VN_VSCROLL, VN_ERROR}));
  EXPECT_EQ(RepaintedRows(control_).rows, "..........");
  EXPECT_EQ(Thumb(), 0);
}

/* A control too narrow for any character (wrapWidth 0): every character and every CR is
   a display line of its own, so four paragraphs of 9,000 characters hold 36,004 lines,
   more than a 16-bit signed factor of MulDiv can carry. */
class LongDocumentTest : public ScrollTest {
 protected:
  // The margins take 20 pixels (101 - 81 in the default geometry), which leaves nothing for text.
  int ClientWidth() const override { return 20; }
};

TEST_F(LongDocumentTest, ThumbMapsBeyond32767Lines) {
  std::string text;
  for (int i = 0; i < 4500; i++) text += "a ";
  SetParagraphs({text, text, text, text});
  Show();
  ASSERT_EQ(Total(), 36004);
  Scroll(SB_THUMBPOSITION, 50); /* 50 x 36,003 / 100 = 18,001.5, rounded up */
  EXPECT_EQ(Notes(), kScrolled);
  EXPECT_EQ(Top(), 18003);
  EXPECT_EQ((TextPos)View()->viewTop, TextPosMake(3, 1));
  EXPECT_EQ(Thumb(), 50);
  Scroll(SB_BOTTOM);
  EXPECT_EQ(Top(), 36004);
  // Column 9001 is the CR of the last paragraph, on a line of its own.
  EXPECT_EQ((TextPos)View()->viewTop, TextPosMake(4, 9001));
  EXPECT_EQ(Thumb(), 100);
  Scroll(SB_LINEUP);
  EXPECT_EQ(Thumb(), 100); /* 36,002 x 100 / 36,003 = 99.997 */
  EXPECT_TRUE(MatchesFreshRender(control_));
}

} // namespace
