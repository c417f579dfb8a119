// Global memory: sizes, zero-initialisation, lock counts, flags, limits, discarded handles,
// misuse warnings, the moving allocator of the test build, and fault injection.
#include <string.h>

#include <string>

#include <gtest/gtest.h>

#include "windows.h"
#include "winhost.h"

namespace {

// Every test starts with no injected faults and an empty debug output, and must give back
// every block it took.
class GlobalMemory : public ::testing::Test {
 protected:
  // The fault plans and the debug output belong to the host and outlast a test, so both are reset
  // before the blocks are counted.
  void SetUp() override {
    HostFail(HOST_FAIL_ALLOC, 0, 0);
    HostFail(HOST_FAIL_LOCK, 0, 0);
    HostClearDebugOutput();
    blocksBefore_ = HostGlobalBlocksInUse();
  }
  void TearDown() override {
    // Also cancels plans left behind by a test that stopped early at a failed ASSERT.
    HostFail(HOST_FAIL_ALLOC, 0, 0);
    HostFail(HOST_FAIL_LOCK, 0, 0);
    // Compares with the count from SetUp, so blocks held by others beforehand do not matter.
    EXPECT_EQ(blocksBefore_, HostGlobalBlocksInUse()) << "a test leaked a block";
  }
  static std::string Debug() { return HostDebugOutput(); }
  // Stops at the first byte that differs.
  static bool AllBytesAre(const void* p, size_t n, unsigned char value) {
    const unsigned char* bytes = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; i++)
      if (bytes[i] != value)
        return false;
    return true;
  }

 private:
  int blocksBefore_ = 0;
};

TEST_F(GlobalMemory, SizeIsTheRequestRoundedUpToThirtyTwo) {
  // Sizes go up to the next multiple of 32: 33 becomes 64, and 65535 becomes 65536, the largest
  // block allowed.
  struct Case {
    DWORD request;
    DWORD size;
  } cases[] = {{1, 32}, {31, 32}, {32, 32}, {33, 64}, {100, 128}, {1000, 1024},
               {65535, 65536}, {65536, 65536}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    for (UINT flags : {GMEM_MOVEABLE, GMEM_FIXED}) {
      HGLOBAL h = GlobalAlloc(flags, c.request);
      ASSERT_NE(0, h);
      // The misuse test depends on this when it passes odd values as handles that cannot exist.
      EXPECT_EQ(0, h & 1) << "global handles are even";
      EXPECT_EQ(c.size, GlobalSize(h));
      EXPECT_EQ(0, GlobalFree(h));
    }
  }
}

TEST_F(GlobalMemory, RequestsAboveSixtyFourKilobytesFail) {
  EXPECT_EQ(0, GlobalAlloc(GMEM_MOVEABLE, 65537));
  EXPECT_EQ(0, GlobalAlloc(GMEM_FIXED, 100000));
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 100);
  ASSERT_NE(0, h);
  // The refused resize returns 0, but the handle stays valid and still has to be freed.
  EXPECT_EQ(0, GlobalReAlloc(h, 65537, GMEM_MOVEABLE));
  EXPECT_EQ(128u, GlobalSize(h)) << "a refused resize leaves the block as it was";
  EXPECT_EQ(h, GlobalReAlloc(h, 65536, GMEM_MOVEABLE));
  EXPECT_EQ(65536u, GlobalSize(h));
  EXPECT_EQ(0, GlobalFree(h));
}

