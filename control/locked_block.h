/*
 * locked_block.h - the control's own small blocks (the instance record, escape sequence
 * copies, the line snapshot buffer): moveable, zero-initialised global memory that stays
 * locked from allocation to release, so its pointer is valid for the block's whole life.
 */
#ifndef POLYEDIT_CONTROL_LOCKED_BLOCK_H
#define POLYEDIT_CONTROL_LOCKED_BLOCK_H

#include "windows.h"

/* Allocates size bytes (GMEM_MOVEABLE | GMEM_ZEROINIT) and locks them.
   RETURNS the pointer and the handle through *handle; null (and *handle 0) when the block
   cannot be allocated or locked, in which case nothing stays allocated. */
void FAR* AllocLockedBlock(DWORD size, HGLOBAL FAR* handle);

/* Unlocks and frees *handle when it is nonzero, then sets it to 0. */
void FreeLockedBlock(HGLOBAL FAR* handle);

#endif /* POLYEDIT_CONTROL_LOCKED_BLOCK_H */
