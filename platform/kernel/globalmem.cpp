/*
 * globalmem.cpp - global memory: moveable and fixed blocks behind 16-bit handles.
 *
 * Handles are even values 0x0002..0xFFFE: slot i of the table is handle 2 * i. New handles
 * are taken round-robin after the last one given, so a freed handle is not handed out again
 * at once and a stale handle is caught as a bad one for as long as possible.
 *
 * Invariants of a live slot:
 *   - size is the request rounded up to a multiple of 32, at most 65,536; 0 when discarded;
 *   - data holds capacity >= size bytes, or is null exactly when the block is discarded;
 *   - lockCount counts GlobalLock calls on a moveable block (fixed blocks keep 0); it sticks
 *     at 255, as the original's one-byte count does.
 *
 * In the test build (WIN16_TEST_BUILD) every GlobalReAlloc of a moveable block moves it:
 * the bytes are copied to a new place and the old place is overwritten with a poison byte
 * and freed, so a pointer kept across the call is reported by AddressSanitizer as a
 * use-after-free. Bytes a caller has not initialised are filled with another poison byte.
 *
 * Misuse (a bad handle, an unbalanced unlock, freeing a locked block) writes one warning to
 * the debug output; the call returns the API's failure value, except that freeing a locked
 * block goes ahead, as on the original.
 */
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "fault.h"
#include "kernel_debug.h"
#include "kernel_globalmem.h"
#include "windows.h"
#include "winhost.h"