TEST_F(GlobalMemory, ZeroInitOnAllocAndOnGrowth) {
  HGLOBAL h = GlobalAlloc(GHND, 1000);
  ASSERT_NE(0, h);
  char* p = static_cast<char*>(GlobalLock(h));
  ASSERT_NE(nullptr, p);
  EXPECT_TRUE(AllBytesAre(p, 1024, 0));
  // Fills the rounded size, not just the 1000 bytes asked for, so the bytes that growth must zero
  // start at 1024.
  memset(p, 'x', 1024);
  GlobalUnlock(h);

  ASSERT_EQ(h, GlobalReAlloc(h, 3000, GMEM_MOVEABLE | GMEM_ZEROINIT));
  // The block may have moved, so the old pointer is dropped and the handle locked again. 3000
  // rounds up to 3008, the end of the zeroed part.
  p = static_cast<char*>(GlobalLock(h));
  ASSERT_NE(nullptr, p);
  EXPECT_TRUE(AllBytesAre(p, 1024, 'x')) << "old bytes kept";
  EXPECT_TRUE(AllBytesAre(p + 1024, 3008 - 1024, 0)) << "new bytes zeroed";
  GlobalUnlock(h);

  ASSERT_EQ(h, GlobalReAlloc(h, 10, GMEM_MOVEABLE));
  EXPECT_EQ(32u, GlobalSize(h));
  p = static_cast<char*>(GlobalLock(h));
  EXPECT_TRUE(AllBytesAre(p, 32, 'x')) << "shrinking keeps the head";
  GlobalUnlock(h);
  EXPECT_EQ(0, GlobalFree(h));
}

TEST_F(GlobalMemory, LockCountsAndUnlockResults) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 64);
  ASSERT_NE(0, h);
  EXPECT_EQ(0u, GlobalFlags(h) & GMEM_LOCKCOUNT);
  void* first = GlobalLock(h);
  void* second = GlobalLock(h);
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(first, second) << "locking twice gives the same address";
  // GMEM_LOCKCOUNT masks the lock count out of the flags.
  EXPECT_EQ(2u, GlobalFlags(h) & GMEM_LOCKCOUNT);
  // The result is nonzero while locks remain and 0 for the last unlock, so 0 does not mean failure
  // here. The empty debug output below confirms that.
  EXPECT_NE(0, GlobalUnlock(h)) << "still locked once";
  EXPECT_EQ(1u, GlobalFlags(h) & GMEM_LOCKCOUNT);
  EXPECT_EQ(0, GlobalUnlock(h)) << "count reached 0";
  EXPECT_EQ(0u, GlobalFlags(h) & GMEM_LOCKCOUNT);
  EXPECT_EQ("", Debug());
  EXPECT_EQ(0, GlobalFree(h));
}

TEST_F(GlobalMemory, LockCountSticksAtTwoHundredFiftyFive) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 16);
  ASSERT_NE(0, h);
  // The locks after the 255th still return a pointer; only the count stops rising.
  for (int i = 0; i < 300; i++)
    ASSERT_NE(nullptr, GlobalLock(h));
  EXPECT_EQ(255u, GlobalFlags(h) & GMEM_LOCKCOUNT);
  // Once the count has reached 255, unlocking no longer lowers it. The block therefore stays
  // locked until it is freed, which is why GlobalFree warns.
  EXPECT_NE(0, GlobalUnlock(h));
  EXPECT_EQ(255u, GlobalFlags(h) & GMEM_LOCKCOUNT);
  EXPECT_EQ(0, GlobalFree(h));
  EXPECT_NE(std::string::npos, Debug().find("freed while locked"));
}

TEST_F(GlobalMemory, FixedBlocksKeepLockCountZero) {
  HGLOBAL h = GlobalAlloc(GPTR, 40);
  ASSERT_NE(0, h);
  char* p = static_cast<char*>(GlobalLock(h));
  ASSERT_NE(nullptr, p);
  EXPECT_TRUE(AllBytesAre(p, 64, 0));
  // A fixed block has a constant address and needs no count, so GlobalUnlock returns 0 without a
  // warning.
  EXPECT_EQ(0u, GlobalFlags(h) & GMEM_LOCKCOUNT);
  EXPECT_EQ(0, GlobalUnlock(h));
  EXPECT_EQ(p, GlobalLock(h));
  EXPECT_EQ(h, GlobalReAlloc(h, 20, 0)) << "a fixed block shrinks in place";
  EXPECT_EQ(p, GlobalLock(h));
  // With flags 0 the block must stay where it is, so growing from 32 to 1024 bytes is refused.
  // Adding GMEM_MOVEABLE allows this one call to move it, and the handle stays the same.
  EXPECT_EQ(0, GlobalReAlloc(h, 1000, 0)) << "and may not move unless allowed";
  EXPECT_EQ(h, GlobalReAlloc(h, 1000, GMEM_MOVEABLE));
  EXPECT_EQ(1024u, GlobalSize(h));
  EXPECT_EQ("", Debug());
  EXPECT_EQ(0, GlobalFree(h));
}

