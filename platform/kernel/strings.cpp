/*
 * strings.cpp - the KERNEL string routines on NUL-terminated byte strings.
 *
 * Comparison is by bytes: lstrcmp orders by unsigned byte value, lstrcmpi folds the
 * letters of the Windows ANSI code page (A-Z and the accented capitals 0xC0..0xDE except
 * 0xD7) to lower case first. Results are -1, 0 or 1. A null string reads as "" in lstrlen
 * and the comparisons; a null destination or source of a copy is misuse (warning, null).
 */
#include "kernel_debug.h"
#include "windows.h"

namespace {

unsigned char FoldAnsiCase(unsigned char ch) {
  if (ch >= 'A' && ch <= 'Z')
    return (unsigned char)(ch + ('a' - 'A'));
  if (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7)
    return (unsigned char)(ch + 0x20);
  return ch;
}

int CompareBytes(LPCSTR a, LPCSTR b, bool foldCase) {
  const unsigned char* pa = (const unsigned char*)(a != nullptr ? a : "");
  const unsigned char* pb = (const unsigned char*)(b != nullptr ? b : "");
  for (;; pa++, pb++) {
    unsigned char ca = foldCase ? FoldAnsiCase(*pa) : *pa;
    unsigned char cb = foldCase ? FoldAnsiCase(*pb) : *pb;
    if (ca != cb)
      return ca < cb ? -1 : 1;
    if (ca == 0)
      return 0;
  }
}

bool CopyArgumentsValid(const char* api, LPSTR dest, LPCSTR src) {
  if (dest != nullptr && src != nullptr)
    return true;
  Win16Warn(api, "null %s", dest == nullptr ? "destination" : "source");
  return false;
}

} // namespace

extern "C" int WINAPI lstrlen(LPCSTR s) {
  int n = 0;
  if (s != nullptr)
    while (s[n] != '\0')
      n++;
  return n;
}

/* lstrcpy: dest, or null when an argument is null. */
extern "C" LPSTR WINAPI lstrcpy(LPSTR dest, LPCSTR src) {
  if (!CopyArgumentsValid("lstrcpy", dest, src))
    return nullptr;
  LPSTR out = dest;
  while ((*out++ = *src++) != '\0') {
  }
  return dest;
}

/* lstrcat: dest, or null when an argument is null. */
extern "C" LPSTR WINAPI lstrcat(LPSTR dest, LPCSTR src) {
  if (!CopyArgumentsValid("lstrcat", dest, src))
    return nullptr;
  lstrcpy(dest + lstrlen(dest), src);
  return dest;
}

extern "C" int WINAPI lstrcmp(LPCSTR a, LPCSTR b) {
  return CompareBytes(a, b, false);
}

extern "C" int WINAPI lstrcmpi(LPCSTR a, LPCSTR b) {
  return CompareBytes(a, b, true);
}

/* lstrcpyn: copies at most n - 1 bytes of src and always terminates dest when n >= 1;
   n <= 0 writes nothing. Returns dest, or null when an argument is null. */
extern "C" LPSTR WINAPI lstrcpyn(LPSTR dest, LPCSTR src, int n) {
  if (!CopyArgumentsValid("lstrcpyn", dest, src))
    return nullptr;
  if (n <= 0)
    return dest;
  int i = 0;
  for (; i < n - 1 && src[i] != '\0'; i++)
    dest[i] = src[i];
  dest[i] = '\0';
  return dest;
}
