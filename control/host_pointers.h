/*
 * host_pointers.h - the one check of the pointers a host hands in with a control message.
 *
 * A far pointer whose selector is 0 is a null pointer whatever its offset; in the flat
 * address space of this platform that is an address in the first 64 KB, which is never
 * mapped. Such a pointer is refused at the boundary with the message's failure result,
 * before any handler reads or writes through it; so are the pointers inside the records of
 * VM_SETRANGEESCAPE and VM_PRINT. Pointers elsewhere are the host's to keep valid.
 */
#ifndef POLYEDIT_CONTROL_HOST_POINTERS_H
#define POLYEDIT_CONTROL_HOST_POINTERS_H

#include "windows.h"

/* 1 when p may be read or written: not null and not in the first 64 KB. */
WORD IsHostPointer(const void FAR* p);

/* For a control message that carries a pointer in lParam: 1, with *result the message's
   answer to a pointer it cannot use, when lParam (or a pointer in the record it points to)
   is unusable; 0 when the message may go on (also for messages without pointers). */
WORD RefuseHostPointer(UINT message, LPARAM lParam, LRESULT FAR* result);

#endif /* POLYEDIT_CONTROL_HOST_POINTERS_H */