TEST_F(GlobalMemory, ZeroBytesGiveADiscardedHandle) {
  // A moveable request for 0 bytes gives a handle without memory. Locking it returns null and
  // leaves the count at 0, so there is no lock to undo.
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 0);
  ASSERT_NE(0, h);
  EXPECT_EQ(GMEM_DISCARDED, GlobalFlags(h) & GMEM_DISCARDED);
  EXPECT_EQ(0u, GlobalSize(h));
  EXPECT_EQ(nullptr, GlobalLock(h));
  EXPECT_EQ(0u, GlobalFlags(h) & GMEM_LOCKCOUNT);

  ASSERT_EQ(h, GlobalReAlloc(h, 50, GMEM_MOVEABLE | GMEM_ZEROINIT))
      << "a discarded block comes back";
  EXPECT_EQ(0u, GlobalFlags(h) & GMEM_DISCARDED);
  EXPECT_EQ(64u, GlobalSize(h));
  void* p = GlobalLock(h);
  ASSERT_NE(nullptr, p);
  EXPECT_TRUE(AllBytesAre(p, 64, 0));
  // Resizing to 0 discards the memory, which is refused while a pointer to it is in use. After the
  // unlock the same call succeeds and returns the handle, which still has to be freed.
  EXPECT_EQ(0, GlobalReAlloc(h, 0, GMEM_MOVEABLE)) << "a locked block is not discarded";
  GlobalUnlock(h);
  EXPECT_EQ(h, GlobalReAlloc(h, 0, GMEM_MOVEABLE));
  EXPECT_EQ(GMEM_DISCARDED, GlobalFlags(h) & GMEM_DISCARDED);
  EXPECT_EQ(0, GlobalFree(h));

  EXPECT_EQ(0, GlobalAlloc(GMEM_FIXED, 0)) << "a fixed block cannot be empty";
}

TEST_F(GlobalMemory, ModifyChangesOnlyTheDiscardableAttribute) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DISCARDABLE, 100);
  ASSERT_NE(0, h);
  EXPECT_EQ(GMEM_DISCARDABLE, GlobalFlags(h) & GMEM_DISCARDABLE);
  // With GMEM_MODIFY the new flags replace the attribute. GMEM_DISCARDABLE is missing from them,
  // so it is cleared, and the size of 0 does not discard the block.
  EXPECT_EQ(h, GlobalReAlloc(h, 0, GMEM_MODIFY | GMEM_MOVEABLE));
  EXPECT_EQ(0u, GlobalFlags(h) & GMEM_DISCARDABLE);
  EXPECT_EQ(128u, GlobalSize(h)) << "GMEM_MODIFY ignores the size";
  EXPECT_EQ(0, GlobalFree(h));
}

TEST_F(GlobalMemory, ReallocOfALockedBlockKeepsItsLockCount) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 32);
  ASSERT_NE(0, h);
  char* p = static_cast<char*>(GlobalLock(h));
  strcpy(p, "kept");
  ASSERT_EQ(h, GlobalReAlloc(h, 20000, GMEM_MOVEABLE));
  EXPECT_EQ(1u, GlobalFlags(h) & GMEM_LOCKCOUNT);
  // The resize keeps the one lock but may move the block, so p is stale. Locking again fetches the
  // current address and raises the count to 2, hence the two unlocks.
  p = static_cast<char*>(GlobalLock(h));
  EXPECT_STREQ("kept", p);
  EXPECT_EQ(2u, GlobalFlags(h) & GMEM_LOCKCOUNT);
  GlobalUnlock(h);
  GlobalUnlock(h);
  EXPECT_EQ("", Debug());
  EXPECT_EQ(0, GlobalFree(h));
}

