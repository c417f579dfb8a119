/*
 * delete_test.cpp - the Delete key, VM_CLEAR and the deletion of a selection: runs kept,
 * paragraphs joined where a CR goes, the document's last CR kept, where the caret stands
 * afterwards and what typing there continues. Backspace's own test, which steps left
 * first, is with the keyboard navigation.
 */
#include "control/messages.h"
#include "edit_fixture.h"
#include "winhost.h"

namespace {

const std::vector<int> kChanged = {VN_CHANGE, VN_UPDATE};

struct DeleteCase {
  const char* label;
  std::vector<std::string> doc;
  TextPos start, end; /* a selection; end 0: the Delete key at start without one */
  std::vector<std::string> after;
  TextPos caret;       /* pos afterwards */
  WORD atLineEnd;
  const char* sequence; /* the caret's afterwards */
};

const DeleteCase kDeletes[] = {
    {"a character inside a run", {"abc"}, P(1, 2), 0, {"<1>ac\r"}, P(1, 1), 1, "<1>"},
    {"the only character of a run takes its sequence", {"a<2>b<1>c"}, P(1, 2), 0, {"<1>ac\r"},
     P(1, 1), 1, "<1>"},
    {"the first of a longer run keeps the sequence", {"a<2>bc"}, P(1, 2), 0, {"<1>a<2>c\r"},
     P(1, 1), 1, "<1>"},
    {"a CR joins a paragraph of another sequence", {"a", "<2>b"}, P(1, 2), 0, {"<1>a<2>b\r"},
     P(1, 1), 1, "<1>"},
    {"a CR joins a paragraph of the same sequence", {"a", "b"}, P(1, 2), 0, {"<1>ab\r"}, P(1, 1),
     1, "<1>"},
    {"at column 1", {"<2>ab", "cd"}, P(2, 1), 0, {"<2>ab\r", "<1>d\r"}, P(2, 1), 0, "<2>"},
    {"a selection of a whole first paragraph", {"ab", "<2>cd"}, P(1, 1), P(2, 1), {"<2>cd\r"},
     P(1, 1), 0, "<2>"},
    {"a selection across paragraphs", {"ab", "<2>mid", "<3>xyz"}, P(1, 2), P(3, 2),
     {"<1>a<3>yz\r"}, P(1, 1), 1, "<1>"},
    {"a selection up to the last CR", {"ab", "<2>cd"}, P(1, 2), P(2, 3), {"<1>a<2>\r"}, P(1, 1),
     1, "<1>"},
};

TEST_F(EditTest, DeleteKeyAndSelectionsDeleteKeepingRuns) {
  for (const DeleteCase& c : kDeletes) {
    SCOPED_TRACE(c.label);
    Start(c.doc);
    Place(c.start, c.end);
    ClearRecords();
    Key(VK_DELETE);
    EXPECT_EQ(Doc(), c.after);
    EXPECT_EQ(Value(View()->caret.pos), c.caret);
    EXPECT_EQ(View()->caret.atLineEnd, c.atLineEnd);
    EXPECT_EQ(At(), c.start);
    EXPECT_EQ(CaretSequence(), c.sequence);
    EXPECT_EQ(View()->sel.active, 0);
    EXPECT_EQ(Notes(), kChanged);
    EXPECT_EQ(SendMessage(control_, VM_GETMODIFY, 0, 0), 1);
    EXPECT_EQ(View()->undo.kind, 2);
    EXPECT_EQ(Value(View()->undo.start), c.start);
    EXPECT_TRUE(Settled());
  }
}

TEST_F(EditTest, TheLastCRIsNeverDeleted) {
  Start({"ab", "<2>cd"});
  Caret(P(2, 3));
  ClearRecords();
  Key(VK_DELETE);
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>ab\r", "<2>cd\r"}));
  EXPECT_TRUE(Notes().empty());
  EXPECT_EQ(SendMessage(control_, VM_GETMODIFY, 0, 0), 0);
  EXPECT_EQ(View()->undo.kind, 0);
  EXPECT_TRUE(Settled());
}

/* After deleting a selection that starts at column 5 the caret shows after column 4, and
   typing goes on at column 5 under column 4's sequence. */
TEST_F(EditTest, TypingAfterADeletionContinuesUnderTheSequenceBefore) {
  Start({"abc<2>d<3>efgh"});
  Select(P(1, 5), P(1, 6));
  Key(VK_DELETE);
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>abc<2>d<3>fgh\r"}));
  EXPECT_EQ(Value(View()->caret.pos), P(1, 4));
  EXPECT_EQ(View()->caret.atLineEnd, 1);
  EXPECT_EQ(CaretSequence(), "<2>");
  Char('x');
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>abc<2>dx<3>fgh\r"}));
  EXPECT_EQ(At(), P(1, 6));
  EXPECT_TRUE(Settled());
}

TEST_F(EditTest, ClearDeletesTheSelectionOnly) {
  Start({"abcd"});
  Caret(P(1, 2));
  ClearRecords();
  EXPECT_EQ(SendMessage(control_, VM_CLEAR, 0, 0), 0);
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>abcd\r"}));
  EXPECT_TRUE(Notes().empty());
  Select(P(1, 2), P(1, 4));
  ClearRecords();
  EXPECT_EQ(SendMessage(control_, VM_CLEAR, 0, 0), 0);
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>ad\r"}));
  EXPECT_EQ(Notes(), kChanged);
  EXPECT_TRUE(Settled());
}

TEST_F(EditTest, DeletingTheLinesOfAWrappedParagraphMovesTheRowsBelowUp) {
  Start({"L1", "aaa bb cc ddd ee ffff", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10", "L11"});
  Select(P(2, 8), P(2, 22));
  Key(VK_DELETE);
  EXPECT_EQ(Doc()[1], "<1>aaa bb \r");
  EXPECT_EQ(RowText(3), "L3");
  EXPECT_TRUE(Settled());
}

/* Read-only mode ignores the keys but not the host's messages. */
TEST_F(ReadOnlyEditTest, KeysDoNothingButMessagesEdit) {
  Start({"abcd"});
  Caret(P(1, 3));
  ClearRecords();
  Key(VK_DELETE);
  Char(8);
  Char('x');
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>abcd\r"}));
  EXPECT_TRUE(Notes().empty());
  Select(P(1, 2), P(1, 3));
  EXPECT_EQ(SendMessage(control_, VM_CLEAR, 0, 0), 0);
  EXPECT_EQ(Replace("yz"), 0);
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>ayzcd\r"}));
  EXPECT_TRUE(Settled());
}

} // namespace
