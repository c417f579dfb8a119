/*
 * repaint_rows.cpp - the redisplay's band repaint: erase a band of rows (only the right
 * part of a changed first row), draw every line meeting the band whole (transparent text
 * drawn over identical text leaves it unchanged) and the ruled lines inside it.
 */
#include "display/repaint_rows.h"

#include "control/instance.h"
#include "control/messages.h"
#include "control/parent_protocol.h"
#include "display/draw_lines.h"
#include "display/rules.h"
#include "interact/position_map.h"
#include "layout/viewwindow.h"

/* Without a brush or a DC, or when drawing fails, the band is left to a paint instead,
   which gets a DC of its own: the screen must never keep stale rows while the edit reports
   success. RETURNS 0 when the paint is done. */
static WORD PaintBandLater(HWND hwnd, const RECT FAR* band) {
  InvalidateRect(hwnd, band, TRUE);
  UpdateWindow(hwnd);
  RECT stillInvalid;
  if (GetUpdateRect(hwnd, &stillInvalid, FALSE)) return 1;
  NotifyParent(hwnd, VN_UPDATE);
  return 0;
}

WORD RepaintRows(const ViewInfo FAR* view, HWND hwnd, WORD first, WORD last,
                 int16_t lineHeight, TextPos pos, const RECT FAR* rect, int16_t xLimit,
                 int16_t top, WORD partial) {
  RECT band = *rect;
  band.top = (int16_t)(top + lineHeight * (first - 1));
  band.bottom = (int16_t)(top + lineHeight * last);
  HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
  HDC hdc = brush != 0 ? GetViewDC(hwnd) : 0;
  if (hdc == 0) {
    if (brush != 0) DeleteObject(brush);
    return PaintBandLater(hwnd, &band);
  }
  HGDIOBJ oldBrush = SelectObject(hdc, brush);
  int16_t skip = 0;
  WORD offset = 0, chars = 0;
  if (partial != 0 && ViewRowOfPos(view, pos, &offset, &chars) == (int)first) {
    POINT p = TextPosToPoint(view, hwnd, pos, 0);
    if (p.x > xLimit) {
      PatBlt(hdc, p.x, p.y, rect->right, lineHeight, PATCOPY); /* to past the right edge */
      skip = lineHeight;
      first++;
    }
  }
  if (last >= first)
    PatBlt(hdc, band.left, band.top + skip, band.right - band.left,
           band.bottom - skip - band.top, PATCOPY);
  WORD status = DrawViewLines(view, hwnd, hdc, &band, lineHeight);
  DrawRuledLines(hdc, GetRulePen(hwnd), &band, lineHeight);
  SelectObject(hdc, oldBrush);
  DeleteObject(brush);
  ReleaseViewDC(hwnd, hdc);
  if (status != 0) return PaintBandLater(hwnd, &band);
  NotifyParent(hwnd, VN_UPDATE);
  return 0;
}
