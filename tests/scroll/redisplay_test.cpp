/*
 * redisplay_test.cpp - the screen after an edit: which rows RedisplayEdit moved and which
 * it repainted on each of its paths, what it told the parent and itself, and that the
 * result equals a fresh paint of the edited document.
 *
 * A line holds at most ten 8-pixel characters; x of column c on a line starting at column 1
 * is 10 + 8 (c - 1).
 */
#include "control/messages.h"
#include "display/redisplay.h"
#include "scroll_fixture.h"
#include "store/document.h"
#include "support/oracle.h"
#include "winhost.h"

namespace {

/* Rows 1 ... 10 of the window from the top of this document: L1; "ab cd"; "aaa bb cc "
   and "dd"; "aaa bb cc " and "dd ee ffff"; L5 ... L8. */
std::vector<std::string> WrappedDocument() {
  std::vector<std::string> doc = {"L1", "ab cd", "aaa bb cc dd", "aaa bb cc dd ee ffff"};
  for (int i = 5; i <= 14; i++) doc.push_back("L" + std::to_string(i));
  return doc;
}

/* Thirty one-line paragraphs L1 ... L30, with one of them replaced. */
std::vector<std::string> Numbered(int replaced = 0, const std::string& text = "") {
  std::vector<std::string> doc = NumberedLines(30);
  if (replaced > 0) doc[replaced - 1] = text;
  return doc;
}

TEST_F(ScrollTest, SnapshotRecordsEveryVisibleRow) {
  SetParagraphs(WrappedDocument());
  Show();
  SnapRow rows[10];
  ASSERT_EQ(SnapshotViewLines(View(), rows), 10);
  const SnapRow expected[] = {{1, 1, 3},  {2, 1, 6},  {3, 1, 10}, {3, 11, 3}, {4, 1, 10},
                              {4, 11, 11}, {5, 1, 3}, {6, 1, 3},  {7, 1, 3},  {8, 1, 3}};
  for (int k = 0; k < 10; k++) {
    SCOPED_TRACE("row " + std::to_string(k + 1));
    EXPECT_EQ(rows[k].para, expected[k].para);
    EXPECT_EQ(rows[k].col, expected[k].col);
    EXPECT_EQ(rows[k].chars, expected[k].chars);
  }
  Show(3, 11);
  ASSERT_EQ(SnapshotViewLines(View(), rows), 10);
  EXPECT_EQ(rows[0].para, 3);
  EXPECT_EQ(rows[0].col, 11);
  EXPECT_EQ(rows[1].para, 4);
}

enum EditKind { TYPE, INSERT, DELETE };

struct EditCase {
  const char* label;
  std::vector<std::string> doc;
  WORD topPara, topColumn; /* the window's first line before the edit */
  EditKind kind;
  WORD para, column;       /* where the edit starts */
  std::string text;        /* typed: its one character ('\r' = Enter); inserted: the stream */
  WORD repeat;             /* typed: how many times */
  TextPos end;             /* deleted: the position after the range */
  const char* rows;        /* rows repainted */
  int fromX;               /* where a '>' row was erased from; -1 without one */
  int updates;             /* VN_UPDATE notifications */
  int scrollUpdates;       /* VM_UPDATESCROLL sent to the control */
  WORD top;                /* the window's first line afterwards */
};

const EditCase kEdits[] = {
    /* One paragraph, same number of lines. */
    {"typing in a line redraws its right part", WrappedDocument(), 1, 1, TYPE, 2, 4, "x", 1, 0,
     ".>........", 26, 1, 0, 1},
    {"a word moving to the next line redraws both rows", WrappedDocument(), 1, 1, TYPE, 3, 6, "x",
     1, 0, "..>#......", 42, 1, 0, 1},
    {"a blank joining the previous line redraws that line only",
     {"L1", "aaaa bbb cc", "L3", "L4"}, 1, 1, TYPE, 2, 10, " ", 1, 0, ".>........", 74, 1, 0, 1},
    {"a change cascading through three lines",
     {"L1", "aaa bb cc dd ee ff gg", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10", "L11"}, 1, 1,
     TYPE, 2, 6, "x", 1, 0, ".>##......", 42, 1, 0, 1},
    {"deleting one character in a line", WrappedDocument(), 1, 1, DELETE, 2, 4, "", 0,
     TextPosMake(2, 5), ".>........", 26, 1, 0, 1},
    {"a deletion moving the character before it to the next line",
     {"L1", "aaaa b ccccc ddd", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10", "L11"}, 1, 1,
     DELETE, 2, 7, "", 0, TextPosMake(2, 9), ".##.......", -1, 1, 0, 1},
    {"deleting the end of the last row", Numbered(10, "aaa bb cc dddddd"), 1, 1, DELETE, 10, 8,
     "", 0, TextPosMake(10, 11), ".........>", 58, 1, 0, 1},
    /* One paragraph gaining or losing a line. */
    {"a paragraph one line longer moves the rows below down", WrappedDocument(), 1, 1, TYPE, 4,
     13, "x", 1, 0, ".....>#...", 18, 1, 0, 1},
    {"a paragraph one line shorter moves the rows below up",
     {"L1", "aaa bb cc ddd ee ffff", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10", "L11", "L12"},
     1, 1, DELETE, 2, 13, "", 0, TextPosMake(2, 14), "..>......#", 18, 1, 0, 1},
    {"the last row's paragraph growing past the window", Numbered(10, "aaa bb ccc"), 1, 1, TYPE,
     10, 2, "x", 1, 0, ".........#", -1, 1, 0, 1},
    /* Paragraph breaks. */
    {"Enter in the middle of a line", WrappedDocument(), 1, 1, TYPE, 2, 4, "\r", 1, 0,
     ".>#.......", 26, 1, 0, 1},
    {"Enter at the start of a paragraph", WrappedDocument(), 1, 1, TYPE, 3, 1, "\r", 1, 0,
     "..###.....", -1, 1, 0, 1},
    {"Enter at the start of a wrapped line", WrappedDocument(), 1, 1, TYPE, 3, 11, "\r", 1, 0,
     "..........", -1, 0, 0, 1},
    {"Enter where a word too wide for its line was broken", {"L1", "qqqqqqqqq<2>wiz", "L3", "L4",
     "L5", "L6", "L7", "L8", "L9", "L10", "L11"}, 1, 1, TYPE, 2, 11, "\r", 1, 0, ".>##......",
     82, 1, 0, 1},
    {"Enter twice pushing the next paragraph out", Numbered(), 1, 1, TYPE, 8, 2, "\r", 2, 0,
     ".......###", -1, 1, 0, 1},
    {"Enter in a paragraph whose next one is below the window", Numbered(9, "aaa bb cc dd"), 1, 1,
     TYPE, 9, 3, "\r", 1, 0, "........>#", 18, 1, 0, 1},
    {"characters and a break repaint to the bottom", WrappedDocument(), 1, 1, INSERT, 2, 4,
     "x\r\ny", 0, 0, ".>########", 26, 1, 0, 1},
    {"joining two paragraphs moves the rows below up", {"L1", "ab", "cd", "L4", "L5", "L6", "L7",
     "L8", "L9", "L10", "L11", "L12"}, 1, 1, DELETE, 2, 3, "", 0, TextPosMake(3, 1), ".>.......#",
     18, 1, 0, 1},
    {"deleting an empty paragraph moves the rows below up", {"L1", "", "L3", "L4", "L5", "L6",
     "L7", "L8", "L9", "L10", "L11", "L12"}, 1, 1, DELETE, 2, 1, "", 0, TextPosMake(3, 1),
     ".#.......#", -1, 1, 0, 1},
    {"deleting across a break with characters", {"L1", "ab", "cd", "L4", "L5", "L6", "L7", "L8",
     "L9", "L10", "L11", "L12"}, 1, 1, DELETE, 2, 2, "", 0, TextPosMake(3, 2), ".#########", -1, 1,
     0, 1},
    /* The window moves. */
    {"inserting paragraphs at the bottom row", Numbered(), 1, 1, INSERT, 10, 4, "x\r\ny\r\nz", 0, 0,
     ".......>##", 26, 1, 1, 3},
    {"inserting so many paragraphs that no old row stays", Numbered(), 1, 1, INSERT, 2, 3,
     "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj\r\nk\r\nl\r\nm\r\nn\r\no\r\np", 0, 0,
     "##########", -1, 1, 1, 8},
    {"inserting above the window", Numbered(), 11, 1, INSERT, 2, 3, "xyz", 0, 0, "##########", -1,
     1, 1, 2},
    {"inserting below the window", Numbered(), 1, 1, INSERT, 20, 3, "xyz", 0, 0, "##########", -1,
     1, 1, 11},
    {"deleting above the window", Numbered(), 11, 1, DELETE, 2, 1, "", 0, TextPosMake(2, 2),
     "##########", -1, 1, 1, 2},
    {"re-wrapping moves the first line's start back", Numbered(1, "aaaa dddddd eeee"), 1, 6, TYPE,
     1, 9, " ", 1, 0, "#........#", -1, 1, 0, 2},
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.label; }

class RedisplayTest : public ScrollTest, public ::testing::WithParamInterface<EditCase> {
 protected:
  WORD Edit(const EditCase& c) {
    switch (c.kind) {
      case TYPE: return Type(c.para, c.column, c.text[0], c.repeat);
      case INSERT: return Insert(c.para, c.column, c.text);
      case DELETE: return Delete(TextPosMake(c.para, c.column), c.end);
    }
    return 1;
  }
};

TEST_P(RedisplayTest, RepaintsOnlyWhatChanged) {
  const EditCase& c = GetParam();
  SetParagraphs(c.doc);
  Show(c.topPara, c.topColumn);
  int thumb = GetScrollPos(control_, SB_VERT);
  MarkBackground(control_);
  ASSERT_EQ(Edit(c), 0);
  RepaintMap map = RepaintedRows(control_);
  EXPECT_EQ(map.rows, c.rows);
  if (c.fromX >= 0) {
    EXPECT_EQ(map.fromX[strchr(c.rows, '>') - c.rows], c.fromX);
  }
  EXPECT_EQ(map.topMargin, c.scrollUpdates != 0 && strcmp(c.rows, "##########") == 0);
  EXPECT_EQ(NoteCount(VN_UPDATE), c.updates);
  EXPECT_EQ(Notes().size(), (size_t)c.updates); /* nothing but VN_UPDATE */
  EXPECT_EQ(Sent(VM_UPDATESCROLL), c.scrollUpdates);
  if (c.scrollUpdates == 0) {
    EXPECT_EQ(GetScrollPos(control_, SB_VERT), thumb);
  }
  EXPECT_EQ(Top(), c.top);
  EXPECT_TRUE(MatchesFreshRender(control_));
}

INSTANTIATE_TEST_SUITE_P(Paths, RedisplayTest, ::testing::ValuesIn(kEdits),
                         [](const ::testing::TestParamInfo<EditCase>& info) {
                           std::string name;
                           for (const char* p = info.param.label; *p; p++)
                             if (isalnum((unsigned char)*p)) name += *p;
                           return name;
                         });

TEST_F(ScrollTest, EnterAtAWrapPointSplitsWithoutRepainting) {
  SetParagraphs(WrappedDocument());
  Show();
  MarkBackground(control_);
  ASSERT_EQ(Type(3, 11, '\r'), 0);
  EXPECT_EQ(ParagraphCount(View()), 15);
  EXPECT_EQ(RowText(3), "aaa bb cc ");
  EXPECT_EQ(RowText(4), "dd");
  EXPECT_EQ(View()->viewLines, 10);
  EXPECT_TRUE(Notes().empty());
  EXPECT_TRUE(MatchesFreshRender(control_));
}

TEST_F(ScrollTest, WindowFollowsParagraphsInsertedAtTheBottom) {
  SetParagraphs(Numbered());
  Show();
  ASSERT_EQ(Insert(10, 4, "x\r\ny\r\nz"), 0);
  EXPECT_EQ(RowText(8), "L10x");
  EXPECT_EQ(RowText(10), "z");
  EXPECT_EQ(Thumb(), 6); /* line 3 of 32: 2 x 100 / 31 */
  EXPECT_TRUE(MatchesFreshRender(control_));
}

TEST_F(ScrollTest, RepeatedTypingKeepsTheScreenExact) {
  SetParagraphs(WrappedDocument());
  Show();
  const char typed[] = "a quick brown fox jumps over";
  for (int i = 0; typed[i] != 0; i++) {
    SCOPED_TRACE("character " + std::to_string(i));
    ASSERT_EQ(Type(4, (WORD)(12 + i), typed[i]), 0);
    ASSERT_TRUE(MatchesFreshRender(control_));
  }
  for (int i = 0; typed[i] != 0; i++) {
    SCOPED_TRACE("deletion " + std::to_string(i));
    ASSERT_EQ(Delete(TextPosMake(4, 12), TextPosMake(4, 13)), 0);
    ASSERT_TRUE(MatchesFreshRender(control_));
  }
}

/* A DC refused at any point of an edit that moves rows (the paragraph grows by a line, or
   shrinks by one): the edit reports its failure, or the screen ends up exact once the paint
   the message loop delivers next is done, since rows that cannot be moved or drawn are left
   invalid or repainted instead. */
TEST_F(ScrollTest, ARefusedDCAnywhereInAnEditLeavesAnExactScreenOrAFailure) {
  int exact = 0;
  for (int after = 0; after < 40; after++) {
    for (int grow = 0; grow <= 1; grow++) {
      SCOPED_TRACE("DC " + std::to_string(after + 1) + (grow ? " typing" : " deleting"));
      SetParagraphs(grow ? WrappedDocument()
                         : std::vector<std::string>{"L1", "aaa bb cc ddd ee ffff", "L3", "L4",
                                                    "L5", "L6", "L7", "L8", "L9", "L10"});
      Show();
      HostFail(HOST_FAIL_GDI, after, 1);
      WORD status = grow ? Type(4, 13, 'x') : Delete(TextPosMake(2, 13), TextPosMake(2, 14));
      HostFail(HOST_FAIL_GDI, 0, 0);
      UpdateWindow(control_); /* what the message loop does next */
      if (status == 0) {
        EXPECT_TRUE(MatchesFreshRender(control_));
        exact++;
      } else {
        EXPECT_EQ(status, 1);
      }
    }
  }
  EXPECT_GT(exact, 0);
}

TEST_F(ScrollTest, RedisplayFailsWhenTheLayoutFails) {
  SetParagraphs(WrappedDocument());
  Show();
  HostFail(HOST_FAIL_GDI, 0, 1000); /* the edited paragraph cannot be wrapped again */
  WORD status = Type(2, 4, 'x');
  HostFail(HOST_FAIL_GDI, 0, 0);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(NoteCount(VN_UPDATE), 0);
}

} // namespace
