/*
 * range_delete.cpp - deleting a range of characters across paragraphs.
 *
 * Each paragraph of the range loses its columns with DeleteColumns. Where the columns
 * end with the paragraph's CR the paragraph is joined with the next one: a paragraph
 * emptied from column 1 is removed, one cut from a later column takes in the next
 * paragraph's characters (MoveChars) and the next paragraph is removed. Only the first
 * paragraph of the range can take characters in (every later one is cut from column 1),
 * and it is grown for that before anything is deleted, so a deletion either happens
 * whole or not at all.
 */
#include "store/range_delete.h"
#include "store/document.h"
#include "store/move_chars.h"
#include "store/paragraph_edit.h"
#include "store/store_status.h"

namespace {

struct RangeEnds {
  WORD sp, sc; /* first paragraph and column */
  WORD ep, ec; /* last paragraph and column, included */
};

/* 1 when the range names characters of the document, in order. */
bool RangeIsValid(const ViewInfo FAR* view, const RangeEnds FAR* r) {
  WORD n = ParagraphCount(view);
  if (n == 0 || r->sp == 0 || r->sp > n || r->ep > n || r->ep < r->sp)
    return false;
  if (r->sc == 0 || r->sc > ParagraphChars(view, r->sp))
    return false;
  if (r->ec == 0 || r->ec > ParagraphChars(view, r->ep))
    return false;
  return r->sp != r->ep || r->sc <= r->ec;
}

/* Grows the first paragraph for the characters a join at its end will move into it:
   those of the paragraph that follows it once the rest of the range is gone. */
WORD ReserveForJoin(ViewInfo FAR* view, const RangeEnds FAR* r) {
  WORD n = ParagraphCount(view);
  bool reachesCR = r->ep > r->sp || r->ec == ParagraphChars(view, r->sp);
  if (r->sc == 1 || r->sp == n || !reachesCR)
    return 0;
  /* The paragraphs between go whole; the last one goes with its CR unless it is the
     document's last, and then the paragraph after it follows. */
  bool lastCRGoes = r->ec == ParagraphChars(view, r->ep) && r->ep < n;
  WORD follower = lastCRGoes ? (WORD)(r->ep + 1) : r->ep;
  DWORD moving = (DWORD)DocParagraph(view, follower)->text.length + 3UL * view->escSpecPtr->escLen;
  return TextBufferReserve(&DocParagraph(view, r->sp)->text, moving);
}

/* Deletes paragraph p's part of the range and joins it with the next paragraph where its
   CR went. *n is the paragraph count, kept up to date. */
WORD DeleteFromParagraph(ViewInfo FAR* view, WORD p, const RangeEnds FAR* r, WORD FAR* n,
                         EditExtent FAR* extent) {
  const EscapeSpec FAR* escapes = view->escSpecPtr;
  Paragraph FAR* para = DocParagraph(view, p);
  WORD chars = para->text.chars;
  WORD c1 = p == r->sp ? r->sc : 1;
  WORD c2 = p == r->ep ? r->ec : chars;
  if (chars == 0 || c1 > c2)
    return 1;
  /* An earlier mark further left (an edit not yet wrapped, a failed re-wrap) stays: the
     lines from there on are stale too. */
  if (para->needsWrap == 0 || para->needsWrap > c1)
    para->needsWrap = c1;
  bool join = c2 == chars; /* the part ends with the paragraph's CR */
  WORD lost = (WORD)(c2 - c1 + 1);
  if (join) {
    lost--; /* the CR is not counted */
    if (p == *n) {
      c2--; /* the document's last CR stays */
      join = false;
    }
  }
  if (c2 < c1)
    return 0;
  if (DeleteColumns(&para->text, escapes->escChar, escapes->escLen, c1, c2) != 0)
    return 1;
  extent->count = extent->breaks == 0 ? lost : (WORD)(lost != 0 ? 1 : 0);
  if (!join)
    return 0;
  if (c1 > 1) {
    if (MoveChars(view, (WORD)(p + 1), 1, 0, p, c1) != STORE_OK)
      return 1;
    DocDeleteParagraph(view, (WORD)(p + 1));
  } else {
    DocDeleteParagraph(view, p);
  }
  (*n)--;
  extent->breaks++;
  return 0;
}

} // namespace

WORD DeleteRange(ViewInfo FAR* view, TextPos start, TextPos last, EditExtent FAR* extent) {
  RangeEnds r = {TextPosPara(start), TextPosColumn(start), TextPosPara(last), TextPosColumn(last)};
  extent->first = TextPosMake(r.sp, (WORD)(r.sc - 1));
  extent->last = extent->first;
  extent->breaks = 0;
  extent->count = 0;
  if (!RangeIsValid(view, &r))
    return 1;
  WORD n = ParagraphCount(view);
  if (r.sp == n && r.ep == n && r.sc == r.ec && r.ec == ParagraphChars(view, n))
    return 0; /* the document's last CR alone */
  if (ReserveForJoin(view, &r) != 0)
    return 1;
  for (WORD p = r.ep; p >= r.sp && p != 0; p--) {
    if (DeleteFromParagraph(view, p, &r, &n, extent) != 0)
      return 1;
  }
  return 0;
}
