/*
 * block_array.cpp - growable arrays of fixed-size elements in one moveable global block.
 *
 * An insertion unlocks the array before it may grow the block (a locked block is not
 * resized here), then locks it again and restores the caller's lock state. The block never
 * shrinks. Elements are addressed through the stored data pointer only.
 */
#include "store/block_array.h"

namespace {

/* capacity for a block of actualSize bytes; 16 bits hold at most 0xFFFF elements. */
WORD CapacityOf(DWORD actualSize, WORD elemSize) {
  DWORD elements = actualSize / elemSize;
  return elements > 0xFFFFUL ? (WORD)0xFFFF : (WORD)elements;
}

BYTE FAR* ElementAt(const BlockArray FAR* array, DWORD index) {
  return (BYTE FAR*)array->data + (index - 1) * array->elemSize;
}

/* Gives the unlocked array room for one more element. 1 when that fails. */
WORD GrowForOne(BlockArray FAR* array) {
  if (array->handle == 0) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, array->elemSize);
    if (block == 0)
      return 1;
    array->handle = block;
    array->capacity = CapacityOf(GlobalSize(block), array->elemSize);
  } else if (array->count >= array->capacity) {
    DWORD wanted = ((DWORD)array->capacity + 1) * array->elemSize;
    if (ResizeGlobalBlock(&array->handle, wanted, GMEM_MOVEABLE) != 0)
      return 1;
    array->capacity = CapacityOf(GlobalSize(array->handle), array->elemSize);
  }
  /* A count of 0xFFFF cannot grow further: capacity is clamped to 16 bits. */
  return array->count < array->capacity ? 0 : 1;
}

} // namespace

WORD BlockArrayInit(BlockArray FAR* array, WORD elemSize, WORD initialCapacity) {
  array->capacity = 0;
  array->count = 0;
  array->elemSize = elemSize;
  array->handle = 0;
  array->data = NULL;
  array->lockCount = 0;
  if (elemSize == 0)
    return 1;
  if (initialCapacity == 0)
    return 0;
  DWORD bytes = (DWORD)elemSize * initialCapacity;
  if (bytes > BLOCK_MAX_BYTES)
    return 1;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
  if (block == 0)
    return 1;
  array->handle = block;
  array->capacity = CapacityOf(GlobalSize(block), elemSize);
  return 0;
}

void BlockArrayFree(BlockArray FAR* array) {
  if (array->handle == 0)
    return;
  BlockArrayUnlock(array);
  GlobalFree(array->handle);
  array->capacity = 0;
  array->count = 0;
  array->elemSize = 0;
  array->handle = 0;
}

void FAR* BlockArrayLock(BlockArray FAR* array) {
  if (array->lockCount != 0)
    return array->data;
  if (array->handle == 0)
    return NULL;
  void FAR* address = GlobalLock(array->handle);
  if (address == NULL)
    return NULL;
  array->data = address;
  array->lockCount = 1;
  return address;
}

WORD BlockArrayUnlock(BlockArray FAR* array) {
  if (array->lockCount == 0)
    return 0;
  if (array->handle == 0)
    return 1;
  GlobalUnlock(array->handle);
  array->lockCount = 0;
  array->data = NULL;
  return 0;
}

WORD BlockArrayCount(const BlockArray FAR* array) {
  return array->count;
}

void FAR* BlockArrayData(const BlockArray FAR* array) {
  return array->data;
}

WORD BlockArrayIsLocked(const BlockArray FAR* array) {
  return array->lockCount;
}

WORD BlockArrayInsert(BlockArray FAR* array, WORD index, const void FAR* element) {
  if ((DWORD)index > (DWORD)array->count + 1)
    return 1;
  WORD wasLocked = array->lockCount;
  BlockArrayUnlock(array);
  if (GrowForOne(array) != 0 || BlockArrayLock(array) == NULL) {
    if (wasLocked)
      BlockArrayLock(array);
    return 1;
  }
  DWORD slot = index == 0 ? (DWORD)array->count + 1 : index;
  if (index != 0 && array->count >= index) {
    DWORD moving = ((DWORD)array->count - index + 1) * array->elemSize;
    MoveBytes(ElementAt(array, slot + 1), ElementAt(array, slot), moving);
  }
  MoveBytes(ElementAt(array, slot), element, array->elemSize);
  array->count++;
  if (!wasLocked)
    BlockArrayUnlock(array);
  return 0;
}

WORD BlockArrayDelete(BlockArray FAR* array, WORD index) {
  if (array->count == 0 || array->count < index)
    return 1;
  WORD wasLocked = array->lockCount;
  if (BlockArrayLock(array) == NULL)
    return 1;
  if (index == 0)
    index = array->count;
  DWORD moving = ((DWORD)array->count - index) * array->elemSize;
  if (moving != 0)
    MoveBytes(ElementAt(array, index), ElementAt(array, (DWORD)index + 1), moving);
  if (!wasLocked)
    BlockArrayUnlock(array);
  array->count--;
  return 0;
}

WORD ResizeGlobalBlock(HGLOBAL FAR* handle, DWORD newSize, UINT flags) {
  if (newSize > BLOCK_MAX_BYTES)
    return 1;
  HGLOBAL resized = GlobalReAlloc(*handle, newSize, flags);
  if (resized != 0) {
    *handle = resized;
    return 0;
  }
  HGLOBAL fresh = GlobalAlloc(flags, newSize);
  if (fresh == 0)
    return 1;
  DWORD oldSize = GlobalSize(*handle);
  DWORD freshSize = GlobalSize(fresh);
  DWORD copying = oldSize < freshSize ? oldSize : freshSize;
  if (copying != 0) {
    void FAR* from = GlobalLock(*handle);
    void FAR* to = from != NULL ? GlobalLock(fresh) : NULL;
    if (to == NULL) {
      /* Without both addresses nothing can be copied: keep the old block. */
      if (from != NULL)
        GlobalUnlock(*handle);
      GlobalFree(fresh);
      return 1;
    }
    MoveBytes(to, from, copying);
    GlobalUnlock(fresh);
    GlobalUnlock(*handle);
  }
  GlobalFree(*handle);
  *handle = fresh;
  return 0;
}

DWORD MoveBytes(void FAR* destination, const void FAR* source, DWORD n) {
  BYTE FAR* to = (BYTE FAR*)destination;
  const BYTE FAR* from = (const BYTE FAR*)source;
  if (n == 0)
    return 0;
  if (to >= from) {
    for (DWORD i = n; i > 0; i--)
      to[i - 1] = from[i - 1];
  } else {
    for (DWORD i = 0; i < n; i++)
      to[i] = from[i];
  }
  return n;
}
