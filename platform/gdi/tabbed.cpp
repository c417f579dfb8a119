/*
 * tabbed.cpp - TabbedTextOut and GetTabbedTextExtent.
 *
 * A tab moves to the next stop strictly right of the current x. With one stop value the
 * stops repeat every that many pixels from the tab origin; with none (or a value <= 0) every
 * 8 average character widths; with several, the stops are origin + each value, and past the
 * last one the default spacing goes on. Stop values are 16-bit (LPINT), as on the original.
 * Text between tabs is drawn and measured like TextOut, always from its left edge (the text
 * alignment is not applied); in OPAQUE mode the space a tab skips is filled with the
 * background colour too.
 */
#include "gdi_dc.h"
#include "gdi_font.h"
#include "gdi_text.h"

namespace {

struct TabStops {
  int origin;       /* x of stop 0 */
  int count;        /* explicit stops, 0 when they repeat */
  const int16_t* stops; /* count values, from the origin, ascending */
  int interval;     /* > 0: the spacing after the explicit stops */
};

TabStops MakeTabStops(const GdiFont* font, int tabCount, const int16_t* tabStops, int origin) {
  TabStops tabs = {origin, 0, nullptr, 8 * font->metrics.tmAveCharWidth};
  if (tabStops && tabCount == 1 && tabStops[0] > 0) tabs.interval = tabStops[0];
  if (tabStops && tabCount > 1) {
    tabs.count = tabCount;
    tabs.stops = tabStops;
  }
  if (tabs.interval <= 0) tabs.interval = 1;
  return tabs;
}

int FloorDiv(int a, int b) {
  int q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

/* The first stop strictly right of x. */
int NextStop(const TabStops& tabs, int x) {
  for (int i = 0; i < tabs.count; i++)
    if (tabs.origin + tabs.stops[i] > x) return tabs.origin + tabs.stops[i];
  return tabs.origin + (FloorDiv(x - tabs.origin, tabs.interval) + 1) * tabs.interval;
}

int RunLength(const char* s, int count) {
  int n = 0;
  while (n < count && s[n] != '\t') n++;
  return n;
}

/* Walks the text from x, drawing it when t is given; returns the x after it. */
int WalkTabbedText(GdiDC* dc, const GdiTarget* t, int x, int y, const char* s, int count,
                   const TabStops& tabs) {
  GdiFont* font = GdiDCFont(dc);
  int i = 0;
  while (i < count) {
    int n = RunLength(s + i, count - i);
    x += t ? (int)GdiTextDraw(dc, t, x, y, s + i, n, nullptr, nullptr)
           : (int)GdiFontTextWidth(font, s + i, n);
    i += n;
    if (i >= count) break;
    int stop = NextStop(tabs, x);
    if (t && dc->state.bkMode == OPAQUE)
      GdiTargetFill(t, x + t->originX, y + t->originY, stop + t->originX,
                    y + t->originY + font->metrics.tmHeight, R2_COPYPEN,
                    SurfacePixelFromColor(dc->state.bkColor));
    x = stop;
    i++;
  }
  return x;
}

} // namespace

/* TabbedTextOut (USER.196): draws at (x, y) with tabs expanded; returns the width drawn in
   the low word and the font height in the high word (0 for no text or a failure). */
extern "C" LONG WINAPI TabbedTextOut(HDC hdc, int x, int y, LPCSTR s, int count, int tabCount,
                                     LPINT tabStops, int tabOrigin) {
  GdiDC* dc = GdiDCFromHandle(hdc, "TabbedTextOut");
  if (!dc || GdiBadText("TabbedTextOut", s, count) || count == 0) return 0;
  GdiTarget t;
  bool drawable = GdiTargetOpen(dc, &t);
  GdiFont* font = GdiDCFont(dc);
  TabStops tabs = MakeTabStops(font, tabCount, tabStops, tabOrigin);
  int end = WalkTabbedText(dc, drawable ? &t : nullptr, x, y, s, count, tabs);
  return (LONG)GdiPackExtent(end - x, font->metrics.tmHeight);
}

/* GetTabbedTextExtent (USER.197): the extent TabbedTextOut would give at x = origin = 0. */
extern "C" DWORD WINAPI GetTabbedTextExtent(HDC hdc, LPCSTR s, int count, int tabCount,
                                            LPINT tabStops) {
  GdiDC* dc = GdiDCFromHandle(hdc, "GetTabbedTextExtent");
  if (!dc || GdiBadText("GetTabbedTextExtent", s, count) || count == 0) return 0;
  GdiFont* font = GdiDCFont(dc);
  TabStops tabs = MakeTabStops(font, tabCount, tabStops, 0);
  int end = WalkTabbedText(dc, nullptr, 0, 0, s, count, tabs);
  return GdiPackExtent(end, font->metrics.tmHeight);
}
