/*
 * fault.h - fault injection shared by the platform's areas.
 *
 * HostFail (winhost.h) arms one counter pair per kind: `after` calls still succeed, then
 * `count` calls fail, then injection stops by itself. Every routine that can fail for lack
 * of memory or resources asks Win16FaultNext once per call, at the point where it would
 * allocate, after its arguments were found valid (so bad arguments never use up a planned
 * failure).
 */
#ifndef WIN16_FAULT_H
#define WIN16_FAULT_H

#include "winhost.h" /* HOST_FAIL_* */

/* kind: HOST_FAIL_ALLOC, HOST_FAIL_LOCK, HOST_FAIL_GDI or HOST_FAIL_PIXELS. True when this
   call must fail; counts the call either way. Unknown kinds never fail. */
bool Win16FaultNext(int kind);

#endif /* WIN16_FAULT_H */
