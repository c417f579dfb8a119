/*
 * sequence_check.h - whether an escape sequence handed in from outside has the one form
 * the document can hold: escLen bytes, the escape byte first and last and nowhere else.
 *
 * The scans step over a sequence's inner bytes unexamined, but the edits that look for
 * where a run begins walk back to the nearest escape byte: an escape byte inside a
 * sequence, or a sequence that does not end with one, would make them find runs where
 * none are. So every sequence from outside the store is checked here before it is
 * stored: the creation record's default sequence, each sequence of a coded stream, and
 * the sequences the escape messages are given.
 */
#ifndef POLYEDIT_STORE_SEQUENCE_CHECK_H
#define POLYEDIT_STORE_SEQUENCE_CHECK_H

#include "windows.h"

/* STORE_OK when the escLen bytes at sequence are one well-formed sequence; STORE_BADTEXT
   when sequence is null, escLen is 0 (there are no sequences then), or the bytes are not
   of that form. Reads exactly escLen bytes (none for a null pointer). */
int CheckEscapeSequence(const BYTE FAR* sequence, BYTE escChar, WORD escLen);

#endif /* POLYEDIT_STORE_SEQUENCE_CHECK_H */
