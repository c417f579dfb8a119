/*
 * fault.cpp - HostFail and the per-kind countdown behind Win16FaultNext.
 *
 * Invariant: a kind injects only while its `failing` count is above zero; `after` counts
 * the successful calls still to pass first. While injection is suspended no call fails or
 * is counted, so a checker run between two calls of a plan leaves the plan as it was.
 * Single-threaded, like the rest of the layer.
 */
#include "fault.h"
#include "winhost.h"

namespace {

struct FaultPlan {
  int after;   /* successful calls still to let through, >= 0 */
  int failing; /* failing calls still to come, >= 0; 0 = not injecting */
};

const int kFaultKinds = 5; /* index = HOST_FAIL_* value; 0 unused */
FaultPlan g_plans[kFaultKinds];
int g_calls[kFaultKinds];  /* calls asked so far, per kind, outside suspension */
int g_suspended;           /* nesting depth of HostFailSuspend (1) */

bool KnownKind(int kind) {
  return kind > 0 && kind < kFaultKinds;
}

} // namespace

extern "C" void HostFail(int kind, int after, int count) {
  if (!KnownKind(kind))
    return;
  g_plans[kind].after = after > 0 ? after : 0;
  g_plans[kind].failing = count > 0 ? count : 0;
}

extern "C" int HostFailCalls(int kind) {
  return KnownKind(kind) ? g_calls[kind] : 0;
}

extern "C" void HostFailSuspend(int suspend) {
  if (suspend)
    g_suspended++;
  else if (g_suspended > 0)
    g_suspended--;
}

bool Win16FaultNext(int kind) {
  if (!KnownKind(kind) || g_suspended > 0)
    return false;
  g_calls[kind]++;
  FaultPlan& plan = g_plans[kind];
  if (plan.failing == 0)
    return false;
  if (plan.after > 0) {
    plan.after--;
    return false;
  }
  plan.failing--;
  return true;
}
