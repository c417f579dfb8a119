/*
 * user_fallback.cpp - weak stand-ins for the two USER routines GDI calls, so that the
 * library links while USER is being built; USER's own definitions replace them.
 */
#include "display_dc.h"
#include "windows.h"

__attribute__((weak)) Surface* UserWindowSurface(HWND) {
  return nullptr;
}

extern "C" __attribute__((weak)) DWORD WINAPI GetSysColor(int index) {
  return index == COLOR_WINDOWTEXT ? 0x000000 : 0xFFFFFF;
}
