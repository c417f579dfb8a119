/*
 * surface.h - the pixel surfaces behind windows and printer pages.
 *
 * A surface is a row-major array of 0x00RRGGBB pixels (24-bit colour, one word a pixel).
 * Every window owns one surface the size of its client area; a printer DC owns one page.
 * Windows are composited (parent first, then children, then the caret) only when a picture
 * is taken, so a child never paints into its parent's pixels.
 *
 * Every write widens the surface's damage: the bounding box of what changed since a display
 * back end last put the surface on the screen (and cleared it). Headless nobody reads it.
 */
#ifndef WIN16_SURFACE_H
#define WIN16_SURFACE_H

#include <stdint.h>

struct Surface {
  int width;        /* >= 0 */
  int height;       /* >= 0 */
  uint32_t* pixels; /* width * height pixels, 0x00RRGGBB; null when empty */
  int damageLeft;   /* changed since last shown: [left, right) x [top, bottom), */
  int damageTop;    /* within the surface; empty when left >= right */
  int damageRight;
  int damageBottom;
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

/* A new surface filled with `fill` (a pixel value); null when memory runs out. */
Surface* SurfaceCreate(int width, int height, uint32_t fill);
/* Resizes keeping the pixels of the common top-left area; new pixels get `fill`. */
bool SurfaceResize(Surface* s, int width, int height, uint32_t fill);
void SurfaceDestroy(Surface* s);
/* Copies src into dest with src's top-left at (x, y), clipped to dest. */
void SurfaceBlit(Surface* dest, int x, int y, const Surface* src);
/* Fills [left, right) x [top, bottom), clipped to the surface. */
void SurfaceFill(Surface* s, int left, int top, int right, int bottom, uint32_t pixel);
/* Writes the surface as an 8-bit RGB PNG; false on any error. */
bool SurfaceWritePng(const Surface* s, const char* path);

#endif /* WIN16_SURFACE_H */
