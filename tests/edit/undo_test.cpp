/*
 * undo_test.cpp - the undo record and the undo command: each kind of edit undone and
 * redone with what is selected afterwards, continued deletions saved in document order
 * with no repeated sequence where the pieces meet, VM_CANUNDO, and the cases where an
 * edit must leave the record alone.
 *
 * Backspace is Left then Delete; its deletions are made here by placing the caret one
 * character to the left and pressing Delete, which is what reaches the record.
 */
#include "control/messages.h"
#include "edit_fixture.h"
#include "winhost.h"

namespace {

struct EditStep {
  const char* label;
  std::vector<std::string> doc;
  TextPos start, end;  /* the selection before the edit; end 0: the caret at start */
  int kind;            /* 0: typed text, 1: VM_REPLACESEL, 2: Delete key */
  const char* text;
  std::vector<std::string> after;
};

const EditStep kSteps[] = {
    {"typing", {"ab"}, P(1, 2), 0, 0, "xyz", {"<1>axyzb\r"}},
    {"Enter", {"ab"}, P(1, 2), 0, 0, "\r", {"<1>a\r", "<1>b\r"}},
    {"a stream of paragraphs and sequences", {"ab", "<2>cd"}, P(1, 2), 0, 1, "<3>p\r\nq<2>r",
     {"<1>a<3>p\r", "<3>q<2>r<1>b\r", "<2>cd\r"}},
    {"a selection across paragraphs", {"ab", "<2>cd", "<3>ef"}, P(1, 2), P(3, 2), 2, "",
     {"<1>a<3>f\r"}},
    {"a selection replaced by a stream", {"abcd"}, P(1, 2), P(1, 4), 1, "<2>x",
     {"<1>a<2>x<1>d\r"}},
};

TEST_F(EditTest, EachKindOfEditIsUndoneAndRedone) {
  for (const EditStep& c : kSteps) {
    SCOPED_TRACE(c.label);
    Start(c.doc);
    std::vector<std::string> before = Doc();
    Place(c.start, c.end);
    if (c.kind == 0) TypeText(c.text);
    if (c.kind == 1) {
      ASSERT_EQ(Replace(c.text), 0);
    }
    if (c.kind == 2) Key(VK_DELETE);
    ASSERT_EQ(Doc(), c.after);
    bool inserted = c.kind != 2;
    for (int round = 0; round < 2; round++) {
      SCOPED_TRACE(round == 0 ? "undone" : "undone again after the redo");
      ClearRecords();
      EXPECT_EQ(Undo(), 0);
      /* A replaced selection comes back only with the second undo: one level. */
      if (c.kind == 1 && c.end != 0) {
        EXPECT_EQ(Doc(), std::vector<std::string>({"<1>ad\r"}));
      } else {
        EXPECT_EQ(Doc(), before);
      }
      EXPECT_EQ(Notes(), std::vector<int>({VN_CHANGE, VN_UPDATE}));
      EXPECT_EQ(CanUndo(), 1);
      /* Undoing a deletion selects the text put back; undoing an insertion selects
         nothing and leaves the caret where the text was. */
      EXPECT_EQ(View()->sel.active, inserted ? 0 : 1);
      if (!inserted) {
        EXPECT_EQ(Value(View()->sel.start), c.start);
        EXPECT_EQ(Value(View()->sel.end), c.end);
      } else {
        EXPECT_EQ(At(), c.start);
      }
      EXPECT_TRUE(Settled());
      ClearRecords();
      EXPECT_EQ(Undo(), 0);
      EXPECT_EQ(Doc(), c.after);
      EXPECT_TRUE(Settled());
    }
  }
}

TEST_F(EditTest, UndoingTypingSelectsItWhenRedone) {
  Start({"ab"});
  Caret(P(1, 2));
  TypeText("abc");
  EXPECT_EQ(Undo(), 0);
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>ab\r"}));
  EXPECT_EQ(Saved(), "<1>abc");
  EXPECT_EQ(CanUndo(), 1);
  EXPECT_EQ(Undo(), 0);
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>aabcb\r"}));
  EXPECT_EQ(SendMessage(control_, VM_GETSEL, 0, 0), MAKELRESULT(2, 5));
  EXPECT_TRUE(Settled());
}

struct ContinuedCase {
  const char* label;
  std::vector<std::string> doc;
  std::vector<TextPos> deletes; /* the caret before each Delete */
  std::vector<std::string> after;
  const char* saved;
  TextPos selStart, selEnd; /* selected by the undo */
};

const ContinuedCase kContinued[] = {
    {"Delete three times at one place", {"abcdef"}, {P(1, 2), P(1, 2), P(1, 2)}, {"<1>aef\r"},
     "<1>bcd", P(1, 2), P(1, 5)},
    {"Backspace three times", {"abcdef"}, {P(1, 4), P(1, 3), P(1, 2)}, {"<1>aef\r"}, "<1>bcd",
     P(1, 2), P(1, 5)},
    {"Delete on, under the same sequence and then another", {"abc<2>de"},
     {P(1, 2), P(1, 2), P(1, 2)}, {"<1>a<2>e\r"}, "<1>bc<2>d", P(1, 2), P(1, 5)},
    {"Backspace back, under another sequence and then the same", {"ab<2>cd"},
     {P(1, 4), P(1, 3), P(1, 2)}, {"<1>a<2>\r"}, "<1>b<2>cd", P(1, 2), P(1, 5)},
    {"Backspace at column 1 saves the CR", {"ab", "cd"}, {P(1, 3)}, {"<1>abcd\r"}, "<1>\r\n",
     P(1, 3), P(2, 1)},
    {"Backspace over a paragraph start", {"ab", "cd"}, {P(2, 1), P(1, 3), P(1, 2)},
     {"<1>ad\r"}, "<1>b\r\nc", P(1, 2), P(2, 2)},
    {"Delete on over a paragraph end", {"ab", "<2>cd"}, {P(1, 2), P(1, 2), P(1, 2)},
     {"<1>a<2>d\r"}, "<1>b\r\n<2>c", P(1, 2), P(2, 2)},
};

TEST_F(EditTest, ContinuedDeletionsAreSavedInDocumentOrder) {
  for (const ContinuedCase& c : kContinued) {
    SCOPED_TRACE(c.label);
    Start(c.doc);
    std::vector<std::string> before = Doc();
    for (TextPos at : c.deletes) {
      Caret(at);
      Key(VK_DELETE);
    }
    EXPECT_EQ(Doc(), c.after);
    EXPECT_EQ(Saved(), c.saved);
    EXPECT_EQ(Undo(), 0);
    EXPECT_EQ(Doc(), before);
    EXPECT_EQ(Value(View()->sel.start), c.selStart);
    EXPECT_EQ(Value(View()->sel.end), c.selEnd);
    EXPECT_TRUE(Settled());
  }
}

TEST_F(EditTest, TypingAfterADeletionIsUndoneAlone) {
  Start({"abcdef"});
  Select(P(1, 2), P(1, 4));
  Key(VK_DELETE);
  Char('x');
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>axdef\r"}));
  EXPECT_EQ(Undo(), 0);
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>adef\r"}));
  EXPECT_TRUE(Settled());
}

/* A deletion at column 1 is continued backwards by deleting the CR before it; one further
   along the paragraph is not, and undoing the CR must not carry its text to column 1. */
TEST_F(EditTest, ACRBeforeAnUnrelatedDeletionStartsANewRecord) {
  Start({"ab", "cdefgh"});
  Caret(P(2, 5));
  Key(VK_DELETE);
  Caret(P(1, 3));
  Key(VK_DELETE);
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>abcdefh\r"}));
  EXPECT_EQ(Saved(), "<1>\r\n");
  EXPECT_EQ(Undo(), 0);
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>ab\r", "<1>cdefh\r"}));
  EXPECT_TRUE(Settled());
}

/* A range that ends with a paragraph's CR continues a deletion that began at column 1 of
   the next paragraph; one that goes on into that paragraph does not, even from a CR. */
TEST_F(EditTest, ADeletionEndingWhereTheLastOneBeganContinuesIt) {
  const struct { const char* label; TextPos start, end; std::vector<std::string> after;
                 const char* saved; std::vector<std::string> undone; } rows[] = {
      {"a selection up to the paragraph's end", P(1, 2), P(2, 1), {"<1>acd\r"}, "<1>b\r\nx",
       {"<1>ab\r", "<1>xcd\r"}},
      {"a selection from the CR into the paragraph", P(1, 3), P(2, 2), {"<1>abd\r"},
       "<1>\r\n<1>c", {"<1>ab\r", "<1>cd\r"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    Start({"ab", "xcd"});
    Caret(P(2, 1));
    Key(VK_DELETE);
    Select(row.start, row.end);
    Key(VK_DELETE);
    EXPECT_EQ(Doc(), row.after);
    EXPECT_EQ(Saved(), row.saved);
    EXPECT_EQ(Undo(), 0);
    EXPECT_EQ(Doc(), row.undone);
    EXPECT_TRUE(Settled());
  }
}

/* Undo takes back the recorded edit only: a selection elsewhere is dropped, not deleted,
   and the text goes back where it was. */
TEST_F(EditTest, UndoLeavesASelectedTextAlone) {
  Start({"abcdef", "ghij"});
  Caret(P(1, 2));
  Key(VK_DELETE);
  Select(P(2, 1), P(2, 3));
  ClearRecords();
  EXPECT_EQ(Undo(), 0);
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>abcdef\r", "<1>ghij\r"}));
  EXPECT_EQ(Sent(VM_CLEAR), 1);
  EXPECT_EQ(Value(View()->sel.start), P(1, 2));
  EXPECT_EQ(Value(View()->sel.end), P(1, 3));
  EXPECT_TRUE(Settled());
}

/* An empty insertion adds nothing to undo: a selection replaced by nothing comes back
   with one undo, and typing before it goes on extending its record. */
TEST_F(EditTest, AnEmptyInsertionLeavesTheRecordAlone) {
  Start({"abcde"});
  Select(P(1, 2), P(1, 4));
  EXPECT_EQ(Replace(""), 0);
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>ade\r"}));
  EXPECT_EQ(View()->undo.kind, 2);
  EXPECT_EQ(Saved(), "<1>bc");
  EXPECT_EQ(Undo(), 0);
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>abcde\r"}));
  Caret(P(1, 1));
  Char('x');
  EXPECT_EQ(Replace(""), 0);
  Char('y');
  EXPECT_EQ(Value(View()->undo.start), P(1, 1));
  EXPECT_EQ(Value(View()->undo.end), P(1, 3));
  EXPECT_EQ(Undo(), 0);
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>abcde\r"}));
  EXPECT_TRUE(Settled());
}

TEST_F(EditTest, NothingToUndoAfterSetText) {
  Start({"ab"});
  Char('x');
  ASSERT_EQ(CanUndo(), 1);
  std::string text = Coded("<1>new");
  ASSERT_EQ(SendMessage(control_, VM_SETTEXT, 0, (LPARAM)text.c_str()), 0);
  UpdateWindow(control_);
  EXPECT_EQ(CanUndo(), 0);
  ClearRecords();
  EXPECT_EQ(Undo(), 0);
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>new\r"}));
  EXPECT_TRUE(Notes().empty());
}

/* A VM_SETTEXT that fails keeps the former text, caret and record: the edit before it can
   still be undone. */
TEST_F(EditTest, AFailedSetTextKeepsTheUndoRecord) {
  Start({"ab"});
  Caret(P(1, 2));
  Char('x');
  std::string bad = Coded("new<2>");
  EXPECT_EQ(SendMessage(control_, VM_SETTEXT, 0, (LPARAM)bad.c_str()), 1);
  EXPECT_EQ(At(), P(1, 3));
  EXPECT_EQ(CanUndo(), 1);
  EXPECT_EQ(Undo(), 0);
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>ab\r"}));
  EXPECT_TRUE(Settled());
}

TEST_F(ReadOnlyEditTest, CanUndoSaysNoButUndoWorks) {
  Start({"ab"});
  Caret(P(1, 2));
  ASSERT_EQ(Replace("x"), 0);
  EXPECT_EQ(View()->undo.kind, 1);
  EXPECT_EQ(CanUndo(), 0);
  EXPECT_EQ(Undo(), 0);
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>ab\r"}));
  EXPECT_TRUE(Settled());
}

TEST_F(PlainEditTest, ContinuedDeletionsJoinWithoutSequences) {
  Start({"abcdef", "gh"});
  for (TextPos at : {P(1, 4), P(1, 3), P(1, 2)}) {
    Caret(at);
    Key(VK_DELETE);
  }
  Caret(P(1, 2));
  Key(VK_DELETE);
  Key(VK_DELETE);
  EXPECT_EQ(Doc(), std::vector<std::string>({"a\r", "gh\r"}));
  EXPECT_EQ(Saved(), "bcdef");
  EXPECT_EQ(Undo(), 0);
  EXPECT_EQ(Doc(), std::vector<std::string>({"abcdef\r", "gh\r"}));
  EXPECT_TRUE(Settled());
}

} // namespace
