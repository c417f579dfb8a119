/*
 * kernel_globalmem.h - what other platform areas use of the global memory manager.
 *
 * Besides the blocks a program allocates, the handle table holds read-only handles that
 * wrap bytes owned elsewhere (a loaded module's resource data). They lock, unlock and size
 * like blocks, cannot be resized or freed with GlobalFree, and do not count in
 * HostGlobalBlocksInUse: their owner drops them.
 */
#ifndef WIN16_KERNEL_GLOBALMEM_H
#define WIN16_KERNEL_GLOBALMEM_H

#include "windows.h"

/* A read-only handle on `size` bytes at `data` (not copied; they must outlive the handle).
   GlobalSize gives `size` exactly. Returns 0 when the handle table is full. */
HGLOBAL Win16GlobalWrapReadOnly(const void* data, DWORD size);
/* Releases a handle made by Win16GlobalWrapReadOnly; false when h is not one. */
bool Win16GlobalDropReadOnly(HGLOBAL h);
/* True when h is a live read-only handle. */
bool Win16GlobalIsReadOnly(HGLOBAL h);
/* True when h is a live block of a program's, one GlobalFree frees (discarded ones too). */
bool Win16GlobalIsBlock(HGLOBAL h);

#endif /* WIN16_KERNEL_GLOBALMEM_H */