TEST_F(GlobalMemory, MisuseFailsAndWarnsOnce) {
  HGLOBAL freed = GlobalAlloc(GMEM_MOVEABLE, 10);
  ASSERT_NE(0, freed);
  ASSERT_EQ(0, GlobalFree(freed));
  // Allocated after the free above, so the test depends on the freed handle not being given out
  // again at once. Otherwise the calls on freed would reach this block.
  HGLOBAL unlocked = GlobalAlloc(GMEM_MOVEABLE, 10);
  ASSERT_NE(0, unlocked);
  // Drops earlier output, so the line count below covers just the misuse calls.
  HostClearDebugOutput();

  // The calls run while the table is being initialised, in the order of the rows. Each failure has
  // its own form: GlobalFree returns the handle it was given, while the others return 0 or null.
  struct Case {
    const char* label;
    bool failed;
  } cases[] = {
      {"GlobalLock of a freed handle", GlobalLock(freed) == nullptr},
      {"GlobalUnlock of a freed handle", GlobalUnlock(freed) == 0},
      {"GlobalSize of a freed handle", GlobalSize(freed) == 0},
      {"GlobalReAlloc of a freed handle", GlobalReAlloc(freed, 10, GMEM_MOVEABLE) == 0},
      {"GlobalFree of a freed handle", GlobalFree(freed) == freed},
      {"GlobalFlags of a freed handle", GlobalFlags(freed) == 0},
      {"GlobalLock of an odd value", GlobalLock(0x8001) == nullptr},
      {"GlobalFree of an odd value", GlobalFree(0x0013) == 0x0013},
      {"GlobalUnlock of an unlocked block", GlobalUnlock(unlocked) == 0},
  };
  // Copied before the checks so that it holds the output of the table's calls.
  std::string out = Debug();
  size_t lines = 0;
  for (char ch : out)
    lines += ch == '\n';
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_TRUE(c.failed);
  }
  // Nine rows must give nine lines. A new row has to make exactly one call that warns, or this
  // count no longer matches.
  EXPECT_EQ(sizeof cases / sizeof cases[0], lines) << out;
  EXPECT_NE(std::string::npos, out.find("GlobalUnlock"));
  EXPECT_NE(std::string::npos, out.find("not locked"));
  EXPECT_EQ(0, GlobalFree(unlocked));
}

TEST_F(GlobalMemory, FreeingALockedBlockSucceedsWithAWarning) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 10);
  ASSERT_NE(nullptr, GlobalLock(h));
  // The lock does not prevent the free: 0 means success, and the warning is the only sign.
  EXPECT_EQ(0, GlobalFree(h));
  EXPECT_NE(std::string::npos, Debug().find("freed while locked"));
  EXPECT_EQ(nullptr, GlobalLock(h)) << "the handle is gone";
}

TEST_F(GlobalMemory, FreedHandlesAreNotHandedOutAgainAtOnce) {
  HGLOBAL a = GlobalAlloc(GMEM_MOVEABLE, 10);
  ASSERT_EQ(0, GlobalFree(a));
  HGLOBAL b = GlobalAlloc(GMEM_MOVEABLE, 10);
  // If a handle were reused at once, a stale copy of it would quietly reach the new block instead
  // of failing.
  EXPECT_NE(a, b);
  EXPECT_EQ(0, GlobalFree(b));
}

TEST_F(GlobalMemory, BlocksInUseCountLiveHandles) {
  int before = HostGlobalBlocksInUse();
  HGLOBAL a = GlobalAlloc(GMEM_MOVEABLE, 10);
  HGLOBAL b = GlobalAlloc(GMEM_MOVEABLE, 0);
  EXPECT_EQ(before + 2, HostGlobalBlocksInUse()) << "a discarded handle is still live";
  GlobalFree(a);
  GlobalFree(b);
  EXPECT_EQ(before, HostGlobalBlocksInUse());
}

TEST_F(GlobalMemory, GlobalHandleAndSegmentCallsAreHarmless) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 10);
  // Both words of the result hold the handle, so code that takes either half gets the same value.
  EXPECT_EQ((DWORD)MAKELONG(h, h), GlobalHandle(h));
  LockSegment((UINT)-1);
  UnlockSegment((UINT)-1);
  EXPECT_EQ("", Debug());
  EXPECT_EQ(0, GlobalFree(h));
}

