/*
 * surface.cpp - pixel surfaces: allocation with checked sizes, adopting a new area, fills
 * and PNG output.
 */
#include "surface.h"

#include <png.h>
#include <stdio.h>

#include <algorithm>
#include <new>
#include <vector>

// An empty size succeeds with *pixels null, so callers must test the return value, not the
// pointer. The pixels of a real block are left uninitialised.
bool SurfaceAllocPixels(int width, int height, uint32_t** pixels) {
  *pixels = nullptr;
  if (width <= 0 || height <= 0) return true;
  /* Both factors are below 2^31, so the product cannot wrap in 64 bits. */
  uint64_t count = (uint64_t)width * (uint64_t)height;
  if (count > SURFACE_MAX_PIXELS) return false;
  *pixels = new (std::nothrow) uint32_t[(size_t)count];
  return *pixels != nullptr;
}

void SurfaceFreePixels(uint32_t* pixels) {
  delete[] pixels;
}

Surface* SurfaceCreate(int width, int height, uint32_t fill) {
  uint32_t* pixels;
  if (!SurfaceAllocPixels(width, height, &pixels)) return nullptr;
  Surface* s = new (std::nothrow) Surface();
  if (!s) {
    // No surface took the block over, so it is released here.
    SurfaceFreePixels(pixels);
    return nullptr;
  }
  // Negative sizes are clamped to 0, in step with the null block they were given.
  SurfaceAdopt(s, GdiBox{0, 0, std::max(width, 0), std::max(height, 0)}, pixels, fill);
  return s;
}

// Takes ownership of pixels, which must hold box.Width() * box.Height() entries, or be null for an
// empty surface. Old pixels keep their coordinates: going from {0,0,100,50} to {20,0,120,50} keeps
// columns 20 to 99 and shows fill in 100 to 119.
void SurfaceAdopt(Surface* s, const GdiBox& box, uint32_t* pixels, uint32_t fill) {
  Surface next = Surface();
  next.left = box.left;
  next.top = box.top;
  next.width = pixels ? box.Width() : 0;
  next.height = pixels ? box.Height() : 0;
  next.pixels = pixels;
  if (pixels) std::fill(pixels, pixels + (size_t)next.width * next.height, fill);
  GdiBox keep = GdiBoxIntersect(SurfaceBox(s), SurfaceBox(&next));
  if (s->pixels && !keep.Empty()) {
    for (int y = keep.top; y < keep.bottom; y++)
      std::copy(SurfacePixel(s, keep.left, y), SurfacePixel(s, keep.left, y) + keep.Width(),
                SurfacePixel(&next, keep.left, y));
  }
  // The old block is the source of the copy above, so it can go only now.
  SurfaceFreePixels(s->pixels);
  *s = next;
  // Damage is marked after the assignment, which would otherwise overwrite it, and covers the kept
  // pixels too.
  SurfaceDamage(s, next.left, next.top, next.left + next.width, next.top + next.height);
}

void SurfaceDestroy(Surface* s) {
  if (!s) return;
  SurfaceFreePixels(s->pixels);
  delete s;
}

// right and bottom are exclusive, and the part outside the surface is dropped.
void SurfaceFill(Surface* s, int left, int top, int right, int bottom, uint32_t pixel) {
  GdiBox box = GdiBoxIntersect(GdiBox{left, top, right, bottom}, SurfaceBox(s));
  for (int row = box.top; row < box.bottom; row++)
    std::fill(SurfacePixel(s, box.left, row), SurfacePixel(s, box.left, row) + box.Width(), pixel);
  SurfaceDamage(s, box.left, box.top, box.right, box.bottom);
}

bool SurfaceWritePng(const Surface* s, const char* path) {
  if (!s || s->width <= 0 || s->height <= 0 || !path) return false;
  FILE* file = fopen(path, "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = false;
  std::vector<png_byte> row((size_t)s->width * 3);
  // libpng reports an error by jumping back to this setjmp with a nonzero value; the block is then
  // skipped, ok stays false and the cleanup below still runs.
  if (png && info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, s->width, s->height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < s->height; y++) {
      const uint32_t* src = s->pixels + (size_t)y * s->width;
      for (int x = 0; x < s->width; x++) {
        // Red sits in bits 16 to 23, so 0x00FF8040 is written as FF, 80, 40.
        row[x * 3] = (png_byte)(src[x] >> 16);
        row[x * 3 + 1] = (png_byte)(src[x] >> 8);
        row[x * 3 + 2] = (png_byte)src[x];
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, info);
    ok = true;
  }
  png_destroy_write_struct(&png, &info);
  // fclose comes first so the file is closed even after an error, and a failed final flush counts
  // as failure.
  return fclose(file) == 0 && ok;
}