namespace {

const DWORD kMaxBlockBytes = 65536;
const DWORD kGranule = 32;
const unsigned kSlotCount = 0x8000; /* slot 0 is never used: handle 0 means none */
const BYTE kLockCountMax = 255;
#ifdef WIN16_TEST_BUILD
const int kFreshPoison = 0xA5; /* bytes nobody has written yet */
const int kFreedPoison = 0xDD; /* a place a block has left */
#endif

struct GlobalBlock {
  bool inUse;        /* the slot holds a handle */
  bool readOnly;     /* wraps bytes owned elsewhere (resources) */
  bool discarded;    /* no bytes: size 0, data null */
  WORD allocFlags;   /* GMEM_MOVEABLE, GMEM_DISCARDABLE, GMEM_SHARE as given */
  BYTE lockCount;    /* 0..255, moveable blocks only */
  uint8_t* data;     /* capacity bytes, or null when discarded */
  DWORD size;        /* what GlobalSize reports */
  DWORD capacity;    /* bytes allocated at data, >= size */
};

struct GlobalHeap {
  std::vector<GlobalBlock> slots;
  unsigned nextSlot;  /* where the search for a free slot starts */
  int liveBlocks;     /* in-use slots that are not read-only */
};

GlobalHeap& Heap() {
  static GlobalHeap heap;
  if (heap.slots.empty()) {
    heap.slots.assign(kSlotCount, GlobalBlock());
    heap.nextSlot = 1;
  }
  return heap;
}

HGLOBAL HandleOfSlot(unsigned slot) {
  return (HGLOBAL)(slot * 2);
}

DWORD RoundedSize(DWORD bytes) {
  return (bytes + kGranule - 1) / kGranule * kGranule;
}

bool IsMoveable(const GlobalBlock& b) {
  return (b.allocFlags & GMEM_MOVEABLE) != 0;
}

/* The block behind h, or null (without a word) when h names no live block. */
GlobalBlock* LookUp(HGLOBAL h) {
  if (h == 0 || (h & 1) != 0)
    return nullptr;
  GlobalBlock& b = Heap().slots[h / 2];
  return b.inUse ? &b : nullptr;
}

/* As LookUp, with a warning naming the API when h is bad. */
GlobalBlock* LookUpOrWarn(HGLOBAL h, const char* api) {
  GlobalBlock* b = LookUp(h);
  if (b == nullptr)
    Win16Warn(api, "invalid global handle 0x%04X", (unsigned)h);
  return b;
}

/* Takes a free slot, round-robin; returns its number or 0 when the table is full. */
unsigned TakeSlot() {
  GlobalHeap& heap = Heap();
  for (unsigned tried = 0; tried < kSlotCount - 1; tried++) {
    unsigned slot = heap.nextSlot;
    heap.nextSlot = slot + 1 < kSlotCount ? slot + 1 : 1;
    if (!heap.slots[slot].inUse) {
      heap.slots[slot] = GlobalBlock();
      heap.slots[slot].inUse = true;
      return slot;
    }
  }
  return 0;
}

/* Bytes [from, to) of a block: zeroed when asked, else (test build) marked unwritten. */
void FillNewBytes(uint8_t* data, DWORD from, DWORD to, bool zero) {
  if (to <= from)
    return;
  if (zero)
    memset(data + from, 0, to - from);
#ifdef WIN16_TEST_BUILD
  else
    memset(data + from, kFreshPoison, to - from);
#endif
}

/* Gives back a block's bytes, poisoning them first in the test build. */
void ReleaseBytes(uint8_t* data, DWORD capacity) {
  if (data == nullptr)
    return;
#ifdef WIN16_TEST_BUILD
  memset(data, kFreedPoison, capacity);
#else
  (void)capacity;
#endif
  free(data);
}

/* Moves a block's bytes to a new place of newSize bytes. False (block untouched) when
   memory runs out. */
bool MoveBlock(GlobalBlock& b, DWORD newSize, bool zero) {
  uint8_t* moved = (uint8_t*)malloc(newSize);
  if (moved == nullptr)
    return false;
  DWORD kept = b.size < newSize ? b.size : newSize;
  memcpy(moved, b.data, kept);
  FillNewBytes(moved, kept, newSize, zero);
  ReleaseBytes(b.data, b.capacity);
  b.data = moved;
  b.size = b.capacity = newSize;
  return true;
}

/* Resizes a moveable block; in the test build it always moves. */
bool ResizeMoveable(GlobalBlock& b, DWORD newSize, bool zero) {
#ifdef WIN16_TEST_BUILD
  return MoveBlock(b, newSize, zero);
#else
  uint8_t* grown = (uint8_t*)realloc(b.data, newSize);
  if (grown == nullptr)
    return false;
  FillNewBytes(grown, b.size, newSize, zero);
  b.data = grown;
  b.size = b.capacity = newSize;
  return true;
#endif
}

/* Resizes a fixed block in place when it fits its capacity; moves it only when the caller
   allowed that with GMEM_MOVEABLE. */
bool ResizeFixed(GlobalBlock& b, DWORD newSize, bool zero, bool mayMove) {
  if (newSize <= b.capacity) {
    FillNewBytes(b.data, b.size, newSize, zero);
    b.size = newSize;
    return true;
  }
  return mayMove && MoveBlock(b, newSize, zero);
}

/* Gives a discarded block bytes again. */
bool RestoreDiscarded(GlobalBlock& b, DWORD newSize, bool zero) {
  uint8_t* data = (uint8_t*)malloc(newSize);
  if (data == nullptr)
    return false;
  FillNewBytes(data, 0, newSize, zero);
  b.data = data;
  b.size = b.capacity = newSize;
  b.discarded = false;
  return true;
}

/* GlobalReAlloc (bytes 0): discards an unlocked moveable block. */
HGLOBAL DiscardBlock(HGLOBAL h, GlobalBlock& b) {
  if (!IsMoveable(b) || b.lockCount != 0) {
    Win16Warn("GlobalReAlloc", "cannot discard block 0x%04X (fixed or locked)", (unsigned)h);
    return 0;
  }
  ReleaseBytes(b.data, b.capacity);
  b.data = nullptr;
  b.size = b.capacity = 0;
  b.discarded = true;
  return h;
}

/* GlobalReAlloc with GMEM_MODIFY: only the discardable attribute changes. */
HGLOBAL ModifyFlags(HGLOBAL h, GlobalBlock& b, UINT flags) {
  if (IsMoveable(b)) {
    if (flags & GMEM_DISCARDABLE)
      b.allocFlags |= GMEM_DISCARDABLE;
    else
      b.allocFlags &= (WORD)~GMEM_DISCARDABLE;
  }
  return h;
}

} // namespace

