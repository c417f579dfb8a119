/*
 * window_follow_test.cpp - the window following the caret: one-line scrolls at its
 * edges, the page keys, the jumps that lay it out afresh (Ctrl+Home, Ctrl+End, Home and
 * End landing outside it, an arrow from a caret scrolled away), and a failed layout.
 * Every case ends with the screen equal to a fresh paint of the same state.
 */
#include "control/messages.h"
#include "navigation_fixture.h"
#include "store/document.h"
#include "store/line_table.h"
#include "support/oracle.h"
#include "winhost.h"

namespace {

/* The thumb for a window whose first line is `top` in TallDocument (31 lines). */
int ThumbFor(WORD top) { return MulDiv(top - 1, 100, 30); }

struct FollowCase {
  const char* label;
  WORD topBefore;               /* the window's first line before */
  WORD para, column, atLineEnd; /* the caret before */
  WORD key;
  int mods;
  WORD toPara, toColumn, toAtLineEnd;
  int xPix, row;  /* the system caret after */
  WORD topAfter;  /* the window's first line after */
  int scrolls;    /* WM_VSCROLL the control sent itself */
  int updates;    /* VM_UPDATESCROLL the control sent itself */
  const char* repainted; /* rows repainted (RepaintedRows), or null to skip the check */
};

/* Arrows at the window's edges scroll it by one line and repaint the uncovered row. */
const FollowCase kEdges[] = {
    {"Down from the bottom row onto a wrapped line", 1, 10, 3, 0, VK_DOWN, NONE,
     10, 13, 0, 26, 10, 2, 1, 0, ".........#"},
    {"Right from the bottom row's CR", 2, 10, 15, 0, VK_RIGHT, NONE,
     11, 1, 0, 10, 10, 3, 1, 0, ".........#"},
    {"Right from after the bottom row's end", 1, 10, 10, 1, VK_RIGHT, NONE,
     10, 12, 0, 18, 10, 2, 1, 0, ".........#"},
    {"Up from the top row", 5, 5, 2, 0, VK_UP, NONE, 4, 2, 0, 18, 1, 4, 1, 0, "#........."},
    {"Left from the top row's start onto a wrapped line", 12, 11, 1, 0, VK_LEFT, NONE,
     10, 15, 0, 42, 1, 11, 1, 0, "#........."},
    {"Left from the start of a wrapped line's second row", 11, 10, 11, 0, VK_LEFT, NONE,
     10, 10, 0, 82, 1, 10, 1, 0, "#........."},
    {"Right inside the bottom row does not scroll", 1, 10, 1, 0, VK_RIGHT, NONE,
     10, 2, 0, 18, 10, 1, 0, 0, ".........."},
    {"Down on the document's last line does not scroll", 22, 30, 2, 0, VK_DOWN, NONE,
     30, 2, 0, 18, 10, 22, 0, 0, ".........."},
};

/* The page keys scroll by a page and keep the caret's screen row. */
const FollowCase kPages[] = {
    {"Page Down", 1, 3, 2, 0, VK_NEXT, NONE, 11, 2, 0, 18, 3, 10, 1, 0, nullptr},
    {"Page Down onto a wrapped line's second row", 1, 2, 2, 0, VK_NEXT, NONE,
     10, 12, 0, 18, 2, 10, 1, 0, nullptr},
    {"Page Down from after a wrapped line's end", 2, 10, 10, 1, VK_NEXT, NONE,
     18, 4, 0, 34, 9, 11, 1, 0, nullptr},
    {"Page Up", 10, 11, 2, 0, VK_PRIOR, NONE, 3, 2, 0, 18, 3, 1, 1, 0, nullptr},
    {"Page Up clamps to a shorter line", 10, 11, 4, 0, VK_PRIOR, NONE,
     3, 3, 0, 26, 3, 1, 1, 0, nullptr},
    {"Page Up near the start fills the window from line 1", 3, 5, 2, 0, VK_PRIOR, NONE,
     3, 2, 0, 18, 3, 1, 1, 0, nullptr},
    {"Page Down onto the last page keeps the row within the window", 21, 27, 2, 0, VK_NEXT,
     NONE, 30, 2, 0, 18, 2, 30, 1, 0, nullptr},
    {"Page Down when the window cannot scroll stays on the line", 31, 30, 3, 0, VK_NEXT, NONE,
     30, 3, 0, 26, 1, 31, 1, 0, nullptr},
    {"Page Down from a caret above the window takes the top row", 15, 2, 2, 0, VK_NEXT, NONE,
     23, 2, 0, 18, 1, 24, 1, 0, nullptr},
    {"Ctrl+Page Down is Page Down", 1, 3, 2, 0, VK_NEXT, CTRL, 11, 2, 0, 18, 3, 10, 1, 0, nullptr},
};

/* Jumps and moves from a caret scrolled away lay the window out around the caret. */
const FollowCase kJumps[] = {
    {"Ctrl+End from the top", 1, 1, 1, 0, VK_END, CTRL, 30, 4, 0, 34, 10, 22, 0, 1, nullptr},
    {"Ctrl+Home from the end", 22, 30, 4, 0, VK_HOME, CTRL, 1, 1, 0, 10, 1, 1, 0, 1, nullptr},
    {"Ctrl+End with the end in view", 22, 25, 1, 0, VK_END, CTRL, 30, 4, 0, 34, 10, 22, 0, 0,
     nullptr},
    {"End of a wrapped line above the window", 20, 10, 3, 0, VK_END, NONE,
     10, 10, 1, 90, 1, 10, 0, 1, nullptr},
    {"Home of a wrapped line's row below the window", 1, 10, 13, 0, VK_HOME, NONE,
     10, 11, 0, 10, 10, 2, 0, 1, nullptr},
    {"Down from a caret above the window", 20, 3, 1, 0, VK_DOWN, NONE,
     4, 1, 0, 10, 1, 4, 0, 1, nullptr},
    {"Up from a caret below the window", 1, 20, 2, 0, VK_UP, NONE,
     19, 2, 0, 18, 10, 11, 0, 1, nullptr},
    {"Left at the document's start scrolled away", 15, 1, 1, 0, VK_LEFT, NONE,
     1, 1, 0, 10, 1, 1, 0, 1, nullptr},
    {"Right on the final CR scrolled away", 1, 30, 4, 0, VK_RIGHT, NONE,
     30, 4, 0, 34, 10, 22, 0, 1, nullptr},
    {"Down from just above the window lands inside it", 5, 4, 1, 0, VK_DOWN, NONE,
     5, 1, 0, 10, 1, 5, 0, 0, ".........."},
};

class FollowTest : public NavigationTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(FollowTest, TheWindowFollowsTheCaret) {
  const FollowCase& c = GetParam();
  Load(TallDocument());
  ShowLine(c.topBefore);
  ASSERT_EQ(Top(), c.topBefore);
  Put(c.para, c.column, c.atLineEnd);
  MarkBackground(control_);
  Press(c.key, c.mods);
  ExpectCaret(c.toPara, c.toColumn, c.toAtLineEnd, c.xPix, c.row);
  EXPECT_EQ(Top(), c.topAfter);
  EXPECT_EQ(Thumb(), ThumbFor(c.topAfter));
  EXPECT_EQ(Sent(WM_VSCROLL), c.scrolls);
  EXPECT_EQ(Sent(VM_UPDATESCROLL), c.updates);
  EXPECT_EQ(NoteCount(VN_ERROR), 0);
  if (c.repainted != nullptr) {
    EXPECT_EQ(RepaintedRows(control_).rows, c.repainted);
  }
  EXPECT_TRUE(MatchesFreshRender(control_));
}

std::string CaseName(const ::testing::TestParamInfo<FollowCase>& info) {
  std::string name;
  for (const char* p = info.param.label; *p; p++)
    if (isalnum((unsigned char)*p)) name += *p;
  return name;
}

void PrintTo(const FollowCase& c, std::ostream* out) { *out << c.label; }

INSTANTIATE_TEST_SUITE_P(Edges, FollowTest, ::testing::ValuesIn(kEdges), CaseName);
INSTANTIATE_TEST_SUITE_P(Pages, FollowTest, ::testing::ValuesIn(kPages), CaseName);
INSTANTIATE_TEST_SUITE_P(Jumps, FollowTest, ::testing::ValuesIn(kJumps), CaseName);

TEST_F(NavigationTest, APageKeyTakesTheOffsetOfTheCaretAsStored) {
  /* Paragraph 1 wraps after "aaaa " (columns 1-5, then 6-15); paragraph 9, on the top row
     after a page down, holds ten characters. */
  std::vector<std::string> doc = {"aaaa bbbbbbbbb"};
  for (int i = 2; i <= 20; i++) doc.push_back(i == 9 ? "ccccccccc" : "L" + std::to_string(i));
  Load(doc);
  Put(1, 1);
  Press(VK_END);
  ExpectCaret(1, 5, 1, 50, 1);
  /* After the line's end, but on it: the offset is that of its last character. */
  Press(VK_NEXT);
  ExpectCaret(9, 5, 0, 42, 1);
  EXPECT_EQ(Top(), 10);
  EXPECT_TRUE(MatchesFreshRender(control_));
}

TEST_F(NavigationTest, AFailedLayoutKeepsTheCaretAndTheWindow) {
  Load(TallDocument());
  Put(1, 2);
  /* The last paragraphs marked, as a font change leaves them; without a DC none of them
     can be wrapped again. */
  for (WORD p = 21; p <= 30; p++) DocParagraph(View(), p)->needsWrap = 1;
  HostFail(HOST_FAIL_GDI, 0, 1000);
  Press(VK_END, CTRL);
  HostFail(HOST_FAIL_GDI, 0, 0);
  EXPECT_EQ(NoteCount(VN_ERROR), 1);
  ExpectCaret(1, 2, 0, 18, 1);
  EXPECT_EQ(Top(), 1);
  EXPECT_TRUE(MatchesFreshRender(control_));
  /* The window was left whole: the same key works once DCs can be had again. */
  Press(VK_END, CTRL);
  EXPECT_EQ(NoteCount(VN_ERROR), 0);
  ExpectCaret(30, 4, 0, 34, 10);
  EXPECT_EQ(Top(), 22);
  EXPECT_TRUE(MatchesFreshRender(control_));
}

TEST_F(NavigationTest, DownOntoAParagraphWithoutLinesFailsAndKeepsTheCaret) {
  Load(TallDocument());
  ShowLine(3); /* paragraph 11 on the bottom row */
  Put(11, 2);
  /* Paragraph 12 as a paragraph that was never wrapped: no line to land on. */
  Paragraph* below = DocParagraph(View(), 12);
  DropLinesFrom(&below->lines, 1);
  below->lineCount = 0;
  below->needsWrap = 1;
  ASSERT_EQ(LineCount(&below->lines), 0);
  Press(VK_DOWN);
  EXPECT_EQ(NoteCount(VN_ERROR), 1);
  ExpectCaret(11, 2, 0, 18, 10);
  EXPECT_EQ(Top(), 3);
}

TEST_F(NavigationTest, APageKeyWithoutRowsFailsAndKeepsTheCaret) {
  Load(TallDocument());
  Put(1, 3, 0);
  /* A control never sized has no rows to keep the caret on. */
  View()->pageLines = 0;
  View()->viewLines = 0;
  View()->viewBottom = View()->viewTop;
  Press(VK_NEXT);
  EXPECT_EQ(NoteCount(VN_ERROR), 1);
  EXPECT_EQ((TextPos)View()->caret.pos, TextPosMake(1, 3));
  EXPECT_EQ(View()->caret.atLineEnd, 0);
}

} // namespace
