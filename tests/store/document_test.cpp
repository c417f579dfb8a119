/*
 * The document: creation, locking, paragraphs in and out, positions and indexes, the
 * sequence in effect at a position, line tables, and moving characters between
 * paragraphs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "doc_checker.h"
#include "store/doc_positions.h"
#include "store/document.h"
#include "store/line_table.h"
#include "store/move_chars.h"
#include "store/store_status.h"
#include "store_fixture.h"
#include "winhost.h"

namespace {

// Turns the readable notation into stored bytes, one string for each paragraph. A mark such as
// "<1>" becomes a whole sequence of kEscLen bytes, so "<1>ab\r" takes 6 bytes but counts as 3
// characters.
std::vector<std::string> CodedAll(std::initializer_list<const char*> notation) {
  std::vector<std::string> out;
  for (const char* n : notation)
    out.push_back(Coded(n));
  return out;
}

TEST(DocumentTest, NewDocumentHoldsTheDefaultSequenceAndACR) {
  // Counted outside the inner scope, so that the comparison at the end runs after the view is
  // destroyed and shows that its blocks went with it.
  int blocks = HostGlobalBlocksInUse();
  {
    TestView t;
    ASSERT_EQ(0, DocInit(&t.view, &t.view.escSpec, (const BYTE*)t.defaultEsc.data(),
                         &t.view.tabWidth));
    EXPECT_EQ(&t.view.escSpec, Value(t.view.escSpecPtr));
    EXPECT_EQ(&t.view.tabWidth, Value(t.view.tabWidthPtr));
    EXPECT_EQ(0, t.view.paras.lockCount); /* DocInit leaves everything unlocked */
    ASSERT_EQ(0, LockDocument(&t.view));
    EXPECT_EQ(1, t.view.allLocked);
    EXPECT_EQ(1, ParagraphCount(&t.view));
    EXPECT_EQ(Show(Coded("<0>\r")), Show(t.Bytes(1)));
    EXPECT_EQ(1, ParagraphChars(&t.view, 1));
    // 3 bytes of sequence, the CR, and one LF counted for the paragraph although it is not stored.
    EXPECT_EQ(5, DocTextLength(&t.view));
    EXPECT_EQ(TextPosMake(1, 1), Value(t.view.viewTop));
    EXPECT_EQ(TextPosMake(1, 1), Value(t.view.viewBottom));
    // A new paragraph has no lines yet; the flag says that wrapping is still to be done.
    EXPECT_EQ(1, t.Para(1)->needsWrap);
    EXPECT_EQ(0, t.Para(1)->lineCount);
    EXPECT_EQ(0, LineCount(&t.Para(1)->lines));
    EXPECT_GE(t.Para(1)->text.capacity, kEscLen + 128);
    EXPECT_EQ("", CheckDocument(&t.view));
  }
  EXPECT_EQ(blocks, HostGlobalBlocksInUse());
}

TEST(DocumentTest, NewDocumentWithoutSequencesHoldsTheCRAlone) {
  TestView t(0);
  ASSERT_TRUE(t.Init());
  EXPECT_EQ("\r", t.Bytes(1));
  // The CR and the LF counted with it; there is no sequence to add.
  EXPECT_EQ(2, DocTextLength(&t.view));
  EXPECT_EQ("", CheckDocument(&t.view));
}

// A null default sequence is refused when the view uses sequences, because the first CR would have
// none to govern it. The failed call leaves no paragraph and no block behind.
TEST(DocumentTest, SequencesWithoutADefaultSequenceCannotBeBuilt) {
  int blocks = HostGlobalBlocksInUse();
  TestView t;
  EXPECT_NE(0, DocInit(&t.view, &t.view.escSpec, nullptr, &t.view.tabWidth));
  EXPECT_EQ(0, ParagraphCount(&t.view));
  EXPECT_EQ(blocks, HostGlobalBlocksInUse());
}

TEST(DocumentTest, TextLengthCountsEveryByteAndOneLFPerParagraph) {
  TestView t;
  ASSERT_TRUE(t.Build(CodedAll({"<1>ab\r", "<1>z\r"})));
  // "<1>ab\r" is 6 bytes and "<1>z\r" is 5; with one LF for each paragraph that makes 7 + 6 = 13.
  EXPECT_EQ(13, DocTextLength(&t.view));
}