/* GlobalAlloc (KERNEL.15): a new block of `bytes` rounded up to a multiple of 32.
   GMEM_MOVEABLE with 0 bytes gives a discarded handle. Returns 0 when bytes exceed 65,536,
   for a fixed block of 0 bytes, and when memory (or fault injection) says no. */
extern "C" HGLOBAL WINAPI GlobalAlloc(UINT flags, DWORD bytes) {
  bool moveable = (flags & GMEM_MOVEABLE) != 0;
  if (bytes > kMaxBlockBytes || (bytes == 0 && !moveable))
    return 0;
  if (Win16FaultNext(HOST_FAIL_ALLOC))
    return 0;
  DWORD size = RoundedSize(bytes);
  uint8_t* data = nullptr;
  if (size != 0) {
    data = (uint8_t*)malloc(size);
    if (data == nullptr)
      return 0;
    FillNewBytes(data, 0, size, (flags & GMEM_ZEROINIT) != 0);
  }
  unsigned slot = TakeSlot();
  if (slot == 0) {
    free(data);
    return 0;
  }
  GlobalBlock& b = Heap().slots[slot];
  b.allocFlags = (WORD)(flags & (GMEM_MOVEABLE | GMEM_DISCARDABLE | GMEM_SHARE));
  if (!moveable)
    b.allocFlags &= (WORD)~GMEM_DISCARDABLE;
  b.data = data;
  b.size = b.capacity = size;
  b.discarded = size == 0;
  Heap().liveBlocks++;
  return HandleOfSlot(slot);
}

/* GlobalReAlloc (KERNEL.16): resizes a block (new bytes zeroed with GMEM_ZEROINIT), also a
   locked one; bytes 0 discards an unlocked moveable block; GMEM_MODIFY changes only the
   discardable attribute. Returns the handle, or 0 with the block untouched. */
extern "C" HGLOBAL WINAPI GlobalReAlloc(HGLOBAL mem, DWORD bytes, UINT flags) {
  GlobalBlock* b = LookUpOrWarn(mem, "GlobalReAlloc");
  if (b == nullptr)
    return 0;
  if (b->readOnly) {
    Win16Warn("GlobalReAlloc", "0x%04X is a resource handle", (unsigned)mem);
    return 0;
  }
  if (flags & GMEM_MODIFY)
    return ModifyFlags(mem, *b, flags);
  if (bytes > kMaxBlockBytes)
    return 0;
  if (bytes == 0)
    return DiscardBlock(mem, *b);
  if (Win16FaultNext(HOST_FAIL_ALLOC))
    return 0;
  DWORD size = RoundedSize(bytes);
  bool zero = (flags & GMEM_ZEROINIT) != 0;
  bool done;
  if (b->discarded)
    done = RestoreDiscarded(*b, size, zero);
  else if (IsMoveable(*b))
    done = ResizeMoveable(*b, size, zero);
  else
    done = ResizeFixed(*b, size, zero, (flags & GMEM_MOVEABLE) != 0);
  return done ? mem : 0;
}

/* GlobalLock (KERNEL.18): the block's address; counts a lock on a moveable block. Null for
   a bad handle, a discarded block, or when fault injection says no. */
extern "C" void FAR* WINAPI GlobalLock(HGLOBAL mem) {
  GlobalBlock* b = LookUpOrWarn(mem, "GlobalLock");
  if (b == nullptr || b->discarded)
    return nullptr;
  if (Win16FaultNext(HOST_FAIL_LOCK))
    return nullptr;
  if ((IsMoveable(*b) || b->readOnly) && b->lockCount < kLockCountMax)
    b->lockCount++;
  return b->data;
}

/* GlobalUnlock (KERNEL.19): nonzero while the block is still locked, 0 once the count is 0
   (and always for a fixed block). Unlocking an unlocked block is misuse. */