#ifdef WIN16_TEST_BUILD
// The moving allocator: every GlobalReAlloc of a moveable block moves it, and a pointer kept
// across the call is caught.
TEST_F(GlobalMemory, ReallocAlwaysMovesInTheTestBuild) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 100);
  char* before = static_cast<char*>(GlobalLock(h));
  strcpy(before, "moved");
  GlobalUnlock(h);
  ASSERT_EQ(h, GlobalReAlloc(h, 100, GMEM_MOVEABLE)) << "even to the same size";
  char* after = static_cast<char*>(GlobalLock(h));
  // Compares the addresses only. The old block must not be read after the resize, so the text is
  // checked through the new pointer.
  EXPECT_NE(before, after);
  EXPECT_STREQ("moved", after);
  GlobalUnlock(h);
  EXPECT_EQ(0, GlobalFree(h));
}

TEST_F(GlobalMemory, UninitialisedBytesArePoisonedInTheTestBuild) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 64);
  void* p = GlobalLock(h);
  // One nonzero byte among the 64 is enough to show that the block was not cleared.
  EXPECT_FALSE(AllBytesAre(p, 64, 0)) << "only GMEM_ZEROINIT promises zeros";
  GlobalUnlock(h);
  EXPECT_EQ(0, GlobalFree(h));
}

// Keeps the block locked during the resize to show that a lock does not hold the address. The
// write then goes to the old storage, and the process is expected to end there.
void WriteThroughStalePointer() {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 100);
  char* stale = static_cast<char*>(GlobalLock(h));
  GlobalReAlloc(h, 200, GMEM_MOVEABLE);
  stale[10] = 'x';
}

TEST(GlobalMemoryDeathTest, StalePointerAfterReallocIsUseAfterFree) {
  // The threadsafe style runs the test program again for the child process instead of continuing
  // from a plain fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The second argument is matched against the child's error output, so dying for another reason
  // does not pass.
  EXPECT_DEATH(WriteThroughStalePointer(), "use-after-free");
}
#else
// Has the same name in both builds, so the other build reports the test as skipped instead of
// dropping it.
TEST(GlobalMemoryDeathTest, StalePointerAfterReallocIsUseAfterFree) {
  GTEST_SKIP() << "the moving allocator is part of the test build only";
}
#endif

// Fault injection: `after` successes, then `count` failures, then normal service again.
TEST_F(GlobalMemory, AllocFaultsFollowAfterAndCount) {
  // Calls 1 and 2 succeed, 3 and 4 fail, and 5 and 6 succeed again, which is the pattern in
  // expectOk.
  HostFail(HOST_FAIL_ALLOC, 2, 2);
  HGLOBAL got[6];
  for (HGLOBAL& h : got)
    h = GlobalAlloc(GMEM_MOVEABLE, 10);
  const bool expectOk[6] = {true, true, false, false, true, true};
  for (int i = 0; i < 6; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(expectOk[i], got[i] != 0);
  }
  // The failed calls left 0 in the array, which is not a handle to free.
  for (HGLOBAL h : got)
    if (h != 0)
      GlobalFree(h);
}

TEST_F(GlobalMemory, ReallocFaultLeavesTheBlockAlone) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 10);
  char* p = static_cast<char*>(GlobalLock(h));
  strcpy(p, "safe");
  // Resizing draws on the same plan as GlobalAlloc. It is set after the block exists, so its
  // single failure falls on the next resize.
  HostFail(HOST_FAIL_ALLOC, 0, 1);
  EXPECT_EQ(0, GlobalReAlloc(h, 5000, GMEM_MOVEABLE));
  EXPECT_EQ(32u, GlobalSize(h));
  EXPECT_STREQ("safe", p) << "the old pointer still holds after a failed resize";
  EXPECT_EQ(h, GlobalReAlloc(h, 5000, GMEM_MOVEABLE)) << "one failure only";
  GlobalUnlock(h);
  EXPECT_EQ(0, GlobalFree(h));
}

