/*
 * typed_growth.h - how much typing adds to the text length (DocTextLength): the bytes of
 * the characters, of the sequences the run rules must store around them, and of every
 * new paragraph (its CR, its sequences and its LF).
 *
 * A typed character under the sequence already in effect adds only itself; one under
 * another sequence adds that sequence too and, inside a run, the copy of the run's
 * sequence that governs the rest of the run. Enter adds the new CR and one for the new
 * paragraph, plus the sequences of both halves where the split needs them.
 */
#ifndef POLYEDIT_STORE_TYPED_GROWTH_H
#define POLYEDIT_STORE_TYPED_GROWTH_H

#include "windows.h"
#include "control/viewinfo.h"

/* Results above 0xFFFF are given as 0x10000: no text can take them. */
#define TYPED_GROWTH_TOO_MUCH 0x10000UL

/* What DocTextLength gains when repeat characters (isBreak 0) or Enters (isBreak 1) are
   typed at pos, in front of the character there, under sequence (the caret's; ignored
   with escLen 0), as InsertStream inserts them. pos must name a character; for a
   position that does not, the bound below is given. */
DWORD TypedGrowth(const ViewInfo FAR* view, TextPos pos, const BYTE FAR* sequence,
                  WORD isBreak, WORD repeat);

/* The most that typing repeat characters or Enters can add anywhere, for the case where
   the insertion point is not known yet (a selection is deleted first). */
DWORD TypedGrowthBound(WORD escLen, WORD isBreak, WORD repeat);

#endif /* POLYEDIT_STORE_TYPED_GROWTH_H */
