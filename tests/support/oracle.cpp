/*
 * oracle.cpp - the fresh-render comparison and the repaint marker.
 */
#include "support/oracle.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "control/geometry.h"
#include "control/instance.h"
#include "control/messages.h"
#include "display/paint.h"
#include "store/document.h"
#include "winhost.h"

namespace {

/* Nothing in the control draws these: the marker is one step off the window colour, and
   the second is the marker inverted (a selection inverted over marked pixels). */
const COLORREF kMarker = RGB(255, 254, 255);
const COLORREF kMarkerInverted = RGB(0, 1, 0);

/* The part of a client area that can be seen (the window keeps no pixels elsewhere), in
   client coordinates. */
struct Picture {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels; /* row by row */
  COLORREF At(int x, int y) const { return pixels[(size_t)(y - top) * width + (x - left)]; }
};

/* The visible part of hwnd's client area: its DC's clip box. */
RECT VisiblePart(HWND hwnd) {
  RECT box = {0, 0, 0, 0};
  HDC hdc = GetDC(hwnd);
  GetClipBox(hdc, &box);
  ReleaseDC(hwnd, hdc);
  return box;
}

Picture TakePicture(HWND hwnd) {
  Picture picture;
  RECT box = VisiblePart(hwnd);
  picture.left = box.left;
  picture.top = box.top;
  picture.width = box.right - box.left;
  picture.height = box.bottom - box.top;
  HDC hdc = GetDC(hwnd);
  for (int y = box.top; y < box.bottom; y++)
    for (int x = box.left; x < box.right; x++) picture.pixels.push_back(GetPixel(hdc, x, y));
  ReleaseDC(hwnd, hdc);
  return picture;
}

/* The colour a marked pixel stands for. */
COLORREF Unmarked(COLORREF color) {
  if (color == kMarker) return GetSysColor(COLOR_WINDOW);
  if (color == kMarkerInverted) return GetSysColor(COLOR_WINDOW) ^ 0xFFFFFF;
  return color;
}

/* Replaces the twin's document with a byte copy of the original's. */
bool CopyDocument(const ViewInfo* from, ViewInfo* to) {
  WORD old = ParagraphCount(to);
  for (WORD p = 1; p <= ParagraphCount(from); p++) {
    if (DocInsertParagraph(to, 0) != 0) return false;
    const Paragraph* src = DocParagraph(from, p);
    Paragraph* dst = DocParagraph(to, ParagraphCount(to));
    if (TextBufferReserve(&dst->text, src->text.length) != 0) return false;
    memcpy(dst->text.data, src->text.data, src->text.length);
    dst->text.length = src->text.length;
    dst->text.chars = src->text.chars;
  }
  for (WORD i = 0; i < old; i++) DocDeleteParagraph(to, 1);
  return true;
}

/* A control under the same parent showing the same state, painted from scratch; 0 when
   it cannot be built. */
HWND CreateTwin(HWND control, const ViewInfo* view) {
  RECT window;
  GetWindowRect(control, &window);
  /* At the control's own place, so that the same part of it can be seen. Screen
     coordinates past 32,767 wrap in 16 bits; the offset from the parent's client origin,
     taken in 16 bits, does not. */
  POINT origin = {0, 0};
  ClientToScreen(GetParent(control), &origin);
  int atX = (int16_t)(window.left - origin.x), atY = (int16_t)(window.top - origin.y);
  ViewCreateParams params;
  memset(&params, 0, sizeof params);
  params.escChar = view->escSpec.escChar;
  params.escLen = view->escSpec.escLen;
  params.defEsc = view->defEsc;
  params.readOnly = view->readOnly;
  params.maxText = view->maxText;
  params.editKeys = view->editKeys;
  /* A far edge past 32,767 wraps in the 16-bit rectangle; the extent, taken in 16 bits,
     does not. */
  int width = (WORD)(window.right - window.left), height = (WORD)(window.bottom - window.top);
  HWND twin = CreateWindow("POLYEDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, width, height,
                           GetParent(control), 0, 0, &params);
  /* Moved there after creation: x = -32,768 would read as CW_USEDEFAULT. */
  if (twin != 0 && (atX != 0 || atY != 0)) MoveWindow(twin, atX, atY, width, height, TRUE);
  ViewInfo* copy = twin != 0 ? GetViewInfo(twin) : nullptr;
  if (copy == nullptr || !CopyDocument(view, copy)) {
    if (twin != 0) DestroyWindow(twin);
    return 0;
  }
  ViewMetrics metrics;
  SaveViewMetrics(view, &metrics);
  RestoreViewMetrics(copy, &metrics);
  EnsureLineSnap(copy, copy->pageLines);
  copy->viewTop = copy->viewBottom = view->viewTop;
  copy->viewLines = 0;
  copy->layoutValid = 0;
  copy->sel = view->sel;
  if (view->ruleColor != copy->ruleColor) SendMessage(twin, VM_SETRULECOLOR, 0, view->ruleColor);
  if (view->rulePen != 0) SendMessage(twin, VM_SHOWRULES, 1, 0);
  InvalidateRect(twin, NULL, TRUE);
  UpdateWindow(twin);
  SettleLayout(twin, copy); /* nothing to paint: laid out as the control lays itself out */
  return twin;
}

/* Writes both pictures when POLYEDIT_ORACLE_DIR names a folder, for looking at a
   mismatch. */
void SavePictures(HWND control, HWND twin) {
  const char* dir = getenv("POLYEDIT_ORACLE_DIR");
  if (dir == nullptr) return;
  static int serial = 0;
  char path[512];
  serial++;
  snprintf(path, sizeof path, "%s/%03d-screen.png", dir, serial);
  HostSaveWindowPng(control, path);
  snprintf(path, sizeof path, "%s/%03d-fresh.png", dir, serial);
  HostSaveWindowPng(twin, path);
}

::testing::AssertionResult ComparePictures(const Picture& screen, const Picture& fresh,
                                           const ViewInfo* view) {
  if (screen.left != fresh.left || screen.top != fresh.top || screen.width != fresh.width ||
      screen.height != fresh.height)
    return ::testing::AssertionFailure()
           << "visible parts differ: " << screen.width << "x" << screen.height << " at ("
           << screen.left << ", " << screen.top << ") against " << fresh.width << "x"
           << fresh.height << " at (" << fresh.left << ", " << fresh.top << ")";
  int differing = 0, firstX = -1, firstY = -1;
  std::string rows;
  for (int y = screen.top; y < screen.top + screen.height; y++) {
    for (int x = screen.left; x < screen.left + screen.width; x++) {
      if (Unmarked(screen.At(x, y)) == fresh.At(x, y)) continue;
      if (differing++ == 0) firstX = x, firstY = y;
      int row = view->lineHeight > 0 ? (y - view->caret.topMargin) / view->lineHeight + 1 : 0;
      std::string label = " " + std::to_string(row);
      if (rows.size() < label.size() || rows.compare(rows.size() - label.size(), label.size(), label) != 0)
        rows += label;
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  char first[96];
  snprintf(first, sizeof first, "(%d, %d): 0x%06lX on the screen, 0x%06lX fresh", firstX, firstY,
           (unsigned long)screen.At(firstX, firstY), (unsigned long)fresh.At(firstX, firstY));
  return ::testing::AssertionFailure() << differing << " pixels differ from a fresh rendering,"
                                       << " in rows" << rows << "; the first at " << first;
}

::testing::AssertionResult CompareLayouts(const ViewInfo* view, const ViewInfo* fresh) {
  /* A window of no lines (a control never sized) has no last line to compare. */
  bool bottoms = view->viewBottom == fresh->viewBottom || (view->viewLines == 0 && fresh->viewLines == 0);
  if (view->viewTop == fresh->viewTop && bottoms && view->viewLines == fresh->viewLines)
    return ::testing::AssertionSuccess();
  char text[200];
  snprintf(text, sizeof text,
           "layout differs from a fresh one: top (%u, %u) bottom (%u, %u) lines %u, fresh top "
           "(%u, %u) bottom (%u, %u) lines %u",
           TextPosPara(view->viewTop), TextPosColumn(view->viewTop), TextPosPara(view->viewBottom),
           TextPosColumn(view->viewBottom), view->viewLines, TextPosPara(fresh->viewTop),
           TextPosColumn(fresh->viewTop), TextPosPara(fresh->viewBottom),
           TextPosColumn(fresh->viewBottom), fresh->viewLines);
  return ::testing::AssertionFailure() << text;
}

} // namespace

::testing::AssertionResult MatchesFreshRender(HWND control) {
  const ViewInfo* view = GetViewInfo(control);
  if (view == nullptr) return ::testing::AssertionFailure() << "no control";
  if (view->layoutValid == 0) {
    /* Made unseen from outside (its parent moved away) while a layout was due: it waits
       for the paint that comes when something can be seen again, since what comes into
       view is invalidated. The control itself never leaves one due where it can paint
       nothing. */
    RECT box = VisiblePart(control);
    if (box.right <= box.left || box.bottom <= box.top) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "a full re-layout is still pending";
  }
  RECT invalid;
  if (GetUpdateRect(control, &invalid, FALSE))
    return ::testing::AssertionFailure() << "the area from y " << invalid.top << " to "
                                         << invalid.bottom << " is still invalid";
  Picture screen = TakePicture(control);
  HWND twin = CreateTwin(control, view);
  if (twin == 0) return ::testing::AssertionFailure() << "the fresh control cannot be built";
  Picture fresh = TakePicture(twin);
  ::testing::AssertionResult layout = CompareLayouts(view, GetViewInfo(twin));
  ::testing::AssertionResult pixels = ComparePictures(screen, fresh, view);
  if (!pixels) SavePictures(control, twin);
  DestroyWindow(twin);
  return !layout ? layout : pixels;
}

void MarkBackground(HWND control) {
  RECT box = VisiblePart(control);
  COLORREF window = GetSysColor(COLOR_WINDOW);
  HDC hdc = GetDC(control);
  for (int y = box.top; y < box.bottom; y++)
    for (int x = box.left; x < box.right; x++)
      if (GetPixel(hdc, x, y) == window) SetPixel(hdc, x, y, kMarker);
  ReleaseDC(control, hdc);
}

namespace {

/* Classifies the band [top, bottom) of the picture: '.', '#', '>' (with *fromX) or '?'. */
char ClassifyBand(const Picture& picture, int top, int bottom, int* fromX) {
  COLORREF window = GetSysColor(COLOR_WINDOW);
  int lastMarked = -1, firstErased = -1;
  for (int x = picture.left; x < picture.left + picture.width; x++) {
    for (int y = std::max(top, picture.top); y < bottom && y < picture.top + picture.height; y++) {
      COLORREF c = picture.At(x, y);
      if (c == kMarker || c == kMarkerInverted) lastMarked = x;
      if (c == window && firstErased < 0) firstErased = x;
    }
  }
  *fromX = -1;
  if (firstErased < 0) return '.';
  if (lastMarked < 0) return '#';
  if (lastMarked < firstErased) {
    *fromX = firstErased;
    return '>';
  }
  return '?';
}

} // namespace

RepaintMap RepaintedRows(HWND control) {
  const ViewInfo* view = GetViewInfo(control);
  Picture picture = TakePicture(control);
  RepaintMap map;
  int top = view->textRect.top, height = view->lineHeight;
  for (int row = 0; row < view->pageLines; row++) {
    int fromX = -1;
    map.rows += ClassifyBand(picture, top + row * height, top + (row + 1) * height, &fromX);
    map.fromX.push_back(fromX);
  }
  int ignored = -1;
  map.topMargin = ClassifyBand(picture, 0, top, &ignored) != '.';
  map.bottomMargin =
      ClassifyBand(picture, view->textRect.bottom, picture.top + picture.height, &ignored) != '.';
  return map;
}