TEST_F(GlobalMemory, LockFaultsAndCountZeroStops) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 10);
  // The first lock succeeds and the next hundred would fail. The call with count 0 below cancels
  // the rest of the plan.
  HostFail(HOST_FAIL_LOCK, 1, 100);
  EXPECT_NE(nullptr, GlobalLock(h));
  EXPECT_EQ(nullptr, GlobalLock(h));
  EXPECT_EQ(1u, GlobalFlags(h) & GMEM_LOCKCOUNT) << "a failed lock is not counted";
  HostFail(HOST_FAIL_LOCK, 0, 0);
  EXPECT_NE(nullptr, GlobalLock(h));
  // Two of the three locks succeeded, so two unlocks bring the count back to 0.
  GlobalUnlock(h);
  GlobalUnlock(h);
  EXPECT_EQ(0, GlobalFree(h));
}

TEST_F(GlobalMemory, FaultKindsAreIndependent) {
  HostFail(HOST_FAIL_GDI, 0, 5);
  // This plan is not used up here; TearDown cancels what is left of it.
  HostFail(HOST_FAIL_LOCK, 0, 5);
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 10);
  EXPECT_NE(0, h) << "GDI and lock faults leave allocation alone";
  EXPECT_EQ(nullptr, GlobalLock(h));
  HostFail(HOST_FAIL_GDI, 0, 0);
  HostFail(HOST_FAIL_ALLOC, 0, 3);
  // A second call for the same kind replaces the plan, so none of the three failures takes place.
  HostFail(HOST_FAIL_ALLOC, 0, 0);
  HGLOBAL other = GlobalAlloc(GMEM_MOVEABLE, 10);
  EXPECT_NE(0, other) << "count 0 called off the planned failures";
  GlobalFree(h);
  GlobalFree(other);
}

TEST_F(GlobalMemory, BadArgumentsDoNotUseUpAPlannedFailure) {
  HostFail(HOST_FAIL_ALLOC, 0, 1);
  // 70000 is over the 65536 limit and is refused for that reason alone. The planned failure then
  // hits the next call, and the third one succeeds.
  EXPECT_EQ(0, GlobalAlloc(GMEM_MOVEABLE, 70000));
  EXPECT_EQ(0, GlobalAlloc(GMEM_MOVEABLE, 10)) << "the planned failure is still due";
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 10);
  EXPECT_NE(0, h);
  GlobalFree(h);
}

TEST_F(GlobalMemory, CallsAreCountedAndSuspensionKeepsThePlan) {
  // The counter keeps running from test to test, so the checks are relative to this value.
  int before = HostFailCalls(HOST_FAIL_ALLOC);
  HGLOBAL a = GlobalAlloc(GMEM_MOVEABLE, 10);
  EXPECT_EQ(before + 1, HostFailCalls(HOST_FAIL_ALLOC));
  // Plans one success and then one failure. The allocation made while suspended uses up neither.
  HostFail(HOST_FAIL_ALLOC, 1, 1);
  HostFailSuspend(1);
  HGLOBAL during = GlobalAlloc(GMEM_MOVEABLE, 10);
  EXPECT_NE(0, during) << "nothing fails while suspended";
  EXPECT_EQ(before + 1, HostFailCalls(HOST_FAIL_ALLOC)) << "nor is it counted";
  HostFailSuspend(0);
  HGLOBAL first = GlobalAlloc(GMEM_MOVEABLE, 10);
  HGLOBAL second = GlobalAlloc(GMEM_MOVEABLE, 10);
  EXPECT_NE(0, first) << "the plan's one success is still due";
  EXPECT_EQ(0, second) << "then its failure";
  // Counts a, first and second: a call that fails by plan is counted, and the suspended one is
  // not.
  EXPECT_EQ(before + 3, HostFailCalls(HOST_FAIL_ALLOC));
  // second is left out because its allocation failed and there is nothing to free.
  for (HGLOBAL h : {a, during, first})
    GlobalFree(h);
}

}  // namespace
