/*
 * gdi_dc.h - device contexts: the record behind an HDC and the drawing target a drawing
 * call works on.
 *
 * A DC is one of four kinds: a display DC on a window's client surface (looked up through
 * USER at every call), a printer DC with its own page surface, an information context (a
 * printer without a surface: it measures and answers queries, draws nothing) or a memory DC
 * on a 1 x 1 surface. Coordinates given to a drawing call are logical; device = logical +
 * the viewport origin. Every pixel written passes the target's clip: the surface (for a
 * window, the part of its client area that can be seen), the DC's clip rectangle and,
 * while painting, the update region. On a printer page every write is recorded as well
 * (gdi_page_record.h), so that a PDF can draw the page as vectors.
 *
 * Invariants: state.font, state.pen and state.brush are always live objects of their kind
 * (a selected or saved object cannot be deleted); saved[k] is save level k + 1.
 */
#ifndef WIN16_GDI_DC_H
#define WIN16_GDI_DC_H

#include <stdint.h>

#include <vector>

#include "gdi_font.h"
#include "gdi_region.h"
#include "surface.h"
#include "windows.h"

struct GdiPrinter;
struct GdiPageRecord;

enum GdiDCKind : uint8_t {
  GDI_DC_DISPLAY = 1,
  GDI_DC_PRINTER,
  GDI_DC_INFO,
  GDI_DC_MEMORY,
};

/* Which device's capabilities a DC reports. */
enum GdiDevice : uint8_t {
  GDI_DEVICE_SCREEN = 1,
  GDI_DEVICE_PRINTER,
};

/* Everything SaveDC keeps and RestoreDC puts back. */
struct GdiDCState {
  HFONT font;
  HPEN pen;
  HBRUSH brush;
  COLORREF textColor; /* black at creation */
  COLORREF bkColor;   /* white at creation */
  int bkMode;         /* OPAQUE or TRANSPARENT */
  int rop2;           /* R2_BLACK..R2_WHITE, R2_COPYPEN at creation */
  UINT textAlign;     /* TA_ flags */
  int viewportX;      /* device x of logical 0 */
  int viewportY;      /* device y of logical 0 */
  int positionX;      /* current position, logical */
  int positionY;
};

struct GdiDC {
  HDC handle;
  GdiDCKind kind;
  GdiDevice device;
  HWND hwnd;                 /* display DCs: the window whose surface is drawn on */
  Surface* surface;          /* printer and memory DCs: owned; null otherwise */
  bool hasClip;              /* display DCs: clip is set */
  RECT clip;                 /* device coordinates */
  bool hasRegion;            /* display DCs of BeginPaint: region is set */
  GdiRegion region;          /* device coordinates: the pixels that may be painted */
  GdiDCState state;
  std::vector<GdiDCState> saved; /* SaveDC levels, oldest first */
  GdiPrinter* printer;           /* printer and information DCs: owned */
};

/* The DC behind hdc, or null (no warning). */
GdiDC* GdiDCLookup(HDC hdc);
/* Like GdiDCLookup, and writes a warning naming api when hdc is not a DC. */
GdiDC* GdiDCFromHandle(HDC hdc, const char* api);
/* Frees a DC record with its surface and printer (the handle table calls it). */
void GdiDCFree(GdiDC* dc);
/* The font currently selected into dc (never null). */
GdiFont* GdiDCFont(const GdiDC* dc);

/* ---- The drawing target: what one drawing call may touch ---- */

struct GdiTarget {
  Surface* surface; /* never null once opened */
  int clipLeft;     /* device coordinates, within the surface, left <= right */
  int clipTop;
  int clipRight;
  int clipBottom;
  const GdiRegion* region; /* null, or a region of several rectangles: only its pixels
                              within the clip rectangle may be written */
  int originX; /* the viewport origin: device = logical + origin */
  int originY;
  GdiPageRecord* record; /* printer pages: every write is also recorded here; else null */
};

/* Opens dc for drawing; false when it has nothing to draw on (an information context, a
   display DC whose window is gone). */
