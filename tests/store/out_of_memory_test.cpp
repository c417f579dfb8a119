/*
 * Out of memory (and of locks) at each allocation of document creation, paragraph
 * insertion, paragraph growth and stream insertion: the named status, nothing leaked, and
 * a document that is still sound and holds either the old text or the whole result of
 * the segments that went in.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "doc_checker.h"
#include "store/paragraph_edit.h"
#include "store/store_status.h"
#include "store/stream_insert.h"
#include "store_fixture.h"
#include "winhost.h"

namespace {

// Given to HostFail as the number of failures, it outlasts the calls any test here makes, so
// everything from the chosen allocation or lock on fails.
const int kAlways = 1000;

// Compares the number of blocks before and after each test. The views and buffers local to a test
// body are destroyed before TearDown runs, so whatever is still counted there was leaked.
class OutOfMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override { blocksBefore = HostGlobalBlocksInUse(); }
  void TearDown() override {
    // A fatal assertion can leave a test while failures are still switched on; without this they
    // would carry over into the next test.
    StopFailing();
    EXPECT_EQ(blocksBefore, HostGlobalBlocksInUse()) << "blocks leaked";
  }
  static void StopFailing() {
    HostFail(HOST_FAIL_ALLOC, 0, 0);
    HostFail(HOST_FAIL_LOCK, 0, 0);
  }
  int blocksBefore = 0;
};

// Moves the point of failure forward one call at a time, first for allocations and then for locks.
// Early rounds must fail and leave nothing; once the point lies beyond the last call DocInit
// makes, the rounds must succeed with a sound document.
TEST_F(OutOfMemoryTest, DocInitAtEachAllocationAndLock) {
  for (int kind : {HOST_FAIL_ALLOC, HOST_FAIL_LOCK}) {
    int failures = 0;
    for (int after = 0; after < 12; after++) {
      SCOPED_TRACE((kind == HOST_FAIL_ALLOC ? "allocation " : "lock ") + std::to_string(after));
      TestView t;
      HostFail(kind, after, kAlways);
      WORD status = DocInit(&t.view, &t.view.escSpec, (const BYTE*)t.defaultEsc.data(),
                            &t.view.tabWidth);
      StopFailing();
      if (status != 0) {
        failures++;
        EXPECT_EQ(0, ParagraphCount(&t.view));
        EXPECT_EQ(0, t.view.paras.handle);
        // Checked while the view still exists, so DocInit itself has to free what it got before
        // the failure.
        EXPECT_EQ(blocksBefore, HostGlobalBlocksInUse());
        continue;
      }
      // DocInit leaves the document unlocked, and CheckDocument accepts only a locked one.
      ASSERT_EQ(0, LockDocument(&t.view));
      EXPECT_EQ("", CheckDocument(&t.view));
      EXPECT_EQ(Show(Coded("<0>\r")), Show(t.Bytes(1)));
    }
    EXPECT_GE(failures, 2); /* every allocation or lock of DocInit was hit */
  }
}

/* A document whose paragraph list is full, so the next paragraph grows it. */
void BuildFullList(TestView& t) {
  std::vector<std::string> paragraphs;
  for (int i = 0; i < DOC_INITIAL_PARAGRAPHS; i++)
    paragraphs.push_back(Coded("<1>") + std::string(1, (char)('a' + i % 26)) + "\r");
  // A fatal assertion here leaves only this helper; the calling test goes on, and its own checks
  // then fail as well.
  ASSERT_TRUE(t.Build(paragraphs));
  ASSERT_EQ(t.view.paras.count, t.view.paras.capacity);
}

// One document serves all rounds, because a failed insertion has to leave it as it was. Rounds 0,
// 1 and 2 each fail one allocation later than the round before; round 3 lets all of them through,
// inserts the paragraph and ends the loop.
TEST_F(OutOfMemoryTest, DocInsertParagraphAtEachAllocation) {
  TestView t;
  BuildFullList(t);
  std::vector<std::string> before = t.All();
  int blocks = HostGlobalBlocksInUse();
  int failures = 0;
  for (int after = 0; after < 6; after++) {
    SCOPED_TRACE("allocation " + std::to_string(after));
    HostFail(HOST_FAIL_ALLOC, after, kAlways);
    WORD status = DocInsertParagraph(&t.view, 2);
    StopFailing();
    if (status == 0)
      break;
    failures++;
    EXPECT_EQ(before, t.All()); /* the list is unchanged */
    EXPECT_EQ(blocks, HostGlobalBlocksInUse());
    EXPECT_EQ("", CheckDocument(&t.view));
  }
  EXPECT_EQ(3, failures); /* line table, buffer, list growth (its fallback too) */
  EXPECT_EQ(DOC_INITIAL_PARAGRAPHS + 1, ParagraphCount(&t.view));
}