TEST(DocumentTest, TextLengthSaturatesInsteadOfWrapping) {
  TestView t(0);
  ASSERT_TRUE(t.Build({std::string(33000, 'a') + "\r", std::string(33000, 'b') + "\r"}));
  // Wrapping at 16 bits would give 66,004 - 65,536 = 468, which would pass for a real length.
  EXPECT_EQ(0xFFFF, DocTextLength(&t.view)); /* 66,004 units: more than 16 bits hold */
}

TEST(DocumentTest, InsertAndDeleteParagraphs) {
  int blocks = HostGlobalBlocksInUse();
  {
    TestView t;
    ASSERT_TRUE(t.Build(CodedAll({"<1>a\r", "<1>b\r", "<1>c\r"})));
    // The new paragraph takes number 2 and pushes "b" to 3. It holds no bytes at all, not even a
    // CR, so the document would not pass CheckDocument until it is filled or deleted.
    ASSERT_EQ(0, DocInsertParagraph(&t.view, 2));
    EXPECT_EQ(4, ParagraphCount(&t.view));
    EXPECT_EQ(0, t.Para(2)->text.length); /* new, empty and locked */
    EXPECT_EQ(1, t.Para(2)->text.lockCount);
    EXPECT_EQ(1, t.Para(2)->lines.lockCount);
    EXPECT_EQ(1, t.Para(2)->needsWrap);
    EXPECT_EQ(Show(Coded("<1>b\r")), Show(t.Bytes(3)));
    DocDeleteParagraph(&t.view, 2);
    // Counted when the inserted paragraph is already gone, with three left, so the difference
    // below belongs to the deletion of "c" alone.
    int withFour = HostGlobalBlocksInUse();
    DocDeleteParagraph(&t.view, 0); /* the last */
    EXPECT_EQ(withFour - 2, HostGlobalBlocksInUse()); /* its buffer and its line table */
    EXPECT_EQ(CodedAll({"<1>a\r", "<1>b\r"}), t.All());
    DocDeleteParagraph(&t.view, 7); /* no such paragraph: nothing */
    EXPECT_EQ(2, ParagraphCount(&t.view));
    EXPECT_EQ(0, ParagraphChars(&t.view, 3));
    // Number 0 means the last paragraph to DocDeleteParagraph, but DocParagraph gives null for it.
    EXPECT_EQ(nullptr, DocParagraph(&t.view, 0));
    EXPECT_EQ("", CheckDocument(&t.view));
  }
  EXPECT_EQ(blocks, HostGlobalBlocksInUse());
}

TEST(DocumentTest, LockingTheWholeDocument) {
  TestView t;
  ASSERT_TRUE(t.Build(CodedAll({"<1>a\r", "<1>b\r", "<1>c\r"})));
  // The single unlock that follows must bring the counts back to 0, so this call may not add a
  // second lock.
  EXPECT_EQ(0, DocLockAll(&t.view)); /* already locked: nothing happens */
  UnlockDocument(&t.view);
  EXPECT_EQ(0, t.view.allLocked);
  EXPECT_EQ(0, t.view.paras.lockCount);
  // Three locks succeed and the fourth, for paragraph 2, fails. LockDocument then has to give back
  // the three it took, or their counts would stay at 1.
  HostFail(HOST_FAIL_LOCK, 3, 1); /* the list, paragraph 1's buffer and lines, then fail */
  EXPECT_EQ(1, LockDocument(&t.view));
  HostFail(HOST_FAIL_LOCK, 0, 0);
  EXPECT_EQ(0, t.view.allLocked);
  EXPECT_EQ(0, t.view.paras.lockCount);
  // The paragraphs live in the list's own block, so the list is locked by hand to read their
  // counts, and unlocked again before the whole document is locked.
  ASSERT_EQ(0, BlockArrayLock(&t.view.paras) != nullptr ? 0 : 1);
  for (WORD n = 1; n <= 3; n++) {
    EXPECT_EQ(0, t.Para(n)->text.lockCount) << "paragraph " << n;
    EXPECT_EQ(0, t.Para(n)->lines.lockCount) << "paragraph " << n;
  }
  BlockArrayUnlock(&t.view.paras);
  ASSERT_EQ(0, LockDocument(&t.view));
  EXPECT_EQ("", CheckDocument(&t.view));
}

