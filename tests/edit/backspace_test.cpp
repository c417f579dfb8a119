/*
 * backspace_test.cpp - Backspace: a step to the left (WM_KEYDOWN VK_LEFT) and Delete
 * (WM_KEYDOWN VK_DELETE), both sent to the control itself; the deletion of the selection
 * when there is one; the join of two paragraphs at column 1; and the undo record that a
 * run of Backspaces builds.
 */
#include "control/messages.h"
#include "edit_fixture.h"

namespace {

struct BackspaceCase {
  const char* label;
  std::vector<std::string> doc;
  TextPos start, end; /* the selection; end 0: the caret at start */
  int presses;
  std::vector<std::string> after;
  TextPos at; /* the caret's effective position afterwards */
  const char* saved;
};

const BackspaceCase kBackspaces[] = {
    {"a character", {"abc"}, P(1, 3), 0, 1, {"<1>ac\r"}, P(1, 2), "<1>b"},
    {"three, saved in document order", {"abcdef"}, P(1, 5), 0, 3, {"<1>aef\r"}, P(1, 2), "<1>bcd"},
    {"at column 1 it joins the paragraph before", {"ab", "<2>cd"}, P(2, 1), 0, 1,
     {"<1>ab<2>cd\r"}, P(1, 3), "<1>\r\n"},
    {"over a paragraph start", {"ab", "cd"}, P(2, 2), 0, 3, {"<1>ad\r"}, P(1, 2), "<1>b\r\nc"},
    {"under two sequences", {"ab<2>cd"}, P(1, 5), 0, 3, {"<1>a<2>\r"}, P(1, 2), "<1>b<2>cd"},
    {"a selection goes without a step left", {"abcdef"}, P(1, 2), P(1, 4), 1, {"<1>adef\r"},
     P(1, 2), "<1>bc"},
};

TEST_F(EditTest, BackspaceDeletesTheCharacterBeforeTheCaret) {
  for (const BackspaceCase& c : kBackspaces) {
    SCOPED_TRACE(c.label);
    Start(c.doc);
    std::vector<std::string> before = Doc();
    Place(c.start, c.end);
    ClearRecords();
    for (int i = 0; i < c.presses; i++) Char(8);
    EXPECT_EQ(Doc(), c.after);
    EXPECT_EQ(At(), c.at);
    EXPECT_EQ(Sent(WM_KEYDOWN), c.end != 0 ? 1 : 2 * c.presses);
    EXPECT_EQ(NoteCount(VN_CHANGE), c.presses);
    EXPECT_EQ(NoteCount(VN_ERROR), 0);
    EXPECT_EQ(Saved(), c.saved);
    EXPECT_TRUE(Settled());
    /* One undo puts everything back where the earliest deleted character stood. */
    EXPECT_EQ(Undo(), 0);
    EXPECT_EQ(Doc(), before);
    EXPECT_EQ(Value(View()->sel.start), c.at);
    EXPECT_TRUE(Settled());
  }
}

TEST_F(EditTest, BackspaceAfterADeletionTakesTheCharacterBeforeTheGap) {
  Start({"abcdefg"});
  Select(P(1, 5), P(1, 6));
  Char(8);
  ASSERT_EQ(View()->caret.atLineEnd, 1); /* shown after d */
  Char(8);
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>abcfg\r"}));
  EXPECT_EQ(At(), P(1, 4));
  EXPECT_TRUE(Settled());
}

TEST_F(EditTest, BackspaceAtTheTopRowScrollsTheParagraphBeforeIntoView) {
  Start(NumberedLines(30));
  Show(5, 1);
  Caret(P(5, 1));
  Char(8);
  EXPECT_EQ(Doc()[3], "<1>L4L5\r");
  EXPECT_EQ(At(), P(4, 3));
  EXPECT_EQ(RowText(1), "L4L5");
  EXPECT_TRUE(Settled());
}

} // namespace
