/*
 * rows.cpp - fills and copies of whole rectangles with a binary raster code (see
 * gdi_rows.h).
 *
 * The sixteen ROP2 codes are the functions of destination d and source s listed in
 * RopApply; a block picks its code once and runs the loop made for it (each case of the
 * switch inlines its own function into the loop). Solid results (black, white, copy)
 * fill through pixman; plain copies move whole rows, in the order that reads each source
 * row before it is overwritten.
 */
#include "gdi_rows.h"

#include <pixman.h>
#include <string.h>

#include "gdi_dc.h"
#include "windows.h"

namespace {

const uint32_t kPixelMask = 0x00FFFFFF;

/* Applies f(d, s) over the block, s taken from a source block or a constant. */
template <typename F>
void FillLoop(const GdiRows& dest, uint32_t src, F f) {
  for (int y = 0; y < dest.height; y++) {
    uint32_t* row = dest.first + (ptrdiff_t)y * dest.stride;
    for (int x = 0; x < dest.width; x++) row[x] = f(row[x], src) & kPixelMask;
  }
}

template <typename F>
void CopyLoop(const GdiRows& dest, const uint32_t* source, int srcStride, F f) {
  /* Rows go bottom-up when the source lies above the destination (a move down), so each
     source row is read before a destination row overwrites it; within a row, a move to
     the right goes right to left for the same reason. */
  bool upward = source < dest.first;
  for (int j = 0; j < dest.height; j++) {
    int y = upward ? dest.height - 1 - j : j;
    uint32_t* row = dest.first + (ptrdiff_t)y * dest.stride;
    const uint32_t* in = source + (ptrdiff_t)y * srcStride;
    if (upward)
      for (int x = dest.width - 1; x >= 0; x--) row[x] = f(row[x], in[x]) & kPixelMask;
    else
      for (int x = 0; x < dest.width; x++) row[x] = f(row[x], in[x]) & kPixelMask;
  }
}

/* Runs loop with the function of rop2; false for a code outside R2_BLACK..R2_WHITE. */
template <typename Loop>
bool RopApply(int rop2, Loop loop) {
  switch (rop2) {
    case R2_BLACK: loop([](uint32_t, uint32_t) { return 0u; }); return true;
    case R2_NOTMERGEPEN: loop([](uint32_t d, uint32_t s) { return ~(s | d); }); return true;
    case R2_MASKNOTPEN: loop([](uint32_t d, uint32_t s) { return ~s & d; }); return true;
    case R2_NOTCOPYPEN: loop([](uint32_t, uint32_t s) { return ~s; }); return true;
    case R2_MASKPENNOT: loop([](uint32_t d, uint32_t s) { return s & ~d; }); return true;
    case R2_NOT: loop([](uint32_t d, uint32_t) { return ~d; }); return true;
    case R2_XORPEN: loop([](uint32_t d, uint32_t s) { return s ^ d; }); return true;
    case R2_NOTMASKPEN: loop([](uint32_t d, uint32_t s) { return ~(s & d); }); return true;
    case R2_MASKPEN: loop([](uint32_t d, uint32_t s) { return s & d; }); return true;
    case R2_NOTXORPEN: loop([](uint32_t d, uint32_t s) { return ~(s ^ d); }); return true;
    case R2_NOP: return true;
    case R2_MERGENOTPEN: loop([](uint32_t d, uint32_t s) { return ~s | d; }); return true;
    case R2_COPYPEN: loop([](uint32_t, uint32_t s) { return s; }); return true;
    case R2_MERGEPENNOT: loop([](uint32_t d, uint32_t s) { return s | ~d; }); return true;
    case R2_MERGEPEN: loop([](uint32_t d, uint32_t s) { return s | d; }); return true;
    case R2_WHITE: loop([](uint32_t, uint32_t) { return kPixelMask; }); return true;
  }
  return false;
}

/* The pixel a code that ignores the destination paints with src; false for the others. */
bool SolidPixel(int rop2, uint32_t src, uint32_t* pixel) {
  switch (rop2) {
    case R2_BLACK: *pixel = 0; return true;
    case R2_WHITE: *pixel = kPixelMask; return true;
    case R2_COPYPEN: *pixel = src & kPixelMask; return true;
    case R2_NOTCOPYPEN: *pixel = ~src & kPixelMask; return true;
  }
  return false;
}

} // namespace

void GdiRowsFill(const GdiRows& dest, int rop2, uint32_t src) {
  if (dest.width <= 0 || dest.height <= 0 || rop2 == R2_NOP) return;
  uint32_t solid;
  if (SolidPixel(rop2, src, &solid)) {
    pixman_fill(dest.first, dest.stride, 32, 0, 0, dest.width, dest.height, solid);
  } else if (!RopApply(rop2, [&](auto f) { FillLoop(dest, src, f); })) {
    return;
  }
  gdiPixelsWritten += (uint64_t)dest.width * dest.height;
}

void GdiRowsCopy(const GdiRows& dest, const uint32_t* source, int srcStride, int rop2) {
  if (dest.width <= 0 || dest.height <= 0 || rop2 == R2_NOP) return;
  if (rop2 == R2_COPYPEN) {
    bool upward = source < dest.first;
    for (int j = 0; j < dest.height; j++) {
      int y = upward ? dest.height - 1 - j : j;
      memmove(dest.first + (ptrdiff_t)y * dest.stride, source + (ptrdiff_t)y * srcStride,
              (size_t)dest.width * sizeof(uint32_t));
    }
  } else if (!RopApply(rop2, [&](auto f) { CopyLoop(dest, source, srcStride, f); })) {
    return;
  }
  gdiPixelsWritten += (uint64_t)dest.width * dest.height;
}
