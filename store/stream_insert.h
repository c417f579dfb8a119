/*
 * stream_insert.h - inserting a NUL-terminated text stream into the document: paragraphs
 * separated by CR LF, escape sequences inside (coded form), or one typed character (or
 * Enter) repeated under a given sequence.
 *
 * Rules for a stream: CR LF separates paragraphs (a lone CR is a character); every
 * sequence is complete, well formed (IsWellFormedEscape: the escape byte first and last
 * and nowhere else) and is not the last thing in the stream; a sequence right before CR LF governs that paragraph's CR; characters before the
 * first sequence take the sequence in effect at the insertion point.
 */
#ifndef POLYEDIT_STORE_STREAM_INSERT_H
#define POLYEDIT_STORE_STREAM_INSERT_H

#include "windows.h"
#include "control/viewinfo.h"
#include "store/edit_records.h"

/* Inserts text at *pos and moves *pos to the end of what was inserted. repeat 0: text is a
   coded stream; sequence, when given, governs its leading characters instead of the
   sequence in effect at *pos. repeat r >= 1: text is one character, or CR LF, inserted r
   times under sequence (the caret's). Each paragraph written into has needsWrap lowered to
   the first column touched. *extent describes the change for the redisplay.
   0; STORE_BADPOS (-2); STORE_NOMEM (-3); STORE_BADTEXT (-4) for a malformed stream. On
   failure what was inserted before the faulty segment stays, every paragraph still whole,
   and *pos and extent->last describe its end. *pos must be a character (column 1 of an
   empty paragraph counts), else STORE_BADPOS. The document must be locked. */
int InsertStream(ViewInfo FAR* view, TextPos FAR* pos, const BYTE FAR* sequence,
                 LPCSTR text, WORD repeat, EditExtent FAR* extent);

/* 1 when the escLen bytes at sequence form one escape sequence as the store keeps it: the
   escape byte first and last and nowhere between, and no NUL (which would end a stream
   early). 0 for a null pointer, and always with escLen 0 (no sequence exists then).
   Every sequence from outside the store is checked here before it is stored: each one of
   a coded stream, the creation record's default sequence, and those the escape messages
   are given. The edits that look for where a run begins walk back to the nearest escape
   byte, so one inside a sequence, or a sequence not ending with it, would make them find
   runs where none are. */
WORD IsWellFormedEscape(const BYTE FAR* sequence, BYTE escChar, WORD escLen);

/* Checks every segment of a coded stream by the rules InsertStream applies, inserting
   nothing, so a caller can refuse a malformed stream before it changes anything.
   0; STORE_BADTEXT for a malformed stream; STORE_NOMEM for a segment no paragraph can
   hold. */
int CheckStream(LPCSTR text, BYTE escChar, WORD escLen);

#endif /* POLYEDIT_STORE_STREAM_INSERT_H */
