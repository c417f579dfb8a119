/*
 * Block arrays, the block resize and the overlapping byte move.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "store/block_array.h"
#include "store_fixture.h"
#include "winhost.h"

namespace {

// Four bytes, so a 32-byte block holds eight. Append sets the tag to three times the value, which
// shows whether the second half of an element was copied or moved along with the first.
struct Item {
  WORD value;
  WORD tag;
};

// Restores the lock state it found: the lock is a flag, so an unconditional unlock would take away
// a lock the caller still relies on. An array without a block locks to null and gives an empty
// list.
std::vector<WORD> Values(BlockArray* array) {
  std::vector<WORD> out;
  bool wasLocked = BlockArrayIsLocked(array) != 0;
  const Item* items = (const Item*)BlockArrayLock(array);
  for (WORD i = 0; items != nullptr && i < BlockArrayCount(array); i++)
    out.push_back(items[i].value);
  if (!wasLocked)
    BlockArrayUnlock(array);
  return out;
}

WORD Append(BlockArray* array, WORD index, WORD value) {
  Item item = {value, (WORD)(value * 3)};
  return BlockArrayInsert(array, index, &item);
}

// The array starts zeroed, so BlockArrayFree may run before any BlockArrayInit, as the table tests
// do on their first pass. TearDown frees the array before it compares block counts, so a leaked
// block shows up as a difference.
class BlockArrayTest : public ::testing::Test {
 protected:
  void SetUp() override { blocksBefore = HostGlobalBlocksInUse(); }
  void TearDown() override {
    BlockArrayFree(&array);
    // Failures still pending are cancelled here, or they would strike the next test.
    HostFail(HOST_FAIL_ALLOC, 0, 0);
    HostFail(HOST_FAIL_LOCK, 0, 0);
    EXPECT_EQ(blocksBefore, HostGlobalBlocksInUse());
  }
  BlockArray array = {};
  int blocksBefore = 0;
};

// Capacity is the block's size divided by the element size, so a size of zero has no valid
// capacity and is refused before a block exists.
TEST_F(BlockArrayTest, InitWithElementSizeZeroFails) {
  EXPECT_EQ(1, BlockArrayInit(&array, 0, 4));
  EXPECT_EQ(0, array.handle);
  EXPECT_EQ(0, array.capacity);
}

TEST_F(BlockArrayTest, InitWithCapacityZeroAllocatesNothingAndFirstInsertAllocatesOne) {
  ASSERT_EQ(0, BlockArrayInit(&array, sizeof(Item), 0));
  EXPECT_EQ(0, array.handle);
  EXPECT_EQ(blocksBefore, HostGlobalBlocksInUse());
  ASSERT_EQ(0, Append(&array, 0, 7));
  EXPECT_NE(0, array.handle);
  /* One 4-byte element asked for; the allocator rounds to 32 bytes, which becomes spare. */
  EXPECT_EQ(32u / sizeof(Item), array.capacity);
  EXPECT_EQ(std::vector<WORD>({7}), Values(&array));
}

TEST_F(BlockArrayTest, InitialCapacityIsTheActualSizeOverTheElementSize) {
  ASSERT_EQ(0, BlockArrayInit(&array, 6, 1));
  EXPECT_EQ(32 / 6, array.capacity); /* 6 bytes asked, 32 given: 5 elements */
  EXPECT_EQ(0, array.count);
  EXPECT_EQ(0, array.lockCount);
  // BlockArrayInit leaves the array unlocked, and the data pointer is set only while it is locked.
  EXPECT_EQ(nullptr, Value(array.data));
}

