/*
 * move_chars.h - moving characters, with the sequences among them, from one paragraph to
 * another: splitting a paragraph and joining two.
 */
#ifndef POLYEDIT_STORE_MOVE_CHARS_H
#define POLYEDIT_STORE_MOVE_CHARS_H

#include "windows.h"
#include "control/viewinfo.h"

/* Moves n characters (0: all from the column to the end, CR included) from (srcPara,
   srcColumn) to the front of (dstPara, dstColumn); the moved characters keep the sequences
   that governed them. 0; STORE_BADPOS (-2) when a column or paragraph is not valid (or the
   two paragraphs are the same); STORE_NOMEM (-3) when the destination cannot grow. On
   failure neither paragraph has changed. */
int MoveChars(ViewInfo FAR* view, WORD srcPara, WORD srcColumn, WORD n, WORD dstPara,
              WORD dstColumn);

#endif /* POLYEDIT_STORE_MOVE_CHARS_H */
