/*
 * region.cpp - GdiRegion on pixman's region32.
 *
 * Each operation computes into a scratch region and takes it only when pixman succeeded;
 * on failure the region becomes a box holding the exact result (or, for a removal, keeps
 * what it was), which costs no memory. pixman's broken state never survives a call.
 */
#include "gdi_region.h"

#include <algorithm>

namespace {

// r must hold no live region, since its old contents are overwritten without being freed. Empty
// boxes take the plain init, so a negative width or height never reaches the unsigned casts, which
// would turn -6 into 4294967290.
void InitBox(pixman_region32_t* r, const GdiBox& box) {
  if (box.Empty())
    pixman_region32_init(r);
  else
    pixman_region32_init_rect(r, box.left, box.top, (unsigned)box.Width(),
                              (unsigned)box.Height());
}

GdiBox BoxOf(const pixman_box32_t& b) {
  return GdiBox{b.x1, b.y1, b.x2, b.y2};
}

// An empty box is skipped, not merged, so its coordinates cannot stretch the result: {0,0,0,0}
// with {50,50,60,60} stays {50,50,60,60}.
GdiBox Bounding(const GdiBox& a, const GdiBox& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return GdiBox{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

typedef pixman_bool_t (*RegionOp)(pixman_region32_t*, const pixman_region32_t*,
                                  const pixman_region32_t*);

/* *target = op(*target, *operand), or, when pixman fails, *target = fallback (a box) or
   left alone (keepOnFailure). */
void Apply(pixman_region32_t* target, const pixman_region32_t* operand, RegionOp op,
           const GdiBox& fallback, bool keepOnFailure) {
  pixman_region32_t result;
  pixman_region32_init(&result);
  if (op(&result, target, operand)) {
    // The struct assignment hands result's rectangle storage to target, so result must not be
    // finished afterwards.
    pixman_region32_fini(target);
    *target = result;
    return;
  }
  pixman_region32_fini(&result);
  if (keepOnFailure) return;
  pixman_region32_fini(target);
  InitBox(target, fallback);
}

} // namespace

GdiRegion::GdiRegion() {
  pixman_region32_init(&region_);
}

GdiRegion::GdiRegion(const GdiBox& box) {
  InitBox(&region_, box);
}

GdiRegion::GdiRegion(const GdiRegion& other) {
  // The assignment finishes region_ before replacing it, so region_ has to be a valid region
  // first.
  pixman_region32_init(&region_);
  *this = other;
}

GdiRegion& GdiRegion::operator=(const GdiRegion& other) {
  if (this == &other) return *this;
  pixman_region32_t copy;
  pixman_region32_init(&copy);
  if (!pixman_region32_copy(&copy, &other.region_)) {
    pixman_region32_fini(&copy);
    // Without memory for the full list of rectangles, the copy becomes other's bounding box: it
    // may cover more than other, never less.
    InitBox(&copy, other.Extents());
  }
  pixman_region32_fini(&region_);
  region_ = copy;
  return *this;
}

GdiRegion::~GdiRegion() {
  pixman_region32_fini(&region_);
}

bool GdiRegion::Empty() const {
  return !pixman_region32_not_empty(&region_);
}

GdiBox GdiRegion::Extents() const {
  // An empty region reports zeros, whatever position pixman still holds in its extents.
  if (Empty()) return GdiBox{0, 0, 0, 0};
  return BoxOf(*pixman_region32_extents(&region_));
}

// The boxes stay owned by the region, so the pointer is good only until the region changes or
// dies. count must not be null.
const pixman_box32_t* GdiRegion::Boxes(int* count) const {
  const pixman_box32_t* boxes =
      pixman_region32_rectangles(&region_, count);
  if (Empty()) *count = 0;
  return boxes;
}

bool GdiRegion::Contains(int x, int y) const {
  return pixman_region32_contains_point(&region_, x, y,
                                        nullptr) != 0;
}

bool GdiRegion::Equals(const GdiRegion& other) const {
  // pixman compares extents as well, so two empty regions at different positions are settled here
  // as equal.
  if (Empty() || other.Empty()) return Empty() == other.Empty();
  return pixman_region32_equal(&region_,
                               &other.region_) != 0;
}

void GdiRegion::Clear() {
  pixman_region32_fini(&region_);
  pixman_region32_init(&region_);
}

void GdiRegion::Set(const GdiBox& box) {
  pixman_region32_fini(&region_);
  InitBox(&region_, box);
}

void GdiRegion::Add(const GdiBox& box) {
  if (box.Empty()) return;
  Add(GdiRegion(box));
}

void GdiRegion::Add(const GdiRegion& other) {
  if (other.Empty()) return;
  // For {0,0,10,10} plus {20,0,30,10} the fallback is {0,0,30,10}, which also takes in the gap
  // from 10 to 20.
  GdiBox fallback = Bounding(Extents(), other.Extents());
  Apply(&region_, &other.region_, pixman_region32_union,
        fallback, false);
}

void GdiRegion::Remove(const GdiBox& box) {
  if (box.Empty() || Empty()) return;
  Remove(GdiRegion(box));
}

void GdiRegion::Remove(const GdiRegion& other) {
  if (other.Empty() || Empty()) return;
  // With keepOnFailure set the box argument goes unused.
  Apply(&region_, &other.region_, pixman_region32_subtract,
        GdiBox{0, 0, 0, 0}, true);
}

void GdiRegion::Clip(const GdiBox& box) {
  // Unlike Add and Remove, an empty box is not skipped here: clipping to nothing must empty the
  // region.
  Clip(GdiRegion(box));
}

void GdiRegion::Clip(const GdiRegion& other) {
  if (Empty()) return;
  // Every pixel common to both regions lies in the overlap of their extents.
  GdiBox fallback = GdiBoxIntersect(Extents(), other.Extents());
  Apply(&region_, &other.region_, pixman_region32_intersect,
        fallback, false);
}

void GdiRegion::Move(int dx, int dy) {
  if (dx != 0 || dy != 0) pixman_region32_translate(&region_, dx, dy);
}
