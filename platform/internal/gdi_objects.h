/*
 * gdi_objects.h - the GDI handle table: pens, brushes, fonts, the palette and DCs.
 *
 * Every GDI object and every DC has a 16-bit handle, an odd value in 0x0011..0x7FFF.
 * Handles 0x0011..0x0041 are never given to a created object: 0x0021 + 2 * index are the
 * stock objects, and the values up to 0x0015 stay free so that a brush given as a system
 * colour index + 1 (1..21) can never be mistaken for a real brush. Created objects take the
 * next free value after the last one given, so a deleted handle is not reused soon and a
 * stale handle is caught as invalid instead of reaching a newer object.
 *
 * Invariants: a table entry is either null or an object of exactly one kind; stock objects
 * are never freed and are not counted by HostGdiObjectsInUse.
 */
#ifndef WIN16_GDI_OBJECTS_H
#define WIN16_GDI_OBJECTS_H

#include <stdint.h>

#include "windows.h"

struct GdiFont;
struct GdiDC;

enum GdiKind : uint8_t {
  GDI_KIND_PEN = 1,
  GDI_KIND_BRUSH,
  GDI_KIND_FONT,
  GDI_KIND_PALETTE,
  GDI_KIND_DC,
};

struct GdiObject {
  GdiKind kind;
  bool stock;     /* a stock object: never deleted, never counted */
  LOGPEN pen;     /* GDI_KIND_PEN: as created (width 0 kept as 0) */
  LOGBRUSH brush; /* GDI_KIND_BRUSH: as created */
  GdiFont* font;  /* GDI_KIND_FONT: owned */
  GdiDC* dc;      /* GDI_KIND_DC: owned */
};

/* Gives obj (which the table then owns) a new handle; 0 when the table is full or out of
   memory (obj is then freed). Never uses a fault injection: the callers do. */
HANDLE GdiHandleAdd(GdiObject* obj);
/* Puts a stock object at its fixed value h (below the created range). */
void GdiHandleAddStock(GdiObject* obj, HANDLE h);
/* The object behind h, or null when h is no live GDI object. */
GdiObject* GdiHandleLookup(HANDLE h);
/* The object behind h when it is of that kind, else null. */
GdiObject* GdiHandleLookupKind(HANDLE h, GdiKind kind);
/* Removes h from the table and frees its record (and the font or DC it owns). */
void GdiHandleRemove(HANDLE h);
/* Live created objects and DCs (stock objects excluded). */
int GdiHandleLiveCount(void);
/* Calls visit for every live DC. */
void GdiHandleForEachDC(void (*visit)(GdiDC* dc, void* context), void* context);

/* The stock objects, created on first use (the built-in font needs no resources). */
HGDIOBJ GdiStockHandle(int index);

/* Frees what an object owns when its handle goes away (objects.cpp). */
void GdiObjectFree(GdiObject* obj);

#endif /* WIN16_GDI_OBJECTS_H */
