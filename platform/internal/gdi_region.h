/*
 * gdi_region.h - regions: sets of pixels kept as lists of rectangles (pixman's region32),
 * for windows' update regions, the clip of a paint DC and the area a scroll uncovers.
 *
 * Every operation costs in the number of rectangles, never in the number of pixels: a
 * whole 32,767 x 32,767 area is one rectangle. Coordinates are device (or client) pixels
 * in int; a box is [left, right) x [top, bottom).
 *
 * Memory: pixman may fail to get memory for a result with many rectangles. No operation
 * here fails or throws for it: the result is widened to a box that holds it (a box needs
 * no memory), so an update region or a clip can only grow under memory pressure, never
 * lose a pixel it must hold. Regions copy and move like values.
 */
#ifndef WIN16_GDI_REGION_H
#define WIN16_GDI_REGION_H

#include <pixman.h>

/* A rectangle, [left, right) x [top, bottom); empty when either extent is not positive. */
struct GdiBox {
  int left;
  int top;
  int right;
  int bottom;
  bool Empty() const { return left >= right || top >= bottom; }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

/* The common part of two boxes; {0, 0, 0, 0} when they do not meet. */
inline GdiBox GdiBoxIntersect(const GdiBox& a, const GdiBox& b) {
  GdiBox r = {a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
              a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
  return r.Empty() ? GdiBox{0, 0, 0, 0} : r;
}
/* b moved by (dx, dy). */
inline GdiBox GdiBoxMove(const GdiBox& b, int dx, int dy) {
  return GdiBox{b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
}

class GdiRegion {
 public:
  GdiRegion();                           /* empty */
  explicit GdiRegion(const GdiBox& box); /* the box (empty for an empty box) */
  GdiRegion(const GdiRegion& other);
  GdiRegion& operator=(const GdiRegion& other);
  ~GdiRegion();

  bool Empty() const;
  /* The bounding box; {0, 0, 0, 0} when empty. */
  GdiBox Extents() const;
  /* The rectangles, top to bottom and left to right within a band; *count of them (0 when
     empty). Valid until the region next changes. */
  const pixman_box32_t* Boxes(int* count) const;
  bool Contains(int x, int y) const;
  bool Equals(const GdiRegion& other) const;

  void Clear();
  void Set(const GdiBox& box);
  void Add(const GdiBox& box);
  void Add(const GdiRegion& other);
  void Remove(const GdiBox& box);
  void Remove(const GdiRegion& other);
  void Clip(const GdiBox& box);
  void Clip(const GdiRegion& other);
  void Move(int dx, int dy);

 private:
  pixman_region32_t region_; /* always initialised; never pixman's broken state */
};

#endif /* WIN16_GDI_REGION_H */
