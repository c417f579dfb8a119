/*
 * doc_positions.h - conversions between text positions and the character index, and the
 * escape sequence in effect at a position.
 *
 * Character index: 16-bit, from 1, as if the paragraphs were joined with CR LF and the
 * sequences removed: each paragraph contributes its chars (its CR included) plus 1 for
 * the LF. Conversions walk the paragraph list from the start; nothing is cached.
 */
#ifndef POLYEDIT_STORE_DOC_POSITIONS_H
#define POLYEDIT_STORE_DOC_POSITIONS_H

#include "windows.h"
#include "control/viewinfo.h"

/* Index of the character at (paragraph, column); 0 when that is not a character (no such
   paragraph, column 0 or beyond chars). */
WORD TextPosToIndex(const ViewInfo FAR* view, WORD column, WORD paragraph);

/* Position of the character with that index (0: the document's last character, the final
   CR); an index on the LF after a paragraph gives that paragraph's CR. 0 when the index
   lies beyond the document. */
TextPos IndexToTextPos(const ViewInfo FAR* view, WORD index);

/* The sequence that governs the character before (paragraph, column), which is what typing
   there continues: for column 1 the previous paragraph's CR, for (1, 1) the first
   character's. Null with escLen 0 or when the position is not valid. */
BYTE FAR* EscapeAtTextPos(const ViewInfo FAR* view, WORD column, WORD paragraph);

#endif /* POLYEDIT_STORE_DOC_POSITIONS_H */
