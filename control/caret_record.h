/*
 * caret_record.h - the caret record inside ViewInfo: margins and caret size derived from
 * the font metrics, the caret position, and the caret's own copy of the escape sequence
 * in effect, under which typed text is inserted.
 *
 * Invariant: esc is non-null exactly when the control has escape sequences (escLen != 0);
 * it then points to escLen locked bytes owned by the caret (CaretInit / CaretFree).
 */
#ifndef POLYEDIT_CONTROL_CARET_RECORD_H
#define POLYEDIT_CONTROL_CARET_RECORD_H

#include "windows.h"
#include "control/viewinfo.h"

/* Margins and size from the metrics, position (1, 1), atLineEnd 0, escSpecPtr = escSpec;
   with escLen nonzero, a locked escLen-byte copy of defaultEsc.
   RETURNS 0; 1 when escLen is nonzero and defaultEsc is null or the copy cannot be had
   (nothing stays allocated). */
WORD CaretInit(CaretInfo FAR* caret, const TEXTMETRIC FAR* tm, EscapeSpec FAR* escSpec,
               const BYTE FAR* defaultEsc);
/* Unlocks and frees the sequence copy; escHandle and esc become 0. */
void CaretFree(CaretInfo FAR* caret);

/* leftMargin = max(tmAveCharWidth, 10), topMargin = tmHeight / 4. */
void SetCaretMargins(CaretInfo FAR* caret, const TEXTMETRIC FAR* tm);
/* caretWidth = 2, caretHeight = tmHeight. */
void SetCaretSize(CaretInfo FAR* caret, const TEXTMETRIC FAR* tm);

/* Stores pos and atLineEnd; when sequence is given and the copy exists, copies escLen bytes
   of it into the copy. Every caret move goes through here.
   RETURNS the caret's sequence copy, or null without one. */
BYTE FAR* SetCaretState(CaretInfo FAR* caret, TextPos pos, WORD atLineEnd,
                        const BYTE FAR* sequence);
void GetCaretState(const CaretInfo FAR* caret, TextPos FAR* pos, WORD FAR* atLineEnd);
BYTE FAR* CaretEscape(const CaretInfo FAR* caret);
/* Copies escLen bytes of sequence into the copy when it exists and sequence is given. */
void SetCaretEscape(CaretInfo FAR* caret, const BYTE FAR* sequence);
/* caretWidth in the low word, caretHeight in the high word. */
DWORD CaretSize(const CaretInfo FAR* caret);

#endif /* POLYEDIT_CONTROL_CARET_RECORD_H */
