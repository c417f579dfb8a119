/*
 * locked_block.cpp - allocation and release of blocks that stay locked for their life.
 */
#include "control/locked_block.h"

void FAR* AllocLockedBlock(DWORD size, HGLOBAL FAR* handle) {
  *handle = 0;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  if (block == 0) return NULL;
  void FAR* data = GlobalLock(block);
  if (data == NULL) {
    GlobalFree(block);
    return NULL;
  }
  *handle = block;
  return data;
}

void FreeLockedBlock(HGLOBAL FAR* handle) {
  if (*handle == 0) return;
  GlobalUnlock(*handle);
  GlobalFree(*handle);
  *handle = 0;
}
