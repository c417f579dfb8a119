/*
 * The paragraph buffer's scans between columns and byte offsets, on the two-language
 * example E1 H i E2 y o CR (11 bytes, 5 characters) and with escLen 0.
 */
#include <gtest/gtest.h>

#include "store/text_buffer.h"
#include "store_fixture.h"
#include "winhost.h"

namespace {

// Checks the paragraph buffer on its own: its lock and memory handling, the scans that turn
// columns into byte offsets and back, and how it grows. In kExample the first sequence fills bytes
// 1-3, H and i are bytes 4 and 5, the second sequence fills 6-8, y and o are 9 and 10 and the CR
// is 11. Columns and offsets count from 1, and sequences take bytes but no column. The tables pass
// the same scans escLen 0, where each byte is a character. Tests that arm a host failure disarm it
// again before they go on.
const std::string kExample = Coded("<1>Hi<2>yo\r");

TEST(TextBufferTest, NewBufferHasRoomForTheSequenceAndSlack) {
  int blocks = HostGlobalBlocksInUse();
  TextBuffer buffer;
  ASSERT_EQ(0, TextBufferInit(&buffer, kEscLen));
  // The request is only a lower bound: the buffer adds at least 128 bytes of slack, and the block
  // may turn out larger still.
  EXPECT_GE(buffer.capacity, kEscLen + 128);
  EXPECT_EQ(0, buffer.length);
  EXPECT_EQ(0, buffer.chars);
  EXPECT_EQ(0, buffer.lockCount);
  EXPECT_EQ(nullptr, Value(buffer.data));
  EXPECT_EQ(0, TextBufferLock(&buffer));
  EXPECT_EQ(0, TextBufferLock(&buffer)); /* already locked */
  // Locks do not nest. Two locks followed by this single unlock already leave data null, so code
  // that locks twice must not expect to unlock twice.
  TextBufferUnlock(&buffer);
  EXPECT_EQ(nullptr, Value(buffer.data));
  TextBufferUnlock(&buffer); /* not locked: nothing */
  TextBufferFree(&buffer);
  EXPECT_EQ(0, buffer.capacity);
  // The count taken before the buffer existed must come back, which shows that freeing the buffer
  // returns its global block.
  EXPECT_EQ(blocks, HostGlobalBlocksInUse());
}

TEST(TextBufferTest, InitAndLockFailures) {
  TextBuffer buffer;
  // The last argument 1 arms the allocation failure and 0 disarms it, so the second Init of the
  // same buffer can succeed.
  HostFail(HOST_FAIL_ALLOC, 0, 1);
  EXPECT_EQ(1, TextBufferInit(&buffer, 3));
  HostFail(HOST_FAIL_ALLOC, 0, 0);
  ASSERT_EQ(0, TextBufferInit(&buffer, 3));
  HostFail(HOST_FAIL_LOCK, 0, 1);
  EXPECT_EQ(1, TextBufferLock(&buffer));
  HostFail(HOST_FAIL_LOCK, 0, 0);
  // A failed lock must not be counted, or a later lock would take the buffer for locked and leave
  // data null.
  EXPECT_EQ(0, buffer.lockCount);
  TextBufferFree(&buffer);
}

TEST(TextBufferTest, DataAndCounts) {
  TestBuffer b(kExample, kEsc, kEscLen);
  WORD length = 0;
  EXPECT_EQ(Value(b.buffer.data), TextBufferData(&b.buffer, &length));
  EXPECT_EQ(11, length);
  EXPECT_EQ(11, TextBufferLength(&b.buffer));
  EXPECT_EQ(5, TextBufferChars(&b.buffer));
}

// In the first 8 bytes, 3 + 3 belong to sequences, which leaves H and i: 2 characters. With n = 7
// the second sequence is cut after two bytes, yet it is skipped whole and the count stays 2.
TEST(TextBufferTest, CountChars) {
  struct Case {
    const char* label;
    std::string bytes;
    WORD n;
    WORD escLen;
    WORD chars;
  } cases[] = {
      {"first 8 bytes of the example", kExample, 8, 3, 2},
      {"the whole example", kExample, 11, 3, 5},
      {"a sequence running past the end is skipped whole", kExample, 7, 3, 2},
      {"escLen 0: every byte", kExample, 11, 0, 11},
      {"an empty run", Coded("<1><2>a\r"), 8, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.chars, CountChars((const BYTE*)c.bytes.data(), c.n, kEsc, c.escLen));
  }
}

// Column 3 is y: H and i use up columns 1 and 2, the sequence at byte 6 is stepped over, and text
// becomes 9 with esc 6. Column 6 is accepted as the insertion place behind the CR, column 7 is
// not.
TEST(TextBufferTest, ColumnToOffsetOnTheExample) {
  TestBuffer b(kExample, kEsc, kEscLen);
  struct Case {
    WORD column;
    WORD status, text, esc;
  } cases[] = {
      {1, 0, 4, 1}, {2, 0, 5, 1}, {3, 0, 9, 6}, {4, 0, 10, 6}, {5, 0, 11, 6},
      {6, 0, 12, 6}, /* one past the last character belongs to the last run */
      {7, 1, 0, 0},  {0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("column " + std::to_string(c.column));
    WORD text = 0, esc = 0;
    ASSERT_EQ(c.status, ColumnToOffset(&b.buffer, c.column, kEsc, kEscLen, &text, &esc));
    // The two offsets are compared only on success; a failed call promises nothing about them
    // here.
    if (c.status == 0) {
      EXPECT_EQ(c.text, text);
      EXPECT_EQ(c.esc, esc);
    }
  }
}

// In the empty run case the second sequence starts at byte 4 and the letter at byte 7, so column 1
// gives 7 and 4 and skips the first sequence. An empty buffer accepts columns 0 and 1 as the same
// place.
TEST(TextBufferTest, ColumnToOffsetSpecialBuffers) {
  struct Case {
    const char* label;
    std::string bytes;
    WORD escLen, column;
    WORD status, text, esc;
  } cases[] = {
      {"escLen 0 gives the column for both", "abc\r", 0, 3, 0, 3, 3},
      {"escLen 0 one past the end", "abc\r", 0, 5, 0, 5, 5},
      {"escLen 0 beyond", "abc\r", 0, 6, 1, 0, 0},
      {"empty buffer, column 1", "", 3, 1, 0, 1, 1},
      {"empty buffer, column 0", "", 3, 0, 0, 1, 1},
      {"empty buffer, column 2", "", 3, 2, 1, 0, 0},
      {"empty run: the character after it belongs to the second", Coded("<1><2>a\r"), 3, 1, 0,
       7, 4},
      {"sequence at the end: one past belongs to it", Coded("<1>a<2>"), 3, 2, 0, 8, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TestBuffer b(c.bytes, kEsc, c.escLen);
    WORD text = 0, esc = 0;
    ASSERT_EQ(c.status, ColumnToOffset(&b.buffer, c.column, kEsc, c.escLen, &text, &esc));
    if (c.status == 0) {
      EXPECT_EQ(c.text, text);
      EXPECT_EQ(c.esc, esc);
    }
  }
}

// The reverse scan accepts the first byte of a sequence but not its inner bytes: offset 6 gives
// column 3, the y behind it, while 7 and 8 fail. With two sequences in a row, offset 5 passes over
// both and gives column 2.
TEST(TextBufferTest, OffsetToColumn) {
  struct Case {
    const char* label;
    std::string bytes;
    WORD escLen, offset;
    WORD status, column;
  } cases[] = {
      {"byte 4 is column 1", kExample, 3, 4, 0, 1},
      {"a sequence maps to the character after it", kExample, 3, 6, 0, 3},
      {"the first sequence", kExample, 3, 1, 0, 1},
      {"the CR", kExample, 3, 11, 0, 5},
      {"inside a sequence", kExample, 3, 7, 1, 0},
      {"inside a sequence, its last byte", kExample, 3, 8, 1, 0},
      {"beyond the end", kExample, 3, 12, 1, 0},
      {"offset 0", kExample, 3, 0, 1, 0},
      {"two sequences in a row", Coded("<1>a<2><3>b\r"), 3, 5, 0, 2},
      {"a sequence with nothing after it", Coded("<1>a<2>"), 3, 5, 1, 0},
      {"escLen 0", "ab\x1b\r", 0, 3, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TestBuffer b(c.bytes, kEsc, c.escLen);
    WORD column = 0;
    ASSERT_EQ(c.status, OffsetToColumn(&b.buffer, kEsc, c.escLen, c.offset, &column));
    if (c.status == 0) {
      EXPECT_EQ(c.column, column);
    }
  }
}

TEST(TextBufferTest, EscapeAtColumn) {
  TestBuffer b(kExample, kEsc, kEscLen);
  struct Case {
    WORD column;
    // Counts from 0, unlike the offsets of ColumnToOffset: the second sequence is 5 here and 6
    // there.
    int offset; /* -1: null */
  } cases[] = {{1, 0}, {2, 0}, {3, 5}, {5, 5}, {6, 5}, {7, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("column " + std::to_string(c.column));
    BYTE* esc = EscapeAtColumn(&b.buffer, c.column, kEsc, kEscLen);
    if (c.offset < 0) {
      EXPECT_EQ(nullptr, esc);
    } else {
      // The result points into the buffer's own bytes, so it holds only while the buffer stays
      // locked and in place.
      EXPECT_EQ(b.buffer.data + c.offset, esc);
    }
  }
  TestBuffer plain("ab\r", kEsc, 0);
  EXPECT_EQ(nullptr, EscapeAtColumn(&plain.buffer, 1, kEsc, 0));
}

// The count goes in as characters and comes back as bytes. Two characters from column 2 are i at
// byte 5 and y at byte 9, so n returns 5, the sequence between them included. The sequence
// reported is the one in force at the first character, here at byte 1.
TEST(TextBufferTest, ColumnRange) {
  struct Case {
    const char* label;
    std::string bytes;
    WORD escLen, column, n;
    int first;  /* byte offset from 1 of the result; 0: null */
    WORD bytesOut;
    int escOffset;
  } cases[] = {
      {"two characters across a sequence", kExample, 3, 2, 2, 5, 5, 1},
      {"n 0 runs to the end, CR included", kExample, 3, 3, 0, 9, 3, 6},
      {"one past the last character is not valid", kExample, 3, 6, 0, 0, 0, 0},
      {"more characters than there are", kExample, 3, 2, 5, 0, 0, 0},
      {"the CR alone", kExample, 3, 5, 1, 11, 1, 6},
      {"column 0", kExample, 3, 0, 1, 0, 0, 0},
      {"escLen 0", "abcd\r", 0, 2, 3, 2, 3, 2},
      {"escLen 0 beyond the end", "abcd\r", 0, 4, 3, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TestBuffer b(c.bytes, kEsc, c.escLen);
    BYTE* esc = nullptr;
    WORD n = c.n;
    BYTE* first = ColumnRange(&b.buffer, c.column, kEsc, c.escLen, &esc, &n);
    if (c.first == 0) {
      EXPECT_EQ(nullptr, first);
      EXPECT_EQ(c.n, n); /* untouched */
      continue;
    }
    EXPECT_EQ(b.buffer.data + c.first - 1, first);
    EXPECT_EQ(c.bytesOut, n);
    EXPECT_EQ(b.buffer.data + c.escOffset - 1, esc);
  }
}

TEST(TextBufferTest, ReserveGrowsByNeedPlusSlackAndKeepsTheBytes) {
  TestBuffer b(kExample, kEsc, kEscLen);
  WORD capacity = b.buffer.capacity;
  BYTE* before = b.buffer.data;
  // Reserve takes the bytes to add, not the total. With 11 in use, capacity - 11 more fills the
  // block exactly and must not move it.
  EXPECT_EQ(0, TextBufferReserve(&b.buffer, capacity - 11)); /* fits: nothing moves */
  EXPECT_EQ(before, Value(b.buffer.data));
  EXPECT_EQ(0, TextBufferReserve(&b.buffer, capacity));
  EXPECT_GE(b.buffer.capacity, 11 + capacity + 128);
  EXPECT_EQ(1, b.buffer.lockCount);
  EXPECT_EQ(kExample, b.Bytes());
  // The capacity is the size the block really got, capped at 0xFFFF because the field holds 16
  // bits.
  EXPECT_EQ(b.buffer.capacity, GlobalSize(b.buffer.handle) > 0xFFFF ? 0xFFFF
                                                                     : GlobalSize(b.buffer.handle));
}

// The limit lies on the total: 11 + (65535 - 11) = 65535 is refused, one byte less is granted. For
// 65534 the slack no longer fits in 16 bits, so the capacity stops at 65535.
TEST(TextBufferTest, ReserveRefusesWhatSixteenBitsCannotHold) {
  TestBuffer b(kExample, kEsc, kEscLen);
  WORD capacity = b.buffer.capacity;
  EXPECT_EQ(1, TextBufferReserve(&b.buffer, 0xFFFFUL - 11)); /* 65,535 bytes in all */
  EXPECT_EQ(capacity, b.buffer.capacity);
  EXPECT_EQ(0, TextBufferReserve(&b.buffer, 0xFFFEUL - 11));
  EXPECT_EQ(0xFFFF, b.buffer.capacity);
  EXPECT_EQ(kExample, b.Bytes());
}

TEST(TextBufferTest, FailedGrowthLeavesTheBufferAsItWas) {
  TestBuffer b(kExample, kEsc, kEscLen);
  WORD capacity = b.buffer.capacity;
  HostFail(HOST_FAIL_ALLOC, 0, 2);
  EXPECT_EQ(1, TextBufferReserve(&b.buffer, 1000));
  HostFail(HOST_FAIL_ALLOC, 0, 0);
  EXPECT_EQ(capacity, b.buffer.capacity);
  // The buffer must still be locked after the failure, with its old bytes and capacity, so a
  // caller can report the error and carry on.
  EXPECT_EQ(1, b.buffer.lockCount);
  EXPECT_EQ(kExample, b.Bytes());
}

} // namespace
