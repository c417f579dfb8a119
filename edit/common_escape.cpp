/*
 * common_escape.cpp - gathering the sequence a range has in common, paragraph by
 * paragraph: the sequence governing each part's first character, then every sequence
 * inside the part.
 */
#include "edit/common_escape.h"

#include "control/parent_protocol.h"
#include "store/document.h"

/* What the walk does after comparing one sequence with the result. */
enum { MIX_GO_ON, MIX_STOP };

static void ZeroSequence(BYTE FAR* result, WORD escLen) {
  for (WORD i = 0; i < escLen; i++) result[i] = 0;
}

static BOOL SameBytes(const BYTE FAR* a, const BYTE FAR* b, WORD escLen) {
  for (WORD i = 0; i < escLen; i++)
    if (a[i] != b[i]) return FALSE;
  return TRUE;
}

/* Compares other with the result and, when they differ, lets the parent decide. */
static int Compare(HWND hwnd, BYTE FAR* result, const BYTE FAR* other, WORD escLen) {
  if (SameBytes(result, other, escLen)) return MIX_GO_ON;
  LRESULT answer = AskEscapeMix(hwnd, result, other);
  if ((int32_t)answer > 0) return MIX_GO_ON;
  if ((int32_t)answer == 0) ZeroSequence(result, escLen);
  return MIX_STOP;
}

/* Compares every sequence among the n bytes at data. */
static int CompareInside(HWND hwnd, BYTE FAR* result, const BYTE FAR* data, WORD n,
                         BYTE escChar, WORD escLen) {
  for (DWORD at = 0; at < n;) {
    if (data[at] != escChar) {
      at++;
      continue;
    }
    if (Compare(hwnd, result, data + at, escLen) == MIX_STOP) return MIX_STOP;
    at += escLen;
  }
  return MIX_GO_ON;
}

WORD GetRangeEscape(const ViewInfo FAR* view, HWND hwnd, TextPos start, TextPos end,
                    BYTE FAR* result) {
  BYTE escChar = view->escSpecPtr->escChar;
  WORD escLen = view->escSpecPtr->escLen;
  ZeroSequence(result, escLen);
  WORD sp = TextPosPara(start), ep = TextPosPara(end);
  WORD endColumn = TextPosColumn(end);
  BOOL gathered = FALSE; /* result holds the first part's sequence */
  if (escLen == 0 || sp > ep) return 0;
  for (WORD p = sp; p <= ep; p++) {
    const Paragraph FAR* para = DocParagraph(view, p);
    if (para == NULL) break;
    WORD first = p == sp ? TextPosColumn(start) : 1;
    WORD last = p != ep ? para->text.chars : endColumn == 0 ? 0 : (WORD)(endColumn - 1);
    if (last < first) continue;
    BYTE FAR* governing = NULL;
    WORD n = (WORD)(last - first + 1);
    const BYTE FAR* data = ColumnRange(&para->text, first, escChar, escLen, &governing, &n);
    if (data == NULL) {
      ZeroSequence(result, escLen);
      return 1;
    }
    if (!gathered) {
      for (WORD i = 0; i < escLen; i++) result[i] = governing[i];
      gathered = TRUE;
    } else if (Compare(hwnd, result, governing, escLen) == MIX_STOP) {
      return 0;
    }
    if (CompareInside(hwnd, result, data, n, escChar, escLen) == MIX_STOP) return 0;
  }
  return 0;
}
