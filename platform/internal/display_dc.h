/*
 * display_dc.h - how USER hands a window's pixels to GDI.
 *
 * USER owns windows, their surfaces and update regions; GDI owns DCs. A display DC draws on
 * the surface of its window (looked up again at every drawing call, so resizing a window
 * never leaves a DC with a stale surface), clipped to a rectangle, to the window's kept
 * area (where its surface is) and, while painting, to the update region taken at
 * BeginPaint.
 */
#ifndef WIN16_DISPLAY_DC_H
#define WIN16_DISPLAY_DC_H

#include <stdint.h>

#include "gdi_region.h"
#include "surface.h"
#include "windows.h"

/* ---- provided by GDI ---- */

/* A DC on hwnd's client surface. `clip` is in client coordinates; `region`, when not null,
   is copied: the client pixels that may be painted. Returns 0 when GDI fault injection or
   memory says no. The DC starts with the stock objects, the built-in system font, black
   text on a white opaque background. */
HDC GdiCreateDisplayDC(HWND hwnd, const RECT* clip, const GdiRegion* region);
/* Frees a display DC; objects selected into it stay alive (they belong to the caller). */
void GdiDeleteDisplayDC(HDC hdc);
/* The window of a display DC, or 0. */
HWND GdiDisplayDCWindow(HDC hdc);

/* ---- provided by USER ---- */

/* The client-area surface of a window, or null when hwnd is not a window. */
Surface* UserWindowSurface(HWND hwnd);

#endif /* WIN16_DISPLAY_DC_H */