// Only one lock fails in each round and later ones succeed, so the cleanup after the failure may
// lock again.
TEST_F(OutOfMemoryTest, DocInsertParagraphWhenALockFails) {
  TestView t;
  BuildFullList(t);
  std::vector<std::string> before = t.All();
  int blocks = HostGlobalBlocksInUse();
  for (int after = 0; after < 3; after++) {
    SCOPED_TRACE("lock " + std::to_string(after));
    HostFail(HOST_FAIL_LOCK, after, 1);
    WORD status = DocInsertParagraph(&t.view, 2);
    StopFailing();
    if (status == 0) {
      // The insertion got through despite the armed failure, so it is undone to give the next
      // round the same text to start from.
      DocDeleteParagraph(&t.view, 2);
      continue;
    }
    EXPECT_EQ(before, t.All());
    EXPECT_EQ(blocks, HostGlobalBlocksInUse());
    EXPECT_EQ("", CheckDocument(&t.view));
  }
}

TEST_F(OutOfMemoryTest, InsertBytesGrowth) {
  // Only asked for the capacity that an empty buffer gets. The text below then fills it exactly: 3
  // bytes of sequence, capacity - 4 letters and the CR.
  TestBuffer probe("", kEsc, kEscLen);
  std::string full = Coded("<1>") + std::string(probe.buffer.capacity - 4, 'a') + "\r";
  std::string sequence = Coded("<2>");
  /* A locked buffer grows into a new block that is locked before the old one goes. */
  struct Case {
    const char* label;
    int kind;
    int after;
    int status;
  } cases[] = {
      {"the new block is had", HOST_FAIL_ALLOC, 1, STORE_OK},
      {"no new block", HOST_FAIL_ALLOC, 0, STORE_NOMEM},
      {"the new block cannot be locked", HOST_FAIL_LOCK, 0, STORE_NOMEM},
  };
  // Inserting "x" under "<2>" inside the "<1>" run writes "<2>x<1>", 7 bytes into a full buffer,
  // so each case has to grow. The first case lets one allocation through and fails the next, which
  // shows that growth needs just one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TestBuffer b(full, kEsc, kEscLen);
    int blocks = HostGlobalBlocksInUse();
    HostFail(c.kind, c.after, 1);
    int status = InsertBytes(&b.buffer, 2, kEsc, kEscLen, (const BYTE*)sequence.data(),
                             (const BYTE*)"x", 1, 0);
    StopFailing();
    EXPECT_EQ(c.status, status);
    EXPECT_EQ("", CheckParagraphBytes(&b.buffer, kEsc, kEscLen));
    EXPECT_EQ(1, b.buffer.lockCount);
    // The count is the same either way: on success the new block replaces the old one, and on
    // failure a new block that could not be locked has to be freed.
    EXPECT_EQ(blocks, HostGlobalBlocksInUse());
    if (status != STORE_OK) {
      EXPECT_EQ(Show(full), Show(b.Bytes()));
    }
  }
}

/* The document after inserting the stream's first k segments, breaks included. */
std::vector<std::string> AfterSegments(const std::vector<std::string>& segments, size_t k,
                                       TextPos* pos) {
  // Builds the expected text with InsertStream itself, with no failures armed, so the tests that
  // use it compare a broken-off insertion with a complete one of fewer segments.
  TestView t;
  EXPECT_TRUE(t.Build({Coded("<1>XY\r")}));
  std::string stream;
  // The break is left out only after the last segment of the full stream, not after the k-th. With
  // k = 1 of 3 the stream is the first segment and its "\r\n", so the text is already split into
  // two paragraphs.
  for (size_t i = 0; i < k; i++)
    stream += segments[i] + (i + 1 < segments.size() ? "\r\n" : "");
  *pos = TextPosMake(1, 2);
  EditExtent extent;
  // The non-fatal check is used because this function returns a value, which the fatal form does
  // not allow.
  EXPECT_EQ(0, InsertStream(&t.view, pos, nullptr, stream.c_str(), 0, &extent));
  return t.All();
}

