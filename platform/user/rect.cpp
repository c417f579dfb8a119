/*
 * rect.cpp - rectangle arithmetic: SetRect, SetRectEmpty, CopyRect, IsRectEmpty, PtInRect,
 * IntersectRect, UnionRect, EqualRect, OffsetRect, InflateRect.
 *
 * Rectangles hold 16-bit signed coordinates; right and bottom are exclusive (PtInRect is
 * FALSE on them). A rectangle is empty when right <= left or bottom <= top. Sums are done
 * in int and stored back as 16 bits, which wraps as the original's 16-bit arithmetic does.
 */
#include "windows.h"

void WINAPI SetRect(LPRECT r, int left, int top, int right, int bottom) {
  if (!r)
    return;
  r->left = (int16_t)left;
  r->top = (int16_t)top;
  r->right = (int16_t)right;
  r->bottom = (int16_t)bottom;
}

void WINAPI SetRectEmpty(LPRECT r) {
  SetRect(r, 0, 0, 0, 0);
}

void WINAPI CopyRect(LPRECT dest, LPCRECT src) {
  if (dest && src)
    *dest = *src;
}

BOOL WINAPI IsRectEmpty(LPCRECT r) {
  return !r || r->right <= r->left || r->bottom <= r->top;
}

BOOL WINAPI PtInRect(LPCRECT r, POINT pt) {
  return r && pt.x >= r->left && pt.x < r->right && pt.y >= r->top && pt.y < r->bottom;
}

/* IntersectRect (USER.79): FALSE, with dest emptied, when the rectangles do not overlap. */
BOOL WINAPI IntersectRect(LPRECT dest, LPCRECT a, LPCRECT b) {
  if (!dest || !a || !b)
    return FALSE;
  RECT r;
  r.left = a->left > b->left ? a->left : b->left;
  r.top = a->top > b->top ? a->top : b->top;
  r.right = a->right < b->right ? a->right : b->right;
  r.bottom = a->bottom < b->bottom ? a->bottom : b->bottom;
  if (IsRectEmpty(&r)) {
    SetRectEmpty(dest);
    return FALSE;
  }
  *dest = r;
  return TRUE;
}

/* UnionRect (USER.80): the smallest rectangle holding both; an empty one is ignored.
   FALSE (dest emptied) when both are empty. */
BOOL WINAPI UnionRect(LPRECT dest, LPCRECT a, LPCRECT b) {
  if (!dest || !a || !b)
    return FALSE;
  bool emptyA = IsRectEmpty(a), emptyB = IsRectEmpty(b);
  if (emptyA && emptyB) {
    SetRectEmpty(dest);
    return FALSE;
  }
  if (emptyA || emptyB) {
    *dest = emptyA ? *b : *a;
    return TRUE;
  }
  RECT r;
  r.left = a->left < b->left ? a->left : b->left;
  r.top = a->top < b->top ? a->top : b->top;
  r.right = a->right > b->right ? a->right : b->right;
  r.bottom = a->bottom > b->bottom ? a->bottom : b->bottom;
  *dest = r;
  return TRUE;
}

BOOL WINAPI EqualRect(LPCRECT a, LPCRECT b) {
  return a && b && a->left == b->left && a->top == b->top && a->right == b->right &&
         a->bottom == b->bottom;
}

void WINAPI OffsetRect(LPRECT r, int dx, int dy) {
  if (r)
    SetRect(r, r->left + dx, r->top + dy, r->right + dx, r->bottom + dy);
}

void WINAPI InflateRect(LPRECT r, int dx, int dy) {
  if (r)
    SetRect(r, r->left - dx, r->top - dy, r->right + dx, r->bottom + dy);
}
