/*
 * typed_growth.cpp - the growth of the text length by typing, from the run rules of
 * InsertBytes and the split of MoveChars.
 *
 * With sequences of L bytes, n characters typed at column k under sequence s:
 *   - inside a run (k > 1 and the character before k is in the same run): s equal to the
 *     run's sequence merges, n; otherwise the run is split around s, n + 2L;
 *   - at the start of a run: s merges with the run before or with the run at k, n;
 *     otherwise s opens a run of its own, n + L.
 * Enter at column k splits the paragraph: one more paragraph (1) and a CR (1); the moved
 * part keeps its sequence, a copy of it (L) when k was inside a run; the CR takes s,
 * which is stored (L) unless it equals the sequence of the character before it. Each
 * further Enter splits at column 1 of the new paragraph: 2 + L.
 */
#include "store/typed_growth.h"
#include "store/document.h"

namespace {

bool SameSequence(const BYTE FAR* a, const BYTE FAR* b, WORD escLen) {
  if (a == NULL || b == NULL)
    return false;
  for (WORD i = 0; i < escLen; i++) {
    if (a[i] != b[i])
      return false;
  }
  return true;
}

/* a + count x each, or TYPED_GROWTH_TOO_MUCH when that is above 0xFFFF. */
DWORD AddTimes(DWORD a, DWORD count, DWORD each) {
  if (each != 0 && count > (TYPED_GROWTH_TOO_MUCH - a) / each)
    return TYPED_GROWTH_TOO_MUCH;
  DWORD sum = a + count * each;
  return sum > 0xFFFFUL ? TYPED_GROWTH_TOO_MUCH : sum;
}

/* The sequences governing the character before column k (null at column 1) and at k. */
struct Neighbours {
  const BYTE FAR* before;
  const BYTE FAR* at;
};

bool FindNeighbours(const ViewInfo FAR* view, TextPos pos, Neighbours FAR* out) {
  const EscapeSpec FAR* escapes = view->escSpecPtr;
  const Paragraph FAR* para = DocParagraph(view, TextPosPara(pos));
  WORD column = TextPosColumn(pos);
  if (para == NULL || column == 0 || column > para->text.chars)
    return false;
  out->at = EscapeAtColumn(&para->text, column, escapes->escChar, escapes->escLen);
  out->before = column > 1 ? EscapeAtColumn(&para->text, (WORD)(column - 1), escapes->escChar,
                                            escapes->escLen)
                           : NULL;
  return out->at != NULL;
}

} // namespace

DWORD TypedGrowthBound(WORD escLen, WORD isBreak, WORD repeat) {
  if (repeat == 0)
    return 0;
  if (!isBreak)
    return AddTimes(repeat, 2, escLen);
  DWORD first = AddTimes(2, 2, escLen);
  return AddTimes(first, (DWORD)repeat - 1, 2UL + escLen);
}

DWORD TypedGrowth(const ViewInfo FAR* view, TextPos pos, const BYTE FAR* sequence,
                  WORD isBreak, WORD repeat) {
  WORD escLen = view->escSpecPtr->escLen;
  if (escLen == 0)
    return AddTimes(0, repeat, isBreak ? 2 : 1);
  Neighbours n;
  if (repeat == 0 || sequence == NULL || !FindNeighbours(view, pos, &n))
    return TypedGrowthBound(escLen, isBreak, repeat);
  /* The same run: EscapeAtColumn points at the one sequence governing both. */
  bool insideRun = n.before == n.at;
  if (!isBreak) {
    bool merges = SameSequence(sequence, n.at, escLen) ||
                  (!insideRun && SameSequence(sequence, n.before, escLen));
    return AddTimes(repeat, merges ? 0 : (insideRun ? 2 : 1), escLen);
  }
  DWORD first = 2;
  if (insideRun)
    first += escLen; /* the moved part's own copy of its sequence */
  if (!SameSequence(sequence, n.before, escLen))
    first += escLen; /* the new CR's sequence */
  return AddTimes(first, (DWORD)repeat - 1, 2UL + escLen);
}
