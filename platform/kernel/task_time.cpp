/*
 * task_time.cpp - the clock and the one task: GetTickCount, GetCurrentTime,
 * GetCurrentTask, HostSetTickCount, HostSetTickStep.
 *
 * The real clock counts milliseconds from the first call into the clock, modulo 2^32 like
 * the original. Once a host sets a virtual clock it stays virtual: each reading returns the
 * set value and then advances it by the step (0 by default).
 */
#include <time.h>

#include "kernel_modules.h"
#include "windows.h"
#include "winhost.h"

namespace {

struct VirtualClock {
  bool active;
  DWORD now;  /* the value the next reading returns */
  DWORD step; /* added after each reading */
};

VirtualClock g_clock;

uint64_t MonotonicMs() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (uint64_t)ts.tv_sec * 1000u + (uint64_t)ts.tv_nsec / 1000000u;
}

DWORD RealTickCount() {
  static const uint64_t start = MonotonicMs();
  return (DWORD)(uint32_t)(MonotonicMs() - start);
}

} // namespace

extern "C" DWORD WINAPI GetTickCount(void) {
  if (!g_clock.active)
    return RealTickCount();
  DWORD reading = g_clock.now;
  g_clock.now = (DWORD)(uint32_t)(g_clock.now + g_clock.step);
  return reading;
}

extern "C" DWORD WINAPI GetCurrentTime(void) {
  return GetTickCount();
}

extern "C" void HostSetTickCount(DWORD ms) {
  g_clock.active = true;
  g_clock.now = ms;
}

extern "C" void HostSetTickStep(DWORD ms) {
  g_clock.step = ms;
}

/* One process is one task, with a fixed handle. */
extern "C" HTASK WINAPI GetCurrentTask(void) {
  return WIN16_TASK_HANDLE;
}