TEST_F(OutOfMemoryTest, InsertStreamAtEachAllocation) {
  /* Long segments, so each one grows its paragraph. */
  std::vector<std::string> segments = {
      std::string(200, 'a'), Coded("<2>") + std::string(200, 'b'),
      std::string(150, 'c') + Coded("<3>") + std::string(150, 'd')};
  std::string stream = segments[0] + "\r\n" + segments[1] + "\r\n" + segments[2];
  std::vector<std::vector<std::string>> prefixes;
  std::vector<TextPos> prefixEnds;
  // Entry k holds the text and the end position after k whole segments, from 0 (nothing inserted)
  // up to all of them.
  for (size_t k = 0; k <= segments.size(); k++) {
    TextPos end;
    prefixes.push_back(AfterSegments(segments, k, &end));
    prefixEnds.push_back(end);
  }
  int failures = 0;
  for (int after = 0; after < 40; after++) {
    SCOPED_TRACE("allocation " + std::to_string(after));
    // A new document for each round, since a failed insertion may keep the segments that went in.
    TestView t;
    ASSERT_TRUE(t.Build({Coded("<1>XY\r")}));
    TextPos pos = TextPosMake(1, 2);
    EditExtent extent;
    HostFail(HOST_FAIL_ALLOC, after, kAlways);
    int status = InsertStream(&t.view, &pos, nullptr, stream.c_str(), 0, &extent);
    StopFailing();
    EXPECT_EQ("", CheckDocument(&t.view));
    if (status == STORE_OK) {
      EXPECT_EQ(prefixes.back(), t.All());
      break;
    }
    failures++;
    EXPECT_EQ(STORE_NOMEM, status);
    size_t k = 0;
    while (k < prefixes.size() && prefixes[k] != t.All())
      k++;
    // A k equal to the number of segments would mean the whole text went in despite the error, and
    // a larger one that no prefix matched at all.
    ASSERT_LT(k, segments.size()) << "not the text of whole segments";
    // The caller's position and the extent must both end where the kept text ends, so that they
    // agree with the document after a partial insertion.
    EXPECT_EQ(prefixEnds[k], pos);
    EXPECT_EQ(prefixEnds[k], Value(extent.last));
  }
  EXPECT_GE(failures, 6); /* each segment's growth, paragraph and line table */
}

TEST_F(OutOfMemoryTest, TypedEnterWhenNoParagraphCanBeHad) {
  TestView t;
  ASSERT_TRUE(t.Build({Coded("<1>Hi\r")}));
  std::string sequence = Coded("<1>");
  TextPos pos = TextPosMake(1, 2);
  EditExtent extent;
  // No allocation succeeds, so the paragraph for the second half cannot be made. The text, the
  // position and the count of breaks must then all stay as they were.
  HostFail(HOST_FAIL_ALLOC, 0, kAlways);
  int status = InsertStream(&t.view, &pos, (const BYTE*)sequence.data(), "\r\n", 1, &extent);
  StopFailing();
  EXPECT_EQ(STORE_NOMEM, status);
  EXPECT_EQ(std::vector<std::string>({Coded("<1>Hi\r")}), t.All());
  EXPECT_EQ(TextPosMake(1, 2), pos);
  EXPECT_EQ(0, extent.breaks);
}

TEST_F(OutOfMemoryTest, FreeingALockedDocumentNeedsNoLock) {
  TestView t;
  ASSERT_TRUE(t.Build({Coded("<1>one\r"), Coded("<2>two\r"), Coded("<1>three\r")}));
  // Armed from the first lock on, so freeing has to manage with the locks the document already
  // holds.
  HostFail(HOST_FAIL_LOCK, 0, kAlways);
  t.Free();
  StopFailing();
  EXPECT_EQ(0, t.view.paras.handle);
  EXPECT_EQ(0, t.view.allLocked);
}

} // namespace
