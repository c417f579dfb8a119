/*
 * Range deletion: runs kept and merged, paragraphs joined where a CR goes, the document's
 * last CR kept, the extent handed to the redisplay, refused ranges, and memory running
 * out for a join.
 */
#include <gtest/gtest.h>

#include <vector>

#include "doc_checker.h"
#include "store/range_delete.h"
#include "store_fixture.h"
#include "winhost.h"

namespace {

// Paragraphs and columns count from 1, and a column counts characters only: in "<1>a<2>b\r" column
// 2 is b and column 3 is the CR.
TextPos P(WORD para, WORD column) {
  return TextPosMake(para, column);
}

std::vector<std::string> Expand(const std::vector<const char*>& notation) {
  std::vector<std::string> out;
  for (const char* n : notation) out.push_back(Coded(n));
  return out;
}

// Turns bytes back into the notation, so a failed comparison prints <1> and \r instead of raw
// control bytes.
std::vector<std::string> Shown(const std::vector<std::string>& paragraphs) {
  std::vector<std::string> out;
  for (const std::string& p : paragraphs) out.push_back(Show(p));
  return out;
}

struct DeleteCase {
  const char* label;
  std::vector<const char*> before;
  TextPos start, last; /* inclusive */
  std::vector<const char*> after;
  // breaks counts the CRs taken out; a final CR that is kept is not among them. count is no total
  // over the paragraphs: "across three paragraphs" removes b, mid and x and still expects 1.
  WORD breaks, count;
  std::vector<WORD> needsWrap; /* per paragraph afterwards */
};

// In the row that merges equal runs, column 3 is x. Once x is gone, ab and y both stand under <1>,
// so the second <1> goes too and the single run "<1>aby" is left, marked from column 3. When a
// whole first paragraph goes, the next one moves up with its own sequence and its own mark, hence
// the 0.
const DeleteCase kDeletes[] = {
    {"a character inside a run", {"<1>abc\r"}, P(1, 2), P(1, 2), {"<1>ac\r"}, 0, 1, {2}},
    {"the only character of a run takes its sequence", {"<1>a<2>b<1>c\r"}, P(1, 2), P(1, 2),
     {"<1>ac\r"}, 0, 1, {2}},
    {"the first character of a longer run keeps the sequence", {"<1>a<2>bc\r"}, P(1, 2), P(1, 2),
     {"<1>a<2>c\r"}, 0, 1, {2}},
    {"a CR joins a paragraph of another sequence", {"<1>a\r", "<2>b\r"}, P(1, 2), P(1, 2),
     {"<1>a<2>b\r"}, 1, 0, {2}},
    {"a CR joins a paragraph of the same sequence", {"<1>a\r", "<1>b\r"}, P(1, 2), P(1, 2),
     {"<1>ab\r"}, 1, 0, {2}},
    {"a whole first paragraph, CR included", {"<1>ab\r", "<2>cd\r"}, P(1, 1), P(1, 3),
     {"<2>cd\r"}, 1, 2, {0}},
    {"across three paragraphs", {"<1>ab\r", "<2>mid\r", "<3>xyz\r"}, P(1, 2), P(3, 1),
     {"<1>a<3>yz\r"}, 2, 1, {2}},
    {"characters and a break from the middle", {"<1>ab\r", "<1>cd\r", "<1>L3\r"}, P(1, 2),
     P(2, 1), {"<1>ad\r", "<1>L3\r"}, 1, 1, {2, 0}},
    {"the last paragraph keeps its CR", {"<1>a\r", "<2>bc\r"}, P(2, 2), P(2, 3), {"<1>a\r", "<2>b\r"},
     0, 1, {0, 2}},
    {"the last CR alone stays", {"<1>a\r", "<2>bc\r"}, P(2, 3), P(2, 3), {"<1>a\r", "<2>bc\r"}, 0,
     0, {0, 0}},
    {"a whole last paragraph keeps its CR", {"<1>ab\r", "<2>cd\r"}, P(2, 1), P(2, 3),
     {"<1>ab\r", "<2>\r"}, 0, 2, {0, 1}},
    {"everything of a one-paragraph document but its CR", {"<1>ab<2>\r"}, P(1, 1), P(1, 3),
     {"<2>\r"}, 0, 2, {1}},
    {"a cut between equal runs merges them", {"<1>ab<2>x<1>y\r"}, P(1, 3), P(1, 3), {"<1>aby\r"},
     0, 1, {3}},
};

TEST(RangeDeleteTest, DeletesRangesAndJoinsParagraphs) {
  for (const DeleteCase& c : kDeletes) {
    SCOPED_TRACE(c.label);
    TestView t;
    ASSERT_TRUE(t.Build(Expand(c.before)));
    // Marks left from building the document are cleared, so what is read back below was set by
    // DeleteRange alone.
    for (WORD n = 1; n <= ParagraphCount(&t.view); n++) t.Para(n)->needsWrap = 0;
    // No row expects 9 breaks or a count of 9, so a field that DeleteRange leaves unwritten fails
    // the comparison.
    EditExtent extent = {9, 9, 9, 9};
    ASSERT_EQ(0, DeleteRange(&t.view, c.start, c.last, &extent));
    EXPECT_EQ(Shown(Expand(c.after)), Shown(t.All()));
    EXPECT_EQ("", CheckDocument(&t.view));
    // The extent names the position just before the cut: a start of (1, 2) gives (1, 1), and a
    // start at column 1 gives column 0. Nothing is left between the two ends, so first and last
    // are the same.
    TextPos first = P(TextPosPara(c.start), (WORD)(TextPosColumn(c.start) - 1));
    EXPECT_EQ(first, Value(extent.first));
    EXPECT_EQ(first, Value(extent.last));
    EXPECT_EQ(c.breaks, extent.breaks);
    EXPECT_EQ(c.count, extent.count);
    // Comparing whole vectors also checks how many paragraphs remain.
    std::vector<WORD> marks;
    for (WORD n = 1; n <= ParagraphCount(&t.view); n++) marks.push_back(t.Para(n)->needsWrap);
    EXPECT_EQ(c.needsWrap, marks);
  }
}

/* A paragraph still marked from an earlier edit further left keeps that mark: the lines
   from there on are stale as well (a later mark used to replace it). */
TEST(RangeDeleteTest, AnEarlierMarkFurtherLeftStays) {
  TestView t;
  ASSERT_TRUE(t.Build(Expand({"<1>abcdefgh\r", "<2>de\r"})));
  t.Para(1)->needsWrap = 2;
  t.Para(2)->needsWrap = 0;
  EditExtent extent;
  ASSERT_EQ(0, DeleteRange(&t.view, P(1, 6), P(1, 7), &extent));
  EXPECT_EQ(2, t.Para(1)->needsWrap);
  // The paragraph is now "abcdeh\r". The cut at column 3 lies left of this mark, so the smaller
  // column must win.
  t.Para(1)->needsWrap = 9;
  ASSERT_EQ(0, DeleteRange(&t.view, P(1, 3), P(1, 3), &extent));
  EXPECT_EQ(3, t.Para(1)->needsWrap) << "a mark further right gives way";
}

TEST(RangeDeleteTest, PlainTextJoinsWithoutSequences) {
  TestView t(0, 0, "");
  // The literal is split because c is a hex digit and would otherwise be read as part of \x1b.
  ASSERT_TRUE(t.Build({"ab\r", "\x1b" "c\r", "d\r"}));
  EditExtent extent;
  // With escLen 0 the escape byte takes a column of its own, so (2, 3) is the CR of the second
  // paragraph. The range takes b, two CRs and that whole paragraph, and d joins a.
  ASSERT_EQ(0, DeleteRange(&t.view, P(1, 2), P(2, 3), &extent));
  EXPECT_EQ(std::vector<std::string>({"ad\r"}), t.All());
  EXPECT_EQ(2, extent.breaks);
  EXPECT_EQ("", CheckDocument(&t.view));
}

TEST(RangeDeleteTest, RangesOutsideTheTextChangeNothing) {
  // The text has two paragraphs, and the first has 4 columns with its CR, so column 5 and
  // paragraph 3 are the nearest positions outside it.
  const struct { const char* label; TextPos start, last; } rows[] = {
      {"reversed", P(1, 3), P(1, 2)},          {"reversed paragraphs", P(2, 1), P(1, 2)},
      {"column 0", P(1, 0), P(1, 2)},          {"past the paragraph", P(1, 2), P(1, 5)},
      {"no such paragraph", P(1, 1), P(3, 1)}, {"starting past the text", P(4, 1), P(4, 1)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    TestView t;
    ASSERT_TRUE(t.Build(Expand({"<1>abc\r", "<2>de\r"})));
    std::vector<std::string> before = t.All();
    EditExtent extent;
    EXPECT_EQ(1, DeleteRange(&t.view, row.start, row.last, &extent));
    EXPECT_EQ(before, t.All());
  }
}

/* A join that must grow the first paragraph: when no memory can be had for it nothing is
   deleted, in any paragraph of the range. */
TEST(RangeDeleteTest, AJoinWithoutMemoryDeletesNothing) {
  std::string longer(300, 'y');
  // Each round lets the failures begin one allocation later, until the deletion gets the memory it
  // needs.
  for (int after = 0; after < 4; after++) {
    SCOPED_TRACE("allocation " + std::to_string(after));
    TestView t;
    ASSERT_TRUE(t.Build(Expand({"<1>ab\r", "<2>between\r", ("<3>" + longer + "\r").c_str()})));
    std::vector<std::string> before = t.All();
    // Taken after Build, so a difference later on can only come from DeleteRange.
    int blocks = HostGlobalBlocksInUse();
    EditExtent extent;
    HostFail(HOST_FAIL_ALLOC, after, 1000);
    WORD status = DeleteRange(&t.view, P(1, 2), P(3, 1), &extent);
    // The failures are switched off before the checks, which must not run short of memory
    // themselves.
    HostFail(HOST_FAIL_ALLOC, 0, 0);
    EXPECT_EQ("", CheckDocument(&t.view));
    if (status == 0) {
      EXPECT_EQ(Shown(Expand({("<1>a<3>" + longer.substr(1) + "\r").c_str()})), Shown(t.All()));
      // Success in round 0 would mean the join needed no allocation, and the failure path would
      // not have been tested.
      EXPECT_GT(after, 0);
      break;
    }
    EXPECT_EQ(before, t.All());
    EXPECT_EQ(blocks, HostGlobalBlocksInUse());
  }
}

} // namespace