// An index counts characters from 1 and one LF after each paragraph; sequence bytes are left out.
// Paragraph 1 has 4 characters, so (2, 1) is 4 + 1 + 1 = 6. A position outside the text gives 0,
// which is why indexes start at 1.
TEST(DocumentTest, TextPosToIndex) {
  TestView t;
  ASSERT_TRUE(t.Build(CodedAll({"<1>abc\r", "<2>de\r"}))); /* chars 4 and 3 */
  struct Case {
    WORD para, column, index;
  } cases[] = {{1, 1, 1}, {2, 1, 6}, {2, 3, 8}, {1, 4, 4}, {1, 5, 0}, {3, 1, 0}, {1, 0, 0},
               {0, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("(" + std::to_string(c.para) + ", " + std::to_string(c.column) + ")");
    // The column comes before the paragraph in this call, the other way round from the table and
    // from TextPosMake.
    EXPECT_EQ(c.index, TextPosToIndex(&t.view, c.column, c.para));
  }
}

// The reverse of TextPosToIndex, but not one to one: the index of an LF gives the position of the
// CR before it. The text has 4 + 1 + 3 + 1 = 9 index values, so 9 is the last LF and 10 is outside
// and gives 0.
TEST(DocumentTest, IndexToTextPos) {
  TestView t;
  ASSERT_TRUE(t.Build(CodedAll({"<1>abc\r", "<2>de\r"})));
  struct Case {
    WORD index;
    TextPos pos;
  } cases[] = {
      {1, TextPosMake(1, 1)}, {4, TextPosMake(1, 4)},
      {5, TextPosMake(1, 4)}, /* the LF stands for the CR */
      {6, TextPosMake(2, 1)}, {8, TextPosMake(2, 3)},  {9, TextPosMake(2, 3)},
      {0, TextPosMake(2, 3)}, /* the last character */
      {10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("index " + std::to_string(c.index));
    EXPECT_EQ(c.pos, IndexToTextPos(&t.view, c.index));
  }
}

// The paragraph decides first, and the column only when the paragraphs are equal. The 0xFFFF rows
// need an unsigned comparison: taken as signed, 0xFFFF would be -1 and sort before 1.
TEST(DocumentTest, CompareTextPos) {
  struct Case {
    TextPos a, b;
    int result;
  } cases[] = {
      {TextPosMake(2, 1), TextPosMake(1, 9), 1},
      {TextPosMake(1, 3), TextPosMake(1, 3), 0},
      {TextPosMake(1, 3), TextPosMake(1, 4), -1},
      {TextPosMake(0xFFFF, 1), TextPosMake(1, 1), 1},
      {TextPosMake(1, 0xFFFF), TextPosMake(1, 1), 1},
      {TextPosMake(1, 0xFFFF), TextPosMake(2, 1), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " vs " + std::to_string(c.b));
    EXPECT_EQ(c.result, CompareTextPos(c.a, c.b));
  }
}

// The sequence in effect is that of the character before the position, even across a paragraph
// break. Only (1, 1) has nothing before it and takes the sequence of its own first character.
// Column 4 of paragraph 1 is one past its three characters and still counts, so it gives the CR's
// "<3>".
TEST(DocumentTest, EscapeAtTextPos) {
  TestView t;
  ASSERT_TRUE(t.Build(CodedAll({"<1>a<2>b<3>\r", "<4>z\r"})));
  struct Case {
    WORD para, column;
    const char* sequence; /* null: none */
  } cases[] = {
      {1, 1, "<1>"}, /* the first character's */
      {1, 2, "<1>"}, /* the character before */
      {1, 3, "<2>"}, {1, 4, "<3>"},
      {2, 1, "<3>"}, /* the previous paragraph's CR */
      {2, 2, "<4>"}, {3, 1, nullptr}, {1, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("(" + std::to_string(c.para) + ", " + std::to_string(c.column) + ")");
    const BYTE* esc = EscapeAtTextPos(&t.view, c.column, c.para);
    if (c.sequence == nullptr) {
      EXPECT_EQ(nullptr, esc);
    } else {
      ASSERT_NE(nullptr, esc);
      // The result points at sequence bytes with no terminator of their own, so exactly kEscLen of
      // them are copied.
      EXPECT_EQ(Show(Coded(c.sequence)), Show(std::string((const char*)esc, kEscLen)));
    }
  }
  TestView plain(0);
  ASSERT_TRUE(plain.Build({"ab\r"}));
  EXPECT_EQ(nullptr, EscapeAtTextPos(&plain.view, 2, 1));
}

// Gives each test one paragraph of 9 characters, CR included, with two hand-made lines of 5 and 4.
// No wrapping is involved, so the results follow from these entries alone.
class LineTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(t.Build(CodedAll({"<1>abcdefgh\r"})));
    // Points into the locked paragraph list. These tests add no paragraphs and do not unlock it,
    // so the pointer stays good for the whole test.
    lines = &t.Para(1)->lines;
    const LineEntry entries[] = {{10, 4, 5}, {10, 20, 4}};
    for (const LineEntry& entry : entries)
      ASSERT_EQ(0, BlockArrayInsert(lines, 0, &entry));
  }
  TestView t;
  BlockArray* lines = nullptr;
};

TEST_F(LineTableTest, LineOfColumn) {
  struct Case {
    WORD column, line, firstColumn;
  } cases[] = {{1, 1, 1}, {5, 1, 1}, {6, 2, 6}, {9, 2, 6}, {10, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("column " + std::to_string(c.column));
    // Starts at a value that no case expects, so a result that was never written shows up.
    WORD first = 99;
    EXPECT_EQ(c.line, LineOfColumn(lines, c.column, &first));
    EXPECT_EQ(c.firstColumn, first);
  }
  BlockArray empty = {};
  WORD first = 99;
  EXPECT_EQ(1, LineOfColumn(&empty, 1, &first)); /* column 1 is line 1 even without lines */
  EXPECT_EQ(1, first);
}

TEST_F(LineTableTest, LineCharsOriginAndInfo) {
  EXPECT_EQ(2, LineCount(lines));
  EXPECT_EQ(5, LineChars(lines, 1));
  EXPECT_EQ(4, LineChars(lines, 0)); /* 0: the last line */
  EXPECT_EQ(0, LineChars(lines, 3));
  POINT origin = {0, 0};
  LineOrigin(lines, 2, &origin);
  EXPECT_EQ(10, origin.x);
  EXPECT_EQ(20, origin.y);
  SetLineOrigin(lines, 1, POINT{-1, -1});
  WORD first = 0, chars = 0, isLast = 9;
  ASSERT_EQ(0, LineInfo(lines, 1, &origin, &first, &chars, &isLast));
  EXPECT_EQ(-1, origin.x);
  EXPECT_EQ(-1, origin.y);
  EXPECT_EQ(1, first);
  EXPECT_EQ(5, chars);
  EXPECT_EQ(0, isLast);
  ASSERT_EQ(0, LineInfo(lines, 0, &origin, &first, &chars, &isLast));
  EXPECT_EQ(6, first);
  EXPECT_EQ(1, isLast);
  EXPECT_EQ(1, LineInfo(lines, 3, &origin, &first, &chars, &isLast));
}

TEST_F(LineTableTest, DropLinesFrom) {
  DropLinesFrom(lines, 3); /* beyond: nothing */
  EXPECT_EQ(2, LineCount(lines));
  DropLinesFrom(lines, 2);
  EXPECT_EQ(1, LineCount(lines));
  EXPECT_EQ(5, LineChars(lines, 1));
  DropLinesFrom(lines, 1);
  EXPECT_EQ(0, LineCount(lines));
  DropLinesFrom(lines, 1); /* empty: nothing */
  EXPECT_EQ(0, LineCount(lines));
}

// A count of 0 moves everything from the source column to the paragraph's end, CR included. In the
// row with the run boundary, "b", "c", "d" and the CR leave; "b" was in the middle of a run, so
// "<1>" is written again in front of it. The rows with STORE_BADPOS expect both paragraphs
// unchanged.
TEST(MoveCharsTest, Table) {
  struct Case {
    const char* label;
    std::vector<std::string> before;
    WORD srcPara, srcColumn, n, dstPara, dstColumn;
    int status;
    std::vector<std::string> after;
  } cases[] = {
      {"the rest of a paragraph into an empty one keeps its sequence",
       CodedAll({"<1>Hi\r", ""}), 1, 2, 0, 2, 1, 0, CodedAll({"<1>H", "<1>i\r"})},
      {"a run boundary inside the moved part", CodedAll({"<1>ab<2>cd\r", ""}), 1, 2, 0, 2, 1, 0,
       CodedAll({"<1>a", "<1>b<2>cd\r"})},
      {"from a run start", CodedAll({"<1>ab<2>cd\r", ""}), 1, 3, 0, 2, 1, 0,
       CodedAll({"<1>ab", "<2>cd\r"})},
      {"a whole paragraph from column 1", CodedAll({"<1>ab\r", ""}), 1, 1, 0, 2, 1, 0,
       CodedAll({"", "<1>ab\r"})},
      {"two characters in front of text", CodedAll({"<1>abc\r", "<2>z\r"}), 1, 1, 2, 2, 1, 0,
       CodedAll({"<1>c\r", "<1>ab<2>z\r"})},
      {"joining: the next paragraph onto one without its CR", CodedAll({"<1>ab", "<2>cd\r"}),
       2, 1, 0, 1, 3, 0, CodedAll({"<1>ab<2>cd\r", ""})},
      {"joining equal sequences leaves one run", CodedAll({"<1>ab", "<1>cd\r"}), 2, 1, 0, 1, 3,
       0, CodedAll({"<1>abcd\r", ""})},
      {"a source column beyond the paragraph", CodedAll({"<1>ab\r", ""}), 1, 4, 0, 2, 1,
       STORE_BADPOS, CodedAll({"<1>ab\r", ""})},
      {"a destination column beyond the paragraph", CodedAll({"<1>ab\r", "<2>z\r"}), 1, 1, 1,
       2, 4, STORE_BADPOS, CodedAll({"<1>ab\r", "<2>z\r"})},
      {"the same paragraph", CodedAll({"<1>ab\r"}), 1, 1, 1, 1, 3, STORE_BADPOS,
       CodedAll({"<1>ab\r"})},
      {"no such paragraph", CodedAll({"<1>ab\r"}), 1, 1, 1, 2, 1, STORE_BADPOS,
       CodedAll({"<1>ab\r"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TestView t;
    ASSERT_TRUE(t.Build(c.before));
    EXPECT_EQ(c.status, MoveChars(&t.view, c.srcPara, c.srcColumn, c.n, c.dstPara,
                                  c.dstColumn));
    // Compared in the form Show gives, so that a failure prints readable text in place of raw
    // escape bytes.
    std::vector<std::string> shown, expected;
    for (const std::string& p : t.All())
      shown.push_back(Show(p));
    for (const std::string& p : c.after)
      expected.push_back(Show(p));
    EXPECT_EQ(expected, shown);
    // The checker cannot be used on these results, since some paragraphs end up empty or without a
    // CR. The stored character count is therefore compared with a fresh count of the bytes.
    for (WORD n = 1; n <= ParagraphCount(&t.view); n++) {
      const TextBuffer* text = &t.Para(n)->text;
      EXPECT_EQ(CountChars(text->data, text->length, kEsc, kEscLen), text->chars);
    }
  }
}

TEST(MoveCharsTest, WithoutSequences) {
  TestView t(0);
  ASSERT_TRUE(t.Build({"abc\r", ""}));
  ASSERT_EQ(0, MoveChars(&t.view, 1, 2, 0, 2, 1));
  EXPECT_EQ(std::vector<std::string>({"a", "bc\r"}), t.All());
  EXPECT_EQ(1, t.Para(1)->text.chars);
  EXPECT_EQ(3, t.Para(2)->text.chars);
}

TEST(MoveCharsTest, ADestinationThatCannotGrowLosesNothing) {
  TestView t;
  std::string longText = Coded("<1>") + std::string(300, 'x') + Coded("<2>y\r");
  ASSERT_TRUE(t.Build({longText, ""}));
  // The first two allocations fail, so a second try within the same move fails too. The move needs
  // 307 bytes in the empty paragraph: "<1>", 299 characters, "<2>", "y" and the CR.
  HostFail(HOST_FAIL_ALLOC, 0, 2);
  EXPECT_EQ(STORE_NOMEM, MoveChars(&t.view, 1, 2, 0, 2, 1));
  HostFail(HOST_FAIL_ALLOC, 0, 0);
  // The source must still hold everything: had its characters been deleted before the destination
  // had room, they would be lost.
  EXPECT_EQ(Show(longText), Show(t.Bytes(1)));
  EXPECT_EQ("", t.Bytes(2));
}

} // namespace
