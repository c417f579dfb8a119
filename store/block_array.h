/*
 * block_array.h - a growable array of fixed-size elements in one moveable global block,
 * the block-resizing routine and the overlapping byte move.
 *
 * Invariants: count <= capacity; data is non-null exactly when lockCount is 1; the block
 * never shrinks; capacity = actual block size / elemSize (at most 0xFFFF). Elements are
 * numbered from 1. One block holds at most 65,536 bytes.
 *
 * Workload: the paragraph list and every paragraph's line table. The document keeps all of
 * them locked for the control's life, so lock and unlock are flag tests in the common case.
 * Growth asks for one element more and lets the allocator's rounding provide the slack.
 * An insertion may move the block: pointers into it taken before are stale afterwards.
 */
#ifndef POLYEDIT_STORE_BLOCK_ARRAY_H
#define POLYEDIT_STORE_BLOCK_ARRAY_H

#include "windows.h"

#pragma pack(push, 2)
typedef struct BlockArray {
  WORD capacity;   /* elements the block holds; 0 without a block */
  WORD count;      /* elements in use, 1..count */
  WORD elemSize;   /* bytes per element */
  HGLOBAL handle;  /* moveable global block; 0 = none */
  void FAR* data;  /* element 1 while locked; null while unlocked */
  WORD lockCount;  /* 0 = unlocked, 1 = locked (a flag, not a counter) */
} BlockArray;
#pragma pack(pop)

static_assert(sizeof(BlockArray) == 14, "BlockArray is 14 bytes");

/* Largest block the control asks for: one segment. */
#define BLOCK_MAX_BYTES 0x10000UL

/* Prepares an empty array of elements of elemSize bytes and, when initialCapacity is not
   0, a zero-initialised block for that many. 1 when elemSize is 0 or the block cannot be
   had (the array is then empty, without a block). */
WORD BlockArrayInit(BlockArray FAR* array, WORD elemSize, WORD initialCapacity);

/* Releases the block; the array is left without block, count and elemSize 0. */
void BlockArrayFree(BlockArray FAR* array);

/* Far pointer to element 1, locking the array when needed; null without a block or when
   the block cannot be locked (the array then stays unlocked). */
void FAR* BlockArrayLock(BlockArray FAR* array);

/* 0 when unlocked (or already unlocked); 1 when a locked array has no block. */
WORD BlockArrayUnlock(BlockArray FAR* array);

WORD BlockArrayCount(const BlockArray FAR* array);
void FAR* BlockArrayData(const BlockArray FAR* array);  /* as stored: null when unlocked */
WORD BlockArrayIsLocked(const BlockArray FAR* array);

/* Copies the elemSize bytes at element in front of element index (1..count + 1; 0
   appends). 1 when the index is above count + 1 or the block cannot grow or be locked;
   the elements, count, capacity and lock state are then as on entry. The array keeps the
   lock state it had; a locked array's data may have changed. */
WORD BlockArrayInsert(BlockArray FAR* array, WORD index, const void FAR* element);

/* Removes element index (1..count; 0 = the last). 1 when there is no such element or the
   block cannot be locked. The block keeps its size; the element's own blocks are the
   caller's to free first. */
WORD BlockArrayDelete(BlockArray FAR* array, WORD index);

/* Resizes the unlocked block *handle to newSize bytes with the given GMEM_ flags, in place
   or by moving it; *handle may change. Above 65,536 bytes, or when no block of the new size
   can be had, returns 1 and leaves the block untouched. */
WORD ResizeGlobalBlock(HGLOBAL FAR* handle, DWORD newSize, UINT flags);

/* Copies n bytes from source to destination inside one block, correct for overlapping
   ranges. Returns n. */
DWORD MoveBytes(void FAR* destination, const void FAR* source, DWORD n);

#endif /* POLYEDIT_STORE_BLOCK_ARRAY_H */