extern "C" BOOL WINAPI GlobalUnlock(HGLOBAL mem) {
  GlobalBlock* b = LookUpOrWarn(mem, "GlobalUnlock");
  if (b == nullptr)
    return FALSE;
  if (!IsMoveable(*b) && !b->readOnly)
    return FALSE;
  if (b->lockCount == 0) {
    Win16Warn("GlobalUnlock", "block 0x%04X is not locked", (unsigned)mem);
    return FALSE;
  }
  if (b->lockCount != kLockCountMax)
    b->lockCount--;
  return b->lockCount != 0 ? TRUE : FALSE;
}

/* GlobalSize (KERNEL.20): the block's size, 0 for a bad handle or a discarded block. */
extern "C" DWORD WINAPI GlobalSize(HGLOBAL mem) {
  GlobalBlock* b = LookUpOrWarn(mem, "GlobalSize");
  return b != nullptr ? b->size : 0;
}

/* GlobalFree (KERNEL.17): 0 on success, the handle when it names no block (or a resource).
   A locked block is freed all the same, with a warning. */
extern "C" HGLOBAL WINAPI GlobalFree(HGLOBAL mem) {
  if (mem == 0)
    return 0;
  GlobalBlock* b = LookUpOrWarn(mem, "GlobalFree");
  if (b == nullptr)
    return mem;
  if (b->readOnly) {
    Win16Warn("GlobalFree", "0x%04X is a resource handle; use FreeResource", (unsigned)mem);
    return mem;
  }
  if (b->lockCount != 0)
    Win16Warn("GlobalFree", "block 0x%04X is freed while locked (%u)", (unsigned)mem,
              (unsigned)b->lockCount);
  ReleaseBytes(b->data, b->capacity);
  *b = GlobalBlock();
  Heap().liveBlocks--;
  return 0;
}

/* GlobalFlags (KERNEL.22): the lock count in the low byte, GMEM_DISCARDABLE,
   GMEM_DISCARDED and GMEM_SHARE in the high byte. 0 for a bad handle. */
extern "C" UINT WINAPI GlobalFlags(HGLOBAL mem) {
  GlobalBlock* b = LookUpOrWarn(mem, "GlobalFlags");
  if (b == nullptr)
    return 0;
  UINT flags = b->lockCount;
  flags |= b->allocFlags & (GMEM_DISCARDABLE | GMEM_SHARE);
  if (b->discarded)
    flags |= GMEM_DISCARDED;
  return flags;
}

/* GlobalHandle (KERNEL.21): selectors and handles are the same values here, so a live
   handle comes back in both words; 0 otherwise. */
extern "C" DWORD WINAPI GlobalHandle(UINT selector) {
  if (LookUpOrWarn((HGLOBAL)selector, "GlobalHandle") == nullptr)
    return 0;
  return (DWORD)MAKELONG(selector, selector);
}

/* LockSegment / UnlockSegment (KERNEL.23, 24): segments never move here; -1 (the data
   segment) and any other value are accepted. */
extern "C" void WINAPI LockSegment(UINT segment) {
  (void)segment;
}

extern "C" void WINAPI UnlockSegment(UINT segment) {
  (void)segment;
}

extern "C" int HostGlobalBlocksInUse(void) {
  return Heap().liveBlocks;
}

HGLOBAL Win16GlobalWrapReadOnly(const void* data, DWORD size) {
  unsigned slot = TakeSlot();
  if (slot == 0)
    return 0;
  GlobalBlock& b = Heap().slots[slot];
  b.readOnly = true;
  b.allocFlags = GMEM_MOVEABLE;
  b.data = (uint8_t*)data;
  b.size = b.capacity = size;
  return HandleOfSlot(slot);
}

bool Win16GlobalDropReadOnly(HGLOBAL h) {
  GlobalBlock* b = LookUp(h);
  if (b == nullptr || !b->readOnly)
    return false;
  *b = GlobalBlock();
  return true;
}

bool Win16GlobalIsReadOnly(HGLOBAL h) {
  GlobalBlock* b = LookUp(h);
  return b != nullptr && b->readOnly;
}

bool Win16GlobalIsBlock(HGLOBAL h) {
  GlobalBlock* b = LookUp(h);
  return b != nullptr && !b->readOnly;
}
