/*
 * surface.h - the pixel surfaces behind windows and printer pages.
 *
 * A surface is a row-major array of 0x00RRGGBB pixels (24-bit colour, one word a pixel)
 * covering the device rectangle [left, left + width) x [top, top + height). A printer DC
 * owns one page (left and top 0). Every window owns one surface covering the part of its
 * client area that can ever be seen (its kept area, user_window.h), in client
 * coordinates: pixels outside it do not exist, as on a real screen. Windows are composited
 * (parent first, then children, then the caret) only when a picture is taken, so a child
 * never paints into its parent's pixels.
 *
 * Sizes are checked before they are multiplied: no surface holds more than
 * SURFACE_MAX_PIXELS pixels, and asking for more fails instead of allocating.
 *
 * Every write widens the surface's damage: the bounding box, in device coordinates, of what
 * changed since a display back end last put the surface on the screen (and cleared it).
 * Headless nobody reads it.
 */
#ifndef WIN16_SURFACE_H
#define WIN16_SURFACE_H

#include <stddef.h>
#include <stdint.h>

#include "gdi_region.h"

/* The largest surface: 32,768 x 32,768 / 4, far above any screen or page (1024 x 768, the
   printer's page) and small enough that its bytes always fit a size_t on i386. */
#define SURFACE_MAX_PIXELS ((size_t)1 << 28)

struct Surface {
  int width;        /* >= 0 */
  int height;       /* >= 0 */
  uint32_t* pixels; /* width * height pixels, 0x00RRGGBB; null when empty */
  int damageLeft;   /* changed since last shown: [left, right) x [top, bottom), */
  int damageTop;    /* device coordinates within the surface; empty when left >= right */
  int damageRight;
  int damageBottom;
  int left;         /* device x of the first pixel of each row (0 unless a window's) */
  int top;          /* device y of the first row */
};

/* Widens the damage by [left, right) x [top, bottom) (already clipped to the surface). */
inline void SurfaceDamage(Surface* s, int left, int top, int right, int bottom) {
  if (left >= right || top >= bottom) return;
  if (s->damageLeft >= s->damageRight) {
    s->damageLeft = left, s->damageTop = top, s->damageRight = right, s->damageBottom = bottom;
    return;
  }
  if (left < s->damageLeft) s->damageLeft = left;
  if (top < s->damageTop) s->damageTop = top;
  if (right > s->damageRight) s->damageRight = right;
  if (bottom > s->damageBottom) s->damageBottom = bottom;
}

inline void SurfaceClearDamage(Surface* s) {
  s->damageLeft = s->damageTop = s->damageRight = s->damageBottom = 0;
}

/* COLORREF (0x00BBGGRR) to and from a surface pixel (0x00RRGGBB). */
inline uint32_t SurfacePixelFromColor(uint32_t colorref) {
  return ((colorref & 0xFF) << 16) | (colorref & 0xFF00) | ((colorref >> 16) & 0xFF);
}
inline uint32_t SurfaceColorFromPixel(uint32_t pixel) {
  return ((pixel & 0xFF) << 16) | (pixel & 0xFF00) | ((pixel >> 16) & 0xFF);
}

/* The device rectangle a surface covers. */
inline GdiBox SurfaceBox(const Surface* s) {
  return GdiBox{s->left, s->top, s->left + s->width, s->top + s->height};
}
/* The pixel at device (x, y), which must lie inside the surface. */
inline uint32_t* SurfacePixel(const Surface* s, int x, int y) {
  return s->pixels + (size_t)(y - s->top) * s->width + (x - s->left);
}

/* Pixels for a width x height surface, not initialised: true with *pixels set (null for
   an empty size), false when the size exceeds SURFACE_MAX_PIXELS or memory runs out.
   Never throws. Free them with SurfaceFreePixels unless a surface adopts them. */
bool SurfaceAllocPixels(int width, int height, uint32_t** pixels);
void SurfaceFreePixels(uint32_t* pixels);

/* A new surface at (0, 0) filled with `fill` (a pixel value); null when the size is too
   large or memory runs out. */
Surface* SurfaceCreate(int width, int height, uint32_t fill);
/* Makes s cover `box` with `pixels` (from SurfaceAllocPixels for box's size, owned by s
   from now on), keeping the pixels the old and new boxes share; the others get `fill`.
   The whole new area is damaged. Cannot fail: the allocation was done before. */
void SurfaceAdopt(Surface* s, const GdiBox& box, uint32_t* pixels, uint32_t fill);
void SurfaceDestroy(Surface* s);
/* Fills the device rectangle [left, right) x [top, bottom), clipped to the surface. */
void SurfaceFill(Surface* s, int left, int top, int right, int bottom, uint32_t pixel);
/* Writes the surface as an 8-bit RGB PNG; false on any error. */
bool SurfaceWritePng(const Surface* s, const char* path);

#endif /* WIN16_SURFACE_H */
