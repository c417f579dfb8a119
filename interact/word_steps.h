/*
 * word_steps.h - the column steps of Ctrl+Left and Ctrl+Right within one paragraph, by
 * word units (a word and the blanks after it; see layout/wordunit.h). Escape sequences
 * take no column: a unit that begins with one starts at the character after it.
 */
#ifndef POLYEDIT_INTERACT_WORD_STEPS_H
#define POLYEDIT_INTERACT_WORD_STEPS_H

#include "windows.h"
#include "store/text_buffer.h"

/* *column (1..chars) names the character left of the caret; it becomes the first column
   of the word unit that holds that character. When the unit's start has no column (no
   character after it), *column stays: one column left of the caret.
   RETURNS 0; 1 when *column is not a column of the buffer (*column is then untouched). */
WORD WordStartColumn(const TextBuffer FAR* text, const EscapeSpec FAR* esc, WORD FAR* column);

/* *column (1..chars) names the character after the caret's; it becomes the column just
   after the word unit that holds that character - the first character of the next unit.
   On the paragraph's CR (no unit) *column stays.
   RETURNS 0; 1 when *column is not a column of the buffer or the unit's end has no column
   (*column is then untouched). */
WORD WordEndColumn(const TextBuffer FAR* text, const EscapeSpec FAR* esc, WORD FAR* column);

#endif /* POLYEDIT_INTERACT_WORD_STEPS_H */
