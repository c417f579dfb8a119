/*
 * window_pixels.cpp - which part of a window has pixels (its kept area), and bringing the
 * surfaces and update regions of a window tree up to date when windows move or change
 * size.
 *
 * A window's kept area is its client rectangle clipped by its parent's kept area (moved to
 * the window's client coordinates), or by the screen for a top-level window. A move or a
 * size change of one window changes the kept areas of its descendants too, so the whole
 * tree is planned first (new areas, and memory for every surface that changes), and only
 * when everything is had is anything changed: a failure leaves every window as it was.
 * Workload: a few windows a tree; the memory is bounded by the screen per window.
 */
#include <new>
#include <vector>

#include "fault.h"
#include "surface.h"
#include "user_paint.h"
#include "user_window.h"

namespace {

const uint32_t kWhitePixel = 0x00FFFFFF;

/* One window of the tree being brought up to date. */
struct KeptPlan {
  UserWindow* w;
  GdiBox kept;      /* the new kept area, client coordinates */
  bool changed;     /* differs from where the surface is now */
  uint32_t* pixels; /* the new area's pixels when changed (null for an empty area) */
};

GdiBox ScreenBox() {
  return GdiBox{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

bool SameBox(const GdiBox& a, const GdiBox& b) {
  if (a.Empty() || b.Empty()) return a.Empty() == b.Empty();
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

/* w's kept area when the area that can be seen is `limit`, given in the coordinates w's
   rectangle is kept in (its parent's client area, or the screen). */
GdiBox KeptWithin(const UserWindow* w, const GdiBox& limit) {
  RECT in = UserNonClientInsets(w);
  int originX = w->x + in.left, originY = w->y + in.top;
  GdiBox client = {0, 0, UserClientWidth(w), UserClientHeight(w)};
  return GdiBoxIntersect(client, GdiBoxMove(limit, -originX, -originY));
}

/* Appends w and its descendants, parents first. May throw std::bad_alloc. */
void PlanTree(UserWindow* w, const GdiBox& limit, std::vector<KeptPlan>* plans) {
  GdiBox kept = KeptWithin(w, limit);
  plans->push_back(KeptPlan{w, kept, !SameBox(kept, UserKeptArea(w)), nullptr});
  for (HWND child : w->children) {
    if (UserWindow* c = UserWindowFromHandle(child)) PlanTree(c, kept, plans);
  }
}

/* Memory for every changed surface; false (all of it freed again) when some cannot be had. */
bool AllocatePlans(std::vector<KeptPlan>* plans) {
  for (KeptPlan& plan : *plans) {
    if (!plan.changed || plan.kept.Empty()) continue;
    if (Win16FaultNext(HOST_FAIL_PIXELS) ||
        !SurfaceAllocPixels(plan.kept.Width(), plan.kept.Height(), &plan.pixels)) {
      for (KeptPlan& p : *plans) {
        SurfaceFreePixels(p.pixels);
        p.pixels = nullptr;
      }
      return false;
    }
  }
  return true;
}

/* Moves one window's surface and update region to the planned area. Cannot fail. */
void Commit(const KeptPlan& plan, bool invalidateNew) {
  UserWindow* w = plan.w;
  GdiBox old = UserKeptArea(w);
  SurfaceAdopt(w->surface, plan.kept, plan.pixels, kWhitePixel);
  w->update.Clip(plan.kept);
  if (invalidateNew) {
    GdiRegion fresh(plan.kept);
    fresh.Remove(old);
    if (!fresh.Empty()) {
      w->update.Add(fresh);
      w->erasePending = true;
    }
  }
  if (w->update.Empty()) w->erasePending = false;
}

} // namespace

GdiBox UserKeptArea(const UserWindow* w) {
  return w->surface->pixels ? SurfaceBox(w->surface) : GdiBox{0, 0, 0, 0};
}

bool UserSyncKeptAreas(UserWindow* w, bool invalidateNew) {
  UserWindow* parent = UserWindowFromHandle(w->parent);
  GdiBox limit = parent ? UserKeptArea(parent) : ScreenBox();
  std::vector<KeptPlan> plans;
  try {
    PlanTree(w, limit, &plans);
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (!AllocatePlans(&plans)) return false;
  for (const KeptPlan& plan : plans) {
    if (plan.changed) Commit(plan, invalidateNew);
  }
  return true;
}