bool GdiTargetOpen(const GdiDC* dc, GdiTarget* target);

/* Narrows the target's clip to a rectangle in logical coordinates. */
void GdiTargetClipTo(GdiTarget* t, const RECT* clip);

inline bool GdiTargetVisible(const GdiTarget* t, int x, int y) {
  if (x < t->clipLeft || x >= t->clipRight || y < t->clipTop || y >= t->clipBottom) return false;
  return !t->region || t->region->Contains(x, y);
}

/* The pixel at device (x, y), which must lie in the surface. */
inline uint32_t* GdiTargetPixel(const GdiTarget* t, int x, int y) {
  return SurfacePixel(t->surface, x, y);
}

/* Pixels written by drawing calls since the process began (HostPixelsWritten). */
extern uint64_t gdiPixelsWritten;

/* The drawing primitives. Each clips to the target (its clip rectangle and, while
   painting, each rectangle of the paint region) and hands whole rectangles to the raster's
   loops (gdi_rows.h); fills are recorded on a printer page. Raster codes are the binary
   ones, R2_BLACK..R2_WHITE (1..16); another code draws nothing. */

/* Applies rop2 with src to every visible pixel of [left, right) x [top, bottom), device
   coordinates. */
void GdiTargetFill(const GdiTarget* t, int left, int top, int right, int bottom, int rop2,
                   uint32_t src);
/* The same for the one pixel (x, y). */
void GdiTargetPlot(const GdiTarget* t, int x, int y, int rop2, uint32_t src);
/* Each visible pixel of dst (device coordinates) becomes rop2 of itself and the pixel of
   source at (x + toSourceX, y + toSourceY), which must exist for every pixel of dst; the
   source may be the target's own surface, and every source pixel is read as it was before
   the call. Not recorded. False, with nothing written, when no memory is left for a copy
   of the source block (needed only for a move within a surface through a paint region of
   several rectangles). */
bool GdiTargetCopy(const GdiTarget* t, const GdiBox& dst, const Surface* source, int toSourceX,
                   int toSourceY, int rop2);
/* Lays glyph's coverage of ink over paper (a table of GdiInkFor, gdi_rows.h) with the
   glyph's cell at device (cellX, cellY):
   each visible pixel of coverage c takes, channel by channel, ink blended over paper by c
   where that is at least as near to ink as the pixel already is. Drawing the same text
   twice thus leaves what drawing it once left, and coverage 255 sets exactly ink. Not
   recorded. */
struct GdiInk;
void GdiTargetInk(const GdiTarget* t, const GdiGlyph* glyph, int cellX, int cellY,
                  const GdiInk& ink);

/* A reference implementation of the primitives' pixel work, for the raster's differential
   test: while set, every primitive hands its clipped rectangles (fills, copies) or its
   whole glyph (ink) to these routines instead of the raster's loops. Null normally. */
struct GdiRasterReference {
  void (*fill)(const GdiTarget* t, const GdiBox& box, int rop2, uint32_t src);
  void (*copy)(const GdiTarget* t, const GdiBox& dst, const Surface* source, int toSourceX,
               int toSourceY, int rop2);
  void (*ink)(const GdiTarget* t, const GdiGlyph* glyph, int cellX, int cellY, uint32_t ink,
              uint32_t paper);
};
extern const GdiRasterReference* gdiRasterReference;

/* How a brush paints: not at all (no such brush, or a hollow one) or with one pixel value. */
enum GdiBrushPaint : uint8_t {
  GDI_BRUSH_BAD = 0,
  GDI_BRUSH_HOLLOW,
  GDI_BRUSH_SOLID,
};
/* The paint of a brush handle, a stock one, or a system colour index + 1 (1..21); for
   GDI_BRUSH_SOLID *pixel receives the surface pixel. */
GdiBrushPaint GdiBrushPixel(HBRUSH brush, uint32_t* pixel);

/* The system colour of a brush value 1..21 (COLOR_* + 1), as a COLORREF; false for others. */
bool GdiSysColorBrush(HBRUSH brush, COLORREF* color);

#endif /* WIN16_GDI_DC_H */
