/*
 * handles.cpp - the GDI handle table and HostGdiObjectsInUse.
 *
 * One slot per 16-bit value; only odd values in 0x0043..0x7FFF are given to created objects
 * (gdi_objects.h explains the reserved ones). A cursor walks forward through the free
 * values, wrapping at the end, so a freed handle comes back only after the whole space has
 * been used. Single-threaded, like the rest of the layer.
 *
 * Invariants: `live` is the number of non-null slots holding a non-stock object; `dcs`
 * lists the handles of the slots that hold DCs, each once (so visiting every DC, which
 * DeleteObject does, costs in the DCs that exist, not in the handle space).
 */
#include <algorithm>
#include <new>
#include <vector>

#include "gdi_dc.h"
#include "gdi_objects.h"

namespace {

const unsigned kFirstCreatedHandle = 0x0043;
const unsigned kLastHandle = 0x7FFF;

struct HandleTable {
  std::vector<GdiObject*> slots = std::vector<GdiObject*>(kLastHandle + 1, nullptr);
  unsigned next = kFirstCreatedHandle; /* odd, where the search for a free value starts */
  int live = 0;                        /* created objects and DCs, stock ones excluded */
  std::vector<HANDLE> dcs;             /* the handles of the DCs, in no order */
};

/* Never destroyed: the stock objects stay reachable until the process ends. */
HandleTable& Table() {
  static HandleTable* table = new HandleTable();
  return *table;
}

unsigned NextOdd(unsigned h) {
  return h + 2 > kLastHandle ? kFirstCreatedHandle : h + 2;
}

} // namespace

HANDLE GdiHandleAdd(GdiObject* obj) {
  HandleTable& table = Table();
  unsigned h = table.next;
  for (unsigned tried = 0; tried <= (kLastHandle - kFirstCreatedHandle) / 2; tried++) {
    if (!table.slots[h]) {
      if (obj->kind == GDI_KIND_DC) {
        try {
          table.dcs.push_back((HANDLE)h);
        } catch (const std::bad_alloc&) {
          break;
        }
      }
      table.slots[h] = obj;
      table.next = NextOdd(h);
      if (!obj->stock) table.live++;
      return (HANDLE)h;
    }
    h = NextOdd(h);
  }
  GdiObjectFree(obj);
  return 0;
}

void GdiHandleAddStock(GdiObject* obj, HANDLE h) {
  Table().slots[h] = obj;
}

GdiObject* GdiHandleLookup(HANDLE h) {
  return h <= kLastHandle ? Table().slots[h] : nullptr;
}

GdiObject* GdiHandleLookupKind(HANDLE h, GdiKind kind) {
  GdiObject* obj = GdiHandleLookup(h);
  return obj && obj->kind == kind ? obj : nullptr;
}

void GdiHandleRemove(HANDLE h) {
  GdiObject* obj = GdiHandleLookup(h);
  if (!obj || obj->stock) return;
  if (obj->kind == GDI_KIND_DC) {
    std::vector<HANDLE>& dcs = Table().dcs;
    auto listed = std::find(dcs.begin(), dcs.end(), h);
    if (listed != dcs.end()) dcs.erase(listed);
  }
  Table().slots[h] = nullptr;
  Table().live--;
  GdiObjectFree(obj);
}

void GdiHandleForEachDC(void (*visit)(GdiDC* dc, void* context), void* context) {
  for (HANDLE h : Table().dcs) visit(Table().slots[h]->dc, context);
}

int GdiHandleLiveCount(void) {
  return Table().live;
}
