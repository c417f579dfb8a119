/*
 * surface.cpp - pixel surfaces: allocation, resizing, blits, fills and PNG output.
 */
#include "surface.h"

#include <png.h>
#include <stdio.h>

#include <algorithm>
#include <new>
#include <vector>

Surface* SurfaceCreate(int width, int height, uint32_t fill) {
  Surface* s = new (std::nothrow) Surface{0, 0, nullptr, 0, 0, 0, 0};
  if (!s) return nullptr;
  if (!SurfaceResize(s, width, height, fill)) {
    delete s;
    return nullptr;
  }
  return s;
}

bool SurfaceResize(Surface* s, int width, int height, uint32_t fill) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == s->width && height == s->height) return true;
  uint32_t* pixels = nullptr;
  if (width > 0 && height > 0) {
    pixels = new (std::nothrow) uint32_t[(size_t)width * height];
    if (!pixels) return false;
    std::fill(pixels, pixels + (size_t)width * height, fill);
    int keepW = std::min(width, s->width), keepH = std::min(height, s->height);
    for (int y = 0; y < keepH; y++)
      std::copy(s->pixels + (size_t)y * s->width, s->pixels + (size_t)y * s->width + keepW,
                pixels + (size_t)y * width);
  }
  delete[] s->pixels;
  s->pixels = pixels;
  s->width = width;
  s->height = height;
  SurfaceClearDamage(s);
  SurfaceDamage(s, 0, 0, width, height);
  return true;
}

void SurfaceDestroy(Surface* s) {
  if (!s) return;
  delete[] s->pixels;
  delete s;
}

void SurfaceBlit(Surface* dest, int x, int y, const Surface* src) {
  int left = std::max(x, 0), top = std::max(y, 0);
  int right = std::min(x + src->width, dest->width);
  int bottom = std::min(y + src->height, dest->height);
  for (int row = top; row < bottom; row++)
    std::copy(src->pixels + (size_t)(row - y) * src->width + (left - x),
              src->pixels + (size_t)(row - y) * src->width + (right - x),
              dest->pixels + (size_t)row * dest->width + left);
  SurfaceDamage(dest, left, top, right, bottom);
}

void SurfaceFill(Surface* s, int left, int top, int right, int bottom, uint32_t pixel) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, s->width);
  bottom = std::min(bottom, s->height);
  for (int row = top; row < bottom; row++)
    std::fill(s->pixels + (size_t)row * s->width + left, s->pixels + (size_t)row * s->width + right,
              pixel);
  SurfaceDamage(s, left, top, right, bottom);
}

bool SurfaceWritePng(const Surface* s, const char* path) {
  if (!s || s->width <= 0 || s->height <= 0 || !path) return false;
  FILE* file = fopen(path, "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = false;
  std::vector<png_byte> row((size_t)s->width * 3);
  if (png && info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, s->width, s->height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < s->height; y++) {
      const uint32_t* src = s->pixels + (size_t)y * s->width;
      for (int x = 0; x < s->width; x++) {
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
  return fclose(file) == 0 && ok;
}