// Indexes count from 1, and 0 is shorthand for appending. With three elements, index 4 is
// therefore the same append, while 5 would leave a gap and is refused with status 1.
TEST_F(BlockArrayTest, InsertIndexes) {
  struct Case {
    const char* label;
    WORD index;
    WORD status;
    std::vector<WORD> after;
  } cases[] = {
      {"index 0 appends", 0, 0, {1, 2, 3, 9}},
      {"index count + 1 appends", 4, 0, {1, 2, 3, 9}},
      {"index 1 moves all three up", 1, 0, {9, 1, 2, 3}},
      {"index 2 inserts before the second", 2, 0, {1, 9, 2, 3}},
      {"index count + 2 is refused", 5, 1, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    BlockArrayFree(&array);
    ASSERT_EQ(0, BlockArrayInit(&array, sizeof(Item), 3));
    for (WORD v = 1; v <= 3; v++)
      ASSERT_EQ(0, Append(&array, 0, v));
    EXPECT_EQ(c.status, Append(&array, c.index, 9));
    EXPECT_EQ(c.after, Values(&array));
  }
}

// Inserting 4 at index 1 pushes 5 to the second slot, so the tags 12 and 15 check the copy of the
// new element and the move of the old one. The array is left locked, and BlockArrayFree in
// TearDown has to release the block all the same.
TEST_F(BlockArrayTest, InsertCopiesTheWholeElement) {
  ASSERT_EQ(0, BlockArrayInit(&array, sizeof(Item), 2));
  ASSERT_EQ(0, Append(&array, 0, 5));
  ASSERT_EQ(0, Append(&array, 1, 4));
  const Item* items = (const Item*)BlockArrayLock(&array);
  EXPECT_EQ(4, items[0].value);
  EXPECT_EQ(12, items[0].tag);
  EXPECT_EQ(15, items[1].tag);
}

// Here index 0 means the last element, so on three elements it does the same as index 3.
TEST_F(BlockArrayTest, DeleteIndexes) {
  struct Case {
    const char* label;
    WORD index;
    WORD status;
    std::vector<WORD> after;
  } cases[] = {
      {"index 0 deletes the last", 0, 0, {1, 2}},
      {"index 1 moves the rest down", 1, 0, {2, 3}},
      {"index count", 3, 0, {1, 2}},
      {"index count + 1 is refused", 4, 1, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    BlockArrayFree(&array);
    ASSERT_EQ(0, BlockArrayInit(&array, sizeof(Item), 3));
    for (WORD v = 1; v <= 3; v++)
      ASSERT_EQ(0, Append(&array, 0, v));
    WORD capacity = array.capacity;
    EXPECT_EQ(c.status, BlockArrayDelete(&array, c.index));
    EXPECT_EQ(c.after, Values(&array));
    EXPECT_EQ(capacity, array.capacity); /* the block never shrinks */
  }
}

// Index 0 has no last element to name here. It must be refused, since taking 1 from a 16-bit count
// of 0 would give 65,535.
TEST_F(BlockArrayTest, DeleteFromAnEmptyArrayFails) {
  ASSERT_EQ(0, BlockArrayInit(&array, sizeof(Item), 3));
  EXPECT_EQ(1, BlockArrayDelete(&array, 0));
  EXPECT_EQ(1, BlockArrayDelete(&array, 1));
  EXPECT_EQ(0, array.count);
}

// Two locks are undone by one unlock, down to a lock count of 0 on the global block itself. Code
// that locks inside another's lock must therefore remember whether the array was locked already,
// as Values does.
TEST_F(BlockArrayTest, LockIsAFlagNotACounter) {
  ASSERT_EQ(0, BlockArrayInit(&array, sizeof(Item), 3));
  void* first = BlockArrayLock(&array);
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(first, BlockArrayLock(&array));
  EXPECT_EQ(0, BlockArrayUnlock(&array));
  EXPECT_EQ(0, BlockArrayIsLocked(&array));
  EXPECT_EQ(nullptr, BlockArrayData(&array));
  EXPECT_EQ(0u, GlobalFlags(array.handle) & GMEM_LOCKCOUNT);
  EXPECT_EQ(0, BlockArrayUnlock(&array)); /* unlocking an unlocked array */
}

TEST_F(BlockArrayTest, LockWithoutBlockGivesNull) {
  ASSERT_EQ(0, BlockArrayInit(&array, sizeof(Item), 0));
  EXPECT_EQ(nullptr, BlockArrayLock(&array));
  EXPECT_EQ(0, BlockArrayIsLocked(&array));
}

// Growth under a lock moves the block, so a pointer taken before an insert is stale afterwards and
// must be fetched again with BlockArrayData. Each element is filled with one value and its last
// byte is compared, which catches a move that falls short of the full 8 bytes.
TEST_F(BlockArrayTest, InsertIntoALockedFullArrayStaysLockedAtTheNewPlace) {
  ASSERT_EQ(0, BlockArrayInit(&array, 8, 4)); /* 32 bytes: exactly full at 4 */
  ASSERT_NE(nullptr, BlockArrayLock(&array));
  BYTE element[8];
  for (BYTE v = 1; v <= 4; v++) {
    std::memset(element, v, sizeof element);
    ASSERT_EQ(0, BlockArrayInsert(&array, 0, element));
  }
  // Without a full array the next insert would not resize, and the check for a new address would
  // mean nothing.
  ASSERT_EQ(array.count, array.capacity);
  void* before = BlockArrayData(&array);
  std::memset(element, 5, sizeof element);
  ASSERT_EQ(0, BlockArrayInsert(&array, 1, element));
  EXPECT_EQ(1, BlockArrayIsLocked(&array));
  EXPECT_NE(before, BlockArrayData(&array)); /* the test build moves every resized block */
  const BYTE* bytes = (const BYTE*)BlockArrayData(&array);
  const BYTE expected[] = {5, 1, 2, 3, 4};
  for (int i = 0; i < 5; i++)
    EXPECT_EQ(expected[i], bytes[i * 8 + 7]) << "element " << i + 1;
}

// One 4-byte element gets a 32-byte block with room for eight, so the ninth insert has to grow it.
// The capacity is checked only as a lower bound, leaving the growth step free to change.
TEST_F(BlockArrayTest, InsertIntoAnUnlockedArrayLeavesItUnlocked) {
  ASSERT_EQ(0, BlockArrayInit(&array, sizeof(Item), 1));
  for (WORD v = 1; v <= 20; v++)
    ASSERT_EQ(0, Append(&array, 0, v));
  EXPECT_EQ(0, BlockArrayIsLocked(&array));
  EXPECT_EQ(20, array.count);
  EXPECT_GE(array.capacity, 20);
}

// An insert that cannot get memory must leave count, capacity and lock state as they were, so the
// caller can go on using the array.
TEST_F(BlockArrayTest, FailedGrowthChangesNothing) {
  for (int locked = 0; locked <= 1; locked++) {
    SCOPED_TRACE(locked ? "locked" : "unlocked");
    BlockArrayFree(&array);
    ASSERT_EQ(0, BlockArrayInit(&array, 8, 4));
    BYTE element[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int i = 0; i < 4; i++)
      ASSERT_EQ(0, BlockArrayInsert(&array, 0, element));
    if (locked) {
      ASSERT_NE(nullptr, BlockArrayLock(&array));
    }
    WORD capacity = array.capacity;
    HostFail(HOST_FAIL_ALLOC, 0, 2); /* the resize and its fallback */
    EXPECT_EQ(1, BlockArrayInsert(&array, 1, element));
    // A failure left pending would hit BlockArrayInit in the second pass.
    HostFail(HOST_FAIL_ALLOC, 0, 0);
    EXPECT_EQ(4, array.count);
    EXPECT_EQ(capacity, array.capacity);
    EXPECT_EQ(locked, BlockArrayIsLocked(&array));
    EXPECT_EQ(locked != 0, BlockArrayData(&array) != nullptr);
  }
}

// One failure is enough here: with no old block to resize, there is no second attempt.
TEST_F(BlockArrayTest, FirstAllocationFailureLeavesTheArrayEmpty) {
  ASSERT_EQ(0, BlockArrayInit(&array, sizeof(Item), 0));
  HostFail(HOST_FAIL_ALLOC, 0, 1);
  EXPECT_EQ(1, Append(&array, 0, 1));
  EXPECT_EQ(0, array.count);
  EXPECT_EQ(0, array.handle);
}

TEST_F(BlockArrayTest, InitFailureLeavesNoBlock) {
  HostFail(HOST_FAIL_ALLOC, 0, 1);
  EXPECT_EQ(1, BlockArrayInit(&array, sizeof(Item), 8));
  EXPECT_EQ(0, array.handle);
  EXPECT_EQ(0, array.capacity);
}

// The block has spare room, so the lock is the one step that fails. The count must not rise for an
// element that was never written.
TEST_F(BlockArrayTest, InsertFailsWhenTheBlockCannotBeLocked) {
  ASSERT_EQ(0, BlockArrayInit(&array, sizeof(Item), 4));
  HostFail(HOST_FAIL_LOCK, 0, 1);
  EXPECT_EQ(1, Append(&array, 0, 1));
  EXPECT_EQ(0, array.count);
  EXPECT_EQ(0, BlockArrayIsLocked(&array));
}

// A capacity of 65,536 would wrap to 0 in 16 bits, so it is held at 65,535. At that count one more
// insert is refused although the block has a byte to spare, and the lock is kept.
TEST_F(BlockArrayTest, ElementsOfOneByteStopAtTheSixteenBitCount) {
  ASSERT_EQ(0, BlockArrayInit(&array, 1, 0xFFFF));
  EXPECT_EQ(0xFFFF, array.capacity); /* 65,536 bytes given; the count is 16-bit */
  BYTE byte = 7;
  ASSERT_NE(nullptr, BlockArrayLock(&array));
  array.count = 0xFFFF; /* as if filled */
  EXPECT_EQ(1, BlockArrayInsert(&array, 0, &byte));
  EXPECT_EQ(0xFFFF, array.count);
  EXPECT_EQ(1, BlockArrayIsLocked(&array));
}

// The test owns the handle, and ResizeGlobalBlock may replace it, so TearDown frees whichever
// block it names at the end.
class ResizeTest : public ::testing::Test {
 protected:
  void TearDown() override {
    HostFail(HOST_FAIL_ALLOC, 0, 0);
    HostFail(HOST_FAIL_LOCK, 0, 0);
    if (handle != 0)
      GlobalFree(handle);
  }
  // Writes a pattern that repeats only after 256 bytes: 1, 8, 15 and so on, with byte 37 wrapping
  // from 260 to 4. Any previous handle is overwritten, so a test that fills twice must free the
  // first block itself.
  void Fill(DWORD size) {
    handle = GlobalAlloc(GMEM_MOVEABLE, size);
    BYTE* p = (BYTE*)GlobalLock(handle);
    for (DWORD i = 0; i < size; i++)
      p[i] = (BYTE)(i * 7 + 1);
    GlobalUnlock(handle);
  }
  // Locks the block to read it, so a pending lock failure has to be cancelled before this is
  // called.
  bool Survived(DWORD bytes) {
    const BYTE* p = (const BYTE*)GlobalLock(handle);
    bool same = true;
    for (DWORD i = 0; i < bytes; i++)
      same = same && p[i] == (BYTE)(i * 7 + 1);
    GlobalUnlock(handle);
    return same;
  }
  HGLOBAL handle = 0;
};

// The limit is 65,536 bytes inclusive. The refused size comes first, to show that the 64-byte
// block is left alone before the accepted size replaces it.
TEST_F(ResizeTest, SixtyFourKilobytesAllowedOneMoreRefused) {
  Fill(64);
  HGLOBAL before = handle;
  EXPECT_EQ(1, ResizeGlobalBlock(&handle, 0x10001UL, GMEM_MOVEABLE));
  EXPECT_EQ(before, handle);
  EXPECT_TRUE(Survived(64));
  EXPECT_EQ(0, ResizeGlobalBlock(&handle, 0x10000UL, GMEM_MOVEABLE));
  EXPECT_EQ(0x10000UL, GlobalSize(handle));
  EXPECT_TRUE(Survived(64));
}

// When resizing in place fails, a new block is allocated, the contents copied and the old block
// freed. The copy must stop at the smaller size: 96 bytes when growing from 96 to 200, 64 when
// shrinking from 200 to 64.
TEST_F(ResizeTest, FallbackCopiesTheSmallerSize) {
  struct Case {
    const char* label;
    DWORD oldSize, newSize;
  } cases[] = {{"growing", 96, 200}, {"shrinking", 200, 64}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Fill(c.oldSize);
    int blocks = HostGlobalBlocksInUse();
    HostFail(HOST_FAIL_ALLOC, 0, 1); /* only the in-place resize fails */
    EXPECT_EQ(0, ResizeGlobalBlock(&handle, c.newSize, GMEM_MOVEABLE));
    EXPECT_EQ(blocks, HostGlobalBlocksInUse()); /* the old block was freed */
    EXPECT_TRUE(Survived(c.oldSize < c.newSize ? c.oldSize : c.newSize));
    GlobalFree(handle);
    handle = 0;
  }
}

// Both the resize and the replacement allocation fail, so the caller still owns the old block,
// unchanged.
TEST_F(ResizeTest, NoBlockToHaveLeavesTheOldOne) {
  Fill(64);
  HGLOBAL before = handle;
  HostFail(HOST_FAIL_ALLOC, 0, 2);
  EXPECT_EQ(1, ResizeGlobalBlock(&handle, 128, GMEM_MOVEABLE));
  EXPECT_EQ(before, handle);
  EXPECT_TRUE(Survived(64));
}

// The replacement block is allocated here, but a lock needed for the copy fails. The unchanged
// block count shows that the replacement was freed again.
TEST_F(ResizeTest, CopyThatCannotLockKeepsTheOldBlock) {
  Fill(64);
  HGLOBAL before = handle;
  int blocks = HostGlobalBlocksInUse();
  HostFail(HOST_FAIL_ALLOC, 0, 1);
  HostFail(HOST_FAIL_LOCK, 0, 1);
  EXPECT_EQ(1, ResizeGlobalBlock(&handle, 128, GMEM_MOVEABLE));
  HostFail(HOST_FAIL_LOCK, 0, 0);
  EXPECT_EQ(before, handle);
  EXPECT_EQ(blocks, HostGlobalBlocksInUse());
  EXPECT_TRUE(Survived(64));
}

// Direction matters when the ranges overlap. Moving "abcdef" up by two with a forward copy would
// read bytes already overwritten and give "ababababij" instead of "ababcdefij". The return value
// is the number of bytes asked for, including 0.
TEST(MoveBytesTest, OverlappingMovesKeepEveryByte) {
  struct Case {
    const char* label;
    int from, to, n;
    const char* expected;
  } cases[] = {
      {"one slot up copies backward", 0, 2, 6, "ababcdefij"},
      {"one slot down copies forward", 2, 0, 6, "cdefghghij"},
      {"disjoint", 0, 6, 3, "abcdefabcj"},
      {"zero bytes", 0, 3, 0, "abcdefghij"},
      {"onto itself", 2, 2, 4, "abcdefghij"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    char bytes[] = "abcdefghij";
    EXPECT_EQ((DWORD)c.n, MoveBytes(bytes + c.to, bytes + c.from, c.n));
    EXPECT_STREQ(c.expected, bytes);
  }
}

} // namespace
